// A list box keeps its chosen entry in view, scrolls by its bar and keys, and takes the entry
// drawn at the row the learner clicks, however far it is scrolled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/app.h"
#include "forms/draw.h"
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
    Fill({"一", "二", "三", "四", "五", "六"});
  }
  void Fill(const std::vector<std::string>& items) {
    List1.Clear();
    for (const auto& item : items) List1.AddItem(item);
  }
};

class ListBoxScrollTest : public testing::FormsTest {
 protected:
  // Screen pixels of the list: at 10, 10, 100 wide, its rows 2 pixels inside the edge.
  static int Row() { return MeasureText("", TextStyle()).height; }
  static int RowY(int row) { return 12 + row * Row() + Row() / 2; }
  static constexpr int kTextX = 40;
  static constexpr int kBarX = 10 + 2 + 96 - kScrollBarWidth / 2;
  static int UpArrowY() { return 12 + kScrollBarWidth / 2; }
  static int DownArrowY() { return 12 + 3 * Row() - kScrollBarWidth / 2; }
  static int UpperTrackY() { return 12 + kScrollBarWidth + 1; }
  static int LowerTrackY() { return 12 + 3 * Row() - kScrollBarWidth - 2; }

  void ClickAt(int x, int y) {
    in_.Click(x, y);
    Pump();
  }
  // The entries drawn in the three rows, from the list's top row.
  static std::string Shown(const ListBox& l) {
    std::string s;
    for (int i = l.TopIndex(); i < l.TopIndex() + 3 && i < l.ListCount(); ++i) s += l.List(i);
    return s;
  }
};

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

// Scrolled down by the bar's lower arrow, then clicked at each visible row: the entry taken is
// the one drawn there, and the list stays where it was scrolled.
TEST_F(ListBoxScrollTest, AClickOnAScrolledListTakesTheEntryDrawnAtThatRow) {
  auto& f = FrmShortList::Get();
  f.Show();
  const std::vector<std::string> names{"一", "二", "三", "四", "五", "六"};
  for (int arrows : {1, 2, 3, 4}) {  // the fourth is past the end: the top stays at 3
    const int top = std::min(arrows, 3);
    for (int row : {0, 1, 2}) {
      f.Fill(names);
      for (int i = 0; i < arrows; ++i) ClickAt(kBarX, DownArrowY());
      ASSERT_EQ(f.List1.TopIndex(), top) << "after " << arrows << " clicks on the lower arrow";
      ASSERT_EQ(f.List1.ListIndex(), -1) << "scrolling chose an entry";
      const std::string shown = names[static_cast<size_t>(top + row)], rows = Shown(f.List1);
      ClickAt(kTextX, RowY(row));
      const int taken = f.List1.ListIndex();
      EXPECT_EQ(taken, top + row) << "scrolled to show " << rows << ", clicked row " << row << " showing '"
                                  << shown << "' but the list took '" << (taken < 0 ? "" : f.List1.List(taken)) << "'";
      EXPECT_EQ(f.List1.TopIndex(), top) << "clicking row " << row << " scrolled the list";
    }
  }
}

