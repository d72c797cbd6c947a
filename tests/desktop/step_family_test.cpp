#include "desktop/step_family.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace xpexam::desktop {
namespace {

// A code of the form: its lead, then "0" to four characters.
std::string SampleCode(const StepCodeForm& form) {
  std::string code(form.lead);
  code.resize(4, '0');
  return code;
}

// Every code form of a row reads back as its family, as text and as a number, and the
// demonstration plays it as the row says: no lead of one family is hidden by another's.
TEST(StepFamilyRows, EveryCodeFormReadsBackAsItsRow) {
  for (StepCodeFamily family : kStepCodeFamilies) {
    int forms = 0;
    for (const StepCodeForm& form : StepFamily(family).codes) {
      if (form.lead.empty()) continue;
      ++forms;
      const std::string code = SampleCode(form);
      SCOPED_TRACE("family " + std::to_string(static_cast<int>(family)) + ", code " + code);
      EXPECT_EQ(ClassifyStepCode(code), family);
      if (code.find_first_not_of("0123456789") == std::string::npos) {
        EXPECT_EQ(ClassifyStepCode(std::stoi(code)), family);
      }
      EXPECT_EQ(ClassifyDemoStep(code), form.demonstration);
    }
    EXPECT_GT(forms, 0) << "family " << static_cast<int>(family) << " has no code";
  }
}

// Step codes written down by hand, as the sample bank writes them and as the loader's set-up
// names them, apart from the rows: each must read as its family, be played as its
// demonstration action, take its answer box and prompt as the set-up says. The prompt is the
// hint line's caption for the hint "文件|夹"; empty where the hint line stays as given.
TEST(StepFamilyRows, RealStepCodesReadAsTheirFamily) {
  using F = StepCodeFamily;
  using A = DemoAction;
  using B = AnswerBox;
  struct Case {
    const char* code;
    F family;
    A demonstration;
    B box = B::kText1;
    const char* prompt = "";
  } cases[] = {
      {"0001", F::kClick, A::kClick},                    // click an icon
      {"0002", F::kDoubleClick, A::kDoubleClick},        // open an icon
      {"0003", F::kRightPress, A::kRightClick},          // right press on an icon
      {"9201", F::kPress, A::kPress},                    // Ctrl and the left button
      {"9101", F::kPress, A::kPress},                    // Shift and the left button
      {"0030", F::kHover, A::kNone},                     // point at a button
      {"6265", F::kKey, A::kKey},                        // Ctrl+A
      {"6146", F::kKey, A::kKey},                        // Shift+Delete
      {"6003", F::kKey, A::kKey},                        // F2
      {"6013", F::kKey, A::kKey},                        // Enter
      {"3115", F::kPopupMenu, A::kRightPopup},           // desktop menu, type 1
      {"4820", F::kPopupMenu, A::kRightPopup},           // type 2
      {"5427", F::kPopupMenu, A::kLeftPopup},            // type 3
      {"0020", F::kTypeAnswer, A::kTyping, B::kText1, "输入 文件"},
      {"0021", F::kTypePassword, A::kTyping, B::kPassword, "输入 文件"},
      {"0022", F::kTypeAndEnter, A::kTyping},
      {"0023", F::kSelectHintText, A::kTyping, B::kText1, "请选中 文件"},
      {"0024", F::kTypeAndEnterPrompted, A::kTyping, B::kText1, "输入 文件 并按回车键"},
      {"0025", F::kTypeExactCase, A::kTyping, B::kText1, "输入 文件"},
      {"0026", F::kTypeThenClick, A::kTyping, B::kText1, "输入 文件 并点击红色方框处"},
      {"0027", F::kTypeMultiLine, A::kTyping, B::kMultiLine, "输入 文件"},
      {"0028", F::kTypeInCell, A::kTyping, B::kCell, "在单元格或编辑栏中输入 文件|夹 并按回车键或点红色方框处"},
      {"0040", F::kRubberBand, A::kRubberBand},          // rubber band
      {"0042", F::kRubberBand, A::kRubberBand},          // rubber band with Ctrl
      {"0050", F::kDrag, A::kDrag},                      // drag to the recycle bin
      {"7000", F::kMenuBar, A::kMenuBar},
      {"8001", F::kHandleDrag, A::kHandleDrag},          // slider to the left
      {"8002", F::kHandleDrag, A::kHandleDrag},          // slider to the right
      {"8888", F::kAutomatic, A::kNone},
      {"L012", F::kList, A::kListChoice, B::kList},
      {"K201", F::kLocationList, A::kLocationChoice, B::kLocationList},
      {"2000", F::kDemonstrationOnly, A::kClick},
      {"9999", F::kFinal, A::kFinal},
  };
  for (const Case& c : cases) {
    const F family = ClassifyStepCode(c.code);
    EXPECT_EQ(family, c.family) << "code " << c.code;
    if (std::string_view(c.code).find_first_not_of("0123456789") == std::string_view::npos) {
      EXPECT_EQ(ClassifyStepCode(std::stoi(c.code)), c.family) << "code " << c.code << " as a number";
    }
    EXPECT_EQ(ClassifyDemoStep(c.code), c.demonstration) << "code " << c.code;
    const StepFamilyRow& row = StepFamily(family);
    EXPECT_EQ(row.box, c.box) << "code " << c.code;
    const std::string prompt = row.desktop_prompt ? row.desktop_prompt.Around("文件|夹") : "";
    EXPECT_EQ(prompt, c.prompt) << "code " << c.code;
  }
}

// The desktop's set-up runs these in one order; a family that needed two of them would depend
// on it.
TEST(StepFamilyRows, NoFamilyNeedsTwoSetUps) {
  for (StepCodeFamily family : kStepCodeFamilies) {
    const StepFamilyRow& row = StepFamily(family);
    const int set_ups = CompletesOn(family, CompletingEvent::kOnLoad) + (row.box == AnswerBox::kCell) +
                        row.handle_takes_drag + (row.box == AnswerBox::kList) +
                        (row.box == AnswerBox::kLocationList);
    EXPECT_LE(set_ups, 1) << "family " << static_cast<int>(family);
  }
}

}  // namespace
}  // namespace xpexam::desktop
