// The demonstration of a list step: the list stands where the learner's list stands, with the
// step's entries and its first choice, the pointer goes to the expected entry as the list draws
// it, and the entry is chosen on the list before the step ends. Of a location step: the location
// list drops down from its arrow and the expected entry is chosen on it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "desktop/demonstration_state.h"
#include "desktop/list_widgets.h"
#include "desktop/location_list_pictures.h"
#include "forms/graphics.h"
#include "platform/strings.h"
#include "tests/demo/demo_fixture.h"

namespace xpexam::demo {
namespace {

using testing::DemoTest;
using testing::StepLine;

struct ListCase {
  const char* what;
  const char* box;  // the answer box field, 86-105: the list's place
};

// Line 1 and line 3 are texts of other steps: read as text lines, 106-108 and 109-111 would
// name them. Line 2 holds the entries.
const std::vector<std::string> kTexts = {"双击“我的电脑”图标", "甲|乙|丙|丁|戊", "包含您已经删除的文件和文件夹。"};
const std::vector<std::string> kEntries = {"甲", "乙", "丙", "丁", "戊"};

const ListCase kCases[] = {
    {"every entry in view", "01000015000200001200"},
    {"the expected entry below the last row shown", "01000015000200000450"},
};

std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& s : items) out += (out.empty() ? "" : "|") + s;
  return out;
}

TEST_F(DemoTest, AListStepShowsTheListAndChoosesTheExpectedEntryOnIt) {
  Texts(kTexts);
  for (const ListCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // Entry 1 (乙) chosen at first, entry 3 (丁) expected.
    Steps({StepLine({{8, "L002"}, {86, c.box}, {106, "001"}, {109, "003"}, {112, "0100000500"}, {122, "000"}}),
           StepLine({{8, "9999"}})});
    Questions({2});
    FrmYanShi& d = Start();
    forms::ListBox& list = Ui(d).LstLA;
    const forms::TextBox& box = Ui(d).Text1;
    ASSERT_TRUE(list.Visible()) << "the list step shows no list"
                                << (box.Visible() ? "; it shows the answer box holding '" + box.Text() + "'" : "");
    EXPECT_FALSE(box.Visible()) << "the answer box holding '" << box.Text() << "' shows beside the list";
    EXPECT_EQ(Joined(list.Items()), Joined(kEntries));
    EXPECT_EQ(list.ListIndex(), 1) << "the list does not start on the record's first choice";
    // In the answer box's place.
    EXPECT_DOUBLE_EQ(list.Left(), box.Left());
    EXPECT_DOUBLE_EQ(list.Top(), box.Top());
    EXPECT_DOUBLE_EQ(list.Width(), box.Width());
    EXPECT_DOUBLE_EQ(list.Height(), box.Height());

    // The pointer is aimed at 丁 where the list draws it.
    const std::optional<forms::Rect> row = list.ItemBox(3);
    ASSERT_TRUE(row) << "the expected entry is out of the list's view while the pointer goes to it";
    const double twips = forms::TwipsPerPixel();
    const double top = list.Top() + row->y * twips, bottom = top + row->h * twips;
    EXPECT_TRUE(Vars(d).mTargetY >= top && Vars(d).mTargetY < bottom)
        << "the pointer goes to y " << Vars(d).mTargetY << " twips, not to the row of 丁 (" << top << " to " << bottom << ")";
    EXPECT_TRUE(Vars(d).mTargetX >= list.Left() && Vars(d).mTargetX < list.Left() + list.Width());

    // On arrival 丁 is chosen on the list, which stays on show a moment before the step ends.
    ASSERT_GT(TicksUntil([&] { return list.ListIndex() != 1 || Vars(d).mDemoStep != 1; }), 0)
        << "the pointer never chose an entry";
    EXPECT_EQ(Vars(d).mDemoStep, 1) << "the step ended without the choice showing on the list";
    EXPECT_EQ(list.ListIndex(), 3) << "the pointer chose '" << list.List(list.ListIndex()) << "', not 丁";
    EXPECT_TRUE(list.Visible());
    EXPECT_GT(TicksUntil([&] { return Vars(d).mDemoStep == 2; }, 10), 0) << "the step did not end after its choice";
    if (FrmYanShi::IsLoaded()) Demo().Unload();
    desktop::editDemonstration().MarkStopped();
  }
}

