// Context menus on the desktop window: wm100 filled from the popup menu file, opened by a press
// on the target box, and its items checked against the step.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "desktop/session_plan.h"
#include "tests/desktop/desktop_fixture.h"

namespace xpexam::desktop {
namespace {

using testing::DesktopTest;
using testing::StepLine;

// Popup type 1: menu 1 (lines 1-15) with a plain group 1, menu 2 (lines 16-30) with cascades 1
// and 5 and plain groups 2 and 4, its plain group 1 absent.
std::vector<std::string> PopupFile() {
  std::vector<std::string> lines = {
      "图标", "0", "", "打开|资源管理器|搜索", "0", "", "0", "0", "", "0", "0", "", "0", "", "0",
      "桌面", "排列图标(&I)", "名称|大小|类型|-|修改时间|自动排列|对齐到网格", "0", "0", "不读", "粘贴|粘贴快捷方式",
      "0", "", "0", "0", "", "新建(&W)", "文件夹|快捷方式", "-|属性(&R)"};
  return lines;
}

// The shown entries of a menu, a cascade with its shown items after ">".
std::vector<std::string> ShownEntries(const forms::MenuItem& menu) {
  std::vector<std::string> out;
  for (const forms::MenuItem* item : menu.Items()) {
    if (!item->Visible()) continue;
    std::string entry = item->Caption();
    std::string sub;
    for (const forms::MenuItem* s : item->Items())
      if (s->Visible()) sub += (sub.empty() ? "" : ",") + s->Caption();
    out.push_back(sub.empty() ? entry : entry + ">" + sub);
  }
  return out;
}

class PopupWindowTest : public DesktopTest {
 protected:
  PopupWindowTest() { Write("sMenu.sys", PopupFile()); }

