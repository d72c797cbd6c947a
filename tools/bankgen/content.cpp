/*
 * Helpers that draw pictures into the bank's picture store and build common question steps, plus
 * the fixed scenes the units draw from. Kit methods hand a paint function to PictureStore::Draw
 * and return its picture id: full 800 x 600 screens, or pictures sized to a form or menu.
 * TypeRename and TypeNewDocumentName chain screen, typing step and next screen on a Question. The
 * blank-area helpers give click regions that keep clear of the question bar. BuildBank runs every
 * unit builder on one Kit, so all units share one picture store and text table.
 */
#include "tools/bankgen/content.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace xpexam::bankgen {

// The store deduplicates by pixels, so painting an identical screen twice returns the same id.
std::string Kit::Screen(const std::function<void(cairo_t*)>& paint) { return bank_.pictures().Draw(800, 600, paint); }

std::string Kit::Pic(int w, int h, const std::function<void(cairo_t*)>& paint) {
  return bank_.pictures().Draw(w, h, paint);
}

// The form is painted at the origin of a picture exactly its own size.
std::string Kit::FormPic(const Form& f) {
  return Pic(f.width(), f.height(), [&f](cairo_t* cr) { f.Paint(cr, 0, 0); });
}

std::string Kit::Desk(const Desktop& d) {
  return Screen([&d](cairo_t* cr) { d.Paint(cr); });
}

// The desktop is painted first and the form over it at (x, y); in the other order the desktop
// would cover the form.
std::string Kit::Desk(const Desktop& d, const Form& f, int x, int y) {
  return Screen([&](cairo_t* cr) {
    d.Paint(cr);
    f.Paint(cr, x, y);
  });
}

std::string Kit::Desk(const Desktop& d, const std::function<void(cairo_t*)>& extra) {
  return Screen([&](cairo_t* cr) {
    d.Paint(cr);
    extra(cr);
  });
}

std::string Kit::Folder(const FolderWindow& w) {
  return Screen([&w](cairo_t* cr) { w.Paint(cr); });
}

std::string Kit::Folder(const FolderWindow& w, const Form& f, int x, int y) {
  return Screen([&](cairo_t* cr) {
    w.Paint(cr);
    f.Paint(cr, x, y);
  });
}

std::string Kit::Folder(const FolderWindow& w, const std::function<void(cairo_t*)>& extra) {
  return Screen([&](cairo_t* cr) {
    w.Paint(cr);
    extra(cr);
  });
}

// A width of 0 or less takes xp::MenuWidth of the items. The optional `rows` gets the item boxes
// laid out from (0, 0), so they are relative to the picture's top-left corner and the caller must
// offset them by where the picture is shown.
std::string Kit::Menu(const std::vector<xp::MenuItem>& items, int highlight, std::vector<Box>* rows, int width) {
  if (width <= 0) width = xp::MenuWidth(items);
  int h = xp::MenuHeight(items);
  if (rows) *rows = xp::PopupMenuLayout(0, 0, items, width);
  return Pic(width, h, [&](cairo_t* cr) { xp::PopupMenu(cr, 0, 0, items, highlight, width); });
}

// Cuts `region` out of a painted screen and always stores it as BMP, whatever the automatic choice
// would be.
std::string Kit::Handle(const std::function<void(cairo_t*)>& paint, const Box& region) {
  auto img = CropScreen(paint, region);
  return bank_.pictures().Add(*img, PictureStore::Kind::kBmp);
}

Question& TypeRename(Question& q, const SceneWith& scene, const xp::RenameBox& box, const std::string& code,
                     const std::string& initial, const std::string& answer) {
  // The answer may list accepted names separated by '|'; only the first is typed into the picture.
  // For "报告|报告.doc", typed is "报告"; with no '|', find gives npos and the whole answer is kept.
  const std::string typed = answer.substr(0, answer.find('|'));
  // The typing box holds either name without scrolling; the box after it fits the typed name.
  const xp::RenameBox b = box.Holding(initial).Holding(typed);
  const xp::RenameBox after = box.Holding(typed);
  // The first Screen sets the picture for the typing record. The trailing Screen only sets the
  // state for whatever record the caller adds next. The hint of the typing step is the answer
  // itself.
  return q.Screen(scene([&](cairo_t* cr) { b.Paint(cr, initial, true); }))
      .Type(code, b.Answer(), answer, answer, initial, TextFormat{.align = 'M'})
      .Screen(scene([&](cairo_t* cr) { after.Paint(cr, typed, false); }));
}

