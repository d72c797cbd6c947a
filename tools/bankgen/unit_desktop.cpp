// Unit 1: the desktop and its icons.
#include "tools/bankgen/content.h"

namespace xpexam::bankgen {

using namespace keys;

// Builds the desktop questions from one base desktop d. d is const, and every changed state is a
// copy made through desk_sel or an inline Desktop(d), so each question starts from the same icons.
void UnitDesktop(Kit& k) {
  k.bank().AddUnit("桌面基本操作");
  const Desktop d;
  // Whole cell of a named icon, icon and label together. It serves as the click, drag and popup
  // target.
  auto cell = [&d](const std::string& name) { return d.Cell(name).whole; };
  const Box empty = Desktop::Empty();
  // Copies d before selecting, so d itself stays unselected.
  auto desk_sel = [&](const std::vector<std::string>& names) {
    Desktop s = d;
    s.Select(names);
    return k.Desk(s);
  };

  // Opening icons by double-clicking them.
  struct Open {
    // icon names the desktop item, result ends the question text, and tip is the tooltip added
    // after the double-click.
    std::string icon, result, tip;
    // A function, so each result screen is built only when the loop reaches its question.
    std::function<std::string()> screen;
  };
  const std::vector<Open> opens = {
      {"我的电脑", "“我的电脑”窗口", "显示连接到这台计算机的驱动器和硬件。", [&] { return k.Folder(world::MyComputer()); }},
      {"我的文档", "“我的文档”窗口", "存储文档、图形或其它文件。", [&] { return k.Folder(world::MyDocuments()); }},
      {"网上邻居", "“网上邻居”窗口", "显示到网络上的计算机、打印机和其它资源的快捷方式。", [&] { return k.Folder(world::Network()); }},
      {"回收站", "“回收站”窗口", "包含您已经删除的文件和文件夹。", [&] { return k.Folder(world::RecycleBin(true)); }},
      {"学习资料", "“学习资料”文件夹窗口", "",
       [&] {
         FolderWindow w = world::StudyFolder();
         w.Address("C:\\Documents and Settings\\Administrator\\桌面\\学习资料");
         return k.Folder(w);
       }},
      {"工作计划.txt", "“工作计划.txt”文件", "类型: 文本文档\n大小: 86 字节",
       [&] { return k.Screen([](cairo_t* cr) { world::PlanFile().Paint(cr); }); }},
      {"记事本", "“记事本”程序", "打开记事本程序。", [&] { return k.Screen([](cairo_t* cr) { Notepad().Paint(cr); }); }},
      {"Internet Explorer", "Internet Explorer", "显示 Internet 上的信息和网站。",
       [&] { return k.Screen([](cairo_t* cr) { world::PaintBrowser(cr, "http://www.example.invalid/", "练习网站首页"); }); }},
  };
  for (const auto& o : opens) {
    Question& q = k.Ask("在桌面上用鼠标双击“" + o.icon + "”图标，打开" + o.result + "。");
    q.Screen(k.Desk(d)).DblClick(cell(o.icon), "双击“" + o.icon + "”图标");
    // A tip is added only for non-empty, one-line text. 学习资料 has none and the 工作计划.txt entry holds
    // two lines, so both skip it.
    if (!o.tip.empty() && o.tip.find('\n') == std::string::npos) q.Tip(o.tip);
    q.Screen(o.screen()).Done();
  }

  // Selecting icons.
  k.Ask("单击桌面上的“我的电脑”图标，将其选定。")
      .Screen(k.Desk(d))
      .Click(cell("我的电脑"), "单击“我的电脑”图标")
      .Screen(desk_sel({"我的电脑"}))
      .Done();
  // The icon part is the click target, and the label is passed to PressRegion as a second region.
  k.Ask("单击“我的电脑”图标的文字部分或图标部分，将其选定。")
      .Screen(k.Desk(d))
      .Click(d.Cell("我的电脑").icon, "单击“我的电脑”的图标或文字")
      .PressRegion(d.Cell("我的电脑").label)
      .Screen(desk_sel({"我的电脑"}))
      .Done();
  k.Ask("先选定“我的文档”图标，再按住 Ctrl 键单击“回收站”图标，同时选定这两个图标。")
      .Screen(k.Desk(d))
      .Click(cell("我的文档"), "单击“我的文档”图标")
      .Screen(desk_sel({"我的文档"}))
      .Press(kCtrl, 1, cell("回收站"), "按住 Ctrl 键单击“回收站”图标")
      .Screen(desk_sel({"我的文档", "回收站"}))
      .Done();
  // After the Shift click the selection is the run of icons from 我的文档 to Internet Explorer, five
  // in all.
  k.Ask("先选定“我的文档”图标，再按住 Shift 键单击“Internet Explorer”图标，选定它们之间的全部图标。")
      .Screen(k.Desk(d))
      .Click(cell("我的文档"), "单击“我的文档”图标")
      .Screen(desk_sel({"我的文档"}))
      .Press(kShift, 1, cell("Internet Explorer"), "按住 Shift 键单击“Internet Explorer”图标")
      .Screen(desk_sel({"我的文档", "我的电脑", "网上邻居", "回收站", "Internet Explorer"}))
      .Done();
  // The click on the blank desktop clears the selection first, so the screen before Ctrl+A is
  // plain d. Afterwards all nine items are selected.
  k.Ask("单击桌面空白处，再按 Ctrl+A 组合键选定桌面上的全部图标。")
      .Screen(desk_sel({"我的电脑"}))
      .Click(empty, "单击桌面空白处")
      .Screen(k.Desk(d))
      .Key(kCtrl, 'A', "按 Ctrl+A 组合键")
      .HintAt(260, 320)
      .Screen(desk_sel({"我的文档", "我的电脑", "网上邻居", "回收站", "Internet Explorer", "学习资料", "工作计划.txt",
                        "记事本", "风景.bmp"}))
      .Done();
  {
    // A rubber band from the empty area right of the second column, over its first three icons.
    Box start{168, 26, 60, 14};
    // The press box spans x 168–228, y 26–40 and the release box x 90–160, y 198–228, so the band
    // is dragged left and down.
    Box end{90, 198, 70, 30};
    k.Ask("用鼠标拖动出一个矩形框，同时选定“学习资料”“工作计划.txt”和“记事本”三个图标。")
        .Screen(k.Desk(d))
        .RubberBand(0, start, end, "从右上方空白处按下鼠标，向左下方拖动框住三个图标后松开")
        .Screen(desk_sel({"学习资料", "工作计划.txt", "记事本"}))
        .Done();
  }

  // Pointing at icons.
  k.Ask("将鼠标指向桌面上的“我的电脑”图标，查看它的提示信息。")
      .Screen(k.Desk(d))
      .Hover(cell("我的电脑"), "将鼠标指向“我的电脑”图标")
      .Tip("显示连接到这台计算机的驱动器和硬件。")
      .Screen(k.Desk(d, [&](cairo_t* cr) { xp::ToolTip(cr, 60, 144, "显示连接到这台计算机的驱动器和硬件。"); }))
      .Done();
  k.Ask("将鼠标指向桌面上的“Internet Explorer”图标，鼠标指针变为手形时查看提示信息。")
      .Screen(k.Desk(d))
      .Hover(cell("Internet Explorer"), "将鼠标指向“Internet Explorer”图标")
      .Pointer("M0001")
      .Tip("显示 Internet 上的信息和网站。")
      .Screen(k.Desk(d, [&](cairo_t* cr) { xp::ToolTip(cr, 60, 366, "显示 Internet 上的信息和网站。"); }))
      .Done();

  // The desktop's own context menu.
  struct Arrange {
    // item picks the row in the arrange submenu. order is the icon order that
    // world::ArrangedDesktop draws afterwards.
    int item;
    std::string what;
    std::vector<std::string> order;
  };
  const std::vector<Arrange> arranges = {
      {0, "名称", {"风景.bmp", "工作计划.txt", "记事本", "学习资料"}},
      {1, "大小", {"学习资料", "工作计划.txt", "记事本", "风景.bmp"}},
      {2, "类型", {"学习资料", "记事本", "风景.bmp", "工作计划.txt"}},
      {3, "修改时间", {"工作计划.txt", "学习资料", "风景.bmp", "记事本"}},
  };
  // One question per entry, each opened from the blank desktop.
  for (const auto& a : arranges)
    k.Ask("将桌面上的图标按“" + a.what + "”排列。")
        .Screen(k.Desk(d))
        .Popup(1, 1, 1, a.item, empty, PopupHint("右键单击桌面空白处", 1, 1, 1, a.item))
        .Screen(k.Desk(world::ArrangedDesktop(a.order)))
        .Done();
  k.Ask("设置桌面图标“自动排列”。")
      .Screen(k.Desk(d))
      .Popup(1, 1, 1, 5, empty, PopupHint("右键单击桌面空白处", 1, 1, 1, 5))
      .Screen(k.Desk(world::ArrangedDesktop({"学习资料", "工作计划.txt", "记事本", "风景.bmp"})))
      .Done();
  // The screen after it is d unchanged.
  k.Ask("设置桌面图标“对齐到网格”。")
      .Screen(k.Desk(d))
      .Popup(1, 1, 1, 6, empty, PopupHint("右键单击桌面空白处", 1, 1, 1, 6))
      .Screen(k.Desk(d))
      .Done();
  // With the icons hidden, the result is painted directly as wallpaper and an empty taskbar.
  k.Ask("隐藏桌面上的全部图标。")
      .Screen(k.Desk(d))
      .Popup(1, 1, 1, 8, empty, PopupHint("右键单击桌面空白处", 1, 1, 1, 8))
      .Screen(k.Screen([](cairo_t* cr) {
        xp::Wallpaper(cr);
        xp::Taskbar(cr, {});
      }))
      .Done();
  k.Ask("刷新桌面。")
      .Screen(k.Desk(d))
      .Popup(1, 1, 2, 0, empty, PopupHint("右键单击桌面空白处", 1, 1, 2, 0))
      .Screen(k.Desk(d))
      .Done();
  k.Ask("用功能键刷新桌面。")
      .Screen(k.Desk(d))
      .Click(empty, "单击桌面空白处")
      .Key(0, kF5, "按 F5 键")
      .HintAt(260, 320)
      .Screen(k.Desk(d))
      .Done();
  k.Ask("利用桌面的快捷菜单，把屏幕分辨率设置为 1024 × 768 像素。")
      .Screen(k.Desk(d))
      .Popup(1, 1, 8, 1, empty, PopupHint("右键单击桌面空白处", 1, 1, 8, 1))
      .Screen(k.Desk(d))
      .Done();
  k.Ask("利用桌面快捷菜单中的“图形选项”，打开屏幕旋转设置。")
      .Screen(k.Desk(d))
      .Popup(1, 1, 7, 0, empty, PopupHint("右键单击桌面空白处", 1, 1, 7, 0))
      .Screen(k.Desk(d, dialogs::Simple("旋转", Icon::kDisplay, 300, 150, "选择屏幕的旋转方向：正常(0 度)。"), 150, 120))
      .Done();
  k.Ask("打开“显示 属性”对话框。")
      .Screen(k.Desk(d))
      .Popup(1, 1, 9, 1, empty, PopupHint("右键单击桌面空白处", 1, 1, 9, 1))
      .Screen(k.Desk(d, dialogs::DisplayProperties(0), 40, 20))
      .Done();

  // A name typed in place is committed by Enter or a click on the blank desktop, off the box.
  const std::string kCommitHint = "按回车键或单击桌面空白处确认";
  // Builds the target for committing a name. The rename box is made to hold each listed name in
  // turn, and DesktopBlank gets the resulting frame, so the click lands off the box.
  auto blank = [](const xp::RenameBox& box, const std::vector<std::string>& names) {
    xp::RenameBox shown = box;
    for (const auto& name : names) shown = shown.Holding(name);
    return DesktopBlank(shown.frame);
  };

  // New items on the desktop.
  // A new icon is renamed where it appears: while the box is open, the icon's label is the box
  // alone (a blank label keeps the icon and its selection).
  const xp::RenameBox new_box = xp::RenameBox::Over(xp::IconCellLayout(170, 28, ""));
  // Result desktop with the new item at the same 170, 28; selected decides whether it ends
  // selected.
  auto with_new = [&](const std::string& name, Icon icon, bool selected) {
    Desktop s = d;
    s.Add({name, icon, 170, 28});
    if (selected) s.Select({name});
    return k.Desk(s);
  };
  // While the name is edited, the new item is added under the name " " and selected, so its icon
  // and highlight show. The box painted by the caller stands for the label. icon is captured by
  // value, k and d by reference.
  auto renaming_new = [&](Icon icon) -> SceneWith {
    return [&, icon](const std::function<void(cairo_t*)>& box) {
      return k.Desk(Desktop(d).Add({" ", icon, 170, 28}).Select({" "}), box);
    };
  };
  {
    Question& q = k.Ask("在桌面上新建一个文件夹，命名为“个人资料”。");
    q.Screen(k.Desk(d)).Popup(1, 1, 3, 0, empty, PopupHint("右键单击桌面空白处", 1, 1, 3, 0));
    // TypeRename adds the typing steps over the renaming scene and CommitName adds the commit. The
    // result shows the folder under its new name.
    CommitName(TypeRename(q, renaming_new(Icon::kFolder), new_box, "0020", "新建文件夹", "个人资料"),
               blank(new_box, {"新建文件夹", "个人资料"}), kCommitHint)
        .Screen(with_new("个人资料", Icon::kFolder, true))
        .Done();
  }
  {
    Question& q = k.Ask("在桌面上新建一个文本文档，文件名为“Meeting.txt”(注意大小写)。");
    q.Screen(k.Desk(d)).Popup(1, 1, 3, 6, empty, PopupHint("右键单击桌面空白处", 1, 1, 3, 6));
    // The name is typed without its extension: "Meeting" goes into a box holding "新建 文本文档.txt",
    // and the result carries Meeting.txt.
    CommitName(TypeNewDocumentName(q, renaming_new(Icon::kTextFile), new_box, "0025", "新建 文本文档.txt", "Meeting"),
               blank(new_box, {"新建 文本文档.txt", "Meeting.txt"}), kCommitHint)
        .Screen(with_new("Meeting.txt", Icon::kTextFile, false))
        .Done();
  }
  {
    // Box sized to the default name. No typing follows, so the box keeps that name through the
    // commit.
    const xp::RenameBox box = new_box.Holding("新建 位图图像.bmp");
    Question& q = k.Ask("在桌面上新建一个位图图像文件，保留默认的文件名。")
        .Screen(k.Desk(d))
        .Popup(1, 1, 3, 4, empty, PopupHint("右键单击桌面空白处", 1, 1, 3, 4))
        .Screen(renaming_new(Icon::kImageFile)([&](cairo_t* cr) { box.PaintKeepingExtension(cr, "新建 位图图像.bmp"); }))
        // The item may be chosen with Enter, whose release would commit the name at once.
        .Auto("已新建位图图像文件");
    // The commit target is taken from this box directly, since only the default name is shown.
    CommitName(q, DesktopBlank(box.frame), "按回车键或单击桌面空白处，确认文件名")
        .Screen(with_new("新建 位图图像.bmp", Icon::kImageFile, true))
        .Done();
  }
  {
    Question& q = k.Ask("在桌面上新建一个 Word 文档，命名为“工作总结.doc”。");
    q.Screen(k.Desk(d)).Popup(1, 1, 3, 5, empty, PopupHint("右键单击桌面空白处", 1, 1, 3, 5));
    CommitName(TypeNewDocumentName(q, renaming_new(Icon::kWordFile), new_box, "0020", "新建 Word 文档.doc", "工作总结"),
               blank(new_box, {"新建 Word 文档.doc", "工作总结.doc"}), kCommitHint)
        .Screen(with_new("工作总结.doc", Icon::kWordFile, true))
        .Done();
  }
  // No rename step: the result shows the new zipped folder selected at once.
  k.Ask("在桌面上新建一个压缩(zipped)文件夹。")
      .Screen(k.Desk(d))
      .Popup(1, 1, 3, 7, empty, PopupHint("右键单击桌面空白处", 1, 1, 3, 7))
      .Screen(with_new("新建 压缩(zipped)文件夹.zip", Icon::kZipFolder, true))
      .Done();
  // Wizards: a page with Back (disabled on the first page), Next or Finish and Cancel, and no
  // help button in the title bar.
  auto wizard_buttons = [](Form& f, const std::string& next) {
    // Lays the buttons out from the right edge, each 74 wide. For the 460 × 300 shortcut form y is
    // 264: back spans 198–272, next 272–346 and cancel 362–436, with a rule 10 pixels above them.
    const int w = f.width(), y = f.height() - 36;
    f.Custom("", {10, y - 10, w - 20, 1}, [](cairo_t* cr, const Box& b) { HLine(cr, b.x, b.Right(), b.y, Hex(0xACA899)); });
    f.Button("back", {w - 262, y, 74, 22}, "< 上一步(B)", xp::ButtonState::kDisabled);
    f.Button("next", {w - 188, y, 74, 22}, next, xp::ButtonState::kDefault);
    f.Button("cancel", {w - 98, y, 74, 22}, "取消");
  };
  // First page of the shortcut wizard; wizard_buttons adds its buttons after the fields.
  Form shortcut_wizard("创建快捷方式", Icon::kProgram, 460, 300, xp::Buttons::kCloseOnly);
  shortcut_wizard.Wrap("text", {20, 46, 420, 40}, "该向导帮您创建本地或网络程序、文件、文件夹、计算机或 Internet 地址的快捷方式。")
      .Label("", 20, 100, "请键入项目的位置(T):")
      .Field("field", {20, 120, 320, 20}, "")
      .Button("browse", {350, 119, 90, 22}, "浏览(R)...")
      .Label("", 20, 156, "单击“下一步”继续。");
  wizard_buttons(shortcut_wizard, "下一步(N) >");
  Form map_drive("映射网络驱动器", Icon::kNetwork, 480, 320, xp::Buttons::kCloseOnly);
  map_drive.IconAt("icon", 16, 44, Icon::kNetwork)
      .Wrap("text", {64, 44, 396, 48}, "Windows 可以帮助您连接到共享的网络文件夹，并为连接指派驱动器号，从而使您可以通过“我的电脑”访问该文件夹。")
      .Label("", 64, 100, "指定驱动器号，以及您要连接的文件夹：")
      .Label("", 64, 129, "驱动器(D):")
      .Combo("drive", {140, 125, 70, 21}, "Z:")
      .Label("", 64, 159, "文件夹(O):")
      .Combo("field", {140, 155, 220, 21}, "")
      .Button("browse", {368, 154, 90, 22}, "浏览(R)...")
      .Label("", 140, 184, "示例: \\\\server\\share")
      .Check("reconnect", 140, 208, "登录时重新连接(R)", true);
  // This form's default button reads 完成 rather than 下一步.
  wizard_buttons(map_drive, "完成");
  k.Ask("利用桌面快捷菜单启动“创建快捷方式”向导。")
      .Screen(k.Desk(d))
      .Popup(1, 1, 3, 1, empty, PopupHint("右键单击桌面空白处", 1, 1, 3, 1))
      .Screen(k.Desk(d, shortcut_wizard, 60, 60))
      .Done();

  // Copy and paste, rename, delete.
  {
    Desktop copied = d;
    // The copy appears at 170, 28, the same spot as new items, and is selected after the paste.
    copied.Add({"复件 学习资料", Icon::kFolder, 170, 28});
    k.Ask("复制桌面上的“学习资料”文件夹，并粘贴到桌面上。")
        .Screen(k.Desk(d))
        .Popup(1, 5, 6, 2, cell("学习资料"), PopupHint("右键单击“学习资料”图标", 1, 5, 6, 2))
        .Screen(desk_sel({"学习资料"}))
        .Popup(1, 1, 2, 2, empty, PopupHint("右键单击桌面空白处", 1, 1, 2, 2))
        .Screen(k.Desk(copied.Select({"复件 学习资料"})))
        .Done();
  }
  // The box opens over the icon's label; the icon stays selected under it.
  const xp::RenameBox study_box = xp::RenameBox::Over(d.Cell("学习资料"));
  // Scene behind the rename box: d with 学习资料 selected.
  const SceneWith renaming_study = [&](const std::function<void(cairo_t*)>& box) {
    return k.Desk(Desktop(d).Select({"学习资料"}), box);
  };
  {
    Question& q = k.Ask("用功能键将桌面上的“学习资料”文件夹重命名为“课程资料”。");
    q.Screen(k.Desk(d))
        .Click(cell("学习资料"), "单击“学习资料”图标")
        .Screen(desk_sel({"学习资料"}))
        .Key(0, kF2, "按 F2 键")
        .HintAt(200, 40);
    // After F2, the result keeps the renamed icon selected.
    CommitName(TypeRename(q, renaming_study, study_box, "0020", "学习资料", "课程资料"),
               blank(study_box, {"学习资料", "课程资料"}), kCommitHint)
        .Screen(k.Desk(Desktop(d).Rename("学习资料", "课程资料").Select({"课程资料"})))
        .Done();
  }
  {
    Question& q = k.Ask("用快捷菜单将桌面上的“学习资料”文件夹重命名为“复习资料”。");
    q.Screen(k.Desk(d)).Popup(1, 5, 6, 7, cell("学习资料"), PopupHint("右键单击“学习资料”图标", 1, 5, 6, 7));
    CommitName(TypeRename(q, renaming_study, study_box, "0020", "学习资料", "复习资料"),
               blank(study_box, {"学习资料", "复习资料"}), kCommitHint)
        .Screen(k.Desk(Desktop(d).Rename("学习资料", "复习资料")))
        .Done();
  }
  {
    Desktop after = d;
    // Removes the file and fills the recycle bin together. after is reused for the drag to 回收站
    // below.
    after.Remove("风景.bmp").RecycleFull(true);
    // Offset at which each confirmation is both painted and clicked.
    const int dx = 40, dy = 160;
    Form confirm = dialogs::ConfirmDelete("风景.bmp");
    k.Ask("删除桌面上的“风景.bmp”文件，将其放入回收站。")
        .Screen(k.Desk(d))
        .Click(cell("风景.bmp"), "单击“风景.bmp”图标")
        .Screen(desk_sel({"风景.bmp"}))
        .Key(0, kDelete, "按 Delete 键")
        .HintAt(200, 250)
        .Screen(k.Desk(Desktop(d).Select({"风景.bmp"}), confirm, dx, dy))
        .Click(confirm, "yes", dx, dy, "单击“是”按钮，或按回车键")
        .Screen(k.Desk(after))
        .Done();
    Form confirm2 = dialogs::ConfirmDelete("工作计划.txt");
    k.Ask("用快捷菜单删除桌面上的“工作计划.txt”文件。")
        .Screen(k.Desk(d))
        .Popup(1, 4, 6, 5, cell("工作计划.txt"), PopupHint("右键单击“工作计划.txt”图标", 1, 4, 6, 5))
        .Screen(k.Desk(Desktop(d).Select({"工作计划.txt"}), confirm2, dx, dy))
        .Click(confirm2, "yes", dx, dy, "单击“是”按钮")
        .Screen(k.Desk(Desktop(d).Remove("工作计划.txt").RecycleFull(true)))
        .Done();
    // Built with false for the permanent delete. Its result removes the file but leaves the bin as
    // in d.
    Form confirm3 = dialogs::ConfirmDelete("工作计划.txt", false);
    k.Ask("不经过回收站，永久删除桌面上的“工作计划.txt”文件。")
        .Screen(k.Desk(d))
        .Click(cell("工作计划.txt"), "单击“工作计划.txt”图标")
        .Screen(desk_sel({"工作计划.txt"}))
        .Key(kShift, kDelete, "按 Shift+Delete 组合键")
        .HintAt(200, 250)
        .Screen(k.Desk(Desktop(d).Select({"工作计划.txt"}), confirm3, dx, dy))
        .Click(confirm3, "yes", dx, dy, "单击“是”按钮")
        .Screen(k.Desk(Desktop(d).Remove("工作计划.txt")))
        .Done();
    k.Ask("用鼠标把桌面上的“风景.bmp”文件拖到“回收站”中。")
        .Screen(k.Desk(d))
        .Drag(0, cell("风景.bmp"), cell("回收站"), "把“风景.bmp”拖到“回收站”图标上松开")
        .Screen(k.Desk(after))
        .Done();
  }
  {
    // The selected label travels as an overlay: an opaque box on XP as well, so it matches the
    // desktop under it at both places.
    Desktop held = d;
    held.Select({"工作计划.txt"});
    // Drop box whose corner matches 280, 200, where moved places the icon.
    Box target{280, 200, 76, 52};
    Desktop moved = d;
    moved.MoveItem("工作计划.txt", 280, 200).Select({"工作计划.txt"});
    // Label boxes before and after the move. from sizes the picture, and to is where the picture
    // moves once the icon is dropped.
    const Box from = d.Cell("工作计划.txt").label, to = moved.Cell("工作计划.txt").label;
    // Picture of the label alone. Translating by -from.x, -from.y puts the label's corner at the
    // origin of a from.w × from.h picture while the selected desktop is painted.
    std::string label_pic = k.Pic(from.w, from.h, [&](cairo_t* cr) {
      cairo_translate(cr, -from.x, -from.y);
      held.Paint(cr);
    });
    // One drag, as a learner does it on XP: the press selects the icon and the drag moves it;
    // the dropped icon stays selected.
    k.Ask("用鼠标把“工作计划.txt”图标拖到桌面中间的空白处。")
        .Screen(k.Desk(held))
        .Show(1, label_pic, from.x, from.y)
        .Drag(0, cell("工作计划.txt"), target, "把“工作计划.txt”图标拖到红框处松开")
        .Screen(k.Desk(moved))
        .Move(1, to.x, to.y)
        .Auto("图标已移到新位置")
        .Hide(1)
        .Screen(k.Desk(moved))
        .Done();
  }
  {
    Desktop recycled = d;
    recycled.RecycleFull(true);
    // The bin starts full; after 是 the screen returns to d.
    Form confirm = dialogs::Question("确认删除多个文件", Icon::kRecycleFull, "确实要删除这 3 项吗？");
    k.Ask("清空回收站。")
        .Screen(k.Desk(recycled))
        .Popup(1, 3, 2, 3, cell("回收站"), PopupHint("右键单击“回收站”图标", 1, 3, 2, 3))
        .Screen(k.Desk(recycled, confirm, 60, 160))
        .Click(confirm, "yes", 60, 160, "单击“是”按钮")
        .Screen(k.Desk(d))
        .Done();
  }
  {
    // Shown while the files copy. Auto moves the question on by itself, and it ends back on d.
    Form progress = dialogs::Progress("正在复制...", "学习资料", "桌面", "我的文档", 60);
    k.Ask("用快捷菜单把桌面上的“学习资料”文件夹发送到“我的文档”。")
        .Screen(k.Desk(d))
        .Popup(1, 5, 5, 3, cell("学习资料"), PopupHint("右键单击“学习资料”图标", 1, 5, 5, 3))
        .Screen(k.Desk(d, progress, 120, 150))
        .Auto("正在复制文件，请稍候")
        .Screen(k.Desk(d))
        .Done();
    Form progress2 = dialogs::Progress("正在复制...", "工作计划.txt", "桌面", "可移动磁盘 (H:)", 40);
    k.Ask("用快捷菜单把桌面上的“工作计划.txt”文件发送到“可移动磁盘 (H:)”。")
        .Screen(k.Desk(d))
        .Popup(1, 4, 5, 5, cell("工作计划.txt"), PopupHint("右键单击“工作计划.txt”图标", 1, 4, 5, 5))
        .Screen(k.Desk(d, progress2, 120, 150))
        .Auto("正在复制文件，请稍候")
        .Screen(k.Desk(d))
        .Done();
  }
  {
    Desktop with_window = d;
    // One task button for the open notepad. The question ends with the same button, but with its
    // third field false.
    with_window.Tasks({{"工作计划.txt - 记事本", Icon::kNotepad, true}});
    Notepad n = world::PlanFile();
    Box show_desktop{126, 575, 20, 20};
    k.Ask("单击快速启动栏中的“显示桌面”按钮，最小化所有窗口。")
        .Screen(k.Screen([&](cairo_t* cr) {
          with_window.Paint(cr);
          n.Paint(cr, false);
        }))
        .Click(show_desktop, "单击快速启动栏中的“显示桌面”按钮")
        .Tip("显示桌面")
        .Screen(k.Desk(Desktop(d).Tasks({{"工作计划.txt - 记事本", Icon::kNotepad, false}})))
        .Done();
  }

  // Computer Management is a console window: its menus, a tree of the console and the list of
  // what the selected node holds.
  Form computer_management("计算机管理", Icon::kSystem, 600, 400, xp::Buttons::kAll);
  // Draws the console inside the form: a menu row, two rules, then a tree 200 wide and a list
  // filling the rest, both white with a border.
  computer_management.Custom("console", {4, 30, 592, 366}, [](cairo_t* cr, const Box& b) {
    const std::vector<std::string> menus{"文件(F)", "操作(A)", "查看(V)", "窗口(W)", "帮助(H)"};
    int x = b.x + 6;
    for (const auto& m : menus) {
      TextAt(cr, m, x, b.y + 3, UiFont(12), xp::kBlack);
      // Each menu title starts after the previous one's width plus 14 pixels.
      x += TextWidth(m, UiFont(12)) + 14;
    }
    HLine(cr, b.x, b.Right() - 1, b.y + 21, Hex(0xC8C4B0));
    HLine(cr, b.x, b.Right() - 1, b.y + 45, Hex(0xC8C4B0));
    const Box tree{b.x + 2, b.y + 48, 200, b.h - 50}, list{b.x + 206, b.y + 48, b.w - 208, b.h - 50};
    const std::vector<std::string> nodes{"系统工具", "存储", "服务和应用程序"};
    for (const Box& pane : {tree, list}) {
      FillBox(cr, pane, xp::kWhite);
      StrokeBox(cr, pane, Hex(0x7F9DB9));
    }
    DrawIcon(cr, Icon::kSystem, tree.x + 6, tree.y + 6, 16);
    // The root node is drawn selected: a selection box as wide as its text plus 4, with white
    // text.
    FillBox(cr, {tree.x + 25, tree.y + 5, TextWidth("计算机管理(本地)", UiFont(12)) + 4, 18}, xp::kSelection);
    TextAt(cr, "计算机管理(本地)", tree.x + 27, tree.y + 7, UiFont(12), xp::kWhite);
    Box head{list.x + 1, list.y + 1, 220, 20};
    VGradient(cr, head, xp::kWhite, xp::kFace);
    StrokeBox(cr, head, Hex(0xC8C4B0));
    TextAt(cr, "名称", head.x + 6, head.y + 3, UiFont(12), xp::kBlack);
    for (size_t i = 0; i < nodes.size(); ++i) {
      // Rows are 20 pixels apart, starting 26 below each pane's top; for i = 2 that is 66 below.
      const int ty = tree.y + 26 + static_cast<int>(i) * 20, ly = list.y + 26 + static_cast<int>(i) * 20;
      // A 9 × 9 box with a short horizontal and a short vertical stroke crossing at its centre,
      // drawn beside each node.
      StrokeBox(cr, {tree.x + 10, ty + 5, 9, 9}, Hex(0x7F9DB9));
      HLine(cr, tree.x + 12, tree.x + 16, ty + 9, xp::kBlack);
      VLine(cr, tree.x + 14, ty + 7, ty + 11, xp::kBlack);
      DrawIcon(cr, Icon::kFolder, tree.x + 24, ty + 2, 16);
      TextAt(cr, nodes[i], tree.x + 44, ty + 3, UiFont(12), xp::kBlack);
      DrawIcon(cr, Icon::kFolder, list.x + 6, ly + 2, 16);
      TextAt(cr, nodes[i], list.x + 26, ly + 3, UiFont(12), xp::kBlack);
    }
  });
  // Context menus of the icons.
  struct Ctx {
    std::string icon;
    // menu, group and item are passed to Popup after the leading 1, as in the other desktop
    // popups.
    int menu, group, item;
    std::string task;
    // Built only when the loop reaches its question.
    std::function<std::string()> result;
  };
  const std::vector<Ctx> ctxs = {
      {"我的电脑", 2, 2, 0, "用快捷菜单打开“我的电脑”窗口。", [&] { return k.Folder(world::MyComputer()); }},
      {"我的电脑", 2, 2, 1, "用快捷菜单以资源管理器方式打开“我的电脑”。",
       [&] {
         FolderWindow w = world::MyComputer();
         // The tree lists what the window shows under 我的电脑.
         w.Tree({{0, "桌面"}, {1, "我的文档"}, {1, "我的电脑"}, {2, "3.5 软盘 (A:)"}, {2, "本地磁盘 (C:)"},
                 {2, "本地磁盘 (D:)"}, {2, "DVD 驱动器 (G:)"}, {2, "可移动磁盘 (H:)"}, {2, "控制面板"},
                 {2, "共享文档"}, {2, "Administrator 的文档"}, {1, "网上邻居"}, {1, "回收站"}},
                2);
         return k.Folder(w);
       }},
      {"我的电脑", 2, 2, 2, "从“我的电脑”的快捷菜单打开“搜索结果”窗口。",
       [&] {
         FolderWindow w("搜索结果", Icon::kSearch, "搜索结果", {});
         w.Pane({{"您要查找什么？", {{Icon::kPictures, "图片、音乐或视频"}, {Icon::kWordFile, "文档"}, {Icon::kFolder, "所有文件和文件夹"}}}});
         return k.Folder(w);
       }},
      {"我的电脑", 2, 2, 3, "打开“计算机管理”窗口。",
       [&] { return k.Desk(Desktop(d).Tasks({{"计算机管理", Icon::kSystem, true}}), computer_management, 60, 40); }},
      {"我的电脑", 2, 4, 2, "打开“系统属性”对话框。", [&] { return k.Desk(d, dialogs::SystemProperties(0), 20, 40); }},
      {"我的电脑", 2, 2, 5, "打开“映射网络驱动器”对话框。",
       [&] { return k.Desk(d, map_drive, 60, 60); }},
      {"回收站", 3, 2, 0, "用快捷菜单打开“回收站”。", [&] { return k.Folder(world::RecycleBin(true)); }},
      {"回收站", 3, 2, 7, "打开“回收站 属性”对话框。", [&] { return k.Desk(d, dialogs::RecycleBinProperties(), 40, 40); }},
      {"工作计划.txt", 4, 2, 0, "用快捷菜单打开“工作计划.txt”。", [&] { return k.Screen([](cairo_t* cr) { world::PlanFile().Paint(cr); }); }},
      {"工作计划.txt", 4, 2, 2, "用快捷菜单编辑“工作计划.txt”。", [&] { return k.Screen([](cairo_t* cr) { world::PlanFile().Paint(cr); }); }},
      {"工作计划.txt", 4, 3, 1, "用“写字板”打开“工作计划.txt”。",
       [&] {
         Notepad n = world::PlanFile();
         n.title = "工作计划.txt - 写字板";
         n.icon = Icon::kWordFile;
         return k.Screen([n](cairo_t* cr) { n.Paint(cr); });
       }},
      {"工作计划.txt", 4, 6, 8, "查看“工作计划.txt”的属性。",
       [&] { return k.Desk(d, dialogs::FileProperties("工作计划.txt", Icon::kTextFile, "文本文档", "C:\\Documents and Settings\\Administrator\\桌面", "86 字节"), 40, 40); }},
      {"学习资料", 5, 2, 0, "用快捷菜单打开“学习资料”文件夹。",
       [&] {
         FolderWindow w = world::StudyFolder();
         w.Address("C:\\Documents and Settings\\Administrator\\桌面\\学习资料");
         return k.Folder(w);
       }},
      {"学习资料", 5, 2, 4, "打开“学习资料”文件夹的“共享和安全”设置。",
       [&] { return k.Desk(d, dialogs::FolderSharing("学习资料"), 40, 40); }},
      {"我的文档", 6, 6, 7, "打开“我的文档 属性”对话框。",
       [&] { return k.Desk(d, dialogs::MyDocumentsProperties(), 40, 40); }},
      {"我的文档", 6, 2, 1, "以资源管理器方式打开“我的文档”。",
       [&] {
         FolderWindow w = world::MyDocuments();
         // The 1 selects row 1, 我的文档.
         w.Tree({{0, "桌面"}, {1, "我的文档"}, {2, "图片收藏"}, {2, "我的音乐"}, {1, "我的电脑"}, {1, "网上邻居"}, {1, "回收站"}},
                1);
         return k.Folder(w);
       }},
      {"网上邻居", 7, 2, 2, "从“网上邻居”的快捷菜单搜索网络上的计算机。",
       [&] {
         // The search pane asks for a computer's name.
         FolderWindow w("搜索结果 - 计算机", Icon::kSearch, "搜索结果 - 计算机", {});
         w.Pane({{"搜索计算机", {{Icon::kSearch, "您要查找哪台计算机？"}, {Icon::kSearch, "计算机名(C):"}, {Icon::kSearch, ""}, {Icon::kSearch, ""}}, true}});
         // The search field and button are painted over the folder window at fixed screen
         // positions.
         return k.Folder(w, [](cairo_t* cr) {
           const Box field{22, 209, 141, 20};
           FillBox(cr, field, xp::kWhite);
           StrokeBox(cr, field, Hex(0x7F9DB9));
           xp::PushButton(cr, {89, 232, 74, 22}, "搜索(R)");
         });
       }},
      {"Internet Explorer", 8, 2, 5, "打开“Internet 属性”对话框。", [&] { return k.Desk(d, dialogs::InternetOptions("http://www.example.invalid/", "Internet 属性"), 40, 40); }},
      {"Internet Explorer", 8, 2, 0, "用快捷菜单打开 Internet Explorer 的主页。",
       [&] { return k.Screen([](cairo_t* cr) { world::PaintBrowser(cr, "http://www.example.invalid/", "练习网站首页"); }); }},
      {"记事本", 9, 2, 2, "打开“记事本”快捷方式所指程序所在的文件夹。",
       [&] {
         // system32 listing with notepad.exe selected, marking what the shortcut points to.
         FolderWindow w("system32", Icon::kFolderOpen, "C:\\WINDOWS\\system32",
                        {{"calc.exe", Icon::kCalculator, "应用程序"}, {"cmd.exe", Icon::kCommand, "应用程序"},
                         {"mspaint.exe", Icon::kPaint, "应用程序"}, {"notepad.exe", Icon::kNotepad, "应用程序"}});
         w.Select({"notepad.exe"});
         return k.Folder(w);
       }},
  };
  // One question per entry: right-click the named icon on d, choose the given item, then show the
  // result screen.
  for (const auto& c : ctxs)
    k.Ask(c.task)
        .Screen(k.Desk(d))
        .Popup(1, c.menu, c.group, c.item, cell(c.icon), PopupHint("右键单击“" + c.icon + "”图标", 1, c.menu, c.group, c.item))
        .Screen(c.result())
        .Done();
}

}  // namespace xpexam::bankgen
