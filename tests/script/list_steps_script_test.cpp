// List steps of the sample as a learner meets them, played through the scenario runner: a click
// on an entry where the dialog's picture draws it takes that entry, at 96, 120 and 144 dpi; and
// the answer demonstration shows the list with its choice, not an answer box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "desktop/step_record.h"
#include "forms/color.h"
#include "forms/graphics.h"
#include "frame/settings.h"
#include "platform/strings.h"
#include "platform/textfile.h"
#include "tests/support/file_names.h"
#include "tests/support/dump.h"
#include "tests/support/screenshot.h"
#include "tests/support/script_run.h"
#include "tests/support/temp_dir.h"

#if defined(XPEXAM_SCRIPT_BIN) && defined(XPEXAM_SAMPLE_DIR)
namespace xpexam::desktop {
namespace {

namespace fs = std::filesystem;

using Items = std::map<std::string, testing::DumpFields>;

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

std::string Field(const Items& items, const std::string& name, const std::string& key) {
  auto it = items.find(name);
  if (it == items.end()) return "";
  auto f = it->second.find(key);
  return f == it->second.end() ? "" : f->second;
}
Box BoxOf(const Items& items, const std::string& name) {
  auto n = [&](const char* key) { return platform::ValInt(Field(items, name, key)); };
  return {n("x"), n("y"), n("w"), n("h")};
}
std::string Centre(const Box& b) { return std::to_string(b.x + b.w / 2) + " " + std::to_string(b.y + b.h / 2); }

// A unit's practice on a copy of the sample, opened at one of its questions.
class Practice {
 public:
  Practice(int unit, int question, std::string options = "") : unit_(unit), options_(std::move(options)) {
    testing::LinkSampleInstallation(program_);
    auto ver = platform::ReadTextLines(program_ + "/ver.txt");
    data_ = program_ + "/" + (ver && ver->size() > 2 ? frame::DecodeSettingsLine((*ver)[2]) : "") + "/";
    script_ = "wait 300\nunit " + std::to_string(unit) + "\nwait 300\n";
    // Its first record: the records of the questions before it.
    auto index = platform::ReadTextLines(data_ + "2888" + std::to_string(70 + unit) + ".mxy");
    for (int q = 1; index && q < question && q <= static_cast<int>(index->size()); ++q)
      first_ += platform::ValInt((*index)[static_cast<size_t>(q - 1)].substr(4, 2));
    // The bar's next-question button.
    for (int q = 1; q < question; ++q) Do("click " + Centre(BoxOf(Look(), "FrmTm.CmdGN(1)")) + "\nwait 600");
  }
  ~Practice() {
    std::error_code ec;
    fs::remove_all(program_, ec);
  }

  StepRecord Step(int n) const {
    auto lines = platform::ReadTextLines(data_ + "2888" + std::to_string(20 + unit_) + ".mxy");
    const size_t at = static_cast<size_t>(first_ + n - 1);
    return StepRecord(lines && at < lines->size() ? (*lines)[at] : "");
  }
  std::string Text(int line) const {
    auto lines = platform::ReadTextLines(data_ + BaseName(frame::StepTextFile()));
    return lines && line >= 1 && line <= static_cast<int>(lines->size()) ? platform::Mid((*lines)[static_cast<size_t>(line - 1)], 4) : "";
  }
  // A design box of the desktop on the screen.
  Box On(const Items& items, int x, int y, int w, int h) const {
    const Box desk = BoxOf(items, "FrmMain");
    return {desk.x + x / 15, desk.y + y / 15, w / 15, h / 15};
  }

  void Do(const std::string& line) { script_ += line + "\n"; }
  void Click(const std::string& at) { Do("move " + at + "\nclick " + at + "\nwait 600"); }
  Items Look() { return testing::ParseDump(Run("dump\n")); }
  // Every dump of a run, in order.
  std::vector<Items> Looks(const std::string& tail) {
    const std::string out = Run(tail);
    std::vector<Items> all;
    size_t from = out.find("Window FrmTm ");
    while (from != std::string::npos) {
      const size_t next = out.find("Window FrmTm ", from + 1);
      all.push_back(testing::ParseDump(out.substr(from, next == std::string::npos ? std::string::npos : next - from)));
      from = next;
    }
    return all;
  }
  testing::Screenshot Snap() {
    const std::string png = work_ / "shot.png";
    Run("shot " + png + "\n");
    return testing::Screenshot(png);
  }

 private:
  std::string Run(const std::string& tail) {
    fs::remove_all(program_ + "/ksdata");
    testing::SeedRecords(program_);
    fs::remove_all(work_ / "config");
    return testing::RunScript(work_, program_, script_ + tail, options_);
  }

