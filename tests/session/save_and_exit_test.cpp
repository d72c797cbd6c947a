// The end of a session: what each session kind leaves in the record files, byte for byte, and
// the hand-back to the home screen.
#include "session/save_and_exit.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "desktop/session_plan.h"
#include "desktop/session_plan_writer.h"
#include "forms/app.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/msgbox.h"
#include "forms/backend.h"
#include "home/home_screen.h"
#include "session/hooks.h"
#include "session/session_exit.h"
#include "tests/desktop/desktop_fixture.h"
#include "tests/home/home_access.h"
#include "tests/support/file_names.h"

namespace xpexam::session {
namespace {

using desktop::testing::DesktopTest;
using Files = std::map<std::string, std::string>;  // ksdata file -> bytes; "" absent

// One session and the record files around it. kind, slot_offset, list_index and unit_count go into
// the plan and the installation. codes and statuses run in parallel, so statuses needs at least as
// many entries as codes. In before, an empty string means that file is not written. In after, an
// empty string matches a missing file, because Bytes reads a missing file as empty. PrintTo makes
// a failure name its case.
struct SaveCase {
  const char* name;
  int16_t kind, slot_offset, list_index, unit_count;
  std::vector<int16_t> codes, statuses;
  Files before, after;
  friend void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }
};

class SaveRecords : public DesktopTest, public ::testing::WithParamInterface<SaveCase> {
 protected:
  // Reads a record file whole; a missing file reads as empty, so these tests cannot tell it from
  // an empty one.
  std::string Bytes(const std::string& name) {
    return platform::ReadFileBytes(dir_ / ("ksdata/" + name)).value_or("");
  }
  // Writes the case's starting files and loads its plan; questions are numbered from 1, so
  // codes[0] and statuses[0] become question 1.
  void Session(const SaveCase& c) {
    std::filesystem::create_directories(dir_ / "ksdata");
    for (const auto& [name, bytes] : c.before)
      if (!bytes.empty()) dir_.Write("ksdata/" + name, bytes);
    desktop::editPlan().SetKind(static_cast<desktop::SessionKind>(c.kind));
    desktop::editPlan().SetSlotOffset(c.slot_offset);
    desktop::editPlan().SetListIndex(c.list_index);
    frame::editInstallation().SetUnitCount(c.unit_count);
    desktop::editPlan().SetQuestionCount(static_cast<int16_t>(c.codes.size()));
    for (size_t i = 0; i < c.codes.size(); ++i) {
      desktop::editPlan().SetCode(static_cast<long>(i) + 1, c.codes[i]);
      desktop::editPlan().SetStatus(static_cast<long>(i) + 1, c.statuses[i]);
    }
  }
};

TEST_P(SaveRecords, WritesTheRecordFilesOfItsKind) {
  const SaveCase c = GetParam();
  Session(c);
  SaveSessionRecords();
  // Only the files named in after are checked; any other file the save writes goes unchecked here.
  for (const auto& [name, bytes] : c.after) EXPECT_EQ(Bytes(name), bytes) << name;
}

// The learner ends the session with the bar's end button; a save that ran before it at the
// session's end (as one at each completion would) leaves the records as one save leaves them.
TEST_P(SaveRecords, SavingAgainAtTheEndWritesWhatOneSaveWrites) {
  const SaveCase c = GetParam();
  // Runs one whole session from fresh files and returns every file left in ksdata, so the two runs
  // are compared on all files, not only those a case's after names.
  const auto ended = [&](bool saved_before) {
    // Clears what the previous run left, so both runs start from exactly the case's before files.
    std::filesystem::remove_all(dir_ / "ksdata");
    Session(c);
    session::editSessionExit().KeepBarOpen();
    Desk().Show();
    Bar().Show();
    if (saved_before) SaveSessionRecords();
    // The end button saves as it closes the session, so with saved_before the records are saved
    // twice.
    Act(Bar()).CmdGN_Click(bar_button::kSaveAndExit);
    EXPECT_FALSE(FrmTm::IsLoaded());
    // The end button hands back to the home screen; unloading it keeps the second run from
    // starting with it still open.
    if (home::FrmFengmian::IsLoaded()) home::FrmFengmian::Get().Unload();
    Files records;
    for (const auto& entry : std::filesystem::directory_iterator(dir_ / "ksdata"))
      records[entry.path().filename().string()] = Bytes(entry.path().filename().string());
    return records;
  };
  const Files once = ended(false);
  // Saving once and saving twice must leave identical bytes in every file.
  EXPECT_EQ(ended(true), once);
}

const Files kNoBookmarks = {{BaseName(frame::BookmarkListFile()), "\r\n"}, {BaseName(frame::BookmarkFlagFile()), "\r\n"}};

// Each case's name becomes its test's name. In the first case, statuses 4, 1 and 6 rebuild the
// unit file's line for list_index 1 as TFT, one character per question. Code 103, at status 6,
// joins the bookmark list as 0103 with flag F after the existing 0501 and its T. In
// AnUnbookmarkedQuestionLeavesTheListWithItsFlag, 0202 at status 1 leaves the list together with
// its F, and 0404 at status 6 turns its own flag to T, so TFTF becomes TTT.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SaveRecords,
    ::testing::Values(
        SaveCase{"WholeUnitRebuildsItsLineAndAppendsANewBookmark", 20, 1, 1, 3, {101, 102, 103}, {4, 1, 6},
                 {{BaseName(frame::UnitProgressFile()), "FF\r\nTFFFF\r\nF\r\nFFF\r\n"}, {BaseName(frame::BookmarkListFile()), "0501\r\n"}, {BaseName(frame::BookmarkFlagFile()), "T\r\n"}},
                 {{BaseName(frame::UnitProgressFile()), "FF\r\nTFT\r\nF\r\n\r\n"}, {BaseName(frame::BookmarkListFile()), "05010103\r\n"}, {BaseName(frame::BookmarkFlagFile()), "TF\r\n"}}},
        SaveCase{"WholeUnitWithoutAFileWritesEveryUnitLine", 20, 0, 0, 2, {1, 2}, {5, 0}, {},
                 {{BaseName(frame::UnitProgressFile()), "TF\r\n\r\n\r\n"}}},
        SaveCase{"NothingCompletedWritesOnlyTheBookmarks", 20, 0, 0, 2, {1, 2}, {3, 1},
                 {{BaseName(frame::UnitProgressFile()), "FF\r\n"}},
                 {{BaseName(frame::UnitProgressFile()), "FF\r\n"}, {BaseName(frame::BookmarkListFile()), "0001\r\n"}, {BaseName(frame::BookmarkFlagFile()), "F\r\n"}}},
        SaveCase{"NotDoneQuestionsSetTheirCharacters", 6, 13, 1, 2, {102, 105}, {4, 1},
                 {{BaseName(frame::UnitProgressFile()), "TT\r\nFFFFF\r\n"}},
                 {{BaseName(frame::UnitProgressFile()), "TT\r\nFTFFF\r\n\r\n"}, {BaseName(frame::BookmarkListFile()), "\r\n"}, {BaseName(frame::BookmarkFlagFile()), "\r\n"}}},
        // The line's last character is set; a question past the line's end has none to set.
        SaveCase{"TheLinesLastQuestionIsSetAndOnePastItIsNot", 6, 13, 1, 2, {105, 106}, {4, 4},
                 {{BaseName(frame::UnitProgressFile()), "TT\r\nFFFFF\r\n"}},
                 {{BaseName(frame::UnitProgressFile()), "TT\r\nFFFFT\r\n\r\n"}}},
        SaveCase{"UnreviewedBookmarksTurnTheirOwnFlags", 10, 9, 0, 0, {202, 404}, {3, 6},
                 {{BaseName(frame::BookmarkListFile()), "0101020203030404\r\n"}, {BaseName(frame::BookmarkFlagFile()), "TFTF\r\n"}},
                 {{BaseName(frame::BookmarkListFile()), "0101020203030404\r\n"}, {BaseName(frame::BookmarkFlagFile()), "TFTT\r\n"}}},
        SaveCase{"AnUnbookmarkedQuestionLeavesTheListWithItsFlag", 10, 9, 0, 0, {202, 404}, {1, 6},
                 {{BaseName(frame::BookmarkListFile()), "0101020203030404\r\n"}, {BaseName(frame::BookmarkFlagFile()), "TFTF\r\n"}},
                 {{BaseName(frame::BookmarkListFile()), "010103030404\r\n"}, {BaseName(frame::BookmarkFlagFile()), "TTT\r\n"}}},
        SaveCase{"ABookmarkSessionNeverAddsCodes", 9, 10, 0, 0, {101, 909}, {6, 7},
                 {{BaseName(frame::BookmarkListFile()), "0101\r\n"}, {BaseName(frame::BookmarkFlagFile()), "F\r\n"}},
                 {{BaseName(frame::BookmarkListFile()), "0101\r\n"}, {BaseName(frame::BookmarkFlagFile()), "T\r\n"}}},
        // The flags go with their codes when an unbookmarked question leaves the list.
        SaveCase{"AllBookmarksMarkTheirOwnCodesWhenOneLeaves", 9, 10, 0, 0, {101, 202, 303}, {1, 6, 2},
                 {{BaseName(frame::BookmarkListFile()), "010102020303\r\n"}, {BaseName(frame::BookmarkFlagFile()), "FFF\r\n"}},
                 {{BaseName(frame::BookmarkListFile()), "02020303\r\n"}, {BaseName(frame::BookmarkFlagFile()), "TF\r\n"}}},
        SaveCase{"AllWrongAnswersMarkTheWholeList", 12, 7, 0, 0, {101, 202, 303}, {4, 0, 5},
                 {{BaseName(frame::WrongListFile()), "010102020303\r\n"}, {BaseName(frame::WrongFlagFile()), "FFF\r\n"}},
                 {{BaseName(frame::WrongListFile()), "010102020303\r\n"}, {BaseName(frame::WrongFlagFile()), "TFT\r\n"}, {BaseName(frame::BookmarkListFile()), "\r\n"}}},
        SaveCase{"UnreviewedWrongAnswersIgnoreFlagsPastTheSession", 13, 6, 0, 0, {202}, {4},
                 {{BaseName(frame::WrongListFile()), "010102020303\r\n"}, {BaseName(frame::WrongFlagFile()), "TFF\r\n"}},
                 {{BaseName(frame::WrongFlagFile()), "TTF\r\n"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The review of one paper's wrong answers asks before it shortens the paper's file.
class PaperReview : public SaveRecords {
 protected:
  // Arranges an answer to the Yes/No box before the save that raises it. For each loaded MsgBox,
  // the control whose display name matches is clicked five pixels in from its top-left corner;
  // when no box is loaded, nothing is clicked. As the tests below show, Button1 answers Yes and
  // Button2 answers No.
  void Answer(const char* button) {
    in_.Call([this, button] {
      for (forms::Form* f : forms::LoadedForms())
        if (f->Name() == "MsgBox")
          for (forms::Control* c : f->AllControls())
            if (c->DisplayName() == button) {
              const forms::Rect r = c->ScreenRect();
              in_.Click(r.x + 5, r.y + 5);
            }
    });
  }
  // A paper review at list index 3. Its paper file lists 0101, 0202 and 0303, and statuses 4, 1
  // and 4 leave only 202 not completed. Yes therefore shortens the file to 0202, and No leaves all
  // three codes.
  const SaveCase review_{"", 2, 17, 3, 0, {101, 202, 303}, {4, 1, 4}, {{BaseName(frame::PaperWrongFile(3)), "010102020303\r\n"}}, {}};
};

TEST_F(PaperReview, YesKeepsOnlyTheQuestionsNotCompleted) {
  Session(review_);
  Answer("Button1");
  SaveSessionRecords();
  EXPECT_EQ(Bytes(BaseName(frame::PaperWrongFile(3))), "0202\r\n");
}

// The question's default button is No: Enter (the keypad's is the same key) and Space answer
// No and keep the completed questions in the list; only Y or Yes shortens it.
TEST_F(PaperReview, EnterAndSpaceAnswerTheDefaultNo) {
  // Each key is sent before the save raises the box; Enter and Space keep all three codes, while Y
  // leaves only 0202.
  const std::pair<int, const char*> cases[] = {
      {forms::kKeyReturn, "010102020303\r\n"},
      {forms::kKeySpace, "010102020303\r\n"},
      {'Y', "0202\r\n"},
  };
  for (auto [key, file] : cases) {
    SCOPED_TRACE(key);
    Session(review_);
    in_.Key(key);
    SaveSessionRecords();
    // Lets the pending events run before the file is read.
    forms::Pump();
    EXPECT_EQ(Bytes("182403.mxy"), file);
  }
}

// Asked again at a second save, Yes drops nothing more: the completed questions go by code.
TEST_F(PaperReview, YesAgainAtTheEndButtonDropsNothingMore) {
  Session(review_);
  session::editSessionExit().KeepBarOpen();
  Desk().Show();
  Bar().Show();
  Answer("Button1");
  SaveSessionRecords();
  // The first Yes drops 0101 and 0303. The second Yes, at the end button's save, looks for codes
  // 101 and 303 among what is left and finds only 0202, so nothing more goes.
  Answer("Button1");
  Act(Bar()).CmdGN_Click(bar_button::kSaveAndExit);
  EXPECT_EQ(Bytes(BaseName(frame::PaperWrongFile(3))), "0202\r\n");
  if (home::FrmFengmian::IsLoaded()) home::FrmFengmian::Get().Unload();
}

TEST_F(PaperReview, NoLeavesTheFileAndNothingCompletedAsksNothing) {
  Session(review_);
  Answer("Button2");
  SaveSessionRecords();
  EXPECT_EQ(Bytes(BaseName(frame::PaperWrongFile(3))), "010102020303\r\n");

  // With questions 1 and 3 back at status 1, no question is completed. The save raises no box, the
  // arranged Yes finds nothing to click, and the file keeps all three codes.
  desktop::editPlan().SetStatus(1, 1);
  desktop::editPlan().SetStatus(3, 1);
  Answer("Button1");  // would say Yes if a box came up
  SaveSessionRecords();
  forms::Pump();
  EXPECT_EQ(Bytes(BaseName(frame::PaperWrongFile(3))), "010102020303\r\n");
}

// The question is the system's Yes/No box with No as its default: it comes up with No
// focused, so Enter, Space or N keep the paper's wrong answers; only Yes drops the completed
// ones, chosen by its key or by moving the focus onto it first.
TEST_F(PaperReview, TheQuestionsKeysAndNoAsItsDefault) {
  // keys names the case in the trace, presses are sent in order, and after is the paper file's
  // expected bytes.
  struct Case {
    const char* keys;
    std::vector<int> presses;
    const char* after;
  };
  const char* kept = "010102020303\r\n";
  const Case cases[] = {
      {"Enter", {forms::kKeyReturn}, kept},
      {"Space", {forms::kKeySpace}, kept},
      {"N", {'N'}, kept},
      {"Esc, then Enter", {forms::kKeyEscape, forms::kKeyReturn}, kept},
      {"Y", {'Y'}, "0202\r\n"},
      {"Right, then Enter", {forms::kKeyRight, forms::kKeyReturn}, "0202\r\n"},
      {"Left, then Space", {forms::kKeyLeft, forms::kKeySpace}, "0202\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Session(review_);
    std::string caption, prompt, focused;
    // Reads the box's caption, focused control and prompt label while it is up, before the keys
    // answer it.
    in_.Call([&] {
      for (forms::Form* f : forms::LoadedForms()) {
        if (f->Name() != "MsgBox") continue;
        caption = f->Caption();
        if (f->ActiveControl()) focused = f->ActiveControl()->DisplayName();
        for (forms::Control* control : f->AllControls())
          if (control->DisplayName() == "Prompt") prompt = static_cast<forms::Label*>(control)->Caption();
      }
    });
    // Esc then Enter ends like Enter alone, while Right or Left first moves the focus onto Yes,
    // which Enter or Space then chooses.
    for (int key : c.presses) in_.Key(key);
    SaveSessionRecords();
    forms::Pump();
    EXPECT_EQ(focused, "Button2") << "the question does not come up with 否 as its default";
    EXPECT_EQ(caption, forms::AppTitle());
    EXPECT_EQ(prompt,
              "本次答对的题目要从“错题复习”中去掉吗？\r\n"
              "如果你认为掌握的还不太好，建议你点“否”，把它们保留在错题记录中。");
    EXPECT_EQ(Bytes("182403.mxy"), c.after)
        << "answered with " << c.keys << ", the paper's wrong answers "
        << (std::string(c.after) == kept ? "were dropped" : "were kept");
  }
}

TEST_F(SaveRecords, TheEndButtonClosesTheSessionAndReturnsToTheListItCameFrom) {
  using desktop::HomePanel;
  struct Case { int16_t kind; HomePanel return_panel; };
  const Case cases[] = {{5, HomePanel::kUnits}, {11, HomePanel::kBookmarks}, {14, HomePanel::kWrongAnswers}, {8, HomePanel::kNone}};
  // Keeps the installed end hook so each case can wrap it and the test can restore it afterwards.
  const auto wired = gSessionHooks.onSessionEnded;
  for (const Case& c : cases) {
    // A one-question session of each kind; here kind 5 returns to units, 11 to bookmarks, 14 to
    // wrong answers, and 8 to no panel.
    Session({"", c.kind, 0, 0, 0, {101}, {1}, {}, {}});
    session::editSessionExit().KeepBarOpen();
    std::vector<HomePanel> ended;
    // Records each panel passed to the hook while still calling the installed hook, so the home
    // screen comes up as it does after a real session.
    gSessionHooks.onSessionEnded = [&](HomePanel panel) {
      ended.push_back(panel);
      wired(panel);
    };
    Desk().Show();
    Bar().Show();
    Act(Bar()).CmdGN_Click(bar_button::kSaveAndExit);
    EXPECT_EQ(session::sessionExit().returnPanel(), c.return_panel);
    EXPECT_EQ(ended, std::vector<HomePanel>{c.return_panel});
    // The home screen's TimFH timer is enabled exactly when there is a list to return to.
    EXPECT_EQ(Ui(home::FrmFengmian::Get()).TimFH.Enabled(), c.return_panel != HomePanel::kNone);
    EXPECT_TRUE(session::sessionExit().barMayClose());
    EXPECT_FALSE(FrmTm::IsLoaded());
    EXPECT_FALSE(desktop::FrmMain::IsLoaded());
    ASSERT_TRUE(home::FrmFengmian::IsLoaded());
    EXPECT_TRUE(home::FrmFengmian::Get().Visible());
    // Unloading the home screen lets the next case start without it.
    home::FrmFengmian::Get().Unload();
  }
  gSessionHooks.onSessionEnded = wired;

  // The next session's bar is guarded again: only its own end closes it.
  auto& bar = Bar();
  // Unload returning false, with FrmTm still loaded, shows the new bar refusing to close.
  EXPECT_FALSE(bar.Unload());
  EXPECT_TRUE(FrmTm::IsLoaded());
}

}  // namespace
}  // namespace xpexam::session
