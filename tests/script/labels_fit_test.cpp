// Labels that size themselves to their text and stand over or beside something else, at 96,
// 120 and 144 dpi: at their widest values, what lies beside them is drawn exactly as with their
// narrowest ones. Two runs of the scenario runner on copies of the sample installation, one
// with records that give the narrowest values and one with records that give the widest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/strings.h"
#include "tests/support/dump.h"
#include "tests/support/file_names.h"
#include "tests/support/screenshot.h"
#include "tests/support/screen_dpi.h"
#include "tests/support/script_run.h"
#include "tests/support/temp_dir.h"

#if defined(XPEXAM_SCRIPT_BIN) && defined(XPEXAM_SAMPLE_DIR)
namespace xpexam {
namespace {

namespace fs = std::filesystem;

using Dpi = testing::ScreenDpi;

const Dpi kDpis[] = {{96, 1024, 768, 15}, {120, 1280, 1024, 12}, {144, 1600, 1200, 10}};

// Best scores of papers 0 to 3 in the run of widest values: every score is a multiple of 2.5,
// so half of them end in ".5", and 100.
const char* const kWideScores[] = {"12.5", "97.5", "100", "97.5"};

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

// One run: a screenshot of each screen and the last dump.
struct Screens {
  std::map<std::string, std::unique_ptr<testing::Screenshot>> shots;
  std::map<std::string, testing::DumpFields> dump;
  std::string out;
  Rect At(const std::string& name) const {
    auto it = dump.find(name);
    if (it == dump.end()) return {};
    auto n = [&](const char* key) {
      auto f = it->second.find(key);
      return f == it->second.end() ? 0 : platform::ValInt(f->second);
    };
    return {n("x"), n("y"), n("w"), n("h")};
  }
};

// Text and borders are dark on the light panels and pictures these labels stand on.
bool Ink(forms::Color c) {
  const int r = c & 0xFF, g = c >> 8 & 0xFF, b = c >> 16 & 0xFF;
  return r * 299 + g * 587 + b * 114 < 160 * 1000;
}

class LabelsFit : public ::testing::TestWithParam<Dpi> {
 protected:
  // The records of a returning learner; `wide` adds what gives every label its widest value.
  Screens RunWith(bool wide) {
    testing::TempDir& dir = wide ? wide_dir_ : narrow_dir_;
    const std::string program = dir / "sample";
    fs::copy(XPEXAM_SAMPLE_DIR, program, fs::copy_options::recursive);
    fs::remove_all(program + "/ksdata");
    testing::SeedRecords(program);
    const std::string ksdata = program + "/ksdata/";
    auto write = [&](const std::string& path, const std::string& utf8) {
      std::ofstream(path, std::ios::binary) << platform::Utf8ToGbk(utf8);
    };
    if (wide) {
      // Papers 0 to 3: a full date, a score of four characters or 100, every question wrong.
      std::string history, wrong;
      for (const char* s : kWideScores) history += std::string("2026-12-31 23:59:59\r\n") + s + "\r\nE\r\n";
      write(ksdata + BaseName(frame::PaperHistoryFile()), history);
      for (int q = 1; q <= 40; ++q) wrong += platform::ZeroPad(q % 12, 2) + platform::ZeroPad(q, 2);
      for (int p = 0; p < 4; ++p) write(ksdata + BaseName(frame::PaperWrongFile(p)), wrong + "\r\n");
      // 500 kept questions, the most a list holds: three digits in each counter.
      const std::string flags = std::string(250, 'F') + std::string(250, 'T') + "\r\n";
      write(ksdata + BaseName(frame::BookmarkFlagFile()), flags);
      write(ksdata + BaseName(frame::WrongFlagFile()), flags);
    } else {
      // No bank version: footer 0 at its narrowest.
      for (const auto& entry : fs::directory_iterator(program))
        if (fs::exists(entry.path() / BaseName(frame::BankVersionFile())))
          write((entry.path() / BaseName(frame::BankVersionFile())).string(), "\r\n");
    }
    const Dpi& d = GetParam();
    const std::string script = "wait 400\nshot " + (dir / "home.png") + "\nclick " + d.HomeAt(534, 276) +
                               "\nwait 300\nshot " + (dir / "papers.png") + "\nclick " + d.HomeAt(317, 69) +
                               "\nwait 300\nshot " + (dir / "bookmarks.png") + "\nclick " + d.HomeAt(404, 69) +
                               "\nwait 300\nshot " + (dir / "wrong.png") + "\ndump\n";
    Screens run;
    run.out = testing::RunScript(work_, program, script, d.Options());
    run.dump = testing::ParseDump(run.out);
    for (const char* screen : {"home", "papers", "bookmarks", "wrong"})
      run.shots[screen] = std::make_unique<testing::Screenshot>(dir / (std::string(screen) + ".png"));
    return run;
  }

