// Unit 7: the Recycle Bin and shortcuts.
#include "tools/bankgen/content.h"

namespace xpexam::bankgen {

using namespace keys;

namespace {

// A shortcut's properties open on its 快捷方式 page: where it points and how it starts.
Form ShortcutProperties(const std::string& name, Icon icon, const std::string& target) {
  // Tabs start at x 8, and each next left edge adds the tab's text width plus 14 px, so lefts ends
  // one entry longer than labels. For example, if 常规 measures 24 px, 快捷方式 starts at 46.
  const std::vector<std::string> labels{"常规", "快捷方式", "兼容性"};
  std::vector<int> lefts{8};
  for (const auto& l : labels) lefts.push_back(lefts.back() + TextWidth(l, UiFont(12)) + 14);
  Form f(name + " 属性", icon, 360, 440);
  // Index 1 opens the second label, 快捷方式, as the page shown.
  f.Tabs(36, labels, lefts, 1, 400);
  f.IconAt("icon", 22, 68, icon);
  f.Label("", 90, 78, name);
  // Draws a 1-px separator from x 18 to 342. It is used at y 108 and y 198 to split the target
  // lines from the start, hotkey and run settings.
  auto line = [&](int y) {
    f.Custom("", {18, y, 324, 1}, [](cairo_t* cr, const Box& b) { HLine(cr, b.x, b.Right(), b.y, Hex(0xD0D0BF)); });
  };
  line(108);
  f.Label("", 22, 120, "目标类型:");
  f.Label("", 110, 120, "应用程序");
  f.Label("", 22, 144, "目标位置:");
  f.Label("", 110, 144, "system32");
  f.Label("", 22, 170, "目标(T):");
  // Only the target field takes its text from the caller; the start folder, hotkey, run mode and
  // comment are the same for every shortcut built here.
  f.Field("target", {110, 167, 230, 20}, target);
  line(198);
  f.Label("", 22, 212, "起始位置(S):");
  f.Field("start", {110, 209, 230, 20}, "%HOMEDRIVE%%HOMEPATH%");
  f.Label("", 22, 240, "快捷键(K):");
  f.Field("hotkey", {110, 237, 230, 20}, "无");
  f.Label("", 22, 268, "运行方式(R):");
  f.Combo("run", {110, 265, 230, 21}, "常规窗口");
  f.Label("", 22, 296, "备注(O):");
  f.Field("comment", {110, 293, 230, 20}, "");
  f.Button("find", {22, 330, 100, 22}, "查找目标(F)...");
  f.Button("icon_button", {130, 330, 100, 22}, "更改图标(C)...");
  f.Button("advanced", {238, 330, 100, 22}, "高级(D)...");
  dialogs::OkCancel(f, 354, 408);
  return f;
}

}  // namespace

// The first five questions all start from bin and its cached shot bin_shot. Their results are
// built from copies, so bin stays as first shown.
void UnitRecycle(Kit& k) {
  k.bank().AddUnit("回收站与快捷方式");
  const FolderWindow bin = world::RecycleBin();
  const std::string bin_shot = k.Folder(bin);
  // Returns a copy of the bin minus every item with that name, keeping the others in order. A name
  // that is absent gives back all items.
  auto without = [&](const std::string& name) {
    std::vector<FileItem> rest;
    for (const auto& i : bin.items())
      if (i.name != name) rest.push_back(i);
    return FolderWindow(bin).Items(rest);
  };
  // Link(0) and Link(1) are the task-pane links in order. RecycleBin(true) is the bin as shown
  // once nothing is left in it, and the emptying question below ends on it too.
  k.Ask("单击任务窗格中的“还原所有项目”，还原回收站中的全部文件。")
      .Screen(bin_shot)
      .Click(bin.Link(1), "单击“还原所有项目”")
      .Screen(k.Folder(world::RecycleBin(true)))
      .Done();
  // Restoring through the popup goes straight to the bin without 旧报告.doc, with no confirmation
  // screen in between.
  k.Ask("在“回收站”中还原被删除的“旧报告.doc”。")
      .Screen(bin_shot)
      .Popup(2, 5, 2, 0, bin.Cell("旧报告.doc").whole, PopupHint("右键单击“旧报告.doc”", 2, 5, 2, 0))
      .Screen(k.Folder(without("旧报告.doc")))
      .Done();
  // Selecting a file swaps the pane's first group to 清空回收站 and 还原此项目. The second link keeps its
  // place, so the same bin.Link(1) box serves the restore click.
  k.Ask("选定“草图.bmp”后，单击任务窗格中的“还原此项目”。")
      .Screen(bin_shot)
      .Click(bin.Cell("草图.bmp").whole, "单击“草图.bmp”")
      .Screen(k.Folder(FolderWindow(bin).Select({"草图.bmp"}).Pane({{"回收站任务",
                                                                     {{Icon::kRecycleEmpty, "清空回收站"},
                                                                      {Icon::kFolderOpen, "还原此项目"}}},
                                                                    {"其它位置",
                                                                     {{Icon::kDisplay, "桌面"},
                                                                      {Icon::kMyDocuments, "我的文档"},
                                                                      {Icon::kMyComputer, "我的电脑"}}}})))
      .Click(bin.Link(1), "单击“还原此项目”")
      .Screen(k.Folder(without("草图.bmp")))
      .Done();
  {
    // Confirmation for emptying the bin, drawn over it at (200, 200), with the yes box taken at
    // the same offset.
    Form q = dialogs::Question("确认删除多个文件", Icon::kRecycleFull, "确实要删除这 3 项吗？");
    k.Ask("单击任务窗格中的“清空回收站”，并确认删除。")
        .Screen(bin_shot)
        .Click(bin.Link(0), "单击“清空回收站”")
        .Screen(k.Folder(bin, q, 200, 200))
        .Click(q, "yes", 200, 200, "单击“是”按钮")
        .Screen(k.Folder(world::RecycleBin(true)))
        .Done();
    // Single-file delete confirmation, reached here by the Delete key. The 0 passed as the
    // modifier means none, since Ctrl and Shift are bit flags joined by | elsewhere.
    Form one = dialogs::ConfirmDelete("临时.txt", false);
    k.Ask("从回收站中永久删除“临时.txt”。")
        .Screen(bin_shot)
        .Click(bin.Cell("临时.txt").whole, "单击“临时.txt”")
        .Screen(k.Folder(FolderWindow(bin).Select({"临时.txt"})))
        .Key(0, kDelete, "按 Delete 键")
        .HintAt(300, 300)
        .Screen(k.Folder(FolderWindow(bin).Select({"临时.txt"}), one, 200, 200))
        .Click(one, "yes", 200, 200, "单击“是”按钮")
        .Screen(k.Folder(without("临时.txt")))
        .Done();
  }

  // Recycle Bin properties.
  {
    const Desktop d;
    const int fx = 40, fy = 40;
    Form f = dialogs::RecycleBinProperties();
    // rb is the desktop Recycle Bin icon to right-click. thumb is the slider thumb moved into
    // screen coordinates by the dialog's (fx, fy).
    Box rb = d.Cell("回收站").whole;
    Box thumb = f.Thumb("size").Offset(fx, fy);
    // One slider step in pixels; each drag distance below is a multiple or fraction of it.
    const int tick = 28;
    // code is passed to Handle as it stands, percent fills the size label and the hint, and move
    // is the signed horizontal drag in pixels.
    struct Size {
      int code, percent, move;
      std::string task;
    };
    // 20% drags right by 28 px (one tick). 5% drags left by 14 px (tick / 2, negated).
    const std::vector<Size> sizes = {{8002, 20, tick, "把回收站的最大空间设置为驱动器的 20%。"},
                                     {8001, 5, -tick / 2, "把回收站的最大空间设置为驱动器的 5%。"}};
    for (const auto& s : sizes) {
      // The screen before the drag shows the slider with its thumb switched off at its original
      // centre, so the only thumb visible is the draggable handle picture.
      Form without_thumb = f;
      without_thumb.SetThumb("size", f.Thumb("size").CenterX(), false);
      // after moves the thumb by the same s.move, writes the percent (e.g. "20%") and enables
      // Apply.
      Form after = f;
      after.SetThumb("size", f.Thumb("size").CenterX() + s.move).SetText("size_text", std::to_string(s.percent) + "%")
          .SetState("apply", xp::ButtonState::kNormal);
      // The 11×21 handle is the thumb alone on a light fill. Handle drags it from thumb's corner
      // to that point shifted by move, and the sign of move picks 向右 or 向左 for the hint.
      std::string handle = k.Pic(11, 21, [](cairo_t* cr) {
        FillBox(cr, {0, 0, 11, 21}, Hex(0xFCFCFE));
        xp::HThumb(cr, 0, 0);
      });
      k.Ask(s.task)
          .Screen(k.Desk(d))
          .Popup(1, 3, 2, 7, rb, PopupHint("右键单击“回收站”图标", 1, 3, 2, 7))
          .Screen(k.Desk(d, without_thumb, fx, fy))
          .Handle(s.code, handle, {thumb.x, thumb.y}, {thumb.x + s.move, thumb.y},
                  s.move > 0 ? "把滑块向右拖到 " + std::to_string(s.percent) + "%" : "把滑块向左拖到 " + std::to_string(s.percent) + "%")
          .Hide(5)
          .Screen(k.Desk(d, after, fx, fy))
          .Click(after, "ok", fx, fy, "单击“确定”按钮")
          .Screen(k.Desk(d))
          .Done();
    }
    Form checked = f;
    // Ticking the option enables Apply; OK then returns to the plain desktop.
    checked.Set("delete_now", true).SetState("apply", xp::ButtonState::kNormal);
    k.Ask("设置删除文件时不将文件移入回收站，而是彻底删除。")
        .Screen(k.Desk(d))
        .Popup(1, 3, 2, 7, rb, PopupHint("右键单击“回收站”图标", 1, 3, 2, 7))
        .Screen(k.Desk(d, f, fx, fy))
        .Click(f.At("delete_now", fx, fy), "单击“删除时不将文件移入回收站，而是彻底删除”复选框")
        .Screen(k.Desk(d, checked, fx, fy))
        .Click(checked, "ok", fx, fy, "单击“确定”按钮")
        .Screen(k.Desk(d))
        .Done();
  }

  // Shortcuts.
  {
    const Desktop d;
    // A copy of the desktop with the new shortcut icon at (170, 28); d itself stays unchanged for
    // the later questions.
    Desktop with_link = d;
    with_link.Add({"快捷方式 到 学习资料", Icon::kFolder, 170, 28, true});
    k.Ask("为桌面上的“学习资料”文件夹在桌面上创建快捷方式。")
        .Screen(k.Desk(d))
        .Popup(1, 5, 5, 1, d.Cell("学习资料").whole, PopupHint("右键单击“学习资料”图标", 1, 5, 5, 1))
        .Screen(k.Desk(with_link))
        .Done();
    FolderWindow w = world::StudyFolder();
    // The new shortcut is appended after the folder's existing items and shown as the selected
    // one.
    std::vector<FileItem> items = w.items();
    items.push_back({"快捷方式 到 笔记.txt", Icon::kTextFile, "快捷方式", "1 KB", "2026-09-10 10:30", true});
    k.Ask("在“学习资料”窗口中为“笔记.txt”创建快捷方式。")
        .Screen(k.Folder(w))
        .Popup(2, 2, 6, 4, w.Cell("笔记.txt").whole, PopupHint("右键单击“笔记.txt”", 2, 2, 6, 4))
        .Screen(k.Folder(FolderWindow(w).Items(items).Select({"快捷方式 到 笔记.txt"})))
        .Done();
    // c and box are shared by the rename, delete, properties and send-to questions below.
    xp::IconCell c = d.Cell("记事本");
    const xp::RenameBox box = xp::RenameBox::Over(c);
    // Paints the desktop with 记事本 selected, plus whatever overlay TypeRename supplies for each
    // typing frame.
    const SceneWith renaming = [&](const std::function<void(cairo_t*)>& paint) {
      return k.Desk(Desktop(d).Select({"记事本"}), paint);
    };
    // q is kept as a reference because the chain passes through TypeRename and CommitName before
    // it continues.
    Question& q = k.Ask("把桌面上的“记事本”快捷方式重命名为“写笔记”。");
    q.Screen(k.Desk(d)).Popup(1, 9, 6, 6, c.whole, PopupHint("右键单击“记事本”快捷方式", 1, 9, 6, 6));
    // The blank-area target is derived from the rename box's frame after it has held both the old
    // and the new name.
    CommitName(TypeRename(q, renaming, box, "0020", "记事本", "写笔记"), DesktopBlank(box.Holding("记事本").Holding("写笔记").frame),
               "按回车键或单击桌面空白处确认")
        .Screen(k.Desk(Desktop(d).Rename("记事本", "写笔记").Select({"写笔记"})))
        .Done();
    // After Yes, the icon is removed and the Recycle Bin is drawn as full.
    Form confirm = dialogs::Question("确认快捷方式删除", Icon::kRecycleFull, "确实要把“记事本”放入回收站吗？");
    k.Ask("删除桌面上的“记事本”快捷方式。")
        .Screen(k.Desk(d))
        .Popup(1, 9, 6, 5, c.whole, PopupHint("右键单击“记事本”快捷方式", 1, 9, 6, 5))
        .Screen(k.Desk(Desktop(d).Select({"记事本"}), confirm, 60, 160))
        .Click(confirm, "yes", 60, 160, "单击“是”按钮")
        .Screen(k.Desk(Desktop(d).Remove("记事本").RecycleFull(true)))
        .Done();
    // The question ends on the properties dialog itself, drawn at (40, 40), with no further step.
    k.Ask("查看桌面上“记事本”快捷方式的属性。")
        .Screen(k.Desk(d))
        .Popup(1, 9, 6, 8, c.whole, PopupHint("右键单击“记事本”快捷方式", 1, 9, 6, 8))
        .Screen(k.Desk(d, ShortcutProperties("记事本", Icon::kNotepad, "%SystemRoot%\\system32\\notepad.exe"), 40, 40))
        .Done();
    // Send-to leaves the desktop as it was, so the final screen is the same shot as the first.
    k.Ask("把桌面上的“记事本”快捷方式发送到“我的文档”。")
        .Screen(k.Desk(d))
        .Popup(1, 9, 5, 3, c.whole, PopupHint("右键单击“记事本”快捷方式", 1, 9, 5, 3))
        .Screen(k.Desk(d))
        .Done();
  }
}

}  // namespace xpexam::bankgen