// `initial` must contain a '.'; otherwise substr(npos) throws std::out_of_range. rfind takes the
// last dot: for "新建 文本文档.txt", extension is ".txt" and the typing step starts from "新建 文本文档".
Question& TypeNewDocumentName(Question& q, const SceneWith& scene, const xp::RenameBox& box, const std::string& code,
                              const std::string& initial, const std::string& name) {
  const size_t dot = initial.rfind('.');
  const std::string extension = initial.substr(dot);
  const xp::RenameBox b = box.Holding(initial).Holding(name + extension);
  const Box a = b.Answer();
  // The box's text ends one pixel inside it, where the extension begins.
  const Box typing{a.x, a.y, b.ExtensionX(initial) + 1 - a.x, a.h};
  // Typed, the name and its extension stand in a box fitted to them, centred under the icon.
  const xp::RenameBox after = box.Holding(name + extension);
  // The typing box is right-aligned, so the name grows leftward from where the extension begins
  // and the extension stays in place.
  return q.Screen(scene([&](cairo_t* cr) { b.PaintKeepingExtension(cr, initial); }))
      .Type(code, typing, name, name, initial.substr(0, dot), TextFormat{.align = 'R'})
      .Screen(scene([&](cairo_t* cr) { after.PaintTypedName(cr, name, extension); }));
}

// The main blank area starts at x = 250 or 8 pixels right of the editing box, whichever is larger.
// For an editing box ending at x = 300, left is 308 and main is {308, 25, 492, 333}. The second
// area runs from y = 400 down to the taskbar, and the hint sits at (172, 372).
BlankArea DesktopBlank(const Box& editing) {
  // The icon columns end before x = 250 and y = 400; the question bar takes x >= 468 below
  // y = 358 and the title strip the top 25 pixels.
  const int left = std::max(250, editing.Right() + 8);
  return {{left, 25, 800 - left, 333}, {0, 400, 468, xp::kTaskbarTop - 400}, {172, 372}};
}

// Rows are rounded up: 4 items give 1 row, so rows_end = 207 and top = 233. The main area is then
// {190, 233, 608, 125}, the second area {190, 358, 278, 192} and the hint (200, 209).
BlankArea FolderBlank(const FolderWindow& w) {
  // Rows of seven items, 72 pixels apart from y = 135; the status bar begins at y = 550.
  const int rows_end = 135 + static_cast<int>((w.items().size() + 6) / 7) * 72;
  const int top = rows_end + 26;
  return {{190, top, 608, 358 - top}, {190, 358, 278, 550 - 358}, {200, rows_end + 2}};
}

// Clicking the main blank area commits the name. Enter is accepted instead, a press in the second
// area is also allowed, and the hint is moved to the blank area's hint point.
Question& CommitName(Question& q, const BlankArea& blank, const std::string& hint) {
  return q.Click(blank.main, hint).OrKey(0, keys::kEnter).PressRegion(blank.more).HintAt(blank.hint.x, blank.hint.y);
}

// The layout letter picks a start number and a page count. Page t, made by `make(t)`, is stored
// under the decimal name first + t; for 'B' that is 120010 through 120013. Any other letter leaves
// count at 0 and adds nothing.
void AddTabPages(Kit& k, char layout, const std::function<Form(int)>& make) {
  int first = 0, count = 0;
  switch (layout) {
    case 'A': first = 110009; count = 7; break;
    case 'B': first = 120010; count = 4; break;
    case 'C': first = 120038; count = 3; break;
    case 'D': first = 140002; count = 5; break;
  }
  for (int t = 0; t < count; ++t) {
    Form f = make(t);
    Image img(f.width(), f.height());
    f.Paint(img.cr(), 0, 0);
    k.bank().pictures().AddNamed(std::to_string(first + t), img);
  }
}

// A box is kept as it is when it ends at or above y = 358 or at or left of x = 468. Otherwise it
// is cut to end at x = 467: {300, 560, 400, 30} becomes {300, 560, 167, 30}.
Box LeftOfBar(const Box& b) {
  if (b.Bottom() <= 358 || b.Right() <= 468) return b;
  return {b.x, b.y, 467 - b.x, b.h};
}