  int unit_;
  std::string options_;
  testing::TempDir dir_, work_;
  std::string program_ = dir_ / "program";
  std::string data_;
  std::string script_;
  int first_ = 0;
};

struct Screen {
  const char* name;
  const char* options;
};

class ListStepsScript : public ::testing::TestWithParam<Screen> {};

// Notepad's font dialog (unit 10, question 7): font, style and size lists one after the other.
// While the style list is live, the picture draws the size list beside it, "9" marked; the
// learner clicks "14" where it is drawn, and the size step takes 14.
TEST_P(ListStepsScript, AClickOnTheDrawnEntryTakesIt) {
  Practice run(10, 7, GetParam().options);
  const StepRecord size_step = run.Step(5);
  ASSERT_EQ(size_step.StepCode().substr(0, 1), "L") << "the font dialog's size list is no longer step 5";
  const std::vector<std::string> sizes = ListEntries(run.Text(size_step.ListTextLine()));
  const int initial = size_step.Int(106, 3), expected = size_step.Int(109, 3);
  ASSERT_EQ(sizes.at(static_cast<size_t>(expected)), "14");
  // The size list as the picture draws it beside the live style list (step 4), "9" marked.
  auto drawn_size_row = [&](Box& drawn, int& top, int& bottom) {
    const Items at = run.Look();
    drawn = run.On(at, size_step.TextBoxX(), size_step.TextBoxY(), size_step.TextBoxWidth(), size_step.TextBoxHeight());
    const testing::Screenshot shot = run.Snap();
    const forms::Color mark = forms::ResolveColor(forms::kSysHighlight);
    auto marked = [&](int x, int y) {
      const forms::Color c = shot.At(x, y);
      const int d = std::abs(static_cast<int>(c & 0xFF) - static_cast<int>(mark & 0xFF)) +
                    std::abs(static_cast<int>(c >> 8 & 0xFF) - static_cast<int>(mark >> 8 & 0xFF)) +
                    std::abs(static_cast<int>(c >> 16 & 0xFF) - static_cast<int>(mark >> 16 & 0xFF));
      return d < 60;
    };
    // Right of the entries' text, left of a scroll bar.
    const int column = drawn.x + drawn.w - 22;
    top = drawn.y;
    while (top < drawn.y + drawn.h && !marked(column, top)) ++top;
    bottom = top;
    while (bottom < drawn.y + drawn.h && marked(column, bottom)) ++bottom;
  };
  Box drawn;
  int top = 0, bottom = 0;
  // The menu title, the menu's row, then the font and style lists by their live rows.
  for (int step = 1; step <= 4; ++step) {
    const Items at = run.Look();
    if (step <= 2) {
      run.Click(Centre(BoxOf(at, "FrmMain.Label1")));
      continue;
    }
    ASSERT_EQ(Field(at, "FrmMain.LstLA", "visible"), "1") << "step " << step << " shows no list";
    if (step == 4) drawn_size_row(drawn, top, bottom);
    const StepRecord rec = run.Step(step);
    const Box list = BoxOf(at, "FrmMain.LstLA");
    const testing::Screenshot shot = run.Snap();
    const forms::Color mark = forms::ResolveColor(forms::kSysHighlight);
    int live_top = list.y;
    while (live_top < list.y + list.h && shot.At(list.x + list.w - 22, live_top) != mark) ++live_top;
    int live_bottom = live_top;
    while (live_bottom < list.y + list.h && shot.At(list.x + list.w - 22, live_bottom) == mark) ++live_bottom;
    ASSERT_GT(live_bottom, live_top) << "no chosen entry in the live list of step " << step;
    const int h = live_bottom - live_top, y = live_top + (rec.Int(109, 3) - rec.Int(106, 3)) * h + h / 2;
    run.Click(std::to_string(list.x + list.w / 2) + " " + std::to_string(y));
  }
  ASSERT_EQ(Field(run.Look(), "FrmMain.LstLA", "items"), [&] {
    std::string joined;
    for (const std::string& e : sizes) joined += (joined.empty() ? "" : "|") + e;
    return joined;
  }()) << "the size step is not on";
  ASSERT_GT(bottom, top) << "the picture marks no size";
  const int row = bottom - top;
  const int y = top + (expected - initial) * row + row / 2;
  run.Click(std::to_string(drawn.x + drawn.w / 2) + " " + std::to_string(y));
  const Items after = run.Look();
  EXPECT_EQ(Field(after, "FrmMain.LstLA", "visible"), "0")
      << "a click on 14 where the picture draws it (y " << y << ", rows of " << row << " pixels) took '"
      << sizes.at(static_cast<size_t>(std::max(0, static_cast<int>(platform::ValInt(Field(after, "FrmMain.LstLA", "index"))))))
      << "'; the live list's rows are drawn elsewhere";
}

INSTANTIATE_TEST_SUITE_P(Dpi, ListStepsScript,
                         ::testing::Values(Screen{"96dpi", ""},
                                           Screen{"120dpi", "--screen 1280x1024 --twips-per-pixel 12"},
                                           Screen{"144dpi", "--screen 1600x1200 --twips-per-pixel 10"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The demonstration of unit 7's first question: its third step chooses a desktop background
// from a list. The list shows with the record's first choice, the answer box does not, and the
// pointer's click chooses the expected entry on the list before the next step comes.
TEST(ListStepsScript, TheDemonstrationShowsTheListAndItsChoice) {
  Practice run(7, 1);
  const StepRecord rec = run.Step(3);
  ASSERT_EQ(rec.StepCode().substr(0, 1), "L");
  const std::vector<std::string> entries = ListEntries(run.Text(rec.ListTextLine()));
  std::string joined;
  for (const std::string& e : entries) joined += (joined.empty() ? "" : "|") + e;
  std::string script = "demo\n";
  for (int t = 0; t < 120; ++t) script += "wait 100\ndump\n";
  const std::vector<Items> looks = run.Looks(script);
  bool listed = false, chosen = false;
  for (const Items& at : looks) {
    if (Field(at, "FrmYanShi.LstLA", "visible") != "1") {
      if (listed) break;
      continue;
    }
    if (!listed) {
      listed = true;
      EXPECT_EQ(Field(at, "FrmYanShi.LstLA", "items"), joined);
      EXPECT_EQ(Field(at, "FrmYanShi.LstLA", "index"), std::to_string(rec.Int(106, 3)));
    }
    EXPECT_EQ(Field(at, "FrmYanShi.Text1", "visible"), "0")
        << "the answer box shows '" << Field(at, "FrmYanShi.Text1", "text") << "' over the list";
    chosen |= Field(at, "FrmYanShi.LstLA", "index") == std::to_string(rec.Int(109, 3));
  }
  EXPECT_TRUE(listed) << "the demonstration never showed the list";
  EXPECT_TRUE(chosen) << "the list never showed the expected entry chosen";
}

// The demonstration of unit 5's question 11: its first step chooses a drive in the search
// pane's location list. The closed box shows the record's first entry; the list drops down,
// the expected entry lights, and the closed box then shows it before the next step comes.
TEST(ListStepsScript, TheDemonstrationDropsTheLocationListAndChoosesOnIt) {
  Practice run(5, 11);
  const StepRecord rec = run.Step(1);
  ASSERT_EQ(rec.StepCode().substr(0, 1), "K") << "question 11 of unit 5 no longer starts with a location step";
  const std::string shown = "FrmYanShi.ImgLiN(" + std::to_string(rec.LocationShown()) + ")";
  const std::string expected = "FrmYanShi.ImgLiN(" + std::to_string(rec.LocationExpected()) + ")";
  std::string script = "demo\n";
  for (int t = 0; t < 60; ++t) script += "wait 100\ndump\n";
  const std::vector<Items> looks = run.Looks(script);
  // The closed box shows an entry as that entry's row picture: as wide as that row's.
  auto closed_on = [&](const Items& at, const std::string& row) {
    return Field(at, "FrmYanShi.ImgSelAD", "w") == Field(at, row, "w");
  };
  enum { kNotYet, kClosedOnFirst, kOpen, kLit, kChosen } seen = kNotYet;
  for (const Items& at : looks) {
    if (Field(at, "FrmYanShi.PicList", "visible") != "1") {
      if (seen != kNotYet) break;
      continue;
    }
    const int h = platform::ValInt(Field(at, "FrmYanShi.PicList", "h"));
    const bool open = h > BoxOf(at, "FrmYanShi.ImgSelAD").h + 10;
    if (seen == kNotYet) {
      EXPECT_FALSE(open) << "the list shows dropped down before the pointer reaches it";
      EXPECT_TRUE(closed_on(at, shown)) << "the closed box does not show the record's first entry";
      seen = kClosedOnFirst;
    }
    if (open && seen == kClosedOnFirst) seen = kOpen;
    if (open && seen == kOpen && Field(at, expected, "visible") == "1") seen = kLit;
    if (!open && seen == kLit && closed_on(at, expected)) seen = kChosen;
  }
  EXPECT_NE(seen, kNotYet) << "the demonstration never showed the location list";
  EXPECT_NE(seen, kClosedOnFirst) << "the location list never dropped down";
  EXPECT_NE(seen, kOpen) << "the expected entry never lit on the dropped list";
  EXPECT_EQ(seen, kChosen) << "the closed box never showed the expected entry";
}

}  // namespace
}  // namespace xpexam::desktop
#endif
