// Every question of the sample installation, in the program itself on a copy of the sample:
// its answer demonstration plays to the final record and gives the question back to the bar,
// and the question can be completed on the desktop with the input its step records ask for.
// The default run takes one question of each unit at 96 and at 144 dpi, and at 96 dpi also a
// question of every step code the sample has; XPEXAM_FULL_SWEEP=1 takes the others at both too
// (FullSweep*, which CTest runs in shards of its own).
// Every frame is checked against a whole repaint of the screen.
// A selection step is driven only where its text opens the box's text; any other is skipped.
// The questions that allow another way to a step are completed that way too: once by the keys
// of their key alternatives, once by their other clicks (a press in the Label4 box, the
// right-button menu, a double-click that does at once what a click and the next step do). A new
// document that a question names is named once by the name alone, without the extension, and Enter.
// The demonstration and the steps on the desktop are recorded at every tick and every step (the
// windows and controls, the screen, the files written) and must agree with the approved copy in
// tests/sweep (tests/support/sweep_record.h). XPEXAM_SWEEP_SHOTS=DIR saves the screen at every
// desktop step as a picture, <code>-<dpi>-<step>.png, to look at each step as a learner sees it.
// Every question with a menu-bar step or a drawn context menu plays its demonstration, then its
// menu steps on the desktop where the demonstration aimed (SampleMenuSteps).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "demo/demonstration.h"
#include "desktop/demonstration_state.h"
#include "desktop/desktop_window.h"
#include "desktop/index_line.h"
#include "desktop/key_map.h"
#include "desktop/popup_menu_file.h"
#include "desktop/session_plan.h"
#include "desktop/step_record.h"
#include "forms/app.h"
#include "forms/color.h"
#include "forms/graphics.h"
#include "forms/dump.h"
#include "forms/frame_check.h"
#include "forms/headless.h"
#include "forms/list_box.h"
#include "forms/pictures.h"
#include "forms/text_box.h"
#include "frame/installation.h"
#include "app/program.h"
#include "frame/files.h"
#include "frame/settings.h"
#include "home/bank_layout.h"
#include "home/unit_practice.h"
#include "platform/failure.h"
#include "platform/strings.h"
#include "platform/textfile.h"
#include "session/question_bar.h"
#include "session/question_bar_buttons.h"
#include "session/session_exit.h"
#include "tests/demo/demo_access.h"
#include "tests/desktop/desktop_fixture.h"
#include "tests/support/installation.h"
#include "tests/support/script_run.h"
#include "tests/support/sweep_record.h"
#include "tests/support/temp_dir.h"

#ifdef XPEXAM_SAMPLE_DIR
namespace xpexam::desktop {
namespace {

namespace fs = std::filesystem;

struct Question {
  int unit = 0;
  int number = 0;  // 1-based within the unit
  std::string code;
  int records = 0;
  // The screen: 96 dpi on 1024 x 768, 120 dpi on 1280 x 1024, or 144 dpi on 1600 x 1200.
  int dpi = 96;
  // Its list steps, for the walk over them.
  int list_steps = 0;
  // The text of the question.
  std::string text = {};
  // A new document's name that the question asks for, without its extension, and the extension.
  std::string name_alone = {}, extension = {};
  friend void PrintTo(const Question& q, std::ostream* os) { *os << q.code << " at " << q.dpi << " dpi"; }
};

std::string DataFolderOf(const std::string& program) {
  auto ver = platform::ReadTextLines(program + "/ver.txt");
  return program + "/" + (ver && ver->size() > 2 ? frame::DecodeSettingsLine((*ver)[2]) : "") + "/";
}

// Calls `take` with each question of the sample's units and its step records, in order; a
// question `take` answers with true joins the list.
template <typename Take>
std::vector<Question> SampleQuestionsWhere(int dpi, Take take) {
  const std::string data = DataFolderOf(XPEXAM_SAMPLE_DIR);
  std::vector<Question> out;
  for (int u = 0; u < 12; ++u) {
    auto index = platform::ReadTextLines(data + "2888" + std::to_string(70 + u) + ".mxy");
    auto steps = platform::ReadTextLines(data + "2888" + std::to_string(20 + u) + ".mxy");
    if (!index || !steps) continue;
    size_t first = 0;
    int number = 0;
    for (const std::string& l : *index) {
      if (platform::Trim(l).empty()) break;
      const int records = platform::ValInt(l.substr(4, 2));
      std::vector<StepRecord> recs;
      for (size_t i = first; i < first + static_cast<size_t>(records) + 1 && i < steps->size(); ++i)
        recs.emplace_back((*steps)[i]);
      ++number;
      Question q{u, number, l.substr(0, 4), records, dpi};
      q.text = IndexLine(l).Text();
      if (take(q, recs)) out.push_back(q);
      first += static_cast<size_t>(records);
    }
  }
  return out;
}

// The default run's questions: one of each unit (spread over the units' places) and, with
// `every_code`, the first question of each step code that those do not play, so that the
// default run plays every step code of the sample at least once. `others`: the questions of
// every unit index that the default run leaves out.
std::vector<Question> SampleQuestions(int dpi, bool every_code = false, bool others = false) {
  struct Candidate {
    Question question;
    std::set<std::string> codes;
    bool chosen = false;
  };
  std::vector<Candidate> all;
  std::vector<int> unit_sizes(12, 0);
  SampleQuestionsWhere(dpi, [&](Question& q, const std::vector<StepRecord>& recs) {
    Candidate c{q, {}};
    for (size_t i = 0; i < static_cast<size_t>(q.records) && i < recs.size(); ++i) c.codes.insert(recs[i].StepCode());
    all.push_back(c);
    ++unit_sizes[static_cast<size_t>(q.unit)];
    return false;
  });
  // Questions whose demonstrations once never ended: a pointer that could not move, and one
  // that drifted two twips a tick towards the window's edge.
  static const std::set<std::string> kOnceEndless = {"0807", "0817", "1008", "1009"};
  std::set<std::string> played;
  for (Candidate& c : all) {
    const size_t size = static_cast<size_t>(unit_sizes[static_cast<size_t>(c.question.unit)]);
    const size_t picked = (static_cast<size_t>(c.question.unit) * 7 + 3) % size;
    c.chosen = static_cast<size_t>(c.question.number - 1) == picked || kOnceEndless.count(c.question.code);
    if (c.chosen) played.insert(c.codes.begin(), c.codes.end());
  }
  for (Candidate& c : all) {
    if (!every_code || c.chosen) continue;
    for (const std::string& code : c.codes) c.chosen |= !played.count(code);
    if (c.chosen) played.insert(c.codes.begin(), c.codes.end());
  }
  std::vector<Question> out;
  for (const Candidate& c : all)
    if (c.chosen != others) out.push_back(c.question);
  return out;
}

// The full sweep's questions past the default run's, with XPEXAM_FULL_SWEEP=1; none without.
std::vector<Question> FullSweepQuestions(int dpi, bool every_code = false) {
  const char* full = std::getenv("XPEXAM_FULL_SWEEP");
  if (!full || std::string(full) != "1") return {};
  return SampleQuestions(dpi, every_code, true);
}

// The questions that ask for a new document with a name: “name.ext” after 新建 in their text.
std::vector<Question> NewDocumentQuestions(int dpi) {
  return SampleQuestionsWhere(dpi, [](Question& q, const std::vector<StepRecord>&) {
    const size_t created = q.text.find("新建");
    const size_t open = q.text.find("“", created), close = q.text.find("”", open);
    if (created == std::string::npos || open == std::string::npos || close == std::string::npos) return false;
    const std::string name = q.text.substr(open + std::string("“").size(), close - open - std::string("“").size());
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return false;
    q.name_alone = name.substr(0, dot);
    q.extension = name.substr(dot);
    return true;
  });
}

// Every question with a list step, at one dpi.
std::vector<Question> QuestionsWithListSteps(int dpi) {
  return SampleQuestionsWhere(dpi, [](Question& q, const std::vector<StepRecord>& recs) {
    for (int i = 0; i < q.records && i < static_cast<int>(recs.size()); ++i)
      q.list_steps += recs[static_cast<size_t>(i)].CodeFamily() == StepCodeFamily::kList;
    return q.list_steps > 0;
  });
}

// The sample shared by the sweep, as links, so that every plain file in it is one the program
// wrote; each question puts back what a run wrote.
class SampleCopy {
 public:
  SampleCopy() {
    xpexam::testing::LinkSampleInstallation(program_);
    data_ = DataFolderOf(program_);
  }
  // The links go first: the scratch folder's removal would reach the sample through them.
  ~SampleCopy() { fs::remove_all(program_); }
  void Restore() {
    fs::remove_all(program_ + "/ksdata");
    const fs::path sample = fs::absolute(XPEXAM_SAMPLE_DIR);
    std::vector<fs::path> written;
    for (const auto& entry : fs::recursive_directory_iterator(program_))
      if (!entry.is_symlink() && entry.is_regular_file()) written.push_back(entry.path());
    for (const fs::path& file : written) {
      fs::remove(file);
      const fs::path original = sample / fs::relative(file, program_);
      if (fs::exists(original)) fs::create_symlink(original, file);
    }
    xpexam::testing::SeedRecords(program_);
    fs::remove_all(work_ / "config");
  }
  const std::string& Program() const { return program_; }
  const std::string& Data() const { return data_; }
  std::string Config() const { return work_ / "config"; }

