// A list box keeps its chosen entry in view: moving past the last visible row scrolls by one.
#include <gtest/gtest.h>

#include "forms/app.h"
#include "forms/form.h"
#include "forms/graphics.h"
#include "forms/headless.h"
#include "forms/list_box.h"
#include "tests/forms/forms_test_util.h"

namespace xpexam::forms {
namespace {

class FrmShortList : public FormOf<FrmShortList> {
 public:
  ListBox List1{*this, "List1"};
  FrmShortList() {
    SetBorderStyle(forms::WindowBorder::kNone);
    Move(0, 0, 6000, 6000);
    // Three rows inside the two-pixel edges, at 15 twips a pixel.
    const int row = MeasureText("", TextStyle()).height;
    List1.Move(150, 150, 1500, (3 * row + 4) * 15);
    for (auto item : {"一", "二", "三", "四", "五", "六"}) List1.AddItem(item);
  }
};

class ListBoxScrollTest : public testing::FormsTest {};

TEST_F(ListBoxScrollTest, TheChosenEntryStaysInTheThreeVisibleRows) {
  auto& f = FrmShortList::Get();
  f.Show();
  f.List1.SetListIndex(0);
  struct Step {
    int key, index, top;
  } steps[] = {
      {kKeyDown, 1, 0}, {kKeyDown, 2, 0}, {kKeyDown, 3, 1},  // the first row past the view
      {kKeyDown, 4, 2}, {kKeyDown, 5, 3}, {kKeyUp, 4, 3},    {kKeyUp, 3, 3},
      {kKeyUp, 2, 2},   {kKeyUp, 1, 1},   {kKeyUp, 0, 0},
  };
  f.List1.SetFocus();
  for (const Step& s : steps) {
    in_.Key(s.key);
    Pump();
    ASSERT_EQ(f.List1.ListIndex(), s.index);
    EXPECT_EQ(f.List1.TopIndex(), s.top) << "entry " << s.index;
  }
}

}  // namespace
}  // namespace xpexam::forms