// Throws when less than 20 pixels of the taskbar's blank part remain left of the question bar.
Box TaskbarBlank(const Desktop& d) {
  const Box b = LeftOfBar(d.TaskbarBoxes().blank);
  if (b.w < 20) throw std::runtime_error("no blank part of the taskbar left of the question bar");
  return b;
}

// Builds "<what>，选择“<cascade>”→“<item>”". When the popup has no cascade, the arrow part is dropped
// and only the item is quoted.
std::string PopupHint(const std::string& what, int type, int menu, int group, int item) {
  std::string cascade = PopupCascade(type, menu, group);
  std::string path = cascade.empty() ? "" : "“" + cascade + "”→";
  return what + "，选择" + path + "“" + PopupItem(type, menu, group, item) + "”";
}

void BuildBank(Bank& bank) {
  Kit k(bank);
  UnitDesktop(k);
  UnitStartMenu(k);
  UnitWindows(k);
  UnitFolders(k);
  UnitFiles(k);
  UnitExplorer(k);
  UnitRecycle(k);
  UnitDisplay(k);
  UnitDevices(k);
  UnitSystem(k);
  UnitAccessories(k);
  UnitMixed(k);
}

}  // namespace xpexam::bankgen

namespace xpexam::bankgen::world {

// Seven drives and folders, with a task pane of two groups of three links.
FolderWindow MyComputer() {
  FolderWindow w("我的电脑", Icon::kMyComputer, "我的电脑",
                 {{"共享文档", Icon::kFolder, "文件夹"},
                  {"Administrator 的文档", Icon::kFolder, "文件夹"},
                  {"本地磁盘 (C:)", Icon::kHardDisk, "本地磁盘"},
                  {"本地磁盘 (D:)", Icon::kHardDisk, "本地磁盘"},
                  {"3.5 软盘 (A:)", Icon::kFloppy, "3.5 英寸软盘"},
                  {"DVD 驱动器 (G:)", Icon::kCdDrive, "CD 驱动器"},
                  {"可移动磁盘 (H:)", Icon::kRemovable, "可移动磁盘"}});
  w.Pane({{"系统任务",
           {{Icon::kSystem, "查看系统信息"}, {Icon::kAddRemove, "添加/删除程序"}, {Icon::kControlPanel, "更改一个设置"}}},
          {"其它位置",
           {{Icon::kNetwork, "网上邻居"}, {Icon::kMyDocuments, "我的文档"}, {Icon::kControlPanel, "控制面板"}}}});
  return w;
}

FolderWindow MyDocuments() {
  return FolderWindow("我的文档", Icon::kMyDocuments, "C:\\Documents and Settings\\Administrator\\My Documents",
                      {{"图片收藏", Icon::kPictures, "文件夹"},
                       {"我的音乐", Icon::kMusic, "文件夹"},
                       {"工作报告.doc", Icon::kWordFile, "Word 文档", "24 KB"},
                       {"通讯录.txt", Icon::kTextFile, "文本文档", "2 KB"}});
}

FolderWindow Network() {
  FolderWindow w("网上邻居", Icon::kNetwork, "网上邻居",
                 {{"办公室 上的 共享资料", Icon::kFolder, "网络共享"}, {"教室 上的 公共", Icon::kFolder, "网络共享"}});
  w.Pane({{"网络任务",
           {{Icon::kNetwork, "添加一个网上邻居"}, {Icon::kNetwork, "查看网络连接"}, {Icon::kUsers, "查看工作组计算机"}}},
          {"其它位置", {{Icon::kDisplay, "桌面"}, {Icon::kMyComputer, "我的电脑"}, {Icon::kMyDocuments, "我的文档"}}}});
  return w;
}

// `empty` chooses both the icon and whether the three deleted files are listed.
FolderWindow RecycleBin(bool empty) {
  std::vector<FileItem> items;
  if (!empty)
    items = {{"旧报告.doc", Icon::kWordFile, "Word 文档", "31 KB"},
             {"临时.txt", Icon::kTextFile, "文本文档", "1 KB"},
             {"草图.bmp", Icon::kImageFile, "位图图像", "352 KB"}};
  FolderWindow w("回收站", empty ? Icon::kRecycleEmpty : Icon::kRecycleFull, "回收站", items);
  w.Pane({{"回收站任务", {{Icon::kRecycleEmpty, "清空回收站"}, {Icon::kFolderOpen, "还原所有项目"}}},
          {"其它位置", {{Icon::kDisplay, "桌面"}, {Icon::kMyDocuments, "我的文档"}, {Icon::kMyComputer, "我的电脑"}}}});
  return w;
}

FolderWindow StudyFolder() {
  return FolderWindow("学习资料", Icon::kFolderOpen, "D:\\学习资料",
                      {{"语文.doc", Icon::kWordFile, "Word 文档", "48 KB"},
                       {"数学.doc", Icon::kWordFile, "Word 文档", "36 KB"},
                       {"英语.doc", Icon::kWordFile, "Word 文档", "52 KB"},
                       {"照片", Icon::kFolder, "文件夹"},
                       {"笔记.txt", Icon::kTextFile, "文本文档", "3 KB"},
                       {"课程表.bmp", Icon::kImageFile, "位图图像", "769 KB"},
                       {"资料.zip", Icon::kZipFolder, "压缩(zipped)文件夹", "120 KB"}});
}

FolderWindow DriveD() {
  FolderWindow w("本地磁盘 (D:)", Icon::kHardDisk, "D:\\",
                 {{"学习资料", Icon::kFolder, "文件夹"},
                  {"软件", Icon::kFolder, "文件夹"},
                  {"备份", Icon::kFolder, "文件夹"},
                  {"说明.txt", Icon::kTextFile, "文本文档", "1 KB"}});
  return w;
}

FolderWindow ControlPanel() {
  FolderWindow w("控制面板", Icon::kControlPanel, "控制面板",
                 {{"显示", Icon::kDisplay, "控制面板项目"},
                  {"鼠标", Icon::kMouse, "控制面板项目"},
                  {"声音和音频设备", Icon::kSound, "控制面板项目"},
                  {"日期和时间", Icon::kClock, "控制面板项目"},
                  {"区域和语言选项", Icon::kRegional, "控制面板项目"},
                  {"系统", Icon::kSystem, "控制面板项目"},
                  {"任务栏和「开始」菜单", Icon::kTaskbar, "控制面板项目"},
                  {"文件夹选项", Icon::kFolderOptions, "控制面板项目"},
                  {"用户帐户", Icon::kUsers, "控制面板项目"},
                  {"添加或删除程序", Icon::kAddRemove, "控制面板项目"},
                  {"字体", Icon::kFonts, "控制面板项目"},
                  {"打印机和传真", Icon::kPrinter, "控制面板项目"},
                  {"键盘", Icon::kKeyboard, "控制面板项目"},
                  {"电源选项", Icon::kPower, "控制面板项目"}});
  w.Pane({{"控制面板", {{Icon::kControlPanel, "切换到分类视图"}}},
          {"请参阅", {{Icon::kInternetExplorer, "Windows Update"}, {Icon::kHelp, "帮助和支持"}}}});
  return w;
}

// A notepad of four lines separated by '\n'.
Notepad PlanFile() {
  Notepad n;
  n.title = "工作计划.txt - 记事本";
  n.text = "本周工作计划\n1. 整理学习资料\n2. 完成 Windows XP 上机练习\n3. 备份重要文件";
  return n;
}

namespace {

// The browser's own buttons over the folder window's: Back and Forward (nothing to go back to on
// a page just opened), Stop, Refresh, Home, then Search and Favorites.
void BrowserButtons(cairo_t* cr) {
  // The browser band covers y 49 to 97 across the full width, over the folder window's toolbar,
  // with a dividing line on its last row.
  const Box tb{0, 49, 800, 49};
  VGradient(cr, tb, Hex(0xF6F5EE), xp::kFace);
  HLine(cr, 0, tb.w - 1, tb.Bottom() - 1, Hex(0xC8C4B0));
  const int cy = tb.y + 17, ty = tb.y + 31;
  // Each arrow is a grey disc of radius 11 with a white shaft. `t` is the tip and `d` the head's x
  // offset back from it, so `left` draws ← and otherwise →.
  auto arrow = [cr, cy](int cx, bool left) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 11, 0, 2 * M_PI);
    SetColor(cr, Hex(0xB8B8B8));
    cairo_fill(cr);
    Line(cr, cx - 6, cy, cx + 6, cy, xp::kWhite, 3);
    const double t = left ? cx - 6 : cx + 6, d = left ? 5 : -5;
    Line(cr, t, cy, t + d, cy - 5, xp::kWhite, 3);
    Line(cr, t, cy, t + d, cy + 5, xp::kWhite, 3);
  };
  arrow(20, true);
  TextAt(cr, "后退", 12, ty, UiFont(12), Hex(0x808080));
  arrow(60, false);
  // Stop: a page with a red cross; Refresh: a page with a green turn; Home: a house.
  auto page = [cr, cy](int x) {
    FillBox(cr, {x, cy - 10, 16, 20}, xp::kWhite);
    StrokeBox(cr, {x, cy - 10, 16, 20}, Hex(0x7F9DB9));
  };
  page(86);
  Line(cr, 90, cy - 4, 100, cy + 6, Hex(0xD03020), 3);
  Line(cr, 100, cy - 4, 90, cy + 6, Hex(0xD03020), 3);
  page(116);
  cairo_new_sub_path(cr);
  // The arc runs from 0.3 to 5.6 radians, leaving a gap so the stroke reads as a turning arrow
  // rather than a ring.
  cairo_arc(cr, 124, cy, 5, 0.3, 5.6);
  SetColor(cr, Hex(0x2FA83A));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 146, cy - 2);
  cairo_line_to(cr, 156, cy - 11);
  cairo_line_to(cr, 166, cy - 2);
  cairo_close_path(cr);
  SetColor(cr, Hex(0xC04020));
  cairo_fill(cr);
  FillBox(cr, {149, cy - 2, 14, 11}, Hex(0xF0E0B0));
  FillBox(cr, {154, cy + 3, 4, 6}, Hex(0x805020));
  VLine(cr, 178, tb.y + 6, tb.y + 42, Hex(0xC8C4B0));
  DrawIcon(cr, Icon::kSearch, 188, tb.y + 5, 24);
  TextAt(cr, "搜索", 188, ty, UiFont(12), xp::kBlack);
  // Favorites: a yellow star.
  const double sx = 242, sy = cy;
  cairo_new_path(cr);
  // Ten points alternate between radius 11 and 4.5, 36 degrees apart, starting straight up at
  // -π/2; this gives a five-pointed star.
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? 4.5 : 11, a = -M_PI / 2 + i * M_PI / 5;
    cairo_line_to(cr, sx + r * std::cos(a), sy + r * std::sin(a));
  }
  cairo_close_path(cr);
  SetColor(cr, Hex(0xF0C020));
  cairo_fill_preserve(cr);
  SetColor(cr, Hex(0xB08010));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  TextAt(cr, "收藏夹", 224, ty, UiFont(12), xp::kBlack);
}

}  // namespace

