// The redo of a handed-in paper's wrong questions: they are assembled from the bank's unit files
// into the assembled slot, as every session's are, and practised as a review of the paper's
// wrong answers.
#include <string>
#include <vector>

#include "desktop/desktop_window.h"
#include "desktop/index_line.h"
#include "desktop/session_files.h"
#include "desktop/session_plan.h"
#include "desktop/session_start.h"
#include "platform/failure.h"
#include "platform/strings.h"
#include "session/question_index.h"
#include "session/score_report.h"
#include "session/question_bar.h"
#include "session/paper_records.h"
#include "session/record_files.h"

namespace xpexam::session {

using platform::Mid;
using platform::ValInt;

void FrmChengji::RedoWrongQuestions() {
  const std::string wrong = ReadPaperWrong(desktop::plan().listIndex());
  // Practised as the review of the paper's wrong answers.
  desktop::SessionRequest request;
  request.kind = desktop::SessionKind::kPaperWrong;
  request.list = desktop::plan().listIndex();
  request.source = desktop::QuestionSource::kPrepared;
  request.codes = wrong;
  request.onIndexLine = [](const desktop::IndexLine& line) { KeepIndexLine(line); };
  request.beforeOpening = [] { FrmTm::Get().BeginRedo(); };

  // The session state changes only once both files are written: a bank that cannot be read
  // leaves the paper's own session as it was, for its review.
  const int16_t count = platform::CInt(platform::Len(wrong) / 4.0);
  if (count > desktop::SessionPlan::kMaxQuestions) platform::Fail(platform::kErrSubscript, "Subscript out of range");
  std::vector<long> codes;
  for (long i = 1; i <= count; ++i) codes.push_back(ValInt(Mid(wrong, 4 * i - 3, 4)));
  const desktop::AssembledFiles files = desktop::AssembleQuestions(codes, "initshiti");
  const int slot = desktop::KindRowOf(request.kind).slot.SlotOf(request.list);
  if (!desktop::WriteStepFile(slot, files)) platform::Fail(platform::kErrFileIo, "Path/File access error");
  if (!desktop::WriteIndexFile(slot, files)) platform::Fail(platform::kErrFileIo, "Path/File access error");

  desktop::BeginSession(request);

  Unload();
  desktop::FrmMain::Get().Show();
  FrmTm::Get().Show();
  DockBar();
}

}  // namespace xpexam::session