// Each way of scrolling (the wheel by three rows a notch), one after the other from the top of six entries in three rows: where
// the list's top row is and which entry is chosen after each.
TEST_F(ListBoxScrollTest, TheBarAndTheKeysScrollToTheEdgesAndNoFurther) {
  auto& f = FrmShortList::Get();
  f.Show();
  f.List1.SetFocus();
  enum Kind { kClick, kKey, kDrag, kWheel };
  struct Step {
    const char* what;
    Kind kind;
    int x, y, key;
    int top, index;
  } steps[] = {
      {"the upper arrow at the top", kClick, kBarX, UpArrowY(), 0, 0, -1},
      {"the upper half of the track at the top", kClick, kBarX, UpperTrackY(), 0, 0, -1},
      {"the lower half of the track", kClick, kBarX, LowerTrackY(), 0, 3, -1},
      {"the lower half of the track at the end", kClick, kBarX, LowerTrackY(), 0, 3, -1},
      {"the lower arrow at the end", kClick, kBarX, DownArrowY(), 0, 3, -1},
      {"the upper arrow", kClick, kBarX, UpArrowY(), 0, 2, -1},
      {"the upper half of the track", kClick, kBarX, UpperTrackY(), 0, 0, -1},
      {"the lower arrow", kClick, kBarX, DownArrowY(), 0, 1, -1},
      {"a drag from the first row to the last", kDrag, kTextX, 0, 0, 1, 3},
      {"Home", kKey, 0, 0, kKeyHome, 0, 0},
      {"Up on the first entry", kKey, 0, 0, kKeyUp, 0, 0},
      {"Page Down", kKey, 0, 0, kKeyPageDown, 0, 2},
      {"Page Down again", kKey, 0, 0, kKeyPageDown, 2, 4},
      {"Page Down near the end", kKey, 0, 0, kKeyPageDown, 3, 5},
      {"Down on the last entry", kKey, 0, 0, kKeyDown, 3, 5},
      {"Page Up", kKey, 0, 0, kKeyPageUp, 3, 3},
      {"Page Up again", kKey, 0, 0, kKeyPageUp, 1, 1},
      {"Page Up near the start", kKey, 0, 0, kKeyPageUp, 0, 0},
      {"End", kKey, 0, 0, kKeyEnd, 3, 5},
      {"the upper arrow, away from the chosen entry", kClick, kBarX, UpArrowY(), 0, 2, 5},
      {"Up, back to the chosen entry's neighbour", kKey, 0, 0, kKeyUp, 2, 4},
      {"Home from the end", kKey, 0, 0, kKeyHome, 0, 0},
      {"the wheel a notch toward the learner", kWheel, kTextX, RowY(1), -1, 3, 0},
      {"the wheel a notch toward the learner at the end", kWheel, kTextX, RowY(1), -1, 3, 0},
      {"the wheel a notch away", kWheel, kTextX, RowY(1), 1, 0, 0},
      {"the wheel a notch away at the top", kWheel, kTextX, RowY(1), 1, 0, 0},
  };
  for (const Step& s : steps) {
    switch (s.kind) {
      case kClick: in_.Click(s.x, s.y); break;
      case kKey: in_.Key(s.key); break;
      case kWheel: in_.Wheel(s.x, s.y, s.key); break;
      case kDrag:
        in_.Press(s.x, RowY(0));
        in_.Move(s.x, RowY(1));
        in_.Move(s.x, RowY(2));
        in_.Release(s.x, RowY(2));
        break;
    }
    Pump();
    const int index = f.List1.ListIndex();
    EXPECT_EQ(f.List1.TopIndex(), s.top) << "after " << s.what << " the list shows " << Shown(f.List1);
    EXPECT_EQ(index, s.index) << "after " << s.what << " the list took '" << (index < 0 ? "" : f.List1.List(index))
                              << "'";
  }
}

// A list exactly as long as its three rows has no bar: its right edge is a row like the rest.
// One entry more brings the bar, which scrolls by that one entry.
TEST_F(ListBoxScrollTest, AListExactlyFullAndOneMoreThanFull) {
  auto& f = FrmShortList::Get();
  f.Show();
  f.Fill({"一", "二", "三"});
  ClickAt(kBarX, DownArrowY());
  EXPECT_EQ(f.List1.TopIndex(), 0);
  EXPECT_EQ(f.List1.ListIndex(), 2) << "a full list without a bar: clicking the right end of row 2 showing '三' took "
                                    << (f.List1.ListIndex() < 0 ? "nothing" : f.List1.List(f.List1.ListIndex()));
  f.List1.SetFocus();
  in_.Key(kKeyEnd);
  in_.Key(kKeyPageDown);
  Pump();
  EXPECT_EQ(f.List1.TopIndex(), 0) << "a full list scrolled";

  f.Fill({"一", "二", "三", "四"});
  ClickAt(kBarX, DownArrowY());
  ClickAt(kBarX, DownArrowY());
  EXPECT_EQ(f.List1.TopIndex(), 1) << "one entry more than the rows: the list shows " << Shown(f.List1);
  EXPECT_EQ(f.List1.ListIndex(), -1) << "the bar chose an entry";
  ClickAt(kTextX, RowY(2));
  EXPECT_EQ(f.List1.ListIndex(), 3) << "clicked the last row showing '四' but the list took '"
                                    << (f.List1.ListIndex() < 0 ? "" : f.List1.List(f.List1.ListIndex())) << "'";
  ClickAt(kBarX, UpArrowY());
  EXPECT_EQ(f.List1.TopIndex(), 0);
  EXPECT_EQ(f.List1.ListIndex(), 3) << "scrolling changed the chosen entry";
}

}  // namespace
}  // namespace xpexam::forms
