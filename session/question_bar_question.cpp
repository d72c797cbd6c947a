// Showing a question: LoadQuestion, the title, the list of unfinished questions, the button sets,
// and the bar's actions on the question on show.
#include <string>

#include "desktop/desktop_window.h"
#include "desktop/papers.h"
#include "desktop/session_plan.h"
#include "forms/pictures.h"
#include "frame/data_picture.h"
#include "session/picture_window.h"
#include "frame/installation.h"
#include "platform/failure.h"
#include "platform/strings.h"
#include "session/question_bar.h"
#include "session/question_index.h"

namespace xpexam::session {

using platform::Try;

namespace {

// Image2's caption doubles as its state: Image2_Click compares the caption with kShowPicture to
// choose between showing and hiding.
constexpr const char* kShowPicture = "显示图片";
constexpr const char* kHidePicture = "隐藏图片";


std::string Num(long v) { return std::to_string(v); }

}  // namespace

// With 5 questions where 2 and 4 are completed, the result is "未完成的题目 1 3 5".
std::string UnfinishedQuestionsCaption() {
  std::string caption = "未完成的题目";
  for (long i = 1; i <= desktop::plan().questionCount(); ++i)
    if (!desktop::plan().question(i).Completed()) caption += " " + Num(i);
  return caption;
}

// Builds the title in the style of the session kind's row. The kKept style leaves LblBiao's
// current caption as it is.
std::string FrmTm::Title() const {
  const desktop::SessionPlan& plan = desktop::plan();
  const long k = desktop::cursor().question(), n = plan.questionCount();
  const std::string m = platform::Left(frame::installation().moduleName(), 2);
  // The code is shifted by 100 and cut to its last four digits: code 7 gives "0107", and code
  // 12345 gives 12445 and then "2445".
  const std::string code = platform::Right("0000" + Num(plan.question(k).code + 100L), 4);
  // Only the mark "F" reads as unfinished; any other value shows as completed.
  const std::string done = plan.question(k).doneMark == "F" ? "(未完成)" : "(已完成)";
  const std::string of = Num(k) + "/" + Num(n) + "(" + code + ")" + done;
  using T = desktop::TitleStyle;
  switch (desktop::KindRowOf(plan.kind()).title) {
    // listIndex counts from 0, so list index 0 shows as "1套".
    case T::kFixedPaper: return m + " " + Num(plan.listIndex() + 1L) + "套第" + Num(k) + "题(" + code + ")";
    // Random papers are numbered as the home screen lists them, from 1.
    case T::kRandomPaper: return m + " 随" + Num(desktop::RandomPaperPlace(plan.listIndex())) + "-" + Num(k) + "(" + code + ")";
    case T::kWholeUnit: return m + " " + Num(plan.listIndex() + 1L) + "单元" + Num(k) + "/" + Num(n) + "题" + done;
    case T::kPaperWrong: return m + " 错" + Num(plan.listIndex() + 1L) + "-" + of;
    case T::kUnitDone: return m + " 已" + of;
    case T::kUnitNotDone: return m + " 未" + of;
    case T::kBookmarks: return m + " 藏" + of;
    case T::kWrongAnswers: return m + " 复" + of;
    case T::kKept: break;
  }
  return LblBiao.Caption();
}

void FrmTm::LoadQuestion() {
  const desktop::SessionPlan& plan = desktop::plan();
  const int16_t k = desktop::cursor().question();
  // Previous is disabled on question 1 and Next on the plan's last question.
  CmdGN[bar_button::kPrevious].SetEnabled(k > 1);
  CmdGN[bar_button::kNext].SetEnabled(k < plan.questionCount());
  // A missing index or line keeps the line read last.
  const desktop::IndexLine line = ReadIndexLine(k);
  RtbTM.SetText(line.TextWithBreaks());
  // The picture window starts hidden for each question; a question with a picture only gets the
  // Image2 button.
  FrmPicture::Get().SetVisible(false);
  Image2.SetVisible(false);
  if (line.HasPicture()) {
    // Shown only when the learner asks for it.
    if (auto picture = frame::DataPictureOrNone(line.PictureId())) FrmPicture::Get().SetPicture(picture);
    Image2.SetCaption(kShowPicture);
    RtbTM.SetText(line.PictureText());
    Image2.SetVisible(true);
  }

  desktop::FrmMain::Get().ShowQuestionPictures(k);

  Try([&] { LblBiao.SetCaption(Title()); });
  Try([&] { LblUnit.SetCaption(UnfinishedQuestionsCaption()); });
  Try([&] {
    // Marking the question opened gives it the opened face on the number page.
    desktop::MarkOpened(k);
  });
  // Puts the cursor at the question's stored step; kRestartQuestion sets that step to 1.
  Try([&] { desktop::editCursor().GoToStep(plan.question(k).resumeStep); });
  desktop::HideOperationHints();
  Try([&] { CmdGN[bar_button::kBookmark].SetVisible(!plan.question(k).Bookmarked()); });
  // Derived from the bookmark button rather than the plan, so exactly one of the pair stays
  // visible even when reading the plan fails.
  CmdGN[bar_button::kClearBookmark].SetVisible(!CmdGN[bar_button::kBookmark].Visible());
  // A fixed paper's exam turned to practice for its review.
  if (desktop::KindRowOf(plan.kind()).exam == desktop::ExamPaper::kFixed && plan.runMode() == desktop::RunMode::kPractice)
    TimKsModel.SetEnabled(true);
  // Comes last, so the desktop is shown normal with the question's pictures already set and the
  // bar above it.
  RestoreDesktop();
}

void FrmTm::TimerREDO_Timer() {
  LoadQuestion();
  // Disabled after the load, so each arming of TimerREDO loads the question exactly once.
  TimerREDO.SetEnabled(false);
}

void FrmTm::TimKsModel_Timer() {
  // In a timed exam PicUnit is hidden; buttons 5 to 7 follow PicUnit and buttons 8 to 10 take the
  // opposite state. So a timed exam shows hand-in, candidate and see-answer, and practice shows
  // the other three.
  PicUnit.SetVisible(desktop::plan().runMode() != desktop::RunMode::kTimedExam);
  using bar_button::kExamRow, bar_button::kPracticeRow;
  for (int i = kPracticeRow.first; i <= kExamRow.last; ++i)
    CmdGN[i].SetVisible(i <= kPracticeRow.last ? PicUnit.Visible() : !PicUnit.Visible());
  TimKsModel.SetEnabled(false);
}

void FrmTm::LblUnit_Click() { LblUnit.SetToolTipText(LblUnit.Caption()); }

void FrmTm::Image2_Click() {
  auto& picture = FrmPicture::Get();
  // Any caption other than kShowPicture, including kHidePicture, means the picture is showing and
  // gets hidden.
  if (Image2.Caption() != kShowPicture) {
    picture.SetVisible(false);
    Image2.SetCaption(kShowPicture);
    return;
  }
  picture.ShowFitted();
  Image2.SetCaption(kHidePicture);
}

}  // namespace xpexam::session
