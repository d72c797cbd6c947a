// Unit 2: the Start menu and the taskbar.
#include "tools/bankgen/content.h"

namespace xpexam::bankgen {

using namespace keys;

// Shared state for the whole unit: d is the plain desktop, pressed is a copy with the Start button
// down, and desk and desk_pressed are their cached shots. Most questions begin on desk and move to
// desk_pressed once Start is clicked.
void UnitStartMenu(Kit& k) {
  k.bank().AddUnit("「开始」菜单与任务栏");
  const Desktop d;
  const StartMenu menu;
  const xp::TaskbarParts bar = d.TaskbarBoxes();
  const Box start = bar.start;
  Desktop pressed = d;
  pressed.StartPressed(true);
  const std::string desk = k.Desk(d);
  const std::string desk_pressed = k.Desk(pressed);
  // Cuts the menu out as its own picture. Shifting by (-kLeft, -kTop) lands the menu's screen
  // position at (0, 0), and Show later puts it back at (kLeft, kTop). highlight names the row
  // drawn highlighted; an empty string means none.
  auto menu_pic = [&](const std::string& highlight) {
    return k.Pic(StartMenu::kWidth, StartMenu::kHeight, [&](cairo_t* cr) {
      cairo_save(cr);
      cairo_translate(cr, -StartMenu::kLeft, -StartMenu::kTop);
      menu.Paint(cr, highlight);
      cairo_restore(cr);
    });
  };
  // The unhighlighted menu, reused by every question that opens Start.
  const std::string menu_plain = menu_pic("");

  k.Ask("用键盘打开「开始」菜单。")
      .Screen(desk)
      .Key(kCtrl, kEsc, "按 Ctrl+Esc 组合键")
      .Screen(desk_pressed)
      .Show(1, menu_plain, StartMenu::kLeft, StartMenu::kTop)
      .Done();
  k.Ask("单击“开始”按钮，打开「开始」菜单。")
      .Screen(desk)
      .Click(start, "单击“开始”按钮")
      .Tip("单击这里开始")
      .Screen(desk_pressed)
      .Show(1, menu_plain, StartMenu::kLeft, StartMenu::kTop)
      .Done();

  // All Programs and Accessories, as drawn cascades that open on hover.
  const Cascade all = AllPrograms(), acc = Accessories();
  const Box all_row = menu.ItemOnScreen("所有程序(P)");
  // The All Programs cascade is placed so its bottom edge sits at y 532; a cascade 300 px tall
  // would start at y 232.
  const int all_x = 186, all_y = 532 - all.Height();
  const Box acc_row_rel = all.Row("附件");
  // Accessories opens 3 px inside the right edge of All Programs, so the two overlap.
  const int acc_x = all_x + all.width - 3;
  // Its top sits 3 px above the 附件 row, unless that would push its bottom below the taskbar top;
  // in that case it is lifted to end exactly there.
  const int acc_y = std::min(all_y + acc_row_rel.y - 3, xp::kTaskbarTop - acc.Height());
  const std::string all_pic = k.Pic(all.width, all.Height(), [&](cairo_t* cr) { all.Paint(cr, 0, 0); });
  // The same cascade with 附件 highlighted, shown once the pointer reaches that row.
  const std::string all_hi = k.Pic(all.width, all.Height(), [&](cairo_t* cr) { all.Paint(cr, 0, 0, "附件"); });
  // Accessories opens with no row highlighted: the pointer is still on 附件.
  const std::string acc_pic = k.Pic(acc.width, acc.Height(), [&](cairo_t* cr) { acc.Paint(cr, 0, 0); });
  // result is a deferred screen, rendered only when its question is built in the loop below.
  struct Program {
    std::string name;
    std::function<std::string()> result;
  };
  const std::vector<Program> programs = {
      {"记事本", [&] { return k.Screen([](cairo_t* cr) { Notepad().Paint(cr); }); }},
      {"画图", [&] { return k.Screen([](cairo_t* cr) { PaintApp().Paint(cr); }); }},
      {"计算器", [&] { return k.Screen([](cairo_t* cr) { Calculator().Paint(cr); }); }},
      {"命令提示符", [&] { return k.Screen([](cairo_t* cr) { Console().Paint(cr); }); }},
  };
  for (size_t i = 0; i < programs.size(); ++i) {
    const auto& p = programs[i];
    // The program's row in screen coordinates. aim is derived from it by LeftOfBar and is what the
    // click targets.
    Box row = acc.Row(p.name).Offset(acc_x, acc_y);
    Box aim = LeftOfBar(row);
    Question& q = k.Ask("通过「开始」菜单启动“附件”中的“" + p.name + "”程序。");
    q.Screen(desk)
        .Click(start, "单击“开始”按钮")
        .Screen(desk_pressed)
        .Show(1, menu_plain, StartMenu::kLeft, StartMenu::kTop)
        .Hover(all_row, "将鼠标指向“所有程序”")
        .Show(1, menu_pic("所有程序(P)"), StartMenu::kLeft, StartMenu::kTop)
        .Show(2, all_pic, all_x, all_y)
        .Hover(all.Row("附件").Offset(all_x, all_y), "将鼠标指向“附件”");
    // Odd i (画图 and 命令提示符) gets an extra Pointer step after the hover onto 附件.
    if (i % 2 == 1) q.Pointer("M0001");
    // The layers are shown in the order 1, 2, 3, and all are hidden before the result screen.
    q.Show(2, all_hi, all_x, all_y)
        .Show(3, acc_pic, acc_x, acc_y)
        .Click(aim, "单击“" + p.name + "”")
        .Hide(1)
        .Hide(2)
        .Hide(3)
        .Screen(p.result())
        .Done();
  }

  // The classic Start menu as a popup at a fixed place.
  const Point popup_at{4, 250};
  struct Classic {
    int group, item;
    std::string task;
    std::function<std::string()> result;
  };
  const std::vector<Classic> classic = {
      {1, 1, "使用经典「开始」菜单启动“附件”中的“计算器”。", [&] { return k.Screen([](cairo_t* cr) { Calculator().Paint(cr); }); }},
      {1, 4, "使用经典「开始」菜单启动“附件”中的“写字板”。",
       [&] {
         // WordPad is a retitled Notepad. The inner lambda copies n, so it does not depend on this
         // local.
         Notepad n;
         n.title = "文档 - 写字板";
         n.icon = Icon::kWordFile;
         return k.Screen([n](cairo_t* cr) {
           n.Paint(cr);
           // WordPad's own menu bar over Notepad's.
           const Box c = n.Parts().client;
           // A 20-px strip over the client top hides Notepad's menu bar. The six titles are 48 px
           // apart starting 4 px in, so 帮助(H), i = 5, starts at c.x + 244.
           FillBox(cr, {c.x, c.y, c.w, 20}, xp::kFace);
           const char* titles[] = {"文件(F)", "编辑(E)", "查看(V)", "插入(I)", "格式(O)", "帮助(H)"};
           for (int i = 0; i < 6; ++i) Text(cr, titles[i], {c.x + 4 + i * 48, c.y + 1, 48, 19}, UiFont(12), xp::kBlack, Align::kCenter);
         });
       }},
      {2, 4, "使用经典「开始」菜单打开“控制面板”。", [&] { return k.Folder(world::ControlPanel()); }},
      {2, 2, "使用经典「开始」菜单打开“我的电脑”。", [&] { return k.Folder(world::MyComputer()); }},
      {3, 2, "使用经典「开始」菜单启动 Windows Media Player。",
       [&] {
         // The player is a program window (minimise, maximise, close) with its taskbar button.
         Form player("Windows Media Player", Icon::kMediaPlayer, 400, 260, xp::Buttons::kAll);
         player.IconAt("icon", 16, 44, Icon::kMediaPlayer);
         player.Wrap("text", {62, 46, 320, 40}, "正在播放：(无)");
         // The player is drawn at (80, 60) on a desktop copy whose taskbar carries its button as
         // the active one.
         return k.Desk(Desktop(d).Tasks({{"Windows Media Player", Icon::kMediaPlayer, true}}), player, 80, 60);
       }},
  };
  // The cases differ only in group and item, which go to both PopupAt and its hint. The popup
  // opens at popup_at, with the Start button as its target.
  for (const auto& c : classic)
    k.Ask(c.task)
        .Screen(desk)
        .PopupAt(3, 1, c.group, c.item, start, popup_at, PopupHint("单击“开始”按钮", 3, 1, c.group, c.item))
        .Screen(c.result())
        .Done();
  {
    Form shut = dialogs::ShutDown();
    const int sx = 160, sy = 160;
    k.Ask("使用经典「开始」菜单关闭计算机。")
        .Screen(desk)
        .PopupAt(3, 1, 4, 2, start, popup_at, PopupHint("单击“开始”按钮", 3, 1, 4, 2))
        .Screen(k.Desk(d, shut, sx, sy))
        .Click(shut.At("off", sx, sy), "单击“关闭”按钮")
        .Screen(k.Screen([](cairo_t* cr) {
          // The result screen covers the full 800×600 screen, with no desktop drawn under it.
          FillBox(cr, {0, 0, 800, 600}, Hex(0x5A7EDC));
          Text(cr, "正在关闭计算机...", {0, 260, 800, 40}, Font{Face::kHei, 24, true}, xp::kWhite, Align::kCenter);
        }))
        .Done();
  }

  // Items of the XP Start menu.
  struct Item {
    // item must match the Start menu's label exactly, accelerator included, because ItemOnScreen
    // is given that text to find the row.
    std::string item, task;
    std::function<std::string()> result;
  };
  const std::vector<Item> items = {
      {"控制面板(C)", "通过「开始」菜单打开“控制面板”。", [&] { return k.Folder(world::ControlPanel()); }},
      {"我的电脑", "通过「开始」菜单打开“我的电脑”。", [&] { return k.Folder(world::MyComputer()); }},
      {"我的文档", "通过「开始」菜单打开“我的文档”。", [&] { return k.Folder(world::MyDocuments()); }},
      {"搜索(S)", "通过「开始」菜单打开“搜索结果”窗口。",
       [&] {
         // A search window with no files, only its task pane.
         FolderWindow w("搜索结果", Icon::kSearch, "搜索结果", {});
         w.Pane({{"您要查找什么？", {{Icon::kPictures, "图片、音乐或视频"}, {Icon::kWordFile, "文档"}, {Icon::kFolder, "所有文件和文件夹"}}}});
         return k.Folder(w);
       }},
      {"帮助和支持(H)", "通过「开始」菜单打开“帮助和支持中心”。",
       [&] { return k.Screen([](cairo_t* cr) { world::PaintBrowser(cr, "帮助和支持中心", "帮助和支持中心"); }); }},
      {"Windows 资源管理器", "通过「开始」菜单启动“Windows 资源管理器”。",
       [&] {
         FolderWindow w = world::MyDocuments();
         // The tree's second argument is the selected row counted from 0: row 1 here is 我的文档, the
         // folder shown.
         w.Tree({{0, "桌面"}, {1, "我的文档"}, {1, "我的电脑"}, {2, "本地磁盘 (C:)"}, {2, "本地磁盘 (D:)"}, {1, "网上邻居"}, {1, "回收站"}}, 1);
         return k.Folder(w);
       }},
  };
  for (const auto& it : items)
    k.Ask(it.task)
        .Screen(desk)
        .Click(start, "单击“开始”按钮")
        .Screen(desk_pressed)
        .Show(1, menu_plain, StartMenu::kLeft, StartMenu::kTop)
        .Click(menu.ItemOnScreen(it.item), "单击“" + it.item + "”")
        .Hide(1)
        .Screen(it.result())
        .Done();

  // The Run dialog.
  {
    Form run = dialogs::Run();
    const int rx = 4, ry = 384;
    Box open = run.At("open", rx, ry);
    // Text is typed into the open box inset by 1 px, with 20 px cut from its right so the input
    // area stops short of the box's right end.
    Box field{open.x + 1, open.y + 1, open.w - 20, open.h - 2};
    auto run_screen = [&](const std::string& text) {
      // Builds a fresh Run dialog with the given text in its field; the loop only calls it with an
      // empty field.
      Form f = dialogs::Run(text);
      return k.Desk(d, f, rx, ry);
    };
    struct RunCase {
      std::string code, command, task;
      std::function<std::string()> result;
    };
    const std::vector<RunCase> cases = {
        {"0022", "notepad", "使用“运行”对话框启动记事本：输入“notepad”后按回车键。",
         [&] { return k.Screen([](cairo_t* cr) { Notepad().Paint(cr); }); }},
        {"0024", "cmd", "使用“运行”对话框打开命令提示符：输入“cmd”后按回车键。",
         [&] { return k.Screen([](cairo_t* cr) { Console().Paint(cr); }); }},
        {"0026", "calc", "使用“运行”对话框启动计算器：输入“calc”后单击“确定”按钮。",
         [&] { return k.Screen([](cairo_t* cr) { Calculator().Paint(cr); }); }},
    };
    for (const auto& c : cases) {
      Question& q = k.Ask(c.task);
      q.Screen(desk)
          .Click(start, "单击“开始”按钮")
          .Screen(desk_pressed)
          .Show(1, menu_plain, StartMenu::kLeft, StartMenu::kTop)
          .Click(menu.ItemOnScreen("运行(R)..."), "单击“运行”")
          .Hide(1)
          .Screen(run_screen(""));
      // The command typed and the text expected are the same string for each case.
      q.Type(c.code, field, c.command, c.command);
      // Only the calc case, matched by its code string, adds the OK button as the target, since
      // its task text asks for a click. The others end on Enter, and changing that code means
      // changing this test too.
      if (c.code == "0026") q.Target(run.At("ok", rx, ry));
      q.Screen(c.result()).Done();
    }
  }

  // Log off and shut down.
  {
    Form logoff = dialogs::LogOff();
    Form shut = dialogs::ShutDown();
    // Both dialogs sit at (160, 160), and their button boxes are taken at the same offset.
    const int x = 160, y = 160;
    k.Ask("通过「开始」菜单切换用户。")
        .Screen(desk)
        .Click(start, "单击“开始”按钮")
        .Screen(desk_pressed)
        .Show(1, menu_plain, StartMenu::kLeft, StartMenu::kTop)
        .Click(menu.ItemOnScreen("注销(L)"), "单击“注销”")
        .Hide(1)
        .Screen(k.Desk(d, logoff, x, y))
        .Click(logoff.At("switch", x, y), "单击“切换用户”按钮")
        .Screen(k.Screen([](cairo_t* cr) {
          // Welcome screen: the message is centred in the left 400 px, with the user icon at (460,
          // 250), size 48, and the name to its right.
          VGradient(cr, {0, 0, 800, 600}, Hex(0x5A7EDC), Hex(0x3A5EBC));
          Text(cr, "要开始，请单击您的用户名", {0, 260, 400, 40}, Font{Face::kHei, 18, true}, xp::kWhite, Align::kCenter);
          DrawIcon(cr, Icon::kUsers, 460, 250, 48);
          TextAt(cr, "Administrator", 520, 262, Font{Face::kHei, 18, true}, xp::kWhite);
        }))
        .Done();
    k.Ask("通过「开始」菜单重新启动计算机。")
        .Screen(desk)
        .Click(start, "单击“开始”按钮")
        .Screen(desk_pressed)
        .Show(1, menu_plain, StartMenu::kLeft, StartMenu::kTop)
        .Click(menu.ItemOnScreen("关闭计算机(U)"), "单击“关闭计算机”")
        .Hide(1)
        .Screen(k.Desk(d, shut, x, y))
        .Click(shut.At("restart", x, y), "单击“重新启动”按钮")
        .Screen(k.Screen([](cairo_t* cr) {
          FillBox(cr, {0, 0, 800, 600}, Hex(0x5A7EDC));
          Text(cr, "Windows 正在重新启动...", {0, 260, 800, 40}, Font{Face::kHei, 24, true}, xp::kWhite, Align::kCenter);
        }))
        .Done();
  }

  // The taskbar's context menus.
  const Box taskbar_empty = TaskbarBlank(d);
  // menu, group and item feed both Popup and its hint; target is the box right-clicked, and where
  // is the hint's wording.
  struct Bar {
    int menu, group, item;
    Box target;
    std::string where, task;
    std::function<std::string()> result;
  };
  Desktop two = d;
  // Two task buttons with 我的电脑 active; the second button is the one the Notepad questions click.
  two.Tasks({{"我的电脑", Icon::kMyComputer, true}, {"无标题 - 记事本", Icon::kNotepad}});
  // 我的电脑 as a normal (not maximised) window: the folder window's bars and task pane cut to the
  // window, its items laid out again in four columns as XP wraps them to the narrower window.
  auto my_computer_window = [](cairo_t* cr, const Box& outer, bool active) {
    // Draws the window frame at outer. The maximised 800×570 layout supplies the client origin
    // that the folder view paints against.
    const xp::WindowParts w = xp::Window(cr, outer, "我的电脑", Icon::kMyComputer, active);
    const xp::WindowParts full = xp::WindowLayout({0, 0, 800, 570}, true);
    FolderWindow mc = world::MyComputer();
    const std::vector<FileItem> items = mc.items();
    // Items are cleared before painting, so the folder view draws only its bars and pane; the
    // icons are redrawn afterwards in four columns.
    mc.Items({});
    cairo_save(cr);
    cairo_rectangle(cr, w.client.x, w.client.y, w.client.w, w.client.h);
    cairo_clip(cr);
    // Clips to this window's client and shifts the full-size client onto it, so whatever falls
    // outside the smaller window is cut off.
    cairo_translate(cr, w.client.x - full.client.x, w.client.y - full.client.y);
    mc.Paint(cr);
    for (size_t i = 0; i < items.size(); ++i) {
      // Item i goes to column i % 4 and row i / 4, at x 200 + 80·column and y 135 + 72·row in the
      // shifted frame; item 5 lands at (280, 207).
      xp::IconCell c = xp::IconCellLayout(200 + static_cast<int>(i % 4) * 80, 135 + static_cast<int>(i / 4) * 72, items[i].name);
      xp::DesktopIcon(cr, c.icon.x - 22, c.icon.y, items[i].icon, items[i].name, false, false, false);
    }
    cairo_restore(cr);
  };
  const Box mc_at{16, 110, 540, 330};
  // Notepad sits inactive at (250, 30) and is painted before 我的电脑, which puts it underneath.
  Notepad behind;
  behind.outer = {250, 30, 460, 300};
  behind.active = false;
  const std::string two_windows = k.Screen([&](cairo_t* cr) {
    two.Paint(cr);
    behind.Paint(cr, false);
    my_computer_window(cr, mc_at, true);
  });
  // The first four cases right-click the blank taskbar and use menu 2; the last two right-click
  // the Start button and use menu 9.
  const std::vector<Bar> bars = {
      {2, 2, 9, taskbar_empty, "右键单击任务栏空白处", "打开“任务栏和「开始」菜单属性”对话框。",
       [&] { return k.Desk(d, dialogs::TaskbarProperties(0), 40, 40); }},
      {2, 2, 8, taskbar_empty, "右键单击任务栏空白处", "取消锁定任务栏。", [&] { return desk; }},
      {2, 1, 0, taskbar_empty, "右键单击任务栏空白处", "在任务栏上显示“地址”工具栏。",
       [&] {
         // The Address toolbar is drawn onto the taskbar row at y 575, over the otherwise
         // unchanged desktop.
         return k.Desk(d, [](cairo_t* cr) {
           Text(cr, "地址", {180, 575, 30, 20}, UiFont(12), xp::kWhite);
           xp::TextField(cr, {212, 576, 200, 18}, "");
         });
       }},
      {2, 2, 6, taskbar_empty, "右键单击任务栏空白处", "打开“任务管理器”。",
       [&] {
         // Task Manager is a program window: menu bar, tabs, its task list and buttons, a taskbar button.
         Form tm("Windows 任务管理器", Icon::kSystem, 400, 300, xp::Buttons::kAll);
         tm.Label("", 10, 32, "文件(F)  选项(O)  查看(V)  窗口(W)  关机(U)  帮助(H)");
         const std::vector<std::string> tabs = {"应用程序", "进程", "性能", "联网", "用户"};
         // Tab edges grow by each text width plus 14 px from x 8, the same rule as the shortcut
         // properties page.
         std::vector<int> lefts{8};
         for (const auto& t : tabs) lefts.push_back(lefts.back() + TextWidth(t, UiFont(12)) + 14);
         tm.Tabs(52, tabs, lefts, 0, 272);
         tm.List("tasks", {16, 84, 368, 140}, {}, -1);
         tm.Button("end", {142, 236, 74, 22}, "结束任务(E)", xp::ButtonState::kDisabled);
         tm.Button("switch", {222, 236, 74, 22}, "切换至(S)", xp::ButtonState::kDisabled);
         tm.Button("new", {302, 236, 82, 22}, "新任务(N)...");
         tm.Label("", 10, 278, "进程数: 21    CPU 使用: 2%");
         return k.Desk(Desktop(d).Tasks({{"Windows 任务管理器", Icon::kSystem, true}}), tm, 60, 40);
       }},
      {9, 2, 1, start, "右键单击“开始”按钮", "通过“开始”按钮的快捷菜单打开资源管理器。",
       [&] {
         // Selected row 6, counting 桌面 as 0, is 「开始」菜单, the folder this window shows.
         FolderWindow w("「开始」菜单", Icon::kFolderOpen, "C:\\Documents and Settings\\Administrator\\「开始」菜单",
                        {{"程序", Icon::kFolder, "文件夹"}});
         // The tree opens down to the folder shown, and that folder is the selected row.
         w.Tree({{0, "桌面"}, {1, "我的文档"}, {1, "我的电脑"}, {2, "本地磁盘 (C:)"}, {3, "Documents and Settings"},
                 {4, "Administrator"}, {5, "「开始」菜单"}, {6, "程序"}, {1, "网上邻居"}},
                6);
         return k.Folder(w);
       }},
      {9, 2, 4, start, "右键单击“开始”按钮", "通过“开始”按钮的快捷菜单打开「开始」菜单的属性。",
       [&] { return k.Desk(d, dialogs::TaskbarProperties(1), 40, 40); }},
  };
  // Each taskbar case opens its popup from desk and ends on its own deferred result.
  for (const auto& b : bars)
    k.Ask(b.task).Screen(desk).Popup(3, b.menu, b.group, b.item, b.target, PopupHint(b.where, 3, b.menu, b.group, b.item))
        .Screen(b.result())
        .Done();
  // After cascading, both windows are 540×330: Notepad at (20, 20) behind, and 我的电脑 30 px further
  // right and down at (50, 50).
  k.Ask("使用任务栏将“我的电脑”窗口和“记事本”窗口层叠排列。")
      .Screen(two_windows)
      .Popup(3, 2, 2, 1, TaskbarBlank(two), PopupHint("右键单击任务栏空白处", 3, 2, 2, 1))
      .HintAt(120, 546)
      // Cascaded: same size, each a title bar lower, the active window 我的电脑 in front.
      .Screen(k.Screen([&](cairo_t* cr) {
        two.Paint(cr);
        Notepad n = behind;
        n.outer = {20, 20, 540, 330};
        n.Paint(cr, false);
        my_computer_window(cr, {50, 50, 540, 330}, true);
      }))
      .Done();
  // Click box for the second task button on two, 无标题 - 记事本.
  const Box notepad_button = LeftOfBar(two.TaskbarBoxes().buttons[1]);
  k.Ask("单击任务栏上的“无标题 - 记事本”按钮，切换到记事本窗口。")
      .Screen(two_windows)
      .Click(notepad_button, "单击任务栏上的“无标题 - 记事本”按钮")
      .Screen(k.Screen([&](cairo_t* cr) {
        // Switching moves the active flag to Notepad's task entry. 我的电脑 is drawn first as
        // inactive, then Notepad on top of it.
        Desktop t = d;
        t.Tasks({{"我的电脑", Icon::kMyComputer}, {"无标题 - 记事本", Icon::kNotepad, true}});
        t.Paint(cr);
        my_computer_window(cr, mc_at, false);
        Notepad n = behind;
        n.active = true;
        n.Paint(cr, false);
      }))
      .Done();
  k.Ask("用任务栏按钮的快捷菜单关闭“无标题 - 记事本”窗口。")
      .Screen(two_windows)
      .Popup(3, 3, 2, 6, notepad_button, PopupHint("右键单击任务栏上的“无标题 - 记事本”按钮", 3, 3, 2, 6))
      .Screen(k.Screen([&](cairo_t* cr) {
        // Closing leaves a single task button and 我的电脑 alone, still active.
        Desktop(d).Tasks({{"我的电脑", Icon::kMyComputer, true}}).Paint(cr);
        my_computer_window(cr, mc_at, true);
      }))
      .Done();

  // Taskbar properties.
  {
    const int fx = 40, fy = 40;
    Form f = dialogs::TaskbarProperties(0);
    // Unlike the mixed unit, hidden and no_quick each copy f directly, so each holds one change
    // only.
    Form hidden = f;
    hidden.Set("autohide", true).SetState("apply", xp::ButtonState::kNormal);
    Form no_quick = f;
    no_quick.Set("quick", false).SetState("apply", xp::ButtonState::kNormal);
    // With autohide on, the final screen paints only the desktop icons and no taskbar.
    k.Ask("设置任务栏自动隐藏。")
        .Screen(desk)
        .Popup(3, 2, 2, 9, taskbar_empty, PopupHint("右键单击任务栏空白处", 3, 2, 2, 9))
        .Screen(k.Desk(d, f, fx, fy))
        .Click(f.At("autohide", fx, fy), "单击“自动隐藏任务栏”复选框")
        .Screen(k.Desk(d, hidden, fx, fy))
        .Click(hidden, "ok", fx, fy, "单击“确定”按钮，或按回车键")
        .Screen(k.Screen([](cairo_t* cr) { Desktop().PaintIcons(cr); }))
        .Done();
    // Apply disables itself and already removes Quick Launch from the taskbar behind the dialog;
    // OK then leaves the desktop in that state.
    k.Ask("在任务栏上不显示“快速启动”工具栏，先单击“应用”，再单击“确定”。")
        .Screen(desk)
        .Popup(3, 2, 2, 9, taskbar_empty, PopupHint("右键单击任务栏空白处", 3, 2, 2, 9))
        .Screen(k.Desk(d, f, fx, fy))
        .Click(f.At("quick", fx, fy), "单击“显示快速启动”复选框")
        .Screen(k.Desk(d, no_quick, fx, fy))
        .Click(no_quick, "apply", fx, fy, "单击“应用”按钮")
        // Applied: the taskbar has already lost its Quick Launch toolbar.
        .Screen(k.Desk(Desktop(d).QuickLaunch(false), Form(no_quick).SetState("apply", xp::ButtonState::kDisabled), fx, fy))
        .Click(no_quick, "ok", fx, fy, "单击“确定”按钮")
        .Screen(k.Desk(Desktop(d).QuickLaunch(false)))
        .Done();
    // Page 1 of the same dialog; classic_on clears the xp option, sets classic and enables Apply.
    Form menu_tab = dialogs::TaskbarProperties(1);
    Form classic_on = menu_tab;
    classic_on.Set("xp", false).Set("classic", true).SetState("apply", xp::ButtonState::kNormal);
    k.Ask("把「开始」菜单设置为经典「开始」菜单。")
        .Screen(desk)
        .Popup(3, 2, 2, 9, taskbar_empty, PopupHint("右键单击任务栏空白处", 3, 2, 2, 9))
        .Screen(k.Desk(d, f, fx, fy))
        .Click(f.TabBox(1).Offset(fx, fy), "单击“「开始」菜单”选项卡")
        .Screen(k.Desk(d, menu_tab, fx, fy))
        .Click(menu_tab.At("classic", fx, fy), "选择“经典「开始」菜单”")
        .Screen(k.Desk(d, classic_on, fx, fy))
        .Click(classic_on, "ok", fx, fy, "单击“确定”按钮")
        .Screen(desk)
        .Done();
  }
}

}  // namespace xpexam::bankgen
