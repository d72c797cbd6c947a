// The image buttons of the sample installation on every screen the learner meets, at 96 and 144
// dpi: a face's picture is opaque, so the corners its rounded frame leaves must carry what lies
// under the button, or they show as specks of another colour round it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/session_plan.h"
#include "platform/strings.h"
#include "tests/support/dump.h"
#include "tests/support/installation.h"
#include "tests/support/screenshot.h"
#include "tests/support/script_run.h"
#include "tests/support/temp_dir.h"

#if defined(XPEXAM_SCRIPT_BIN) && defined(XPEXAM_SAMPLE_DIR)
namespace xpexam {
namespace {

namespace fs = std::filesystem;

struct Dpi {
  int dpi, width, height, twips_per_pixel;
  friend void PrintTo(const Dpi& d, std::ostream* os) { *os << d.dpi << " dpi"; }
};

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Holds(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

struct Button {
  std::string name, face;
  Rect at;
  // Where the pixels round the button must lie to count as what is under it: in the control it
  // lies in and in the pictures and labels beside it there that hold the button, and in none of
  // the others beside it.
  std::vector<Rect> under, beside;
};

Rect RectOf(const testing::DumpFields& fields) {
  auto n = [&](const char* key) { return fields.count(key) ? platform::ValInt(fields.at(key)) : 0; };
  return {n("x"), n("y"), n("w"), n("h")};
}

// The image buttons shown in a window of a dump (the button and every control it lies in
// visible) that lie in one of the named controls; the window's own name stands for the buttons
// lying in the window itself.
std::vector<Button> ShownButtons(const std::string& dump, const std::string& window,
                                 const std::vector<std::string>& within) {
  struct Control {
    std::string type, name, face;
    Rect at;
    int parent;
  };
  std::vector<Control> controls;  // shown ones, in the window
  std::vector<int> path;          // by depth: the index of the control, -1 for a hidden one
  bool in_window = false;
  std::istringstream in(dump);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("Window ", 0) == 0) in_window = line.rfind("Window " + window + " ", 0) == 0;
    if (!in_window) continue;
    const size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos || indent % 2) continue;
    const size_t depth = indent / 2;
    std::string name;
    const testing::DumpFields fields = testing::ParseDumpLine(line, name);
    if (fields.count("visible") == 0) continue;
    path.resize(depth + 1);
    const bool shown = fields.at("visible") == "1" && (depth == 0 || path[depth - 1] >= 0);
    path[depth] = shown ? static_cast<int>(controls.size()) : -1;
    if (shown)
      controls.push_back({line.substr(indent, line.find(' ', indent) - indent), name,
                          fields.count("picture") ? fields.at("picture") : "", RectOf(fields),
                          depth ? path[depth - 1] : -1});
  }
  std::vector<Button> buttons;
  for (const Control& c : controls) {
    if (c.type != "vemoButton" || c.parent < 0 || c.face.empty()) continue;
    auto named = [&](int p) { return std::find(within.begin(), within.end(), controls[p].name) != within.end(); };
    bool wanted = named(c.parent);
    for (int p = c.parent; controls[p].parent >= 0; p = controls[p].parent) wanted = wanted || named(p);
    if (!wanted) continue;
    // A frame's etched edge is left out: the score report's number grid fills its frame to the
    // edge, so that its outer buttons hide the edge, which no one face of the grid can follow.
    Rect on = controls[c.parent].at;
    if (controls[c.parent].type == "Frame") on = {on.x + 2, on.y + 2, on.w - 4, on.h - 4};
    Button b{c.name, c.face, c.at, {on}, {}};
    for (const Control& o : controls) {
      if (o.parent != c.parent || (o.type != "Image" && o.type != "PictureBox" && o.type != "Label")) continue;
      const bool holds = o.at.Holds(c.at.x, c.at.y) && o.at.Holds(c.at.x + c.at.w - 1, c.at.y + c.at.h - 1);
      (holds ? b.under : b.beside).push_back(o.at);
    }
    buttons.push_back(b);
  }
  return buttons;
}

// One place to look at: the script that leads there, where "@Window.Control" is a click on the
// middle of that control as the screen shows it then; the window, and the controls of it whose
// buttons are in view there.
struct Place {
  const char* name;  // as a test name
  std::vector<std::string> steps;
  const char* window;
  std::vector<std::string> within;
};

