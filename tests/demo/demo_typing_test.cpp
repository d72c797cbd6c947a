// The demonstration's typing into each kind of answer box: the characters appear one at a time
// in the box the learner sees for the step, at the step's answer place, while the other box
// stays out of sight and untouched; the last character ends the step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/demonstration_state.h"
#include "platform/strings.h"
#include "tests/demo/demo_fixture.h"

namespace xpexam::demo {
namespace {

using testing::DemoTest;
using testing::StepLine;

enum class Box { kPlain, kPassword };

struct TypingCase {
  const char* code;
  const char* step;  // what the learner is shown being done
  Box box;           // the box the learner sees the text typed into
  const char* hint;  // the hint line while it is typed
  bool after_menu = false;  // played after a context-menu step
};

// The answer box at (1000, 1500), 2000 x 300; the answer and the hint are line 1, "abc|xyz".
constexpr double kBoxLeft = 1000, kBoxTop = 1500, kBoxWidth = 2000, kBoxHeight = 300;

const TypingCase kTypingCases[] = {
    {"0020", "a plain typing step", Box::kPlain, "输入 abc"},
    {"0021", "a password step", Box::kPassword, "输入 abc"},
    {"0028", "a cell step", Box::kPlain, "abc|xyz"},
    {"0027", "a multi-line step", Box::kPlain, "abc|xyz"},
    {"0022", "a type-and-Enter step", Box::kPlain, "abc|xyz"},
    {"0024", "a prompted type-and-Enter step", Box::kPlain, "输入 abc|xyz 并按回车键"},
    {"0025", "an exact-case step", Box::kPlain, "输入 abc"},
    {"0026", "a type-then-click step", Box::kPlain, "abc|xyz"},
    {"0021", "a password step after a context menu", Box::kPassword, "输入 abc", true},
    {"0020", "a plain typing step after a context menu", Box::kPlain, "输入 abc", true},
};

// A text as a box draws it: the box's password mark for each character, when it has one.
std::string AsDrawn(const forms::TextBox& box, const std::string& text) {
  if (box.PasswordChar().empty()) return text;
  std::string out;
  for (long i = 0; i < platform::Len(text); ++i) out += box.PasswordChar();
  return out;
}

std::string BoxName(Box box) { return box == Box::kPassword ? "password box" : "plain answer box"; }

// What the learner sees of a box: its text, or that it is not shown.
std::string Seen(const forms::TextBox& box) {
  return box.Visible() ? "'" + box.Text() + "'" : "hidden ('" + box.Text() + "' in it)";
}

class TypingStepTest : public DemoTest {
 protected:
  TypingStepTest() {
    // Popup type 1, menu 1: the plain group 1 "刷新|-|属性".
    Write("sMenu.sys", {"x", "新建(&W)", "文件夹(&F)|-|快捷方式(&S)", "刷新|-|属性", "0", "0", "0", "0", "0", "0", "0",
                        "0", "0", "0", "0"});
  }
  // Plays one typing step of the text "abc" up to the final record; a failure ends the step's
  // checks, and the caller closes the window.
  void Play(const TypingCase& c) {
    const std::string text = "abc";
    std::vector<std::string> steps;
    // Its item "属性" is clicked at once, and the menu goes with its step.
    if (c.after_menu) steps.push_back(StepLine({{8, "3122"}, {66, "01000015000060000300"}}));
    steps.push_back(
        StepLine({{8, c.code}, {86, "01000015000200000300"}, {109, "001"}, {112, "0100000500"}, {122, "001"}}));
    steps.push_back(StepLine({{8, "9999"}}));
    Steps(steps);
    Questions({static_cast<int>(steps.size())});
    const int16_t typing_step = c.after_menu ? 2 : 1;
    FrmYanShi& d = Start();
    forms::TextBox& typed_in = c.box == Box::kPassword ? Ui(d).Text2 : Ui(d).Text1;
    forms::TextBox& other = c.box == Box::kPassword ? Ui(d).Text1 : Ui(d).Text2;
    const std::string other_name = BoxName(c.box == Box::kPassword ? Box::kPlain : Box::kPassword);
    if (c.after_menu) {
      ASSERT_GT(TicksUntil([&] { return Vars(d).mDemoStep == typing_step; }), 0);
    }
    EXPECT_EQ(Ui(d).LHelp.Caption(), c.hint) << "the hint line of " << c.step;
    ASSERT_GT(TicksUntil([&] { return Ui(d).Timer1.Enabled(); }), 0) << c.step << " never started typing";
    EXPECT_FALSE(Ui(d).LRightMMenu.Visible()) << "the context menu still lies over the answer box of " << c.step;
    const std::string other_before = other.Text();
    for (size_t n = 1; n <= text.size(); ++n) {
      in_.Wait(500);
      forms::Pump();
      ASSERT_TRUE(FrmYanShi::IsLoaded()) << "closed before typing '" << text[n - 1] << "'";
      const std::string want = text.substr(0, n);
      // The last character ends the step, and the final record then hides both boxes.
      const bool ended = n == text.size();
      const std::string where = "after " + std::to_string(n * 500) + " ms of " + c.step + " the ";
      const std::string astray = other.Visible()                ? "; the " + other_name + " shows '" + other.Text() + "' beside it"
                                 : other.Text() == other_before ? ""
                                                                : "; '" + other.Text() + "' went to the hidden " + other_name;
      ASSERT_TRUE(typed_in.Text() == want && (ended || typed_in.Visible()))
          << where << BoxName(c.box) << " shows " << Seen(typed_in) << " instead of '" << want << "'" << astray;
      ASSERT_EQ(typed_in.SelStart(), static_cast<int>(n)) << where << "caret is not after '" << want << "'";
      // Drawn as the learner's own box draws the same characters.
      const forms::TextBox& learners = c.box == Box::kPassword ? Ui(Desk()).Text2 : Ui(Desk()).Text1;
      EXPECT_EQ(AsDrawn(typed_in, want), AsDrawn(learners, want))
          << where << BoxName(c.box) << " shows '" << AsDrawn(typed_in, want) << "' where the learner's shows '"
          << AsDrawn(learners, want) << "'";
      ASSERT_EQ(astray, "") << where << BoxName(c.box) << " shows " << Seen(typed_in) << astray;
      ASSERT_EQ(Vars(d).mDemoStep, ended ? typing_step + 1 : typing_step)
          << (ended ? c.step + std::string(" went on after its last character")
                    : c.step + std::string(" ended before typing '") + text.substr(n, 1) + "'");
    }
    // The box stood at the step's answer place all along.
    EXPECT_DOUBLE_EQ(typed_in.Left(), kBoxLeft) << "the " << BoxName(c.box) << " of " << c.step;
    EXPECT_DOUBLE_EQ(typed_in.Top(), kBoxTop) << "the " << BoxName(c.box) << " of " << c.step;
    EXPECT_DOUBLE_EQ(typed_in.Width(), kBoxWidth) << "the " << BoxName(c.box) << " of " << c.step;
    EXPECT_DOUBLE_EQ(typed_in.Height(), kBoxHeight) << "the " << BoxName(c.box) << " of " << c.step;
    EXPECT_FALSE(Ui(d).Timer1.Enabled());
  }
};

TEST_F(TypingStepTest, EachTypingStepTypesIntoTheBoxTheLearnerSeesAndThenEnds) {
  Texts({"abc|xyz"});
  for (const TypingCase& c : kTypingCases) {
    SCOPED_TRACE(c.step);
    Play(c);
    if (FrmYanShi::IsLoaded()) Demo().Unload();
    desktop::editDemonstration().MarkStopped();
  }
}

// A selection step types nothing: the box keeps its text, and the first typing tick ends the step.
TEST_F(DemoTest, ASelectionStepTypesNothingAndEndsAtTheFirstTick) {
  Texts({"abc|xyz", "报告"});
  Steps({StepLine({{8, "0023"}, {86, "01000015000200000300"}, {106, "002"}, {109, "001"}, {112, "0100000500"},
                   {122, "001"}}),
         StepLine({{8, "9999"}})});
  Questions({2});
  FrmYanShi& d = Start();
  EXPECT_EQ(Ui(d).LHelp.Caption(), "请选中 abc|xyz");
  EXPECT_EQ(Ui(d).Text1.Text(), "报告");
  ASSERT_GT(TicksUntil([&] { return Ui(d).Timer1.Enabled(); }), 0);
  in_.Wait(500);
  forms::Pump();
  ASSERT_TRUE(FrmYanShi::IsLoaded());
  EXPECT_EQ(Ui(d).Text1.Text(), "报告") << "the selection step typed into the box the learner selects in";
  EXPECT_EQ(Vars(d).mDemoStep, 2) << "the selection step did not end at its first typing tick";
}

}  // namespace
}  // namespace xpexam::demo