  testing::TempDir narrow_dir_, wide_dir_, work_;
};

TEST_P(LabelsFit, WhatLiesBesideAWidestValueIsDrawnAsBesideTheNarrowest) {
  const Screens narrow = RunWith(false), wide = RunWith(true);
  struct Placement {
    const char* screen;
    std::string label;
    const char* narrowest;  // the captions the two runs must show
    const char* widest;     // nullptr: the sample's own
  };
  std::vector<Placement> placements;
  for (int p = 0; p < 4; ++p) {
    const std::string row = "(" + std::to_string(p) + ")";
    placements.push_back({"papers", "FrmFengmian.LblShiJuanScore" + row, "0", kWideScores[p]});  // over its caption's gap
    placements.push_back({"papers", "FrmFengmian.LblShiJuanTime" + row, "最后考试时间：您还未考试！",
                          "最后考试时间：2026-12-31 23:59"});
    placements.push_back({"papers", "FrmFengmian.LblShiJuanCuoTi" + row, "(0)", "(40)"});
  }
  for (const char* screen : {"bookmarks", "wrong"})
    for (const char* counter : {"Wei", "YI"})
      placements.push_back({screen, std::string("FrmFengmian.Lbl") + (screen[0] == 'b' ? "BiaoZhi" : "CuoTi") + counter,
                            "0", "250"});
  // The sample's version line, twelve digits, is the footer's widest value.
  placements.push_back({"home", "FrmFengmian.LblInfo(0)", "题库版本：V", nullptr});

  for (const Placement& p : placements) {
    SCOPED_TRACE(p.label + " at " + p.screen);
    ASSERT_EQ(narrow.dump.at(p.label).at("caption"), p.narrowest) << narrow.out;
    if (p.widest) {
      ASSERT_EQ(wide.dump.at(p.label).at("caption"), p.widest);
    }
    // What stands beside the label: the first ink right of its narrowest value, in its band.
    const Rect r = narrow.At(p.label);
    const testing::Screenshot& before = *narrow.shots.at(p.screen);
    const testing::Screenshot& after = *wide.shots.at(p.screen);
    int beside = -1;
    for (int x = r.x + r.w; x < r.x + r.w + 300 && beside < 0; ++x)
      for (int y = r.y; y < r.y + r.h; ++y)
        if (Ink(before.At(x, y))) beside = x;
    ASSERT_GE(beside, 0) << "nothing beside it";
    // One character's cell of it stays as it was.
    int differ = 0, first = -1;
    for (int x = beside; x < beside + 12; ++x)
      for (int y = r.y; y < r.y + r.h; ++y)
        if (before.At(x, y) != after.At(x, y)) {
          ++differ;
          if (first < 0) first = x;
        }
    EXPECT_EQ(differ, 0) << "the widest value reaches what stands " << beside - r.x << " pixels right of its place"
                         << " (first changed pixel at " << first - r.x << ")";
  }
}

// The question bar of an exam with its candidate panel open: each value stands clear of its
// caption and inside the panel, and the title ends before the collapse button.
TEST_P(LabelsFit, TheBarsTitleAndTheCandidatePanelsValuesStandClearOfTheirNeighbours) {
  const Dpi& d = GetParam();
  const std::string program = narrow_dir_ / "sample";
  fs::copy(XPEXAM_SAMPLE_DIR, program, fs::copy_options::recursive);
  fs::remove_all(program + "/ksdata");
  testing::SeedRecords(program);
  // The first sprint paper, signed in; the bar docks at the lower right of the centred desktop.
  const int bar_x = (d.width - 800) / 2 + 800 - 332, bar_y = (d.height - 600) / 2 + 600 - 242;
  const std::string shot = narrow_dir_ / "bar.png";
  const std::string out = testing::RunScript(
      work_, program,
      "wait 300\nclick " + d.HomeAt(534, 276) + "\nwait 300\nclick " + d.HomeAt(436, 177) +
          "\nwait 300\nclick 329 392\nwait 3000\nclick " + std::to_string(bar_x + 163) + " " +
          std::to_string(bar_y + 198) + "\nwait 300\nshot " + shot + "\ndump\n",
      d.Options());
  Screens bar;
  bar.dump = testing::ParseDump(out);
  const testing::Screenshot screen(shot);
  const Rect panel = bar.At("FrmTm.FrmKSXX");
  ASSERT_EQ(bar.dump["FrmTm.FrmKSXX"]["visible"], "1") << out;
  // The first column of dark text on the panel's light face in r's band, -1 for none.
  auto first_ink = [&](const Rect& r, int from, int to) {
    for (int x = from; x < to; ++x)
      for (int y = r.y; y < r.y + r.h; ++y)
        if (Ink(screen.At(x, y))) return x;
    return -1;
  };
  const char* values[] = {"KsName1", "KsZWH1", "KsCC1", "KsDAH1", "KsKM1", "KsSFZ1"};
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(values[k]);
    const Rect caption = bar.At("FrmTm.Label1(" + std::to_string(k) + ")");
    const Rect value = bar.At(std::string("FrmTm.") + values[k]);
    ASSERT_GT(value.w, 0);
    // Each caption is five full-width cells of a 9-point face, 12 pixels at every resolution:
    // its value's text starts after them.
    const int caption_first = first_ink(caption, caption.x, value.x);
    const int value_first = first_ink(value, value.x, value.x + value.w);
    ASSERT_GE(caption_first, 0) << "the caption is not seen";
    ASSERT_GE(value_first, 0) << "the value is not seen";
    EXPECT_GE(value_first - caption_first, 5 * 12) << "the value starts inside its caption";
    // Inside the panel and clear of the bar's frame.
    EXPECT_LE(value.x + value.w, panel.x + panel.w - 4) << "the value runs out of the panel";
  }
  const Rect title = bar.At("FrmTm.LblBiao"), collapse = bar.At("FrmTm.LblZXH");
  EXPECT_GT(title.w, 0);
  EXPECT_LT(title.x + title.w, collapse.x) << bar.dump["FrmTm.LblBiao"]["caption"];
}

INSTANTIATE_TEST_SUITE_P(Dpi, LabelsFit, ::testing::ValuesIn(kDpis),
                         [](const auto& info) { return std::to_string(info.param.dpi) + "dpi"; });

}  // namespace
}  // namespace xpexam
#endif