std::vector<Place> Places() {
  const std::string start = "wait 3000";
  const std::string practice = "unit 0\nwait 2000";
  const std::vector<std::string> exam = {start, "@FrmFengmian.ClickBotn(5)", "@FrmFengmian.ClickBotn(70)",
                                         "@FrmLogon.CmdLog", "wait 2000"};
  auto then = [](std::vector<std::string> way, const std::vector<std::string>& more) {
    way.insert(way.end(), more.begin(), more.end());
    return way;
  };
  const std::vector<std::string> report =
      then(exam, {"wait " + std::to_string(desktop::kExamMinutes * 60000L), "key Enter", "wait 300", "@FrmEnd1.Command1", "@FrmEnd2.Command1", "wait 2000"});
  return {
      {"HomeView", {start}, "FrmFengmian", {"FrmFengmian"}},
      {"Units", {start, "@FrmFengmian.ClickBotn(4)"}, "FrmFengmian", {"PicTOP", "PicTiKu"}},
      {"Papers", {start, "@FrmFengmian.ClickBotn(5)"}, "FrmFengmian", {"PicTOP", "PicKaCH"}},
      {"RandomPapers", {start, "@FrmFengmian.ClickBotn(5)", "@FrmFengmian.ClickBotn(31)"}, "FrmFengmian",
       {"PicTOP", "PicKaCH"}},
      {"Bookmarks", {start, "@FrmFengmian.ClickBotn(4)", "@FrmFengmian.ClickBotn(18)"}, "FrmFengmian",
       {"PicTOP", "PicBiaoZhi"}},
      {"WrongAnswers", {start, "@FrmFengmian.ClickBotn(4)", "@FrmFengmian.ClickBotn(19)"}, "FrmFengmian",
       {"PicTOP", "PicCuoTi"}},
      {"Help", {start, "@FrmFengmian.ClickBotn(11)"}, "FrmFengmian", {"PicTOP", "PicHelp"}},
      {"MessageBox", {start, "@FrmFengmian.ClickBotn(3)"}, "FrmQOMSGBOX", {"FrmQOMSGBOX"}},
      {"AboutBox", {start, "@FrmFengmian.LblInfo(21)"}, "FrmAbout", {"FrmAbout"}},
      {"Update", {start, "@FrmFengmian.ClickBotn(8)"}, "FrmUpdata", {"FrmUpdata"}},
      {"QuestionBar", {start, practice}, "FrmTm", {"FrmTm", "FrmZhuYa"}},
      {"NumberPage", {start, practice, "@FrmTm.CmdGN(4)"}, "FrmTm", {"FrmTm", "FrmSelect"}},
      {"InputMethodHelp", {start, practice, "@FrmTm.CmdEn"}, "FrmIME", {"FrmIME"}},
      {"ExamBar", exam, "FrmTm", {"FrmTm", "FrmZhuYa"}},
      {"CandidatePanel", then(exam, {"@FrmTm.CmdGN(9)"}), "FrmTm", {"FrmTm", "FrmKSXX"}},
      {"HandIn", then(exam, {"@FrmTm.CmdGN(8)"}), "FrmEnd1", {"FrmEnd1", "Frame1"}},
      {"HandInAskedAgain", then(exam, {"@FrmTm.CmdGN(8)", "@FrmEnd1.Command1"}), "FrmEnd2", {"FrmEnd2", "Frame1"}},
      {"AnswerPrompt", then(exam, {"@FrmTm.CmdGN(10)"}), "FrmCZTS", {"FrmCZTS"}},
      {"ScoreReport", report, "FrmChengji", {"Picture1"}},
      {"PaperReview", then(report, {"@FrmChengji.Command1", "wait 2000"}), "FrmTm", {"FrmTm", "FrmZhuYa"}},
      {"RedoOfTheWrongQuestions", then(report, {"@FrmChengji.Command3", "wait 2000"}), "FrmTm",
       {"FrmTm", "FrmZhuYa"}},
  };
}

// Each place at each resolution is a case of its own: the walk to a place runs the program once
// for each click on the way, and the places at the end of an exam are long walks.
struct Case {
  Dpi dpi;
  Place place;
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.place.name << " at " << c.dpi.dpi << " dpi"; }
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Dpi& dpi : {Dpi{96, 1024, 768, 15}, Dpi{144, 1600, 1200, 10}})
    for (const Place& place : Places()) cases.push_back({dpi, place});
  return cases;
}

