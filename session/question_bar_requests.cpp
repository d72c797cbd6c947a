// What other windows ask of the question bar.
#include "desktop/session_plan.h"
#include "frame/data_picture.h"
#include "platform/failure.h"
#include "platform/strings.h"
#include "session/question_bar.h"

namespace xpexam::session {

using platform::Try;

// Completing a question only refreshes the progress captions.
void FrmTm::QuestionCompleted() { RefreshProgress(); }

void FrmTm::RefreshProgress() {
  // Inside Try, so a failure while building the unit caption still lets the caption below be
  // updated.
  Try([&] { LblUnit.SetCaption(UnfinishedQuestionsCaption()); });
  // Swaps the "(未完成)" marker for "(已完成)". A caption without that marker is left unchanged.
  LblBiao.SetCaption(platform::Replace(LblBiao.Caption(), "(未完成)", "(已完成)"));
}

// The question text goes with two callbacks. The first raises the bar to topmost only when it is
// loaded, and the second resumes the bar after the demonstration.
desktop::DemonstrationRequest FrmTm::DemonstrationRequestForQuestion() {
  return {RtbTM.Text(),
          [] {
            if (IsLoaded()) Get().SetTopMost(true);
          },
          [] { Get().ResumeAfterDemo(); }};
}

// Re-enabling TimerREDO has the question read again at its next tick, as ReadQuestionAtNextTick
// does, before the bar is shown.
void FrmTm::ResumeAfterDemo() {
  TimerREDO.SetEnabled(true);
  Show();
}

void FrmTm::RestoreBar() { Command2_Click(); }

void FrmTm::ReadQuestionAtNextTick() { TimerREDO.SetEnabled(true); }

void FrmTm::FollowRunModeAtNextTick() { TimKsModel.SetEnabled(true); }

void FrmTm::ArmDemonstration() { TimStartYS.SetEnabled(true); }

void FrmTm::ShowPracticeButtons() {
  if (auto picture = frame::DataPictureOrNone("l01003")) CmdGN[bar_button::kBookmark].SetPicture(picture);
  if (auto picture = frame::DataPictureOrNone("l01011")) CmdGN[bar_button::kClearBookmark].SetPicture(picture);
  PicUnit.SetVisible(true);
  using bar_button::kExamRow, bar_button::kPracticeRow;
  // Shows every button from the practice row's first through the exam row's last. The next loop
  // then hides the exam row again, so the order of the two loops matters.
  for (int i = kPracticeRow.first; i <= kExamRow.last; ++i) CmdGN[i].SetVisible(PicUnit.Visible());
  for (int i = kExamRow.first; i <= kExamRow.last; ++i) CmdGN[i].SetVisible(!PicUnit.Visible());
}

bool FrmTm::Collapsed() const { return FrmZXH.Visible(); }

void FrmTm::BeginRedo() {
  // Hides the number buttons past the plan's questions. With 7 questions, buttons 8 to
  // kNumbersPerPage go; with none, every button goes.
  for (long i = desktop::plan().questionCount() + 1; i <= kNumbersPerPage; ++i) CmTNO[static_cast<int>(i)].SetVisible(false);
  BeginReview();
}

void FrmTm::BeginReview() {
  // Unlike BeginPractice, this clears the unit caption, stops TimeKS and leaves showing the bar to
  // the caller.
  TimKsModel.SetEnabled(true);
  LblUnit.SetCaption("");
  TimerREDO.SetEnabled(true);
  TimeKS.SetEnabled(false);
}

void FrmTm::BeginPractice() {
  TimerREDO.SetEnabled(true);
  TimKsModel.SetEnabled(true);
  Show();
}

}  // namespace xpexam::session