// The next step takes the list away, as it takes away the learner's.
TEST_F(DemoTest, TheListGoesWithItsStep) {
  Texts(kTexts);
  Steps({StepLine({{8, "L002"}, {86, "01000015000200001200"}, {106, "001"}, {109, "003"}}),
         StepLine({{8, "0001"}, {66, "05000050000300000300"}}), StepLine({{8, "9999"}})});
  Questions({3});
  FrmYanShi& d = Start();
  ASSERT_TRUE(Ui(d).LstLA.Visible());
  ASSERT_GT(TicksUntil([&] { return Vars(d).mDemoStep == 2; }), 0);
  EXPECT_FALSE(Ui(d).LstLA.Visible()) << "the list of the step before stays over the click step";
}

// Entry 3 (我的电脑) in the closed box at first, entry 6 (本地磁盘 (D:)) expected.
TEST_F(DemoTest, ALocationStepDropsTheListAndChoosesTheExpectedEntryOnIt) {
  using desktop::LocationList;
  using desktop::LocationListPictures;
  Texts(kTexts);
  Steps({StepLine({{8, "K306"}, {86, "01800047400391500330"}}), StepLine({{8, "9999"}})});
  Questions({2});
  FrmYanShi& d = Start();
  const forms::PictureBox& list = Ui(d).PicList;
  auto names = [&](const forms::Image& img) {
    for (int i = 0; i < desktop::kLocationEntryCount; ++i)
      if (img.Picture() == Ui(d).ImgLiN[i].Picture()) return std::string(desktop::kLocationEntries[static_cast<size_t>(i)].name);
    return std::string("no entry");
  };
  const std::string shown = desktop::kLocationEntries[3].name, expected = desktop::kLocationEntries[6].name;
  ASSERT_TRUE(list.Visible()) << "the location step shows no location list";
  EXPECT_DOUBLE_EQ(list.Left(), 1800);
  EXPECT_DOUBLE_EQ(list.Top(), 4740);
  EXPECT_DOUBLE_EQ(list.Height(), LocationList::kCollapsedHeight) << "the list starts dropped down";
  EXPECT_EQ(names(Ui(d).ImgSelAD), shown) << "the closed box does not show the record's first entry";

  // The pointer goes to the drop-down arrow first.
  const double px = forms::TwipsPerPixel();
  const double arrow_left = list.Left() + (LocationListPictures::kWidth - 18) * px, arrow_right = list.Left() + LocationListPictures::kWidth * px;
  EXPECT_TRUE(Vars(d).mTargetX >= arrow_left && Vars(d).mTargetX < arrow_right && Vars(d).mTargetY >= list.Top() &&
              Vars(d).mTargetY < list.Top() + LocationList::kCollapsedHeight)
      << "the pointer goes to " << Vars(d).mTargetX << "," << Vars(d).mTargetY << ", not to the list's arrow";

  // There the list drops down, and the pointer goes on to the expected entry's row.
  ASSERT_GT(TicksUntil([&] { return list.Height() > LocationList::kCollapsedHeight || Vars(d).mDemoStep != 1; }), 0);
  ASSERT_EQ(Vars(d).mDemoStep, 1) << "the step ended without the list dropping down";
  EXPECT_DOUBLE_EQ(list.Height(), LocationList::kOpenHeight);
  const desktop::DesignRect row = LocationList::Row(6);
  EXPECT_TRUE(Vars(d).mTargetY >= list.Top() + row.top && Vars(d).mTargetY < list.Top() + row.top + row.height)
      << "the pointer goes to y " << Vars(d).mTargetY << ", not to the row of " << expected;

  // The row lights under the pointer, then the closed box shows it, before the step ends.
  ASSERT_GT(TicksUntil([&] { return Ui(d).ImgLiN[6].Visible() || list.Height() == LocationList::kCollapsedHeight; }), 0);
  EXPECT_TRUE(Ui(d).ImgLiN[6].Visible() && list.Height() == LocationList::kOpenHeight)
      << "the list closed without " << expected << " lit under the pointer";
  ASSERT_GT(TicksUntil([&] { return list.Height() == LocationList::kCollapsedHeight || Vars(d).mDemoStep != 1; }), 0);
  EXPECT_EQ(Vars(d).mDemoStep, 1) << "the step ended before the choice showed in the closed box";
  EXPECT_EQ(names(Ui(d).ImgSelAD), expected) << "the closed box shows the wrong entry after the choice";
  EXPECT_GT(TicksUntil([&] { return Vars(d).mDemoStep == 2; }, 10), 0) << "the step did not end after its choice";
  EXPECT_FALSE(list.Visible()) << "the location list stays over the final step";
}

}  // namespace
}  // namespace xpexam::demo
