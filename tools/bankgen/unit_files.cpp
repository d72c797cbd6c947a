// Unit 5: managing files and folders.
#include "tools/bankgen/content.h"

namespace xpexam::bankgen {

using namespace keys;

void UnitFiles(Kit& k) {
  k.bank().AddUnit("文件和文件夹管理");
  const FolderWindow w = world::StudyFolder();
  // sel and without copy w before changing it, so w stays the untouched window for every later
  // question.
  auto sel = [&](const std::vector<std::string>& names) { return k.Folder(FolderWindow(w).Select(names)); };
  auto cell = [&](const std::string& name) { return w.Cell(name).whole; };
  // Keeps w's order and drops each item whose name is in gone. Names that are not in w are
  // ignored.
  auto without = [&](const std::vector<std::string>& gone) {
    std::vector<FileItem> rest;
    for (const auto& i : w.items())
      if (std::find(gone.begin(), gone.end(), i.name) == gone.end()) rest.push_back(i);
    return FolderWindow(w).Items(rest);
  };
  // The plain window is rendered once and reused as the starting screen of most questions.
  const std::string plain = k.Folder(w);
  const Box empty = w.Empty();

  // A drawn context menu after a right-click.
  {
    const std::vector<xp::MenuItem> items =
        xp::Items({"打开(O)", "打印(P)", "编辑(E)", "-", "打开方式(H)>", "-", "发送到(N)>", "-", "剪切(T)", "复制(C)", "-",
                   "创建快捷方式(S)", "删除(D)", "重命名(M)", "-", "属性(R)"});
    std::vector<Box> rows;
    std::string menu_pic = k.Menu(items, -1, &rows, 170);
    Box c = cell("笔记.txt");
    int mx = c.CenterX(), my = c.CenterY();  // XP opens it with its corner at the pointer
    // The indexes in rows count separators as entries: 0 打开, 1 打印, 2 编辑, 3 -, 4 打开方式, 5 -, 6 发送到,
    // 7 -, 8 剪切, 9 复制. So 9 is 复制 and 8 is 剪切. Each row box is relative to the menu picture and is
    // shifted to the pointer position mx, my.
    Box copy_row = rows[9].Offset(mx, my);
    k.Ask("右键单击“笔记.txt”，在弹出的快捷菜单中单击“复制”。")
        .Screen(plain)
        .RightClick(c, "右键单击“笔记.txt”")
        .Screen(sel({"笔记.txt"}))
        .Show(1, menu_pic, mx, my)
        .Click(copy_row, "单击“复制”")
        .Hide(1)
        .Screen(sel({"笔记.txt"}))
        .Done();
    Box cut_row = rows[8].Offset(mx, my);
    k.Ask("用鼠标右键选定“笔记.txt”，然后在快捷菜单中单击“剪切”。")
        .Screen(plain)
        .Press(0, 2, c, "在“笔记.txt”上按下鼠标右键")
        .Screen(sel({"笔记.txt"}))
        .Show(1, menu_pic, mx, my)
        .Click(cut_row, "单击“剪切”")
        .Hide(1)
        .Screen(sel({"笔记.txt"}))
        .Done();
  }

  // Selecting.
  k.Ask("在“学习资料”窗口中，用 Ctrl 键同时选定“语文.doc”和“英语.doc”。")
      .Screen(plain)
      .Click(cell("语文.doc"), "单击“语文.doc”")
      .Screen(sel({"语文.doc"}))
      .Press(kCtrl, 1, cell("英语.doc"), "按住 Ctrl 键单击“英语.doc”")
      .Screen(sel({"语文.doc", "英语.doc"}))
      .Done();
  // The expected selection lists every item from 数学.doc to 笔记.txt in w's order. If the folder's
  // contents or order change, this list must change with them.
  k.Ask("在“学习资料”窗口中，用 Shift 键选定从“数学.doc”到“笔记.txt”的连续文件。")
      .Screen(plain)
      .Press(0, 1, cell("数学.doc"), "在“数学.doc”上按下鼠标左键")
      .Screen(sel({"数学.doc"}))
      .Press(kShift, 1, cell("笔记.txt"), "按住 Shift 键单击“笔记.txt”")
      .Screen(sel({"数学.doc", "英语.doc", "照片", "笔记.txt"}))
      .Done();
  // Both rubber-band boxes are fixed coordinates that must enclose exactly the named cells. They
  // need redrawing whenever the icon layout moves.
  k.Ask("在“学习资料”窗口中拖动鼠标画出矩形框，选定“语文.doc”“数学.doc”和“英语.doc”。")
      .Screen(plain)
      .RubberBand(0, {420, 215, 30, 25}, {192, 128, 24, 24}, "从“英语.doc”右下方的空白处向左上方拖动，框住三个文件")
      .Screen(sel({"语文.doc", "数学.doc", "英语.doc"}))
      .Done();
  k.Ask("已选定“照片”文件夹，再按住 Ctrl 键拖出矩形框，把“笔记.txt”和“课程表.bmp”也加入选定。")
      .Screen(sel({"照片"}))
      .RubberBand(kCtrl, {660, 215, 40, 25}, {514, 128, 24, 24}, "按住 Ctrl 键，从右下方空白处向左上方拖动框住两个文件")
      .Screen(sel({"照片", "笔记.txt", "课程表.bmp"}))
      .Done();
  {
    std::vector<std::string> all;
    for (const auto& i : w.items()) all.push_back(i.name);
    k.Ask("在“学习资料”窗口中用组合键选定全部文件。")
        .Screen(plain)
        .Key(kCtrl, 'A', "按 Ctrl+A 组合键")
        .HintAt(300, 300)
        .Screen(sel(all))
        .Done();
  }

  // Copy, cut, paste and drag.
  {
    const FolderWindow photos("照片", Icon::kFolderOpen, "D:\\学习资料\\照片",
                              {{"春游.jpg", Icon::kImageFile, "JPEG 图像", "512 KB"}, {"合影.jpg", Icon::kImageFile, "JPEG 图像", "640 KB"}});
    std::vector<FileItem> pasted = photos.items();
    pasted.push_back({"笔记.txt", Icon::kTextFile, "文本文档", "3 KB"});
    // after is the 照片 window with 笔记.txt added and selected. The copy question and the move
    // question both end on it, because the source window is not shown again.
    FolderWindow after = photos;
    after.Items(pasted).Select({"笔记.txt"});
    k.Ask("用组合键把“笔记.txt”复制到“照片”文件夹中。")
        .Screen(plain)
        .Click(cell("笔记.txt"), "单击“笔记.txt”")
        .Screen(sel({"笔记.txt"}))
        .Key(kCtrl, 'C', "按 Ctrl+C 组合键复制")
        .HintAt(300, 300)
        .DblClick(cell("照片"), "双击“照片”文件夹")
        .Screen(k.Folder(photos))
        .Key(kCtrl, 'V', "按 Ctrl+V 组合键粘贴")
        .HintAt(300, 300)
        .Screen(k.Folder(after))
        .Done();
    k.Ask("用组合键把“笔记.txt”移动到“照片”文件夹中。")
        .Screen(plain)
        .Click(cell("笔记.txt"), "单击“笔记.txt”")
        .Screen(sel({"笔记.txt"}))
        .Key(kCtrl, 'X', "按 Ctrl+X 组合键剪切")
        .HintAt(300, 300)
        .DblClick(cell("照片"), "双击“照片”文件夹")
        .Screen(k.Folder(photos))
        .Key(kCtrl, 'V', "按 Ctrl+V 组合键粘贴")
        .HintAt(300, 300)
        .Screen(k.Folder(after))
        .Done();
  }
  k.Ask("用鼠标把“笔记.txt”拖动到“照片”文件夹中(移动)。")
      .Screen(plain)
      .Drag(0, cell("笔记.txt"), cell("照片"), "把“笔记.txt”拖到“照片”文件夹上松开")
      .Screen(k.Folder(without({"笔记.txt"})))
      .Done();
  // A Ctrl-drag copies, so the source window keeps 语文.doc and shows it selected. The plain drags
  // above end with the item removed.
  k.Ask("按住 Ctrl 键，用鼠标把“语文.doc”复制到“照片”文件夹中。")
      .Screen(plain)
      .Drag(kCtrl, cell("语文.doc"), cell("照片"), "按住 Ctrl 键，把“语文.doc”拖到“照片”文件夹上松开",
             Question::kDragCopyPointer)
      .Screen(sel({"语文.doc"}))
      .Done();
  k.Ask("按住 Shift 键，用鼠标把“资料.zip”移动到“照片”文件夹中。")
      .Screen(plain)
      .Drag(kShift, cell("资料.zip"), cell("照片"), "按住 Shift 键，把“资料.zip”拖到“照片”文件夹上松开")
      .Screen(k.Folder(without({"资料.zip"})))
      .Done();
  // Undo starts from the window without 笔记.txt and ends with it back in place and selected.
  k.Ask("撤消刚才的删除操作，恢复“笔记.txt”。")
      .Screen(k.Folder(without({"笔记.txt"})))
      .Key(kCtrl, 'Z', "按 Ctrl+Z 组合键")
      .HintAt(300, 300)
      .Screen(sel({"笔记.txt"}))
      .Done();

  // Renaming.
  {
    xp::IconCell c = w.Cell("英语.doc");
    // The rename box is placed over the selected 英语.doc cell. renaming draws that selected window
    // under whatever TypeRename paints.
    const xp::RenameBox box = xp::RenameBox::Over(c);
    const SceneWith renaming = [&](const std::function<void(cairo_t*)>& paint) {
      return k.Folder(FolderWindow(w).Select({"英语.doc"}), paint);
    };
    Question& q = k.Ask("把“英语.doc”重命名为“英语单词.doc”：按 F2 键，或右键单击后选择“重命名”。");
    q.Screen(sel({"英语.doc"}))
        .Key(0, kF2, "按 F2 键，或右键单击“英语.doc”选择“重命名”")
        .Target(cell("英语.doc"))
        .OrRightMenu(2, 2, 6, 6);
    CommitName(TypeRename(q, renaming, box, "0025", "英语.doc", "英语单词.doc"), FolderBlank(w), "按回车键或单击窗口空白处确认")
        .Screen(k.Folder(FolderWindow(w).Rename("英语.doc", "英语单词.doc").Select({"英语单词.doc"})))
        .Done();
  }

  // Context menus of files and of the window.
  struct Ctx {
    // menu, group and item go to both Popup and PopupHint. target is the item right-clicked.
    // selected is preselected before the right-click. result builds the screen after the menu
    // choice.
    int menu, group, item;
    std::string target, task;
    std::vector<std::string> selected;
    std::function<std::string()> result;
  };
  const std::vector<Ctx> ctxs = {
      {2, 3, 0, "笔记.txt", "用“记事本”打开“笔记.txt”。", {},
       [&] {
         Notepad n;
         n.title = "笔记.txt - 记事本";
         n.text = "Windows XP 学习笔记\n1. 桌面和「开始」菜单\n2. 文件和文件夹管理";
         return k.Screen([n](cairo_t* cr) { n.Paint(cr); });
       }},
      {2, 5, 0, "笔记.txt", "把“笔记.txt”发送到压缩(zipped)文件夹。", {},
       [&] {
         std::vector<FileItem> items = w.items();
         items.push_back({"笔记.zip", Icon::kZipFolder, "压缩(zipped)文件夹", "1 KB"});
         return k.Folder(FolderWindow(w).Items(items).Select({"笔记.zip"}));
       }},
      {2, 2, 1, "笔记.txt", "打印“笔记.txt”。", {}, [&] { return sel({"笔记.txt"}); }},
      {7, 2, 7, "课程表.bmp", "把“课程表.bmp”设为桌面背景。", {},
       [&] { return sel({"课程表.bmp"}); }},
      {7, 3, 0, "课程表.bmp", "用“画图”程序打开“课程表.bmp”。", {},
       [&] {
         // Paint names the opened file in its title and shows the picture: a timetable grid.
         PaintApp p;
         p.title = "课程表.bmp - 画图";
         Box c = p.Canvas();
         // Draws a timetable of 5 rows × 6 columns of 52×40 cells, starting 20 px inside the
         // canvas, so the grid covers 312×200. The first row and first column are drawn blue, the
         // rest black.
         for (int row = 0; row < 5; ++row)
           for (int col = 0; col < 6; ++col)
             p.shapes.push_back({{c.x + 20 + col * 52, c.y + 20 + row * 40, 52, 40}, row == 0 || col == 0 ? Hex(0x2050A0) : Hex(0x000000)});
         return k.Screen([p](cairo_t* cr) { p.Paint(cr); });
       }},
      {7, 2, 4, "课程表.bmp", "把“课程表.bmp”顺时针旋转。", {}, [&] { return sel({"课程表.bmp"}); }},
      {3, 2, 0, "照片", "用快捷菜单打开“照片”文件夹。", {},
       [&] { return k.Folder(FolderWindow("照片", Icon::kFolderOpen, "D:\\学习资料\\照片", {{"春游.jpg", Icon::kImageFile, "JPEG 图像"}, {"合影.jpg", Icon::kImageFile, "JPEG 图像"}})); }},
      {3, 6, 2, "照片", "用快捷菜单复制“照片”文件夹。", {}, [&] { return sel({"照片"}); }},
      {6, 6, 4, "数学.doc", "用快捷菜单删除选定的“语文.doc”和“数学.doc”。", {"语文.doc", "数学.doc"},
       [&] { return k.Folder(without({"语文.doc", "数学.doc"})); }},
  };
  for (const auto& c : ctxs) {
    std::vector<std::string> s = c.selected.empty() ? std::vector<std::string>{} : c.selected;
    // Questions start from plain unless selected names items. Only the delete entry does that,
    // selecting 语文.doc and 数学.doc and then right-clicking 数学.doc.
    k.Ask(c.task)
        .Screen(s.empty() ? plain : sel(s))
        .Popup(2, c.menu, c.group, c.item, cell(c.target), PopupHint("右键单击“" + c.target + "”", 2, c.menu, c.group, c.item))
        .Screen(c.result())
        .Done();
  }
  k.Ask("在“学习资料”窗口中，用快捷菜单以“详细信息”方式显示文件。")
      .Screen(plain)
      .Popup(2, 1, 1, 4, empty, PopupHint("右键单击窗口空白处", 2, 1, 1, 4))
      .Screen(k.Folder(FolderWindow(w).SetView(FolderWindow::View::kDetails)))
      .Done();
  k.Ask("在“学习资料”窗口中，用快捷菜单按“类型”排列图标。")
      .Screen(plain)
      .Popup(2, 1, 3, 2, empty, PopupHint("右键单击窗口空白处", 2, 1, 3, 2))
      .Screen(plain)
      .Done();
  {
    std::vector<FileItem> items = w.items();
    items.push_back({"新建文件夹", Icon::kFolder, "文件夹"});
    FolderWindow nw = w;
    // Both new-folder questions share nw (w plus a selected 新建文件夹), its cell and its rename box.
    // The menu route ends with 练习题 selected; the task pane route ends with nothing selected.
    nw.Items(items).Select({"新建文件夹"});
    xp::IconCell c = nw.Cell("新建文件夹");
    const xp::RenameBox box = xp::RenameBox::Over(c);
    const SceneWith renaming = [&](const std::function<void(cairo_t*)>& paint) { return k.Folder(nw, paint); };
    {
      Question& q = k.Ask("在“学习资料”窗口中，用快捷菜单新建一个名为“练习题”的文件夹。");
      q.Screen(plain).Popup(2, 1, 5, 0, empty, PopupHint("右键单击窗口空白处", 2, 1, 5, 0));
      CommitName(TypeRename(q, renaming, box, "0020", "新建文件夹", "练习题"), FolderBlank(nw), "按回车键或单击窗口空白处确认")
          .Screen(k.Folder(FolderWindow(nw).Rename("新建文件夹", "练习题").Select({"练习题"})))
          .Done();
    }
    Box link = w.Link(0);
    Question& q = k.Ask("单击任务窗格中的“创建一个新文件夹”，新建一个名为“作业”的文件夹。");
    q.Screen(plain).Click(link, "单击“创建一个新文件夹”");
    CommitName(TypeRename(q, renaming, box, "0020", "新建文件夹", "作业"), FolderBlank(nw), "按回车键或单击窗口空白处确认")
        .Screen(k.Folder(FolderWindow(nw).Rename("新建文件夹", "作业").Select({})))
        .Done();
  }

  // Attributes in the Properties dialog.
  {
    const int px = 40, py = 40;
    Form f = dialogs::FileProperties("笔记.txt", Icon::kTextFile, "文本文档", "D:\\学习资料", "3.00 KB (3,072 字节)");
    // For each flag, one question opens the dialog from the context menu, ticks the box and
    // presses 确定. The on copy of f differs only in that box and an enabled 应用.
    for (const auto& [flag, word] : std::vector<std::pair<std::string, std::string>>{{"readonly", "只读"}, {"hidden", "隐藏"}}) {
      Form on = f;
      on.Set(flag, true).SetState("apply", xp::ButtonState::kNormal);
      k.Ask("把“笔记.txt”设置为“" + word + "”属性。")
          .Screen(plain)
          .Popup(2, 2, 6, 8, cell("笔记.txt"), PopupHint("右键单击“笔记.txt”", 2, 2, 6, 8))
          .Screen(k.Folder(FolderWindow(w).Select({"笔记.txt"}), f, px, py))
          .Click(f.At(flag, px, py), "单击“" + word + "”复选框")
          .Screen(k.Folder(FolderWindow(w).Select({"笔记.txt"}), on, px, py))
          .Click(on, "ok", px, py, "单击“确定”按钮")
          // Hidden files are not shown by default: the refreshed window no longer lists it.
          .Screen(flag == "hidden" ? k.Folder(without({"笔记.txt"})) : sel({"笔记.txt"}))
          .Done();
    }
    // Alt+Enter shows the same dialog f, with no boxes ticked.
    k.Ask("选定“笔记.txt”后，用组合键打开它的属性对话框。")
        .Screen(sel({"笔记.txt"}))
        .Key(kAlt, kEnter, "按 Alt+Enter 组合键")
        .HintAt(300, 300)
        .Screen(k.Folder(FolderWindow(w).Select({"笔记.txt"}), f, px, py))
        .Done();
  }
}

}  // namespace xpexam::bankgen
