/*
 * Keeps the single running plan and step cursor as function-local statics. Reads go through plan()
 * and cursor(); writes go through a PlanWriter or editCursor(). Each session event below becomes
 * one PlanWriter call. Status bits are tested before they are added or removed, so a status stays
 * a sum of distinct bits. Slot file names come from kind + slotOffset, narrowed to 16 bits by
 * CInt, which fails on overflow.
 */
#include "desktop/session_plan.h"
#include "desktop/session_plan_writer.h"

#include <memory>

#include "frame/files.h"
#include "platform/failure.h"
#include "platform/strings.h"

namespace xpexam::desktop {
namespace {

// Held through a pointer so ResetPlan can replace the whole object; a reference from plan() must
// not be kept across a reset.
std::unique_ptr<SessionPlan>& PlanSlot() {
  static std::unique_ptr<SessionPlan> the = std::make_unique<SessionPlan>();
  return the;
}

// Stored by value; ResetCursor assigns a default cursor over it.
StepCursor& CursorSlot() {
  static StepCursor the;
  return the;
}

// Sums of 16-bit values stay 16-bit: a sum outside the range is an overflow.
int16_t SlotNumber() { return platform::CInt(plan().slot()); }

}  // namespace

// Maps a 1-based position to a vector index: position 1 gives 0 and 500 gives 499, while 0 or 501
// raise a subscript failure.
size_t SessionPlan::Slot(long position) {
  if (position < 1 || position > kMaxQuestions) platform::Fail(platform::kErrSubscript, "Subscript out of range");
  return static_cast<size_t>(position - 1);
}

// Testing first makes a repeat harmless: an opened question with status 1, opened again, stays at
// 1.
void PlanWriter::MarkOpened(long position) const {
  if (!plan_.question(position).Opened()) plan_.At(position).status += kStatusOpened;
}

void PlanWriter::MarkBookmarked(long position) const {
  if (!plan_.question(position).Bookmarked()) plan_.At(position).status += kStatusBookmarked;
}

void PlanWriter::MarkCompleted(long position) const {
  if (!plan_.question(position).Completed()) plan_.At(position).status += kStatusCompleted;
}

void PlanWriter::ClearBookmark(long position) const {
  if (plan_.question(position).Bookmarked()) plan_.At(position).status -= kStatusBookmarked;
}

// Unlike MarkBookmarked, this adds kStatusBookmarked without testing the bit, and the sum passes
// through CInt.
void PlanWriter::AddBookmarkBit(long position) const {
  plan_.At(position).status = platform::CInt(plan_.question(position).status + static_cast<double>(kStatusBookmarked));
}

const SessionPlan& plan() { return *PlanSlot(); }
PlanWriter editPlan() { return PlanWriter(*PlanSlot()); }
void ResetPlan() { PlanSlot() = std::make_unique<SessionPlan>(); }

const StepCursor& cursor() { return CursorSlot(); }
StepCursor& editCursor() { return CursorSlot(); }
void ResetCursor() { CursorSlot() = StepCursor(); }

// Kind 5 with offset 0 gives "05".
std::string SessionSlot() { return platform::ZeroPad(SlotNumber(), 2); }

std::string IndexSlot() { return platform::ZeroPad(platform::CInt(SlotNumber() + static_cast<double>(kIndexSlotDistance)), 2); }

std::string SessionStepFile() { return frame::SlotStepFile(SlotNumber()); }

std::string SessionIndexFile() {
  // The result is discarded; the call only runs IndexSlot's CInt check on slot +
  // kIndexSlotDistance before the file is named.
  IndexSlot();  // a slot whose index slot is past 16 bits is an overflow
  return frame::SlotIndexFile(SlotNumber());
}

void MarkOpened(long position) { editPlan().MarkOpened(position); }
void MarkBookmarked(long position) { editPlan().MarkBookmarked(position); }
void MarkCompleted(long position) { editPlan().MarkCompleted(position); }
void ClearBookmark(long position) { editPlan().ClearBookmark(position); }

void SetResumeStep(long position, int16_t step) { editPlan().SetResumeStep(position, step); }

// Sets positions 1 to through; a through of 0 or less changes nothing.
void ResetResumeSteps(long through) {
  for (long i = 1; i <= through; ++i) editPlan().SetResumeStep(i, 1);
}

void NotePictureShown(long position, long layer, std::string id) { editPlan().SetPictureId(position, layer, std::move(id)); }

namespace {

// The run mode changes after the start only here.
void ChangeRunMode(RunMode mode) { editPlan().SetRunMode(mode); }

}  // namespace

void ShowOperationHints() { ChangeRunMode(RunMode::kPracticeWithHints); }

void HideOperationHints() {
  // A timed exam keeps its run mode, so hiding the hints turns only practice with hints back into
  // plain practice.
  if (plan().runMode() != RunMode::kTimedExam) ChangeRunMode(RunMode::kPractice);
}

void TurnToPractice() { ChangeRunMode(RunMode::kPractice); }

void RestartClock() { editPlan().SetMinutesLeft(kExamMinutes); }

// CInt fails when the result leaves the 16-bit range.
void CountDownMinute() { editPlan().SetMinutesLeft(platform::CInt(plan().minutesLeft() - 1.0)); }

void NoteExamStarted(std::string time) { editPlan().SetExamStartTime(std::move(time)); }

void StopRecordingRun() { editPlan().SetExamStartTime("-1"); }

void ClearDoneMarks(long through) {
  for (long i = 1; i <= through; ++i) editPlan().SetDoneMark(i, "F");
}

void ReopenTextFile() { editPlan().SetTextFile(frame::StepTextFile()); }

// The step file is named first, so a failing index-slot check leaves the new step file set and the
// old index file in place.
void ReopenSlotFiles() {
  editPlan().SetStepFile(SessionStepFile());
  editPlan().SetIndexFile(SessionIndexFile());
}

}  // namespace xpexam::desktop
