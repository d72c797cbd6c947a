// A mock exam from the sign-in to the hand-in: the sign-in page, the clock, the two
// confirmations and the answer prompt.
#include <gtest/gtest.h>

#include "desktop/demonstration_state.h"
#include "forms/backend.h"
#include "desktop/session_plan.h"
#include "desktop/session_plan_writer.h"
#include "forms/clipboard.h"
#include "frame/candidate.h"
#include "home/home_screen.h"
#include "session/score_report.h"
#include "session/answer_prompt.h"
#include "session/hand_in.h"
#include "session/session_exit.h"
#include "session/sign_in.h"
#include "tests/home/home_access.h"
#include "tests/session/answer_prompt_access.h"
#include "tests/session/exam_fixture.h"
#include "tests/session/hand_in_access.h"
#include "tests/session/sign_in_access.h"

namespace xpexam::session {
namespace {

using testing::ExamTest;

// Shorter entries are padded from the left and longer ones keep their right end. For the seat, "7"
// becomes "07", "123" keeps "23", and a blank becomes "00". For the ID, a four-digit entry follows
// a fixed 14-character lead to make 18 characters, a full 18-character entry passes unchanged, and
// an empty one gives kSampleIdCard.
TEST(SignInNumbers, SeatAndIdAreCompletedFromTheLeft) {
  EXPECT_EQ(SeatNumber("7"), "07");
  EXPECT_EQ(SeatNumber("123"), "23");
  EXPECT_EQ(SeatNumber("05"), "05");
  EXPECT_EQ(SeatNumber(" "), "00");
  EXPECT_EQ(IdCardNumber("1234"), "01198001011234" "1234");
  EXPECT_EQ(IdCardNumber("32010219991231567x"), "32010219991231567x");
  EXPECT_EQ(IdCardNumber(""), kSampleIdCard);
}

class SignInTest : public ExamTest {
 protected:
  // Shows the sign-in page, then waits 100 and pumps so the page's pending events have run before
  // a test touches its boxes. Every SignInTest goes through this helper, so later waits count from
  // this point.
  FrmLogon& Logon() {
    auto& logon = FrmLogon::Get();
    logon.Show();
    in_.Wait(100);
    forms::Pump();
    return logon;
  }
};

// With the caret at the end of "1234", the letters in "Xa5" and the Shift+X are refused and only
// the 5 is taken. A lowercase x is accepted once 17 digits are in the box, which makes it the 18th
// character.
TEST_F(SignInTest, TheIdBoxTakesDigitsAndACheckLetterLast) {
  auto& box = Ui(Logon()).TxtSFZ;
  box.SetText("1234");
  box.SetFocus();
  box.SetSelStart(4);
  in_.Type("Xa5");
  in_.Key('X', forms::kShiftMask);
  forms::Pump();
  EXPECT_EQ(box.Text(), "12345");
  box.SetText("12345678901234567");
  box.SetSelStart(17);
  in_.Type("x");
  forms::Pump();
  EXPECT_EQ(box.Text(), "12345678901234567x");
  // The clipboard shortcut is a control character that the box refuses too.
  forms::Clipboard::SetText("ABC");
  // Only a refused Ctrl+V leaves "123" as it was; a paste would bring in the clipboard's "ABC".
  box.SetText("123");
  box.SetSelStart(3);
  in_.Key('V', forms::kCtrlMask);
  forms::Pump();
  EXPECT_EQ(box.Text(), "123");
}

// The editing keys in both boxes, as a learner corrects what was typed: "<" Backspace, ">"
// Delete, "[" Home, "]" End, "{" Shift+Home, "(" Left; any other character is typed. The ID
// box's filter lets Backspace through, and a check letter is taken once Backspace has brought
// a full box back to 17 characters.
TEST_F(SignInTest, TheEditingKeysOfTheSeatAndIdBoxes) {
  // One editing scenario: which box, its text and caret before the keys, the key script in the
  // legend above, and the text expected after.
  struct Case {
    bool id_box;
    const char* before;
    int caret;
    const char* keys;
    const char* after;
  };
  // Traced examples. "((5" at caret 4 moves the caret to 2, so "1234" becomes "12534". "a<" loses
  // the refused 'a' and then backspaces the 4. "{<" selects everything to the left and deletes it.
  // "<x" on 17 digits drops to 16, so the x is refused. The seat-box rows show that box accepting
  // a letter.
  const Case cases[] = {
      {true, "1234", 4, "<", "123"},
      {true, "1234", 2, "<", "134"},
      {true, "1234", 0, "<", "1234"},
      {true, "1234", 4, "<<9", "129"},
      {true, "1234", 4, "a<", "123"},
      {true, "1234", 1, ">", "134"},
      {true, "1234", 4, "[>", "234"},
      {true, "1234", 0, "]5", "12345"},
      {true, "1234", 4, "((5", "12534"},
      {true, "1234", 4, "{<", ""},
      {true, "1234", 4, "{7", "7"},
      {true, "123456789012345678", 18, "<X", "12345678901234567X"},
      {true, "12345678901234567", 17, "<x", "1234567890123456"},
      {false, "18", 2, "<7", "17"},
      {false, "18", 2, "<<a", "a"},
      {false, "123", 0, ">>", "3"},
  };
  auto& logon = Logon();
  for (const Case& c : cases) {
    // Focus goes to the box before its text and caret are set, so the simulated keys reach that
    // box and not the one focused by the previous case.
    auto& box = c.id_box ? Ui(logon).TxtSFZ : Ui(logon).TxtZwh;
    box.SetFocus();
    box.SetText(c.before);
    box.SetSelStart(c.caret);
    // Collects a readable name for each key sent, so a failing case prints the key sequence and
    // not the script characters.
    std::string pressed;
    for (const char key : std::string(c.keys)) {
      switch (key) {
        case '<': in_.Key(forms::kKeyBack), pressed += " Backspace"; break;
        case '>': in_.Key(forms::kKeyDelete), pressed += " Delete"; break;
        case '[': in_.Key(forms::kKeyHome), pressed += " Home"; break;
        case ']': in_.Key(forms::kKeyEnd), pressed += " End"; break;
        case '{': in_.Key(forms::kKeyHome, forms::kShiftMask), pressed += " Shift+Home"; break;
        case '(': in_.Key(forms::kKeyLeft), pressed += " Left"; break;
        // An upper-case X is sent as the key with Shift held, the same way the earlier test sends
        // it, so the box sees a shifted letter.
        case 'X': in_.Key('X', forms::kShiftMask), pressed += " X"; break;
        default: in_.Type(std::string(1, key)), pressed += std::string(" ") + key; break;
      }
    }
    // A single pump after all keys applies the queued keystrokes in order before the text is read.
    forms::Pump();
    EXPECT_EQ(box.Text(), c.after) << "the " << (c.id_box ? "ID" : "seat") << " box held \"" << c.before
                                   << "\" with the caret at " << c.caret << "; after" << pressed << " it reads \""
                                   << box.Text() << "\"";
  }
}

// Before the page opens, the candidate's name is set, question 7 is selected and the bar is
// allowed to close. That way the checks below show that signing in overrides both the question and
// the close permission. Picture1 is the entry panel and Picture2 the panel that shows the
// candidate.
TEST_F(SignInTest, SigningInShowsTheCandidateThenOpensTheExamAtQuestionOne) {
  frame::editCandidate().SetName("张三");
  desktop::editCursor().GoToQuestion(7);
  session::editSessionExit().AllowBarClose();
  auto& logon = Logon();
  EXPECT_TRUE(Ui(logon).Picture1.Visible());
  EXPECT_FALSE(Ui(logon).Picture2.Visible());
  EXPECT_EQ(desktop::plan().indexFile(), frame::installation().dataPath() + "288850.mxy");
  Ui(logon).TxtZwh.SetText("7");
  Ui(logon).TxtSFZ.SetText("1234");
  // The click normalises the entries as SeatNumber and IdCardNumber do: "7" becomes "07", and
  // "1234" becomes the 18-character number checked below.
  Ui(logon).CmdLog.Click();
  EXPECT_FALSE(session::sessionExit().barMayClose());
  const frame::Candidate& candidate = frame::candidate();
  EXPECT_EQ(candidate.seatNo(), "07");
  EXPECT_EQ(candidate.sittingNo(), "18");
  EXPECT_EQ(candidate.idCardNo(), "011980010112341234");
  EXPECT_EQ(candidate.archiveNo(), "888888");
  EXPECT_EQ(Ui(logon).LblName.Caption(), "张三");
  EXPECT_EQ(Ui(logon).LblKm.Caption(), "XP模块");
  EXPECT_EQ(Ui(logon).LblDah.Caption(), "888888");
  EXPECT_EQ(Ui(logon).LblCC.Caption(), "18");
  EXPECT_EQ(Ui(logon).LblDate.Caption(), "2026年01月01日");
  EXPECT_FALSE(Ui(logon).Picture1.Visible());
  EXPECT_TRUE(Ui(logon).Picture2.Visible());

  // At scale 1 the strip is passed on the 7th tick.
  in_.Wait(600);
  forms::Pump();
  EXPECT_TRUE(FrmLogon::IsLoaded());
  EXPECT_EQ(desktop::plan().examStartTime(), "-1");
  in_.Wait(100);
  forms::Pump();
  EXPECT_FALSE(FrmLogon::IsLoaded());
  EXPECT_EQ(desktop::plan().examStartTime(), "2026-01-01 09:00:00");
  EXPECT_EQ(desktop::cursor().question(), 1);
  EXPECT_TRUE(Bar().Visible());
  EXPECT_TRUE(Desk().Visible());
  EXPECT_TRUE(Ui(Bar()).TimerREDO.Enabled());
}

// AnswerBox sets the answer for the next message box. Button2 declines the exit, so the page stays
// with its typed seat number and its entry panel. The box title comes from installation setting 0.
TEST_F(SignInTest, ExitAnsweredNoKeepsThePage) {
  frame::editInstallation().SetSetting(0, "XP");
  auto& logon = Logon();
  Ui(logon).TxtZwh.SetText("12");
  AnswerBox("Button2");
  Ui(logon).CmdExit.Click();
  EXPECT_EQ(box_prompt_, "确实要退出考试系统吗？");
  EXPECT_EQ(box_title_, "XPQuellix");
  ASSERT_TRUE(FrmLogon::IsLoaded());
  EXPECT_EQ(Ui(logon).TxtZwh.Text(), "12");
  EXPECT_TRUE(Ui(logon).Picture1.Visible());
}

// Leaving the page unloads it and shows the home window with TimFH stopped. The bar window is
// never loaded, and the start time stays "-1".
TEST_F(SignInTest, ExitAnsweredYesGoesBackToTheHomeWindow) {
  // The panel the last practice returned to is not opened again for a sign-in left.
  editSessionExit().SetReturnPanel(desktop::HomePanel::kUnits);
  auto& logon = Logon();
  AnswerBox("Button1");
  Ui(logon).CmdExit.Click();
  EXPECT_FALSE(FrmLogon::IsLoaded());
  ASSERT_TRUE(home::FrmFengmian::IsLoaded());
  EXPECT_TRUE(home::FrmFengmian::Get().Visible());
  EXPECT_FALSE(Ui(home::FrmFengmian::Get()).TimFH.Enabled());
  EXPECT_FALSE(FrmTm::IsLoaded());
  EXPECT_EQ(desktop::plan().examStartTime(), "-1");
}

// Shows the desk and the bar, and marks every paper question with status 5. Status 5 is one of the
// two statuses that give the first confirmation no warning, as a later test shows.
class ClockTest : public ExamTest {
 protected:
  ClockTest() {
    Desk().Show();
    Bar().Show();
    for (long i = 1; i <= desktop::kPaperQuestions; ++i) desktop::editPlan().SetStatus(i, 5);
  }
  // Advances simulated time by n whole minutes, then pumps so each elapsed clock tick is handled.
  // The 64-bit literal keeps the product from overflowing int when n is large.
  void Minutes(int n) {
    in_.Wait(60000LL * n);
    forms::Pump();
  }
};

// In a practice session the first tick switches TimeKS off without touching the caption or the
// minutes left.
TEST_F(ClockTest, ThePracticeClockStopsAtItsFirstTick) {
  desktop::editPlan().SetKind(desktop::SessionKind::kUnitAll);
  Ui(Bar()).LblTime.SetCaption("");
  Minutes(1);
  EXPECT_FALSE(Ui(Bar()).TimeKS.Enabled());
  EXPECT_EQ(Ui(Bar()).LblTime.Caption(), "");
  EXPECT_EQ(desktop::plan().minutesLeft(), desktop::kExamMinutes);
}

// After three ticks, minutesLeft is kExamMinutes-3 but the caption reads kExamMinutes-2, so the
// strip is drawn before the count goes down. The progress bar is 2/kExamMinutes of PTime, which
// also lags one tick behind.
TEST_F(ClockTest, TheStripShowsTheCountBeforeTheTick) {
  desktop::editPlan().SetKind(desktop::SessionKind::kRandomPaper);
  Minutes(3);
  EXPECT_EQ(Ui(Bar()).LblTime.Caption(), "剩余" + std::to_string(desktop::kExamMinutes - 2) + "分钟");
  EXPECT_DOUBLE_EQ(Ui(Bar()).LblTimeJD.Width(), 2 * Ui(Bar()).PTime.Width() / desktop::kExamMinutes);
  EXPECT_EQ(desktop::plan().minutesLeft(), desktop::kExamMinutes - 3);
}

// With two minutes left, two minutes of waiting end the time. The time-out box is answered with
// Button1, and the queued call runs while the first confirmation is up, where it checks the window
// and presses Back.
TEST_F(ClockTest, TimeOutAsksForTheHandInAndBackRunsOnWithoutTheClock) {
  desktop::editPlan().SetMinutesLeft(2);
  in_.Wait(120000);
  AnswerBox("Button1");
  in_.Call([] {
    ASSERT_TRUE(FrmEnd1::IsLoaded());
    EXPECT_TRUE(FrmEnd1::Get().Visible());
    EXPECT_TRUE(FrmTm::Get().Visible());
    Ui(FrmEnd1::Get()).Command2.Click();
  });
  forms::Pump();
  EXPECT_EQ(box_prompt_, "时间已到，自动交卷！");
  EXPECT_EQ(box_title_, "XP模块");
  // After Back the clock stays off, and the strip still shows the count from before the last tick.
  // Five more minutes leave minutesLeft at 0 and the bar shown.
  EXPECT_FALSE(FrmEnd1::IsLoaded());
  EXPECT_FALSE(Ui(Bar()).TimeKS.Enabled());
  EXPECT_EQ(Ui(Bar()).LblTime.Caption(), "剩余1分钟");
  EXPECT_DOUBLE_EQ(Ui(Bar()).LblTimeJD.Width(), (desktop::kExamMinutes - 1) * Ui(Bar()).PTime.Width() / desktop::kExamMinutes);
  Minutes(5);
  EXPECT_EQ(desktop::plan().minutesLeft(), 0);
  EXPECT_TRUE(Bar().Visible());
}

// For second == 0, the first call only checks that the bar is hidden at the left edge, and the
// second presses Back on the first confirmation. For second == 1, the first call also goes on to
// the second confirmation, and the second call presses Back there. Either way the bar must return
// docked to the desk's lower-right corner with the clock running.
TEST_F(ClockTest, BackFromEitherConfirmationDocksTheBarAgain) {
  for (int second : {0, 1}) {
    in_.Call([second] {
      EXPECT_FALSE(FrmTm::Get().Visible());
      EXPECT_DOUBLE_EQ(FrmTm::Get().Left(), 0);
      if (second) Ui(FrmEnd1::Get()).Command1.Click();
    });
    in_.Call([second] {
      if (second) {
        EXPECT_FALSE(FrmEnd1::IsLoaded());
        Ui(FrmEnd2::Get()).Command2.Click();
      } else {
        Ui(FrmEnd1::Get()).Command2.Click();
      }
    });
    Ui(Bar()).CmdGN[bar_button::kHandIn].Click();
    forms::Pump();
    EXPECT_TRUE(Bar().Visible()) << second;
    EXPECT_DOUBLE_EQ(Bar().Left() + Bar().Width(), Desk().Left() + Desk().Width());
    EXPECT_DOUBLE_EQ(Bar().Top() + Bar().Height(), Desk().Top() + Desk().Height());
    EXPECT_TRUE(Ui(Bar()).TimeKS.Enabled());
  }
}

// Every question is set to 1 and only the last one gets the tested status. Statuses 1 and 5 give
// the short prompt, while 0, 2, 3, 4, 6 and 7 add the warning. The caption is fixed when the
// window is loaded, so each case unloads it to force a fresh load.
TEST_F(ClockTest, TheFirstConfirmationWarnsOfOpenOrBookmarkedQuestions) {
  struct Case {
    int16_t status;
    bool warns;
  } cases[] = {{1, false}, {5, false}, {0, true}, {2, true}, {3, true}, {7, true}, {4, true}, {6, true}};
  for (const Case& c : cases) {
    for (long i = 1; i <= desktop::kPaperQuestions; ++i) desktop::editPlan().SetStatus(i, 1);
    desktop::editPlan().SetStatus(desktop::kPaperQuestions, c.status);
    auto& end1 = FrmEnd1::Get();
    EXPECT_EQ(Ui(end1).Label1.Caption(), c.warns ? "您还有题目未做或仍处于标识状态！\r\n\r\n您是否确定交卷?" : "\r\n您是否确定交卷?")
        << c.status;
    end1.Unload();
  }
}

// At both scales, Frame1 must fit inside the window and stay above the buttons. Command1's width
// follows the scale (1320 becomes 1056 at 0.8), while Command2's left edge stays at 2400.
TEST_F(ClockTest, AtAnyScaleTheConfirmationsHoldTheirPromptFrame) {
  auto check = [](auto& window, double scale) {
    EXPECT_LE(Ui(window).Frame1.Left() + Ui(window).Frame1.Width(), window.ScaleWidth()) << scale;
    EXPECT_LE(Ui(window).Frame1.Top() + Ui(window).Frame1.Height(), Ui(window).Command1.Top()) << scale;
    EXPECT_DOUBLE_EQ(Ui(window).Command1.Width(), 1320 * scale);
    EXPECT_DOUBLE_EQ(Ui(window).Command2.Left(), 2400);
    window.Unload();
  };
  for (double scale : {1.0, 0.8}) {
    frame::editInstallation().SetScale(scale, scale);
    check(FrmEnd1::Get(), scale);
    check(FrmEnd2::Get(), scale);
  }
  // The scale is restored so that later tests start at 1.
  frame::editInstallation().SetScale(1, 1);
}

// Going through both confirmations resets minutesLeft to kExamMinutes from 30 and lets the bar
// close. It unloads the bar, the desk and the second confirmation, and shows the score report.
TEST_F(ClockTest, TheFinalHandInClosesTheExamAndOpensTheReport) {
  desktop::editPlan().SetMinutesLeft(30);
  in_.Call([] { Ui(FrmEnd1::Get()).Command1.Click(); });
  in_.Call([] {
    EXPECT_EQ(Ui(FrmEnd2::Get()).Label1.Caption(), "按“交卷”后您将退出本场考试，并且不能重新登录!\r\n\r\n是否确定交卷?");
    Ui(FrmEnd2::Get()).Command1.Click();
  });
  Ui(Bar()).CmdGN[bar_button::kHandIn].Click();
  forms::Pump();
  EXPECT_EQ(desktop::plan().minutesLeft(), desktop::kExamMinutes);
  EXPECT_TRUE(session::sessionExit().barMayClose());
  EXPECT_FALSE(FrmTm::IsLoaded());
  EXPECT_FALSE(desktop::FrmMain::IsLoaded());
  EXPECT_FALSE(FrmEnd2::IsLoaded());
  ASSERT_TRUE(FrmChengji::IsLoaded());
  EXPECT_TRUE(FrmChengji::Get().Visible());
}

// The outer call runs after Show Answer is clicked and waits out the last minute. The time-out
// then reaches the first confirmation with the answer prompt already gone, and both confirmations
// are accepted. The result is the same close and report as a normal hand-in.
TEST_F(ClockTest, TimeOutInTheAnswerPromptHandsInOnce) {
  desktop::editPlan().SetMinutesLeft(1);
  in_.Call([this] {
    in_.Wait(60000);
    AnswerBox("Button1");
    in_.Call([] {
      EXPECT_FALSE(FrmCZTS::IsLoaded());
      Ui(FrmEnd1::Get()).Command1.Click();
    });
    in_.Call([] { Ui(FrmEnd2::Get()).Command1.Click(); });
  });
  Ui(Bar()).CmdGN[bar_button::kSeeAnswer].Click();
  forms::Pump();
  EXPECT_FALSE(FrmTm::IsLoaded());
  EXPECT_TRUE(FrmChengji::IsLoaded());
}

// Here the minute runs out while the first confirmation is open. The clock is already off when
// Back is pressed, and the time-out only shows its message: the confirmation closes and the bar
// stays up, with no report.
TEST_F(ClockTest, TimeOutDuringTheFirstConfirmationOnlySaysSo) {
  desktop::editPlan().SetMinutesLeft(1);
  in_.Call([this] {
    in_.Wait(60000);
    AnswerBox("Button1");
    in_.Call([] {
      EXPECT_FALSE(Ui(FrmTm::Get()).TimeKS.Enabled());
      Ui(FrmEnd1::Get()).Command2.Click();
    });
  });
  Ui(Bar()).CmdGN[bar_button::kHandIn].Click();
  forms::Pump();
  EXPECT_EQ(box_prompt_, "时间已到，自动交卷！");
  EXPECT_FALSE(FrmEnd1::IsLoaded());
  EXPECT_TRUE(Bar().Visible());
}

// Reuses ClockTest's setup, with the desk and bar shown and every question at status 5.
class AnswerPromptTest : public ClockTest {};

// Button2 declines the box the prompt raises. The exam keeps its timed run mode and its start
// time, and the prompt is gone by the end.
TEST_F(AnswerPromptTest, NoKeepsThePromptAndBackLeavesTheExam) {
  desktop::editPlan().SetExamStartTime("2026-01-01 08:00:00");
  in_.Call([this] {
    AnswerBox("Button2");
    in_.Call([] {
      EXPECT_TRUE(FrmCZTS::IsLoaded());
      Ui(FrmCZTS::Get()).Label2.Click();
    });
    Ui(FrmCZTS::Get()).Command2.Click();
  });
  Ui(Bar()).CmdGN[bar_button::kSeeAnswer].Click();
  forms::Pump();
  EXPECT_EQ(box_title_, "不建议您立即看答案");
  EXPECT_FALSE(FrmCZTS::IsLoaded());
  EXPECT_EQ(desktop::plan().runMode(), desktop::RunMode::kTimedExam);
  EXPECT_EQ(desktop::plan().examStartTime(), "2026-01-01 08:00:00");
}

// Accepting turns the session into practice. Pictures are hidden, the start time is cleared, the
// bar may not close, and a demonstration starts with TimStartYS armed.
TEST_F(AnswerPromptTest, YesTurnsTheExamIntoPractice) {
  desktop::editPlan().SetExamStartTime("2026-01-01 08:00:00");
  session::editSessionExit().AllowBarClose();
  Ui(Bar()).Image2.SetCaption("隐藏图片");
  in_.Call([this] {
    AnswerBox("Button1");
    Ui(FrmCZTS::Get()).Command2.Click();
  });
  Ui(Bar()).CmdGN[bar_button::kSeeAnswer].Click();
  forms::Pump();
  EXPECT_FALSE(FrmCZTS::IsLoaded());
  EXPECT_EQ(Ui(Bar()).Image2.Caption(), "显示图片");
  EXPECT_EQ(desktop::plan().runMode(), desktop::RunMode::kPractice);
  EXPECT_EQ(desktop::plan().examStartTime(), "-1");
  EXPECT_FALSE(session::sessionExit().barMayClose());
  EXPECT_TRUE(desktop::demonstration().running());
  EXPECT_TRUE(Ui(Bar()).TimStartYS.Enabled());
  // The demonstration is marked stopped so its running state does not carry into later tests.
  desktop::editDemonstration().MarkStopped();
  using bar_button::kExamRow, bar_button::kPracticeRow;
  // The practice row of bar buttons is shown and the exam row hidden, with the clock still
  // enabled.
  for (int i = kPracticeRow.first; i <= kPracticeRow.last; ++i) EXPECT_TRUE(Ui(Bar()).CmdGN[i].Visible()) << i;
  for (int i = kExamRow.first; i <= kExamRow.last; ++i) EXPECT_FALSE(Ui(Bar()).CmdGN[i].Visible()) << i;
  EXPECT_TRUE(Ui(Bar()).TimeKS.Enabled());
}

}  // namespace
}  // namespace xpexam::session
