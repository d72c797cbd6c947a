// The question bar's function buttons: moving between questions, the number page, bookmarks,
// the candidate panel and the demonstration start.
#include "desktop/demonstration_state.h"
#include "desktop/desktop_window.h"
#include "desktop/session_plan.h"
#include "frame/data_picture.h"
#include "session/picture_window.h"
#include "platform/failure.h"
#include "platform/strings.h"
#include "session/question_bar.h"
#include "session/hooks.h"
#include "session/question_index.h"

namespace xpexam::session {

using platform::Try;

namespace {


}  // namespace

// Runs a function button by its index in CmdGN. An index matching none of bar_button's values
// falls through the switch and changes nothing. Each move between questions sets the cursor first,
// because LoadQuestion reads the question from the cursor.
void FrmTm::CmdGN_Click(int index) {
  using namespace bar_button;
  // A button the bar does not have does nothing.
  switch (static_cast<Button>(index)) {
    case kPrevious:
      // Clamped at 1, so Previous on question 1 leaves the cursor there and reloads question 1.
      // LoadQuestion also disables the button on that question.
      desktop::editCursor().GoToQuestion(static_cast<int16_t>(std::max(desktop::cursor().question() - 1, 1)));
      Try([&] { LoadQuestion(); });
      break;
    case kNext:
      // Clamped at the plan's question count: with 12 questions, Next on question 12 stays on 12
      // and reloads it.
      desktop::editCursor().GoToQuestion(static_cast<int16_t>(std::min(desktop::cursor().question() + 1, static_cast<int>(desktop::plan().questionCount()))));
      Try([&] { LoadQuestion(); });
      break;
    case kRestartQuestion:
      // LoadQuestion sends the cursor to the question's resume step, so setting that step to 1
      // first is what restarts the question.
      Try([] { desktop::SetResumeStep(desktop::cursor().question(), 1); });
      Try([&] { LoadQuestion(); });
      break;
    case kBookmark:
      Try([] {
        desktop::MarkBookmarked(desktop::cursor().question());
      });
      // The bookmark pair shares one place on the bar, and this swap keeps just one of the two
      // shown.
      CmdGN[kClearBookmark].SetVisible(true);
      CmdGN[kBookmark].SetVisible(false);
      break;
    case kNumberPage:
      Try([&] { ShowNumberPage(); });
      break;
    case kSaveAndExit:
      SaveAndExit();
      break;
    case kHints: {
      // The hints go on the desktop, which is brought back to its normal state so they can be
      // seen.
      desktop::ShowOperationHints();
      desktop::FrmMain::Get().ShowHints();
      RestoreDesktop();
      break;
    }
    case kDemonstration:
      StartDemo();
      break;
    case kHandIn:
      HandIn();
      break;
    case kCandidate:
      FrmKSXX.SetVisible(true);
      break;
    case kSeeAnswer:
      SeeAnswerNow();
      break;
    case kClearBookmark:
      Try([] {
        desktop::ClearBookmark(desktop::cursor().question());
      });
      CmdGN[kBookmark].SetVisible(true);
      CmdGN[kClearBookmark].SetVisible(false);
      break;
  }
}

void FrmTm::ShowNumberPage() {
  const long n = desktop::plan().questionCount();
  const bool one_page = n <= kNumbersPerPage;
  CmdSelLast.SetVisible(!one_page);
  CmdSelNext.SetVisible(!one_page);
  // This is the zero-based index of the last page. With 85 questions it is 85/40 = 2, since the
  // remainder 5 is not 0, giving pages 0 to 2. With 80 questions it is 2 - 1 = 1.
  mLastPage = static_cast<int16_t>(n / kNumbersPerPage - (n % kNumbersPerPage == 0 ? 1 : 0));
  long count = kNumbersPerPage;
  // Only a short last page lists fewer numbers. With 85 questions on page 2, 85 < 120, so count =
  // 85 % 40 = 5 and the buttons show 81 to 85.
  if (n < 1L * kNumbersPerPage * mCurPage + kNumbersPerPage) count = n % kNumbersPerPage;
  for (long i = 1; i <= count; ++i) {
    const long q = 1L * kNumbersPerPage * mCurPage + i;
    auto& button = CmTNO[static_cast<int>(i)];
    button.SetCaption(std::to_string(q));
    // A missing face leaves the number readable on the old one.
    const desktop::Question& question = desktop::plan().question(q);
    std::string face = question.Opened() ? "l01031" : "l01030";
    // A bookmark outranks the opened and unopened faces.
    if (question.Bookmarked()) face = "l01032";
    if (auto picture = frame::DataPictureOrNone(face)) button.SetPicture(picture);
    FrmSelect.SetVisible(true);
    button.SetVisible(true);
  }
  // Hides the buttons past the page's last number, for example 6 to 40 when count is 5.
  for (long i = count + 1; i <= kNumbersPerPage; ++i) CmTNO[static_cast<int>(i)].SetVisible(false);
}

void FrmTm::CmTNO_Click(int index) {
  // Button 5 on page 2 opens question 40 * 2 + 5 = 85.
  desktop::editCursor().GoToQuestion(static_cast<int16_t>(kNumbersPerPage * mCurPage + index));
  FrmSelect.SetVisible(false);
  Try([&] { LoadQuestion(); });
}

void FrmTm::CmdSelLast_Click() {
  if (--mCurPage < 0) mCurPage = 0;
  ShowNumberPage();
}

void FrmTm::CmdSelNext_Click() {
  // mLastPage is the value set by the last ShowNumberPage, so the pages cannot pass the plan's
  // end.
  if (++mCurPage > mLastPage) mCurPage = mLastPage;
  ShowNumberPage();
}

void FrmTm::CmdSelFH_Click() { FrmSelect.SetVisible(false); }

void FrmTm::CmdKSFH_Click() { FrmKSXX.SetVisible(false); }

// Shows the question's text or picture text, then arms TimStartYS. The demonstration opens on the
// timer's second tick, not at once.
void FrmTm::StartDemo() {
  FrmPicture::Get().SetVisible(false);
  Image2.SetCaption("显示图片");
  desktop::editDemonstration().MarkRunning();
  // A missing index or line keeps the line read last.
  const desktop::IndexLine line = ReadIndexLine(desktop::cursor().question());
  RtbTM.SetText(line.Text());
  Image2.SetVisible(false);
  if (line.HasPicture()) {
    if (auto picture = frame::DataPictureOrNone(line.PictureId())) FrmPicture::Get().SetPicture(picture);
    RtbTM.SetText(line.PictureText());
    Image2.SetVisible(true);
  }
  TimStartYS.SetEnabled(true);
}

// OpenDemonstration resets this count to 0, so each arming needs two fresh ticks.
void FrmTm::TimStartYS_Timer() {
  ++mDemoTicks;
  if (mDemoTicks < 2) return;
  OpenDemonstration();
}

void FrmTm::OpenDemonstration() {
  mDemoTicks = 0;
  TimStartYS.SetEnabled(false);
  // The demonstration's first layout already reads the mark.
  desktop::editDemonstration().MarkRunning();
  desktop::FrmMain::Get().SetVisible(false);
  SetVisible(false);
  // The desktop and the bar are already hidden when the request goes out. The request itself
  // brings the bar back when the demonstration ends.
  gSessionHooks.onDemonstrationAsked(DemonstrationRequestForQuestion());
  desktop::editDemonstration().MarkRunning();
}

}  // namespace xpexam::session