 private:
  // The program's folder is written into the settings store, whose size the record shows:
  // its path is as long on every machine.
  xpexam::testing::TempDir dir_{"/tmp"}, work_;
  std::string program_ = dir_ / "sample";
  std::string data_;
};

struct Px {
  int x = 0, y = 0;
};

// How the sweep answers a step that allows more than its step code asks for. kNameAlone names a
// new document by its name without the extension, which its box keeps, and confirms it by Enter.
enum class Way { kAsCoded, kKeys, kClicks, kNameAlone };
bool OtherWay(Way way, const StepRecord& r, const StepRecord& next) {
  const auto family = r.CodeFamily();
  switch (way) {
    case Way::kAsCoded:
      return false;
    case Way::kKeys:
      return r.HasKeyAlternative();
    case Way::kNameAlone:
      return r.HasKeyAlternative() ||
             ((family == StepCodeFamily::kTypeAnswer || family == StepCodeFamily::kTypeExactCase) && next.HasKeyAlternative());
    case Way::kClicks:
      return r.HasRightAlternative() ||
             (family == StepCodeFamily::kClick && r.HasLabel4Box() && r.Label4PressCompletes()) ||
             (family == StepCodeFamily::kClick && next.CodeFamily() == StepCodeFamily::kDoubleClick &&
              next.Field(66, 20) == r.Field(66, 20));
  }
  return false;
}

// The questions with a step that the other way answers.
std::vector<Question> QuestionsWithOtherWay(Way way, int dpi) {
  return SampleQuestionsWhere(dpi, [way](Question& q, const std::vector<StepRecord>& recs) {
    bool other = false;
    for (int i = 0; i < q.records && i < static_cast<int>(recs.size()); ++i)
      other |= OtherWay(way, recs[static_cast<size_t>(i)],
                        static_cast<size_t>(i) + 1 < recs.size() ? recs[static_cast<size_t>(i) + 1] : StepRecord(""));
    return other;
  });
}

class SampleSweep : public ::testing::TestWithParam<Question> {
 protected:
  static void SetUpTestSuite() {
    copy_ = new SampleCopy;
    const char* old = std::getenv("XDG_CONFIG_HOME");
    old_config_ = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("XDG_CONFIG_HOME", copy_->Config().c_str(), 1);
  }
  static void TearDownTestSuite() {
    delete copy_;
    copy_ = nullptr;
    if (old_config_)
      ::setenv("XDG_CONFIG_HOME", old_config_->c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
  }

  SampleSweep()
      : screen_(q_.dpi == 144 ? 1600 : q_.dpi == 120 ? 1280 : 1024, q_.dpi == 144 ? 1200 : q_.dpi == 120 ? 1024 : 768,
                q_.dpi == 144 ? 10 : q_.dpi == 120 ? 12 : 15) {
    if (q_.number > 0) Open();
  }
  // The question q_ as the learner opens it: the unit's practice, then its number on the bar.
  void Open() {
    copy_->Restore();
    desktop::testing::ResetSessionState();
    forms::SetFrameCheck(true);
    forms::SetFrameCheckFailure([this](const forms::FrameMismatch& m) {
      if (stale_.empty()) stale_ = m.Describe();
    });
    frame::editInstallation().SetAppPath(copy_->Program());
    frame::editInstallation().SetScale(forms::TwipsPerPixel() / 15, forms::TwipsPerPixel() / 15);
    frame::ReadSettings();
    app::ConnectWindows();
    platform::SetFailureReporter([this](std::string_view tag, long number, std::string_view description) {
      reports_ += std::string(tag) + " " + std::to_string(number) + " " + std::string(description) + "\n";
    });
    // The bank's layout and the progress file as the home screen leaves them, a line of the
    // units' questions each: the practice's end marks the question completed there.
    home::ReadBankLayout();
    home::NormaliseUnitProgress();
    home::StartUnitPractice(q_.unit);
    Wait(300);
    // The bar's number page, as a click on the question's number does it.
    desktop::editCursor().GoToQuestion(static_cast<int16_t>(q_.number));
    Act(Bar()).LoadQuestion();
    Wait(300);
  }
  void TearDown() override {
    forms::CheckFrameNow();
    EXPECT_EQ(stale_, "") << q_.code << " at " << q_.dpi << " dpi";
    if (record_) {
      const std::string difference = record_->Compare();
      if (!difference.empty()) ADD_FAILURE() << difference;
    }
  }
  ~SampleSweep() override { Close(); }
  void Close() {
    forms::SetFrameCheck(false);
    forms::SetFrameCheckFailure(nullptr);
    platform::SetFailureReporter(nullptr);
    session::editSessionExit().AllowBarClose();
    desktop::editDemonstration().MarkStopped();
  }

  static session::FrmTm& Bar() { return session::FrmTm::Get(); }
  static FrmMain& Desk() { return FrmMain::Get(); }

  void Wait(int ms) {
    in_.Wait(ms);
    forms::Pump();
  }
  StepRecord Record(int step) const {
    const long n = desktop::plan().question(q_.number).firstLine + step - 1;
    return StepRecord(ReadStepRecord(desktop::plan().stepFile(), n).value_or(""));
  }
  std::string Text(const TextLineRef& ref) const { return ReadStepText(desktop::plan().textFile(), ref.Number()).value_or(""); }
  bool Completed() const { return (desktop::plan().question(q_.number).status & desktop::kStatusCompleted) != 0; }
  std::string Where() const {
    return "question " + q_.code + " step " + std::to_string(desktop::cursor().step()) + " code " + Record(desktop::cursor().step()).StepCode() +
           "; Text1 \"" + Ui(Desk()).Text1.Text() + "\" selected \"" + Ui(Desk()).Text1.SelText() + "\"" +
           (reports_.empty() ? "" : "\nreports:\n" + reports_);
  }

  static std::string DemoState() {
    const demo::FrmYanShi& d = demo::FrmYanShi::Get();
    std::ostringstream out;
    out << Vars(d).mDemoStep << ", pointer " << Vars(d).mPointerX << "," << Vars(d).mPointerY << " target " << Vars(d).mTargetX << ","
        << Vars(d).mTargetY << " moving " << Vars(d).mDeltaX << "," << Vars(d).mDeltaY;
    return out.str();
  }
  // Screen pixel of a design point of the desktop.
  Px At(int x, int y) const {
    const forms::Rect r = Desk().ClientScreenRect();
    return {r.x + x / 15, r.y + y / 15};
  }
  Px Centre(int x, int y, int w, int h) const { return At(x + w / 2, y + h / 2); }
  Px TargetCentre(const StepRecord& r) const {
    return Centre(r.TargetX(), r.TargetY(), r.TargetWidth(), r.TargetHeight());
  }
  static Px Centre(const forms::Control& c) {
    const forms::Rect r = c.ScreenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  void Click(Px p, int button = forms::kLeftButton, int shift = 0) {
    in_.Move(p.x, p.y);
    in_.Click(p.x, p.y, button, shift);
    Wait(600);
  }
  void Drag(Px from, Px to, int shift = 0, int steps = 8) {
    in_.Move(from.x, from.y, shift);
    in_.Press(from.x, from.y, forms::kLeftButton, shift);
    for (int i = 1; i <= steps + 3; ++i) {
      const int k = std::min(i, steps);
      in_.Move(from.x + (to.x - from.x) * k / steps, from.y + (to.y - from.y) * k / steps, shift);
    }
    in_.Release(to.x, to.y, forms::kLeftButton, shift);
    Wait(600);
  }
  void Keys(int key, int count) {
    for (int i = 0; i < count; ++i) in_.Key(key);
  }

  // Chooses the record's popup item by the keyboard once the popup is open: the popup's
  // entries are its groups' items in order, a cascade one entry.
  void ChooseByKeys(int code, std::string& why) {
    const auto menu = LoadPopupMenu(copy_->Program() + "/" + frame::kPopupMenuFileName, code, code / 100 % 10);
    if (!menu) {
      why = "no popup block";
      return;
    }
    const int group = code / 10 % 10, item = code % 10;
    int before = 0, sub_before = -1;
    bool found = false;
    for (const PopupGroup& g : menu->groups) {
      if (found) break;
      if (g.cascade) {
        if (g.group_digit == group) {
          sub_before = 0;
          for (int i = 0; i < item && i < static_cast<int>(g.items.size()); ++i) sub_before += !g.items[i].IsSeparator();
          found = true;
        } else {
          ++before;
        }
        continue;
      }
      for (size_t i = 0; i < g.items.size(); ++i) {
        if (g.group_digit == group && static_cast<int>(i) == item) {
          found = true;
          break;
        }
        before += !g.items[i].IsSeparator();
      }
    }
    if (!found) {
      why = "no item " + std::to_string(code) + " in its popup";
      return;
    }
    Keys(forms::kKeyDown, before + 1);
    if (sub_before >= 0) {
      in_.Key(forms::kKeyRight);
      Keys(forms::kKeyDown, sub_before);
    }
    // Enter chooses the item as it goes down; a hand lets go of it only after the next step has
    // loaded, which must not take that release.
    in_.KeyDown(forms::kKeyReturn);
    in_.Wait(300);
    in_.KeyUp(forms::kKeyReturn);
  }

  // The input that answers the current step; an empty text, or why the sweep cannot give it.
  std::string Answer(const StepRecord& r) {
    std::string why;
    if (r.IsTabStep()) Click(Centre(Ui(Desk()).LblXXK[r.TabToSelect()]));
    if (OtherWay(way_, r, Record(current_ + 1))) {
      switch (way_) {
        case Way::kKeys: {
          const auto key = RequestedKey(r);
          in_.Key(key->key_code, key->shift);
          break;
        }
        case Way::kClicks:
          if (r.HasRightAlternative()) {
            const Px target = TargetCentre(r);
            in_.Move(target.x, target.y);
            in_.Press(target.x, target.y, forms::kRightButton);
            in_.Release(target.x, target.y, forms::kRightButton);
            ChooseByKeys(r.RightAlternativeValue(), why);
          } else if (Record(current_ + 1).CodeFamily() == StepCodeFamily::kDoubleClick) {
            // The learner's double-click: its first click answers this step, its second the next.
            const Px target = TargetCentre(r);
            in_.Move(target.x, target.y);
            in_.DblClick(target.x, target.y);
          } else {
            Click(Centre(r.Label4X(), r.Label4Y(), r.Label4Width(), r.Label4Height()));
          }
          break;
        case Way::kNameAlone:
          if (r.HasKeyAlternative()) {
            const auto key = RequestedKey(r);
            in_.Key(key->key_code, key->shift);
          } else {
            // The box holds the name without its extension, all of it selected: what XP selects.
            const forms::TextBox& box = Ui(Desk()).Text1;
            EXPECT_EQ(box.SelText(), box.Text()) << Where();
            EXPECT_FALSE(box.Text().ends_with(q_.extension)) << "the name is selected with its extension: " << Where();
            in_.Type(q_.name_alone);
          }
          break;
        case Way::kAsCoded:
          break;
      }
      Wait(600);
      return why;
    }
    if (r.HasKeyAlternative() && r.CodeFamily() == StepCodeFamily::kDemonstrationOnly) {
      const auto key = RequestedKey(r);
      in_.Key(key->key_code, key->shift);
      Wait(600);
      return "";
    }
    const Px target = TargetCentre(r);
    auto type_in = [&](const forms::Control* box, bool enter) {
      const std::string text = TypingAlternatives(Text(r.AnswerLine())).first;
      // The loaded step gives Text1 the focus with its initial text selected: typing replaces it.
      // Steps that leave the initial text unselected, with the caret before it, want it gone.
      if (box) Click(Centre(*box));
      if (!box && Ui(Desk()).Text1.SelLength() == 0)
        Keys(forms::kKeyDelete, static_cast<int>(platform::Len(Ui(Desk()).Text1.Text())));
      in_.Type(text);
      if (enter) in_.Key(forms::kKeyReturn);
      Wait(600);
    };
    switch (r.CodeFamily()) {
      case StepCodeFamily::kClick:
        Click(target);
        break;
      case StepCodeFamily::kDoubleClick:
        in_.Move(target.x, target.y);
        in_.DblClick(target.x, target.y);
        Wait(600);
        break;
      case StepCodeFamily::kRightPress:
        Click(target, forms::kRightButton);
        break;
      case StepCodeFamily::kPress: {
        const StepCodeDigits d = DecomposeStepCode(r.StepCodeValue());
        Click(target, d.button_or_key, d.menu_or_shift);
        break;
      }
      case StepCodeFamily::kHover:
        in_.Move(target.x - 1, target.y);
        in_.Move(target.x, target.y);
        Wait(1500);
        break;
      case StepCodeFamily::kKey: {
        const auto key = RequestedKey(r);
        in_.Key(key->key_code, key->shift);
        Wait(600);
        break;
      }
      case StepCodeFamily::kPopupMenu: {
        const bool left = r.PopupY() != 0;
        in_.Move(target.x, target.y);
        in_.Press(target.x, target.y, left ? forms::kLeftButton : forms::kRightButton);
        in_.Release(target.x, target.y, left ? forms::kLeftButton : forms::kRightButton);
        ChooseByKeys(r.StepCodeValue(), why);
        Wait(600);
        break;
      }
      case StepCodeFamily::kTypeAnswer:
      case StepCodeFamily::kTypeExactCase:
        type_in(nullptr, false);
        break;
      case StepCodeFamily::kTypePassword:
        type_in(&Ui(Desk()).Text2, false);
        break;
      case StepCodeFamily::kTypeMultiLine:
        type_in(&Ui(Desk()).Text3, false);
        break;
      case StepCodeFamily::kTypeAndEnter:
      case StepCodeFamily::kTypeAndEnterPrompted:
      case StepCodeFamily::kTypeInCell:
        type_in(nullptr, true);
        break;
      case StepCodeFamily::kTypeThenClick:
        type_in(nullptr, false);
        Click(target);
        break;
      case StepCodeFamily::kRubberBand:
      case StepCodeFamily::kDrag:
        if (!r.HasLabel4Box()) return "a drag without a Label4 box";
        Drag(Centre(r.Label4X(), r.Label4Y(), r.Label4Width(), r.Label4Height()), target, r.StepCodeValue() % 10);
        break;
      case StepCodeFamily::kHandleDrag: {
        const int code = r.StepCodeValue();
        const Px point = At(r.PointX(), r.PointY());
        const int dx = code == 8001 || code == 8006 || code == 8008 ? -20 : code == 8003 || code == 8004 ? 0 : 20;
        const int dy = code == 8003 || code == 8008 || code == 8009 ? -20 : code <= 8002 ? 0 : 20;
        Drag(Centre(Ui(Desk()).Image5), {point.x + dx, point.y + dy});
        break;
      }
      case StepCodeFamily::kMenuBar: {
        const int t = r.MenuTarget(), item = t / 100 % 100, sub = t % 100;
        Click(target);
        if (!Ui(Desk()).LblShuMenu.Exists(item)) return "no menu item " + std::to_string(item);
        const Px row = Centre(Ui(Desk()).LblShuMenu[item]);
        Click(row);
        if (sub != 0 && !Completed() && desktop::cursor().step() == current_) {
          const forms::Rect rr = Ui(Desk()).LblShuMenu[item].ScreenRect();
          in_.Move(rr.x + rr.w + 10, row.y);
          Click(Centre(Ui(Desk()).LblSubSel[sub]));
        }
        break;
      }
      case StepCodeFamily::kList: {
        // A click on the top row gives the list the focus; the arrow keys walk to the entry.
        const forms::Rect list = Ui(Desk()).LstLA.ScreenRect();
        Click({list.x + list.w / 2, list.y + 5});
        const int expected = r.Int(109, 3), at = Ui(Desk()).LstLA.ListIndex();
        Keys(expected >= at ? forms::kKeyDown : forms::kKeyUp, std::abs(expected - at));
        Wait(600);
        break;
      }
      case StepCodeFamily::kLocationList: {
        const int expected = platform::ValInt(r.StepCode().substr(2, 2));
        Click(Centre(Ui(Desk()).LblADDmyXZ));
        if (!Ui(Desk()).LblADD.Exists(expected)) return "no location entry " + std::to_string(expected);
        in_.Move(Centre(Ui(Desk()).LblADD[expected]).x, Centre(Ui(Desk()).LblADD[expected]).y);
        Click(Centre(Ui(Desk()).LblADD[expected]));
        break;
      }
      case StepCodeFamily::kSelectHintText: {
        // Pressed before the text's first character, dragged right, watching the selection,
        // until it covers the hint: a hint that opens the text.
        const std::string hint = Text(r.HintLine());
        if (Ui(Desk()).Text1.Text().rfind(hint, 0) != 0) return "a selection that does not open the text";
        const forms::Rect box = Ui(Desk()).Text1.ScreenRect();
        const int y = box.y + box.h / 2;
        in_.Move(box.x + 1, y);
        in_.Press(box.x + 1, y);
        int x = box.x + 1;
        while (x < box.x + box.w && Ui(Desk()).Text1.SelText() != hint) {
          in_.Move(++x, y);
          forms::Pump();
        }
        in_.Release(x, y);
        Wait(600);
        break;
      }
      case StepCodeFamily::kAutomatic:
      case StepCodeFamily::kFinal:
        Wait(1500);
        break;
      // Past the key alternative above, the sweep has no input for these.
      case StepCodeFamily::kNone:
      case StepCodeFamily::kDemonstrationOnly:
        return "step family of code " + r.StepCode() + " not driven";
    }
    return why;
  }

  // Plays the question to its end, each step the sweep's way where the step allows it.
  void CompleteOnTheDesktop() {
    ASSERT_EQ(desktop::cursor().question(), q_.number);
    ASSERT_FALSE(Completed());
    const bool as_coded = way_ == Way::kAsCoded;
    int other = 0;
    for (int guard = 0; guard < q_.records + 2 && !Completed(); ++guard) {
      current_ = desktop::cursor().step();
      if (as_coded) {
        Checkpoint("step " + std::to_string(current_));
        Shot("step" + std::to_string(current_));
      }
      const StepRecord r = Record(current_);
      other += OtherWay(way_, r, Record(current_ + 1));
      const std::string why = Answer(r);
      if (!why.empty()) GTEST_SKIP() << why << " (" << Where() << ")";
      // The popup's item is chosen with Enter: the next step, which may take Enter itself (是 of
      // a confirmation), does not take that key's release too.
      if (r.CodeFamily() == StepCodeFamily::kPopupMenu || (way_ == Way::kClicks && r.HasRightAlternative())) {
        ASSERT_EQ(desktop::cursor().step(), current_ + 1) << "the Enter that chose the item answered the next step too: " << Where();
      }
      if (Completed()) break;
      ASSERT_GT(desktop::cursor().step(), current_) << "the step was not answered: " << Where();
    }
    if (as_coded) {
      Checkpoint("end");
      Shot("end");
    }
    EXPECT_TRUE(Completed()) << Where();
    EXPECT_EQ(reports_, "") << q_.code;
    if (!as_coded) {
      EXPECT_GT(other, 0) << q_.code << " was answered without a step of the other way";
    } else if (Completed()) {
      // The bar's 结束练习: the practice's records written.
      Click(Centre(Ui(Bar()).CmdGN[session::bar_button::kSaveAndExit]));
      Wait(1500);
      Checkpoint("practice ended");
    }
  }

  // The record of this question's test, compared with the approved copy when the test ends.
  void StartRecord(const char* test) {
    record_.emplace(xpexam::testing::SweepRecordName{q_.code, q_.unit + 1, q_.number, q_.dpi, test}, copy_->Program(),
                    copy_->Config());
  }
  void Checkpoint(const std::string& label) {
    if (record_) record_->Checkpoint(label);
  }

  void Shot(const std::string& label) {
    const char* dir = std::getenv("XPEXAM_SWEEP_SHOTS");
    if (!dir || !*dir) return;
    const std::string name = q_.code + "-" + std::to_string(q_.dpi) + "-" + label + ".png";
    ASSERT_TRUE(forms::ComposeScreen().SavePng((fs::path(dir) / name).string())) << name;
  }

  // The live list against the screen without it. `drawn`: the picture draws a list box round
  // the live list, and the two were compared; a list dropped from a closed box has none.
  void ExpectPictureUnderList(bool& drawn) {
    drawn = false;
    forms::ListBox& list = Ui(Desk()).LstLA;
    ASSERT_TRUE(list.Visible()) << Where();
    const forms::Rect at = list.ScreenRect();
    list.SetVisible(false);
    Shot("step" + std::to_string(current_) + "-under-list");
    const forms::Canvas& screen = forms::ComposeScreen();
    // Within a tolerance: a picture's colours are not exact.
    auto near = [&](int x, int y, forms::Color want) {
      const forms::Color c = screen.PixelAt(x, y);
      int d = 0;
      for (int shift : {0, 8, 16}) d += std::abs(static_cast<int>(c >> shift & 0xFF) - static_cast<int>(want >> shift & 0xFF));
      return d < 60;
    };
    auto inked = [&](int x, int y) {
      const forms::Color c = screen.PixelAt(x, y);
      return static_cast<int>(c & 0xFF) + static_cast<int>(c >> 8 & 0xFF) + static_cast<int>(c >> 16 & 0xFF) < 3 * 110;
    };
    // The list box's frame, a pixel outside the live list on its left, right and bottom (above
    // it a dropped list meets its own box's frame). A list dropped over other pictures (a
    // calendar with a chosen day, a preview) has none.
    constexpr forms::Color kFrame = 0xB99D7F;
    drawn = near(at.x - 1, at.y + at.h / 2, kFrame) && near(at.x + at.w, at.y + at.h / 2, kFrame) &&
            near(at.x + at.w / 2, at.y + at.h, kFrame);
    if (drawn) {
      // The picture's marked choice, along a column right of the entries' text and left of
      // where a scroll bar would be.
      const forms::Color mark = forms::ResolveColor(forms::kSysHighlight);
      const int column = at.x + at.w - 22;
      int top = at.y;
      while (top < at.y + at.h && !near(column, top, mark)) ++top;
      int bottom = top;
      while (bottom < at.y + at.h && near(column, bottom, mark)) ++bottom;
      const int chosen = list.ListIndex();
      if (chosen < 0) {
        EXPECT_EQ(bottom, top) << "the picture marks a choice at y " << top << ", the live list none";
      } else {
        const std::optional<forms::Rect> live = list.ItemBox(chosen);
        ASSERT_TRUE(live) << "the live list's first choice " << chosen << " is out of view";
        const int live_top = at.y + live->y;
        EXPECT_EQ(bottom - top, live->h) << "the picture's rows are " << bottom - top << " pixels high, the live list's " << live->h;
        EXPECT_EQ(top, live_top) << "the picture marks its choice at y " << top << ", the live list at " << live_top;
      }
      EXPECT_EQ(list.TopIndex(), 0) << "the live list does not start at its first entry, as the picture does";
      // Entries in the same rows: a row of the live list holds ink in the picture when it holds
      // an entry, and the rows past the last entry are blank, down to the list's bottom edge.
      const int h = list.ItemHeight();
      const int inner_top = at.y + (list.ItemBox(list.TopIndex()) ? list.ItemBox(list.TopIndex())->y : 2);
      const int inner_bottom = at.y + at.h - 3;
      for (int row = 0, y = inner_top; y < inner_bottom; ++row, y += h) {
        if (list.TopIndex() + row == chosen) continue;
        bool ink = false;
        for (int yy = y; yy < std::min(y + h, inner_bottom) && !ink; ++yy)
          for (int x = at.x + 4; x < at.x + at.w / 2 && !ink; ++x) ink = inked(x, yy);
        const bool entry = list.TopIndex() + row < list.ListCount();
        EXPECT_EQ(ink, entry) << "row " << row << " of the live list "
                              << (entry ? "holds '" + list.List(list.TopIndex() + row) + "'" : "is empty")
                              << (ink ? ", the picture draws text there" : ", the picture draws none there");
      }
    }
    list.SetVisible(true);
  }

  Question q_ = GetParam();
  std::optional<xpexam::testing::SweepRecord> record_;
  Way way_ = Way::kAsCoded;
  int16_t current_ = 0;
  std::string reports_;
  // The first frame found with stale pixels.
  std::string stale_;
  forms::HeadlessSession screen_;
  forms::HeadlessBackend& in_ = screen_.Input();
  static SampleCopy* copy_;
  static std::optional<std::string> old_config_;
};

class SampleSweepByKeys : public SampleSweep {};
class SampleSweepByClicks : public SampleSweep {};
class SampleSweepByTheNameAlone : public SampleSweep {};

SampleCopy* SampleSweep::copy_ = nullptr;
std::optional<std::string> SampleSweep::old_config_;

TEST_P(SampleSweep, DemonstrationPlaysToTheEnd) {
  ASSERT_EQ(desktop::cursor().question(), q_.number);
  ASSERT_EQ(Record(q_.records).StepCode(), "9999") << q_.code;
  StartRecord("demo");
  Act(Bar()).StartDemo();
  bool started = false, ended_at_final = false;
  int ticks = 0;
  const int kLimit = 1800;  // three minutes of virtual time
  for (; ticks < kLimit; ++ticks) {
    Wait(100);
    Checkpoint("tick " + std::to_string(ticks));
    if (demo::FrmYanShi::IsLoaded()) {
      started = true;
      demo::FrmYanShi& d = demo::FrmYanShi::Get();
      if (Vars(d).mDemoStep == q_.records && Ui(d).LHelp.Caption() == "操作成功！") ended_at_final = true;
    } else if (started) {
      break;
    }
  }
  EXPECT_TRUE(started) << q_.code;
  EXPECT_LT(ticks, kLimit) << "the demonstration of " << q_.code << " did not end; at step "
                           << (demo::FrmYanShi::IsLoaded() ? DemoState() : "");
  EXPECT_TRUE(ended_at_final) << q_.code;
  EXPECT_FALSE(desktop::demonstration().running()) << q_.code;
  EXPECT_TRUE(Desk().Visible() && Bar().Visible()) << q_.code;
  EXPECT_EQ(reports_, "") << q_.code;
}

TEST_P(SampleSweep, CompletedOnTheDesktop) {
  StartRecord("desktop");
  CompleteOnTheDesktop();
}

// The key alternatives in place of the steps' own actions: Enter for a click on a dialog's
// default button (确定, 是) or on the blank desktop, Alt+F4 for the close box.
TEST_P(SampleSweepByKeys, CompletedOnTheDesktopByTheKeys) {
  way_ = Way::kKeys;
  CompleteOnTheDesktop();
}

TEST_P(SampleSweepByClicks, CompletedOnTheDesktopByTheOtherClicks) {
  way_ = Way::kClicks;
  CompleteOnTheDesktop();
}

// A new document named as in XP: its name typed without the extension, then Enter.
TEST_P(SampleSweepByTheNameAlone, CompletedByTheNameAloneAndEnter) {
  way_ = Way::kNameAlone;
  CompleteOnTheDesktop();
}

// Every question with a list step, one after another at one dpi, each opened as a question of
// its own test is.
class ListStepSweep : public SampleSweep {
 protected:
  void OpenQuestion(const Question& q) {
    Close();
    forms::ResetRuntime();
    xpexam::testing::ResetRunState();
    app::ConnectWindows();
    q_ = q;
    current_ = 0;
    reports_.clear();
    stale_.clear();
    Open();
  }
};

// The picture under a list step's live list draws the same list: the rows start where the live
// list's do, are as high, hold the same entries and mark the same first choice. A picture may
// draw no list there at all (the list drops down from a closed box), but not every one.
TEST_P(ListStepSweep, ListStepsLieOverTheirPictures) {
  const std::vector<Question> questions = QuestionsWithListSteps(q_.dpi);
  ASSERT_FALSE(questions.empty()) << "the sample has no list step";
  int steps = 0, compared = 0;
  for (const Question& q : questions) {
    OpenQuestion(q);
    SCOPED_TRACE(q.code + " at " + std::to_string(q.dpi) + " dpi");
    int seen = 0;
    for (int guard = 0; guard < q_.records + 2 && !Completed(); ++guard) {
      current_ = desktop::cursor().step();
      const StepRecord r = Record(current_);
      if (r.CodeFamily() == StepCodeFamily::kList) {
        ++seen;
        SCOPED_TRACE("step " + std::to_string(current_) + " (" + r.StepCode() + ")");
        bool drawn = false;
        ExpectPictureUnderList(drawn);
        compared += drawn;
      }
      const std::string why = Answer(r);
      if (!why.empty()) {
        ADD_FAILURE() << why << ": the list steps after it go unchecked (" << Where() << ")";
        break;
      }
      if (Completed()) break;
      if (desktop::cursor().step() <= current_) {
        ADD_FAILURE() << "the step was not answered: " << Where();
        break;
      }
    }
    EXPECT_EQ(seen, q.list_steps) << "list steps of " << q.code << " never shown";
    steps += seen;
    forms::CheckFrameNow();
    EXPECT_EQ(stale_, "");
    EXPECT_EQ(reports_, "");
  }
  EXPECT_GT(compared, 0) << "no picture of " << steps << " list steps in " << questions.size()
                         << " questions draws a list round the live list: nothing was compared";
}

// Every step code of the sample at 96 dpi; one question a unit at 144.
// The default run plays every step code of the sample's step files: a family whose check the
// desktop lacks fails there, not only in the full sweep.
TEST(SampleSweepChoice, TheDefaultRunPlaysEveryStepCodeOfTheSample) {
  const std::string data = DataFolderOf(XPEXAM_SAMPLE_DIR);
  std::set<std::string> sample;
  for (int u = 0; u < 12; ++u) {
    auto steps = platform::ReadTextLines(data + "2888" + std::to_string(20 + u) + ".mxy");
    if (!steps) continue;
    for (const std::string& line : *steps)
      if (!platform::Trim(line).empty()) sample.insert(StepRecord(line).StepCode());
  }
  ASSERT_FALSE(sample.empty());
  std::set<std::string> chosen_codes;
  for (const Question& q : SampleQuestions(96, true)) chosen_codes.insert(q.code);
  std::set<std::string> played;
  SampleQuestionsWhere(96, [&](Question& q, const std::vector<StepRecord>& recs) {
    if (!chosen_codes.count(q.code)) return false;
    for (size_t i = 0; i < static_cast<size_t>(q.records) && i < recs.size(); ++i) played.insert(recs[i].StepCode());
    return false;
  });
  for (const std::string& code : sample) EXPECT_TRUE(played.count(code)) << "no question of step code " << code << " is played";
}

// A step the demonstration plays on a menu: the menu-bar step's item and sub-item, or the
// right-click step's drawn menu and submenu.
bool DemonstratedOnAMenu(const StepRecord& r) {
  return r.CodeFamily() == StepCodeFamily::kMenuBar ||
         (r.CodeFamily() == StepCodeFamily::kPopupMenu && (r.StepCode().starts_with("3") || r.StepCode().starts_with("4")));
}

// Every question with such a step, at one dpi.
std::vector<Question> QuestionsWithMenuSteps(int dpi) {
  return SampleQuestionsWhere(dpi, [](Question& q, const std::vector<StepRecord>& recs) {
    for (int i = 0; i < q.records && i < static_cast<int>(recs.size()); ++i)
      if (DemonstratedOnAMenu(recs[static_cast<size_t>(i)])) return true;
    return false;
  });
}

class SampleMenuSteps : public SampleSweep {
 protected:
  // Where the demonstration aimed on one menu of a step, and what it drew there.
  struct Aim {
    bool seen = false;
    std::string picture;  // the highlighted row of a menu-bar menu
    Px drawn;  // where it is drawn from the menu picture's corner, pixels
    double dx = 0, dy = 0;  // the aim from the menu picture's corner, twips
    int row = -1;  // of a drawn menu: the aimed row among its rows, separators left out
    std::string caption;
  };
  struct StepAims {
    Aim item, sub;
  };

  // A drawn menu's rows, top to bottom, and the one under the aim.
  static void ReadDrawnRows(const std::vector<const forms::Label*>& labels, int32_t x, int32_t y, Aim& aim) {
    std::vector<const forms::Label*> rows;
    for (const forms::Label* l : labels)
      if (l->Visible()) rows.push_back(l);
    std::sort(rows.begin(), rows.end(), [](const forms::Label* a, const forms::Label* b) { return a->Top() < b->Top(); });
    for (size_t k = 0; k < rows.size(); ++k)
      if (x >= rows[k]->Left() && x < rows[k]->Left() + rows[k]->Width() && y >= rows[k]->Top() &&
          y < rows[k]->Top() + rows[k]->Height()) {
        aim.row = static_cast<int>(k);
        aim.caption = rows[k]->Caption();
      }
    aim.seen = true;
  }

  // Plays the demonstration and keeps, for each menu step, where it aimed when it showed the
  // row it went to.
  std::map<int, StepAims> WatchTheDemonstration() {
    std::map<int, StepAims> aims;
    Act(Bar()).StartDemo();
    bool started = false;
    for (int ticks = 0; ticks < 1800; ++ticks) {
      Wait(100);
      if (!demo::FrmYanShi::IsLoaded()) {
        if (started) break;
        continue;
      }
      started = true;
      demo::FrmYanShi& d = demo::FrmYanShi::Get();
      auto& ui = Ui(d);
      const int step = Vars(d).mDemoStep;
      const StepRecord r = Record(step);
      if (!DemonstratedOnAMenu(r)) continue;
      StepAims& at = aims[step];
      const int32_t x = Vars(d).mTargetX, y = Vars(d).mTargetY;
      auto picture_aim = [&](Aim& aim, const forms::Image& row, const forms::Image& menu) {
        if (aim.seen || !row.Visible() || !row.Picture()) return;
        const forms::Rect drawn = row.ScreenRect(), corner = menu.ScreenRect();
        aim = {true, forms::PictureId(row.Picture()), {drawn.x - corner.x, drawn.y - corner.y}, x - menu.Left(), y - menu.Top(), -1, {}};
      };
      if (r.CodeFamily() == StepCodeFamily::kMenuBar) {
        picture_aim(at.item, ui.ImgShuMenu, ui.ImgMenuSel);
        picture_aim(at.sub, ui.ImgSubSel, ui.ImgSubMenu);
        continue;
      }
      if (!at.item.seen && ui.LRightMMenu.Visible()) {
        std::vector<const forms::Label*> labels;
        for (int g : ui.LRMJL.Indexes()) labels.push_back(&ui.LRMJL[g]);
        for (auto* group : {&ui.LRM2, &ui.LRM4, &ui.LRM6, &ui.LRM9})
          for (int i : group->Indexes()) labels.push_back(&(*group)[i]);
        ReadDrawnRows(labels, x, y, at.item);
      }
      if (!at.sub.seen && ui.LRightSub.Visible()) {
        std::vector<const forms::Label*> labels;
        for (int i : ui.LRS.Indexes()) labels.push_back(&ui.LRS[i]);
        ReadDrawnRows(labels, x, y, at.sub);
      }
    }
    EXPECT_TRUE(started) << q_.code;
    EXPECT_FALSE(demo::FrmYanShi::IsLoaded()) << "the demonstration of " << q_.code << " did not end";
    // The bar gives the question back to the desktop, which loads its step a tick later.
    Wait(600);
    return aims;
  }

  // The desktop's menu-bar row at the demonstration's aim: it shows the row the demonstration
  // drew, and a click there is taken.
  void ClickWhereTheDemonstrationAimed(const Aim& aim, const forms::Image& menu, const forms::Image& highlight,
                                       const char* what) {
    ASSERT_TRUE(aim.seen) << "the demonstration drew no " << what;
    const forms::Rect corner = menu.ScreenRect();
    const Px at{corner.x + static_cast<int>(aim.dx / forms::TwipsPerPixel()),
                corner.y + static_cast<int>(aim.dy / forms::TwipsPerPixel())};
    in_.Move(at.x, at.y);
    Wait(100);
    EXPECT_EQ(forms::PictureId(highlight.Picture()), aim.picture) << what << " under the demonstration's aim";
    const forms::Rect drawn = highlight.ScreenRect();
    EXPECT_EQ(drawn.x - corner.x, aim.drawn.x) << what << " drawn from the menu's left edge";
    EXPECT_EQ(drawn.y - corner.y, aim.drawn.y) << what << " drawn from the menu's top";
    Click(at);
  }
};

// The demonstration of every menu step of the sample goes to the row the desktop takes: on the
// menu bar, the desktop highlights under the demonstration's aim the row the demonstration drew,
// at the same place in the menu, and takes a click there; on a drawn context menu, the desktop's popup takes the entry at the
// place among its rows where the demonstration's aim lies, and in its submenu likewise.
TEST_P(SampleMenuSteps, TheDemonstrationAimsAtTheRowTheDesktopTakes) {
  const std::map<int, StepAims> aims = WatchTheDemonstration();
  ASSERT_EQ(desktop::cursor().question(), q_.number);
  ASSERT_FALSE(Completed());
  int menus = 0;
  for (int guard = 0; guard < q_.records + 2 && !Completed(); ++guard) {
    current_ = desktop::cursor().step();
    const StepRecord r = Record(current_);
    SCOPED_TRACE("step " + std::to_string(current_) + " (" + r.StepCode() + ")");
    if (!DemonstratedOnAMenu(r)) {
      const std::string why = Answer(r);
      if (!why.empty()) GTEST_SKIP() << why << " (" << Where() << ")";
    } else {
      ++menus;
      const auto it = aims.find(current_);
      ASSERT_NE(it, aims.end()) << "the demonstration played no menu at this step";
      const StepAims& at = it->second;
      if (r.CodeFamily() == StepCodeFamily::kMenuBar) {
        Click(TargetCentre(r));
        ClickWhereTheDemonstrationAimed(at.item, Ui(Desk()).ImgMenuSel, Ui(Desk()).ImgShuMenu, "drop-down row");
        if (r.MenuTargetHasSubitem()) {
          // Along the item's row into the submenu, as a hand goes.
          const forms::Rect rr = Ui(Desk()).ImgShuMenu.ScreenRect();
          in_.Move(rr.x + rr.w + 10, rr.y + rr.h / 2);
          ClickWhereTheDemonstrationAimed(at.sub, Ui(Desk()).ImgSubMenu, Ui(Desk()).ImgSubSel, "submenu row");
        }
      } else {
        ASSERT_TRUE(at.item.seen) << "the demonstration drew no menu";
        ASSERT_GE(at.item.row, 0) << "the demonstration aimed at no row of its menu";
        const bool left = r.PopupY() != 0;
        const Px target = TargetCentre(r);
        in_.Move(target.x, target.y);
        in_.Press(target.x, target.y, left ? forms::kLeftButton : forms::kRightButton);
        in_.Release(target.x, target.y, left ? forms::kLeftButton : forms::kRightButton);
        Keys(forms::kKeyDown, at.item.row + 1);
        if (at.sub.seen) {
          ASSERT_GE(at.sub.row, 0) << "the demonstration aimed at no row of its submenu";
          in_.Key(forms::kKeyRight);
          Keys(forms::kKeyDown, at.sub.row);
        }
        in_.Key(forms::kKeyReturn);
        Wait(600);
      }
    }
    if (Completed()) break;
    ASSERT_GT(desktop::cursor().step(), current_) << "the step was not taken: " << Where();
  }
  EXPECT_TRUE(Completed()) << Where();
  EXPECT_GT(menus, 0) << q_.code;
  EXPECT_EQ(reports_, "") << q_.code;
}

INSTANTIATE_TEST_SUITE_P(Sample, SampleSweep, ::testing::ValuesIn(SampleQuestions(96, true)),
                         [](const ::testing::TestParamInfo<Question>& info) { return "Q" + info.param.code; });
// The walk over the list steps starts on no question.
INSTANTIATE_TEST_SUITE_P(ListSteps, ListStepSweep,
                         ::testing::Values(Question{.code = "lists", .dpi = 96}, Question{.code = "lists", .dpi = 120},
                                           Question{.code = "lists", .dpi = 144}),
                         [](const ::testing::TestParamInfo<Question>& info) { return std::to_string(info.param.dpi) + "dpi"; });
INSTANTIATE_TEST_SUITE_P(Sample144dpi, SampleSweep, ::testing::ValuesIn(SampleQuestions(144)),
                         [](const ::testing::TestParamInfo<Question>& info) { return "Q" + info.param.code; });
INSTANTIATE_TEST_SUITE_P(FullSweep, SampleSweep, ::testing::ValuesIn(FullSweepQuestions(96, true)),
                         [](const ::testing::TestParamInfo<Question>& info) { return "Q" + info.param.code; });
INSTANTIATE_TEST_SUITE_P(FullSweep144dpi, SampleSweep, ::testing::ValuesIn(FullSweepQuestions(144)),
                         [](const ::testing::TestParamInfo<Question>& info) { return "Q" + info.param.code; });
INSTANTIATE_TEST_SUITE_P(Sample, SampleSweepByKeys, ::testing::ValuesIn(QuestionsWithOtherWay(Way::kKeys, 96)),
                         [](const ::testing::TestParamInfo<Question>& info) { return "Q" + info.param.code; });
INSTANTIATE_TEST_SUITE_P(Sample144dpi, SampleSweepByKeys, ::testing::ValuesIn(QuestionsWithOtherWay(Way::kKeys, 144)),
                         [](const ::testing::TestParamInfo<Question>& info) { return "Q" + info.param.code; });
INSTANTIATE_TEST_SUITE_P(Sample, SampleSweepByClicks, ::testing::ValuesIn(QuestionsWithOtherWay(Way::kClicks, 96)),
                         [](const ::testing::TestParamInfo<Question>& info) { return "Q" + info.param.code; });
INSTANTIATE_TEST_SUITE_P(Sample144dpi, SampleSweepByClicks, ::testing::ValuesIn(QuestionsWithOtherWay(Way::kClicks, 144)),
                         [](const ::testing::TestParamInfo<Question>& info) { return "Q" + info.param.code; });
INSTANTIATE_TEST_SUITE_P(Sample, SampleMenuSteps, ::testing::ValuesIn(QuestionsWithMenuSteps(96)),
                         [](const ::testing::TestParamInfo<Question>& info) { return "Q" + info.param.code; });
INSTANTIATE_TEST_SUITE_P(Sample144dpi, SampleMenuSteps, ::testing::ValuesIn(QuestionsWithMenuSteps(144)),
                         [](const ::testing::TestParamInfo<Question>& info) { return "Q" + info.param.code; });
INSTANTIATE_TEST_SUITE_P(Sample, SampleSweepByTheNameAlone, ::testing::ValuesIn(NewDocumentQuestions(96)),
                         [](const ::testing::TestParamInfo<Question>& info) { return "Q" + info.param.code; });
INSTANTIATE_TEST_SUITE_P(Sample144dpi, SampleSweepByTheNameAlone, ::testing::ValuesIn(NewDocumentQuestions(144)),
                         [](const ::testing::TestParamInfo<Question>& info) { return "Q" + info.param.code; });

}  // namespace
}  // namespace xpexam::desktop
#endif