  // A context-menu step on a target box at 1500, 1500 (1200 x 600), then the final record. The
  // window's own press handler on the target box opens the popup.
  void PopupQuestion(const char* code, const char* position = "0000000000", const char* alternative = "") {
    Steps({StepLine({{8, code}, {66, "01500015000120000600"}, {86, alternative}, {125, position}}),
           StepLine({{8, "9999"}})});
    Desk().Show();
    Load(1);
  }
  void OpenAtTarget(int button = forms::kRightButton) {
    in_.Press(PxX(2100), PxY(1800), button);
    in_.Release(PxX(2100), PxY(1800), button);
  }
  void Keys(std::initializer_list<int> keys) {
    for (int k : keys) in_.Key(k);
  }
  static int RowHeight() { return std::max(19, forms::MeasureText("", forms::TextStyle{}).height + 5); }
};

TEST_F(PopupWindowTest, ACascadeItemChosenWrongThenRight) {
  PopupQuestion("3215");  // menu 2, cascade 1, its sixth piece
  auto& d = Desk();
  std::vector<std::string> chosen;
  Ui(d).sVemoSub1.Click = [&](int i) {
    chosen.push_back("sVemoSub1 " + std::to_string(i));
    Act(d).sVemoSub_Click(1, i);
  };
  Ui(d).sVemoInde2.Click = [&](int i) {
    chosen.push_back("sVemoInde2 " + std::to_string(i));
    Act(d).sVemoInde_Click(2, i);
  };
  OpenAtTarget();
  in_.Call([&] {
    EXPECT_EQ(ShownEntries(Ui(d).wm100),
              (std::vector<std::string>{"排列图标(&I)>名称,大小,类型,-,修改时间,自动排列,对齐到网格", "粘贴",
                                        "粘贴快捷方式", "新建(&W)>文件夹,快捷方式", "-", "属性(&R)"}));
  });
  // Into the cascade, past the separator, to 修改时间 (item 4).
  Keys({forms::kKeyDown, forms::kKeyRight, forms::kKeyDown, forms::kKeyDown, forms::kKeyDown, forms::kKeyReturn});
  forms::Pump();
  EXPECT_EQ(desktop::cursor().step(), 1);
  EXPECT_EQ(Vars(d).mPopupMenuNo, 2);

  // A plain item chosen with the pointer: 粘贴, the second row.
  OpenAtTarget();
  in_.Move(PxX(2100) + 30, PxY(1800) + 3 + RowHeight() + RowHeight() / 2);
  in_.Click(PxX(2100) + 30, PxY(1800) + 3 + RowHeight() + RowHeight() / 2);
  forms::Pump();
  EXPECT_EQ(desktop::cursor().step(), 1);

  OpenAtTarget();
  Keys({forms::kKeyDown, forms::kKeyRight, forms::kKeyDown, forms::kKeyDown, forms::kKeyDown, forms::kKeyDown,
        forms::kKeyReturn});
  forms::Pump();
  EXPECT_EQ(desktop::cursor().step(), 2);
  EXPECT_EQ(chosen, (std::vector<std::string>{"sVemoSub1 4", "sVemoInde2 0", "sVemoSub1 5"}));
}

// Menu 1's plain group with the letters written as the popup menu file writes them.
std::vector<std::string> LetteredPopupFile() {
  std::vector<std::string> lines = PopupFile();
  lines[3] = "打开(O)|资源管理器(X)|搜索(E)...|-|重命名(M)|属性(R)";
  return lines;
}

// 重命名(M) by its letter, then the new name typed at once: the letter's character and release
// stay in the menu, so the box still holds the old name, all of it selected.
TEST_F(PopupWindowTest, ALetterChoosesTheItemAndTheNameIsTypedAtOnce) {
  Write("sMenu.sys", LetteredPopupFile());
  Texts({"新建文件夹", "资料"});
  Steps({StepLine({{8, "3124"}, {66, "01500015000120000600"}}),
         StepLine({{8, "0020"}, {86, "01500015000120000300"}, {106, "001"}, {109, "002"}}), StepLine({{8, "9999"}})});
  Desk().Show();
  Load(1);
  OpenAtTarget();
  in_.Key('M');
  forms::Pump();
  ASSERT_EQ(desktop::cursor().step(), 2) << "重命名(M) chosen by its letter";
  auto& d = Desk();
  EXPECT_EQ(Ui(d).Text1.Text(), "新建文件夹");
  EXPECT_EQ(Ui(d).Text1.SelLength(), 5);
  in_.Type("资料");
  forms::Pump();
  EXPECT_EQ(desktop::cursor().step(), 3);
}

// A wrong item chosen by its letter is a wrong item chosen with the mouse: the step stays, and
// on a click step whose right-button alternative opened the menu, the alternative stays in
// force (the letter's release never reaches the desktop), so a left click is still no answer.
TEST_F(PopupWindowTest, AWrongLetterIsAWrongChoiceAsByTheMouse) {
  Write("sMenu.sys", LetteredPopupFile());
  struct Case {
    const char* name;
    const char* code;
    const char* alternative;
    bool by_mouse;  // 属性 clicked, else its letter R
  };
  const Case cases[] = {
      {"menu step, by the mouse", "3124", "", true},
      {"menu step, by the letter", "3124", "", false},
      {"click step's alternative menu, by the mouse", "0001", "R3124", true},
      {"click step's alternative menu, by the letter", "0001", "R3124", false},
  };
  const int row = RowHeight();
  const int x = PxX(2100) + 30, y = PxY(1800) + 3 + 4 * row + 9 + row / 2;  // 属性, past the separator
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PopupQuestion(c.code, "0000000000", c.alternative);
    auto& d = Desk();
    OpenAtTarget();
    if (c.by_mouse) {
      in_.Move(x, y);
      in_.Click(x, y);
    } else {
      in_.Key('R');
    }
    in_.Wait(600);
    forms::Pump();
    EXPECT_EQ(desktop::cursor().step(), 1);
    EXPECT_EQ(Vars(d).mStepCode, 3124);
    in_.Click(PxX(2100), PxY(1800));
    in_.Wait(600);
    forms::Pump();
    EXPECT_EQ(desktop::cursor().step(), 1) << "a left click after the wrong choice";
    // The right item, by its letter.
    OpenAtTarget();
    in_.Key('M');
    forms::Pump();
    EXPECT_EQ(desktop::cursor().step(), 2);
  }
}

TEST_F(PopupWindowTest, EveryOpeningRebuildsThePopupFromItsOwnBlock) {
  PopupQuestion("3120");  // menu 1: plain group 1, its first piece
  auto& d = Desk();
  OpenAtTarget();
  in_.Key(forms::kKeyEscape);
  forms::Pump();
  EXPECT_EQ(ShownEntries(Ui(d).wm100), (std::vector<std::string>{"打开", "资源管理器", "搜索"}));
  // The right-button alternative's code, or another step: menu 2, whose plain group 1 is "0".
  Vars(d).mStepCode = 3215;
  OpenAtTarget();
  in_.Key(forms::kKeyEscape);
  forms::Pump();
  EXPECT_FALSE(Ui(d).sVemoInde1[0].Visible());
  const std::vector<std::string> second = ShownEntries(Ui(d).wm100);
  ASSERT_FALSE(second.empty()) << "menu 2 shows nothing";
  EXPECT_EQ(second.front(), "排列图标(&I)>名称,大小,类型,-,修改时间,自动排列,对齐到网格");
  Vars(d).mStepCode = 3120;
  OpenAtTarget();
  Keys({forms::kKeyDown, forms::kKeyReturn});
  forms::Pump();
  EXPECT_EQ(desktop::cursor().step(), 2);
}

// A click step whose right-button alternative is a context menu: the right press opens that
// menu, and its item completes the click step.
TEST_F(PopupWindowTest, ARightButtonAlternativeOpensItsMenuWhoseItemCompletesTheStep) {
  PopupQuestion("0001", "0000000000", "R3120");
  auto& d = Desk();
  OpenAtTarget();
  in_.Call([&] { EXPECT_EQ(ShownEntries(Ui(d).wm100), (std::vector<std::string>{"打开", "资源管理器", "搜索"})); });
  Keys({forms::kKeyDown, forms::kKeyReturn});
  forms::Pump();
  EXPECT_EQ(desktop::cursor().step(), 2);
}

TEST_F(PopupWindowTest, AFixedPositionOpensOnALeftPress) {
  PopupQuestion("3120", "0015000300");
  OpenAtTarget(forms::kRightButton);
  Keys({forms::kKeyDown, forms::kKeyReturn});  // no popup: the keys go to the desktop
  forms::Pump();
  EXPECT_EQ(desktop::cursor().step(), 1);
  OpenAtTarget(forms::kLeftButton);
  Keys({forms::kKeyDown, forms::kKeyReturn});
  forms::Pump();
  EXPECT_EQ(desktop::cursor().step(), 2);
}

TEST_F(PopupWindowTest, WithoutThePopupMenuFileNoPopupOpensAndTheStepStays) {
  PopupQuestion("3120");
  auto& d = Desk();
  OpenAtTarget();
  in_.Key(forms::kKeyEscape);
  forms::Pump();
  ASSERT_FALSE(ShownEntries(Ui(d).wm100).empty());
  std::filesystem::remove(dir_ / "sMenu.sys");
  OpenAtTarget();
  Keys({forms::kKeyDown, forms::kKeyReturn});  // with a popup, this would choose 打开
  forms::Pump();
  EXPECT_TRUE(ShownEntries(Ui(d).wm100).empty());
  EXPECT_EQ(desktop::cursor().step(), 1);
}

}  // namespace
}  // namespace xpexam::desktop