// Layers in order: desktop icons, a window 570 pixels high leaving room for the taskbar, menu bar,
// toolbar and address bar, then the browser's buttons over the toolbar. After those come a white
// page from y = 125 to 550 with a banner and text, the status bar, and a taskbar with the browser
// as its one button.
void PaintBrowser(cairo_t* cr, const std::string& address, const std::string& heading) {
  Desktop().PaintIcons(cr);
  xp::Window(cr, {0, 0, 800, 570}, heading + " - Internet Explorer", Icon::kInternetExplorer, true, true);
  xp::MenuBar(cr, 800, BarTitles());
  xp::ToolbarAndAddress(cr, 800, address, Icon::kInternetExplorer);
  BrowserButtons(cr);
  Box page{0, 125, 800, 425};
  FillBox(cr, page, xp::kWhite);
  VGradient(cr, {20, 145, 760, 60}, Hex(0x3C7FD9), Hex(0x123F86));
  TextAt(cr, heading, 40, 160, Font{Face::kHei, 22, true}, xp::kWhite);
  TextWrapped(cr, "欢迎访问本站。这里提供 Windows XP 操作练习的说明、常见问题和学习资料下载。", 40, 230, 700,
              Font{Face::kSong, 14}, Hex(0x333333), 6);
  xp::StatusBar(cr, {0, 550, 800, 20}, "完毕");
  xp::Taskbar(cr, {{heading + " - Internet Explorer", Icon::kInternetExplorer, true}});
}

// The named items are moved into one column at x = 88 from y = 28, 74 pixels apart; the third (i =
// 2) goes to y = 176.
Desktop ArrangedDesktop(const std::vector<std::string>& order) {
  Desktop d;
  for (size_t i = 0; i < order.size(); ++i) d.MoveItem(order[i], 88, 28 + static_cast<int>(i) * 74);
  return d;
}

}  // namespace xpexam::bankgen::world
