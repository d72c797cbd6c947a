// Unit 6: Windows Explorer and search.
#include "tools/bankgen/content.h"

namespace xpexam::bankgen {

using namespace keys;

namespace {

// Builds the Explorer-and-search unit. kTree lists the folder tree top to bottom as depth and
// label pairs. Tree(kTree, n) marks entry n as the current row: 2 is 我的电脑, 3 is C:, 4 is D:, 5 is
// 学习资料. TreeRow takes the same index. SearchPane draws the search companion over a 搜索结果 window,
// and its box accessors supply the coordinates that questions type into and click.
// FolderProperties builds the properties form shown by one tree context menu question.
const std::vector<std::pair<int, std::string>> kTree = {
    {0, "桌面"}, {1, "我的文档"}, {1, "我的电脑"}, {2, "本地磁盘 (C:)"}, {2, "本地磁盘 (D:)"},
    {3, "学习资料"}, {3, "软件"}, {3, "备份"}, {2, "DVD 驱动器 (G:)"}, {1, "网上邻居"}, {1, "回收站"}};

// The search companion in the left pane of a search window.
struct SearchPane {
  // where starts as 我的电脑. Questions copy a pane and change one field, so each screen differs from
  // the last by only one entry.
  std::string name, words, where = "我的电脑";
  // These fixed boxes are used both by Paint and by the questions' Type, Target and Click steps,
  // so moving a box moves its drawing and its hit area together.
  Box NameBox() const { return {12, 224, 161, 20}; }
  Box WordsBox() const { return {12, 270, 161, 20}; }
  Box WhereBox() const { return {12, 316, 161, 22}; }
  Box SearchButton() const { return {99, 348, 74, 22}; }
  void Paint(cairo_t* cr) const {
    FillBox(cr, {0, 125, 185, 425}, Hex(0xFFFFF4));
    VGradient(cr, {0, 125, 185, 40}, Hex(0x7BA2E7), Hex(0x6375D6));
    Text(cr, "搜索助理", {10, 125, 170, 40}, Font{Face::kHei, 14, true}, xp::kWhite);
    TextWrapped(cr, "按下面任何或所有标准进行搜索。", 12, 172, 165, UiFont(12), xp::kBlack);
    TextAt(cr, "全部或部分文件名(O):", 12, 208, UiFont(12), xp::kBlack);
    xp::TextField(cr, NameBox(), name);
    TextAt(cr, "文件中的一个字或词组(W):", 12, 254, UiFont(12), xp::kBlack);
    xp::TextField(cr, WordsBox(), words);
    TextAt(cr, "在这里寻找(L):", 12, 300, UiFont(12), xp::kBlack);
    // The icon follows where: exactly 我的文档 gives the documents icon; any text containing "(", such
    // as 本地磁盘 (D:), gives the hard disk icon; anything else gives the computer icon.
    Icon where_icon = where == "我的文档" ? Icon::kMyDocuments : where.find("(") != std::string::npos ? Icon::kHardDisk : Icon::kMyComputer;
    xp::ComboBox(cr, WhereBox(), where, where_icon, true);
    xp::PushButton(cr, {12, 348, 74, 22}, "< 后退(B)");
    xp::PushButton(cr, SearchButton(), "搜索(R)");
  }
};

// A folder's properties open on its 常规 page: what it contains, no program to open it with.
Form FolderProperties(const std::string& name, const std::string& location) {
  const std::vector<std::string> labels{"常规", "共享", "自定义"};
  std::vector<int> lefts{8};
  // Each tab starts where the previous one ends: previous left edge + label width + 14. If 常规
  // measured 24 px, 共享 would start at 8+24+14 = 46. The list ends up one entry longer than labels.
  for (const auto& l : labels) lefts.push_back(lefts.back() + TextWidth(l, UiFont(12)) + 14);
  Form f(name + " 属性", Icon::kFolder, 360, 440);
  f.Tabs(36, labels, lefts, 0, 400);
  f.IconAt("icon", 22, 68, Icon::kFolder);
  f.Field("name", {90, 72, 248, 20}, name);
  auto line = [&](int y) {
    f.Custom("", {18, y, 324, 1}, [](cairo_t* cr, const Box& b) { HLine(cr, b.x, b.Right(), b.y, Hex(0xD0D0BF)); });
  };
  // row puts the key at x 22 and the value at x 104, then moves down 24. Starting at 112, five
  // rows leave y at 232, so the rule is drawn at 234. After y += 12, 创建时间 sits at 244 and the last
  // rule at 270.
  int y = 112;
  auto row = [&](const std::string& key, const std::string& value) {
    f.Label("", 22, y, key);
    f.Label("", 104, y, value);
    y += 24;
  };
  line(102);
  row("类型:", "文件夹");
  row("位置:", location);
  row("大小:", "2.12 MB (2,232,320 字节)");
  row("占用空间:", "2.13 MB (2,240,512 字节)");
  row("包含:", "8 个文件，1 个文件夹");
  line(y + 2);
  y += 12;
  row("创建时间:", "2026年9月1日，10:20:15");
  line(y + 2);
  f.Label("", 22, 320, "属性:");
  f.Check("readonly", 104, 318, "只读(R)", false);
  f.Check("hidden", 104, 344, "隐藏(H)", false);
  f.Button("advanced", {268, 341, 74, 22}, "高级(D)...");
  dialogs::OkCancel(f, 354, 408);
  return f;
}

}  // namespace

void UnitExplorer(Kit& k) {
  k.bank().AddUnit("资源管理器与搜索");
  const FolderWindow drive_d = world::DriveD();
  FolderWindow explorer_mc = world::MyComputer();
  explorer_mc.Tree(kTree, 2);
  // explorer_d keeps D:'s items and only adds the tree, marking row 4.
  FolderWindow explorer_d = drive_d;
  explorer_d.Tree(kTree, 4);
  FolderWindow explorer_study = world::StudyFolder();
  explorer_study.Tree(kTree, 5);

  {
    // After the drag, D: lists every item except 说明.txt, in the original order.
    std::vector<FileItem> rest;
    for (const auto& i : drive_d.items())
      if (i.name != "说明.txt") rest.push_back(i);
    FolderWindow after = explorer_d;
    after.Items(rest);
    k.Ask("在资源管理器中，把右窗格中的“说明.txt”拖动到左窗格的“学习资料”文件夹中。")
        .Screen(k.Folder(explorer_d))
        .Drag(0, explorer_d.Cell("说明.txt").whole, explorer_d.TreeRow(5), "把“说明.txt”拖到左窗格的“学习资料”上松开")
        .Screen(k.Folder(after))
        .Done();
  }
  k.Ask("在资源管理器的文件夹树中单击“本地磁盘 (D:)”，显示 D 盘的内容。")
      .Screen(k.Folder(explorer_mc))
      .Click(explorer_mc.TreeRow(4), "单击左窗格中的“本地磁盘 (D:)”")
      .Screen(k.Folder(explorer_d))
      .Done();
  k.Ask("在资源管理器的文件夹树中单击“学习资料”文件夹。")
      .Screen(k.Folder(explorer_d))
      .Click(explorer_d.TreeRow(5), "单击左窗格中的“学习资料”")
      .Screen(k.Folder(explorer_study))
      .Done();
  // row is the kTree index that is right-clicked. group and item go to both Popup and PopupHint.
  // result builds the screen that follows the menu choice.
  struct TreeCtx {
    int row, group, item;
    std::string task;
    std::function<std::string()> result;
  };
  // 展开 only opens the node: its subfolder shows under it, the selection and the right pane stay on D:.
  FolderWindow expanded_d = explorer_d;
  {
    std::vector<std::pair<int, std::string>> rows = kTree;
    // Inserting at index 6 puts 照片, at depth 4, right under 学习资料 (index 5, depth 3). Later entries
    // shift down by one, while Tree(rows, 4) still marks D:.
    rows.insert(rows.begin() + 6, {4, "照片"});
    expanded_d.Tree(rows, 4);
  }
  // The result lambdas capture k and the windows by reference and are only called inside the loop
  // below, while all of them are still in scope.
  const std::vector<TreeCtx> tree_ctxs = {
      {5, 2, 0, "在资源管理器中，用快捷菜单展开“学习资料”文件夹。", [&] { return k.Folder(expanded_d); }},
      {5, 2, 2, "在资源管理器中，用快捷菜单打开“学习资料”文件夹。", [&] { return k.Folder(world::StudyFolder()); }},
      {5, 6, 8, "在资源管理器中，查看“学习资料”文件夹的属性。",
       [&] { return k.Folder(explorer_d, FolderProperties("学习资料", "D:\\"), 40, 40); }},
      {6, 6, 2, "在资源管理器中，复制“软件”文件夹。", [&] { return k.Folder(explorer_d); }},
  };
  // The hint names the clicked label taken from kTree, so row 6 reads 右键单击左窗格中的“软件”.
  for (const auto& t : tree_ctxs)
    k.Ask(t.task)
        .Screen(k.Folder(explorer_d))
        .Popup(2, 9, t.group, t.item, explorer_d.TreeRow(t.row),
               PopupHint("右键单击左窗格中的“" + kTree[t.row].second + "”", 2, 9, t.group, t.item))
        .Screen(t.result())
        .Done();
  k.Ask("单击工具栏上的“文件夹”按钮，在“本地磁盘 (D:)”窗口中显示文件夹树。")
      .Screen(k.Folder(drive_d))
      .Click({164, 52, 44, 42}, "单击工具栏上的“文件夹”按钮")
      .Tip("文件夹")
      .Screen(k.Folder(explorer_d))
      .Done();
  k.Ask("在资源管理器的地址栏中输入“C:\\”后按回车键，打开 C 盘。")
      .Screen(k.Folder(explorer_d))
      .Type("0028", xp::kAddressBox, "C:\\|C:", "C:\\|C:", "D:\\")
      .Target(xp::GoButton())
      .Screen(k.Folder(FolderWindow("本地磁盘 (C:)", Icon::kHardDisk, "C:\\",
                                    {{"Documents and Settings", Icon::kFolder, "文件夹"},
                                     {"Program Files", Icon::kFolder, "文件夹"},
                                     {"WINDOWS", Icon::kFolder, "文件夹"}})
                           .Tree(kTree, 3)))
      .Done();

  // Searching.
  auto search_screen = [&](const SearchPane& p, const std::vector<FileItem>& found) {
    // The pane is captured by value into the painter and drawn over a 搜索结果 window that lists
    // found. An empty found gives the empty result list shown before searching.
    FolderWindow w("搜索结果", Icon::kSearch, "搜索结果", found);
    return k.Folder(w, [p](cairo_t* cr) { p.Paint(cr); });
  };
  const SearchPane empty_pane;
  const std::vector<FileItem> found = {{"笔记.txt", Icon::kTextFile, "文本文档", "3 KB"}};
  k.Ask("在“我的电脑”窗口中按 F3 键打开搜索助理。")
      .Screen(k.Folder(world::MyComputer()))
      .Key(0, kF3, "按 F3 键")
      .HintAt(300, 300)
      .Screen(search_screen(empty_pane, {}))
      .Done();
  {
    // d_pane differs from the default only in where. named and words are both copied from it, so
    // each keeps D: as the place to search.
    SearchPane d_pane = empty_pane;
    d_pane.where = "本地磁盘 (D:)";
    SearchPane named = d_pane;
    named.name = "笔记.txt";
    Box where = empty_pane.WhereBox();
    k.Ask("在 D 盘中搜索名为“笔记.txt”的文件：先在“在这里寻找”中选择“本地磁盘 (D:)”，再输入文件名并单击“搜索”。")
        .Screen(search_screen(empty_pane, {}))
        .Location({where.x, where.y, 261, 22}, 3, 6, "在“在这里寻找”列表中选择“本地磁盘 (D:)”")
        .Screen(search_screen(d_pane, {}))
        .Type("0026", empty_pane.NameBox(), "笔记.txt", "笔记.txt")
        .Target(empty_pane.SearchButton())
        .Screen(search_screen(named, found))
        .Done();
    k.Ask("在“我的文档”中搜索文件：在“在这里寻找”列表中选择“我的文档”。")
        .Screen(search_screen(empty_pane, {}))
        .Location({where.x, where.y, 261, 22}, 3, 2, "在“在这里寻找”列表中选择“我的文档”")
        .Screen(search_screen(SearchPane{"", "", "我的文档"}, {}))
        .Done();
    SearchPane words = d_pane;
    words.words = "Windows";
    k.Ask("在 D 盘中搜索包含“Windows”一词的文件(注意大小写)，然后单击“搜索”。")
        .Screen(search_screen(d_pane, {}))
        .Type("0025", empty_pane.WordsBox(), "Windows", "Windows")
        .Screen(search_screen(words, {}))
        .Click(empty_pane.SearchButton(), "单击“搜索”按钮，或按回车键")
        .OrKey(0, kEnter)
        .Screen(search_screen(words, found))
        .Done();
  }
  {
    const StartMenu menu;
    const Cascade all = AllPrograms(), access = Accessories();
    // The 所有程序 cascade is placed so its bottom edge sits at y 532. If it were 400 tall, all_y
    // would be 132.
    const int all_x = 186, all_y = 532 - all.Height();
    // The 附件 cascade overlaps the 所有程序 cascade's right edge by 3 px.
    const int acc_x = all_x + all.width - 3;
    // The 附件 cascade lines up 3 px above the 附件 row, but is raised when needed so its bottom never
    // goes below xp::kTaskbarTop.
    const int acc_y = std::min(all_y + all.Row("附件").y - 3, xp::kTaskbarTop - access.Height());
    Desktop d;
    d.StartPressed(true);
    // The translate moves the menu, which paints in screen coordinates, onto the picture's origin.
    // hi names the highlighted entry; an empty string highlights none.
    auto menu_pic = [&](const std::string& hi) {
      return k.Pic(StartMenu::kWidth, StartMenu::kHeight, [&](cairo_t* cr) {
        cairo_translate(cr, -StartMenu::kLeft, -StartMenu::kTop);
        menu.Paint(cr, hi);
      });
    };
    // Launching Explorer ends on 我的文档 with tree row 1 current and the address set to 我的文档.
    FolderWindow docs = world::MyDocuments();
    docs.Tree(kTree, 1).Address("我的文档");
    k.Ask("通过「开始」菜单启动“Windows 资源管理器”。")
        .Screen(k.Desk(Desktop()))
        .Click(d.TaskbarBoxes().start, "单击“开始”按钮")
        .Screen(k.Desk(d))
        .Show(1, menu_pic(""), StartMenu::kLeft, StartMenu::kTop)
        .Hover(menu.ItemOnScreen("所有程序(P)"), "将鼠标指向“所有程序”")
        .Show(1, menu_pic("所有程序(P)"), StartMenu::kLeft, StartMenu::kTop)
        .Show(2, k.Pic(all.width, all.Height(), [&](cairo_t* cr) { all.Paint(cr, 0, 0); }), all_x, all_y)
        .Hover(all.Row("附件").Offset(all_x, all_y), "将鼠标指向“附件”")
        .Show(2, k.Pic(all.width, all.Height(), [&](cairo_t* cr) { all.Paint(cr, 0, 0, "附件"); }), all_x, all_y)
        .Show(3, k.Pic(access.width, access.Height(), [&](cairo_t* cr) { access.Paint(cr, 0, 0); }), acc_x, acc_y)
        .Click(LeftOfBar(access.Row("Windows 资源管理器").Offset(acc_x, acc_y)), "单击“Windows 资源管理器”")
        .Hide(1)
        .Hide(2)
        .Hide(3)
        .Screen(k.Folder(docs))
        .Done();
  }
}

}  // namespace xpexam::bankgen