class ButtonFaces : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    fs::copy(XPEXAM_SAMPLE_DIR, program_, fs::copy_options::recursive);
    fs::remove_all(program_ + "/ksdata");
    testing::SeedRecords(program_);
  }
  std::string Run(const std::string& script) {
    const Dpi& dpi = GetParam().dpi;
    const std::string options = "--screen " + std::to_string(dpi.width) + "x" + std::to_string(dpi.height) +
                                " --twips-per-pixel " + std::to_string(dpi.twips_per_pixel);
    return testing::RunScript(work_, program_, script, options);
  }
  // The script of a place's steps, its clicks on controls found in a dump of the way so far.
  std::string ScriptOf(const Place& place) {
    std::string script;
    for (const std::string& step : place.steps) {
      if (step[0] != '@') {
        script += step + "\n";
        continue;
      }
      const std::string out = Run(script + "dump\n");
      const auto items = testing::ParseDump(out);
      const auto it = items.find(step.substr(1));
      if (it == items.end() || it->second.count("visible") == 0 || it->second.at("visible") != "1") {
        ADD_FAILURE() << step << " is not shown:\n" << out;
        return script;
      }
      const Rect r = RectOf(it->second);
      script += "click " + std::to_string(r.x + r.w / 2) + " " + std::to_string(r.y + r.h / 2) + "\nwait 300\n";
    }
    return script;
  }

  testing::TempDir dir_, work_;
  std::string program_ = dir_ / "sample";
};

TEST_P(ButtonFaces, CornersCarryWhatLiesUnderThem) {
  const Place& place = GetParam().place;
  const std::string shot = work_ / "shot.png";
  const std::string out = Run(ScriptOf(place) + "shot " + shot + "\ndump\n");
  const std::vector<Button> buttons = ShownButtons(out, place.window, place.within);
  ASSERT_FALSE(buttons.empty()) << out;
  const testing::Screenshot png(shot);
  // A pixel outside a button that lies on what the button lies on and on no other button.
  auto on_what_lies_under = [&](const Button& b, int x, int y) {
    return std::all_of(b.under.begin(), b.under.end(), [&](const Rect& u) { return u.Holds(x, y); }) &&
           std::none_of(b.beside.begin(), b.beside.end(), [&](const Rect& o) { return o.Holds(x, y); }) &&
           std::none_of(buttons.begin(), buttons.end(), [&](const Button& o) { return o.at.Holds(x, y); });
  };
  auto difference = [](forms::Color a, forms::Color b) {
    int diff = 0;
    for (int shift : {0, 8, 16}) diff = std::max(diff, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
    return diff;
  };
  int checked = 0;
  for (const Button& b : buttons) {
    const Rect& r = b.at;
    const int corners[4][4] = {{r.x, r.y, -1, -1},
                               {r.x + r.w - 1, r.y, 1, -1},
                               {r.x, r.y + r.h - 1, -1, 1},
                               {r.x + r.w - 1, r.y + r.h - 1, 1, 1}};
    for (const auto& [x, y, dx, dy] : corners) {
      // Each corner pixel beside the pixels diagonally, sideways and vertically outside it that
      // lie on what the button lies on. An edge of what lies under may run along the button's own
      // edge (the input-method label's border under the bar's "?"), so one of them must match.
      std::ostringstream outside;
      int diff = 256;
      for (const auto& [ox, oy] : {std::pair{x + dx, y + dy}, std::pair{x + dx, y}, std::pair{x, y + dy}}) {
        if (!on_what_lies_under(b, ox, oy)) continue;
        diff = std::min(diff, difference(png.At(x, y), png.At(ox, oy)));
        outside << " " << std::hex << png.At(ox, oy) << " at " << std::dec << ox << "," << oy;
      }
      if (diff == 256) continue;
      ++checked;
      // The backgrounds are JPEGs: a flat colour or a gradient comes back up to 3 levels off.
      EXPECT_LE(diff, 4) << b.name << " (" << b.face << ") corner " << x << "," << y << ": " << std::hex
                         << png.At(x, y) << " beside" << outside.str();
    }
  }
  EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Places, ButtonFaces, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return std::to_string(info.param.dpi.dpi) + "dpi_" + info.param.place.name;
});

}  // namespace
}  // namespace xpexam
#endif
