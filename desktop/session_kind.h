#pragma once
// What kind of session runs, and every fact the program asks of a kind: one row a kind.
//
// A question about a kind (where are its files, is it an exam, how is it titled, where does the
// learner return, what does its end write) reads a column of its row and never compares the
// kind itself. A new kind needs its enumerator and its row in FindKindRow (session_kind.cpp),
// whose switch has no default so that the build names the place; a start that chooses it fills
// in a SessionRequest. A kind with slots of its own gives the first of them in its row, clear of
// every other kind's and of the units' installed files (tests/desktop/session_start_test.cpp
// walks every kind's slots).
#include <cstdint>
#include <optional>

#include "desktop/papers.h"
#include "frame/files.h"

namespace xpexam::desktop {

// The numbers are the ones the session slot adds up and the record files are named by.
enum class SessionKind : int16_t {
  kFixedPaper = 0,              // timed exam over a fixed paper
  kPaperWrong = 2,              // the wrong answers of one paper
  kUnitDone = 5,                // questions of a unit already done
  kUnitNotDone = 6,             // questions of a unit not yet done
  kRandomPaper = 8,             // timed exam over a random paper
  kBookmarksAll = 9,            // bookmarked questions: all, not yet reviewed, reviewed
  kBookmarksNotReviewed = 10,
  kBookmarksReviewed = 11,
  kWrongAll = 12,               // wrong answers: all, not yet reviewed, reviewed
  kWrongNotReviewed = 13,
  kWrongReviewed = 14,
  kUnitAll = 20,                // every question of a unit
};

// Session slot NN names the files a session reads (frame::SlotStepFile, frame::SlotIndexFile).
// Slots below kUnitSlots are written at a session's start; from kUnitSlots on they are the
// units' own files, which come with the installation and which only the whole unit reads.
// Fixed paper p has slot kFixedPaperSlots + p.
inline constexpr int16_t kFixedPaperSlots = 0;
inline constexpr int16_t kFixedPaperSlotCount = kFixedPapers.Count();
// Every other assembled session's slot, which fixed paper 19 has as its own: one session runs
// at a time, and each start rewrites it.
inline constexpr int16_t kAssembledSlot = 19;
inline constexpr int16_t kUnitSlots = 20;      // unit u's own files are slot kUnitSlots + u
inline constexpr int16_t kUnitSlotCount = 20;  // units 0 to 19
// Added to a slot it gives the slot of the question index file.
inline constexpr int16_t kIndexSlotDistance = frame::kIndexSlotDistance;

// Where a kind's files are.
enum class KindSlot : int8_t {
  kOwn,        // a range of slots of its own, one for each paper or unit it serves
  kAssembled,  // the assembled slot, into which its questions are copied
};

// A kind's slot rule: the first slot of its own range and how many papers or units the range
// serves, or the assembled slot.
struct SlotRule {
  KindSlot from;
  int16_t first;  // own: the slot of paper or unit 0; assembled: kAssembledSlot
  int16_t count;  // own: papers or units 0 to count - 1 have a slot; assembled: 0

  static constexpr SlotRule Own(int16_t first, int16_t count) { return {KindSlot::kOwn, first, count}; }
  static constexpr SlotRule Assembled() { return {KindSlot::kAssembled, kAssembledSlot, 0}; }

  // The slot of paper or unit `list`.
  constexpr int SlotOf(int16_t list) const { return from == KindSlot::kOwn ? first + list : first; }
};

// The paper or unit the plan keeps in listIndex, the one the session was started with.
enum class KeptList : int8_t { kNone, kPaper, kUnit };

// The exams go through the sign-in and run against the clock; the rest are practice.
enum class ExamPaper : int8_t { kNone, kFixed, kRandom };

// How the question bar titles a question of the kind.
enum class TitleStyle : int8_t {
  kKept,          // the title stays as it was
  kFixedPaper,    // the paper's number and the question's
  kRandomPaper,   // the random paper's number as home lists it, and the question's
  kWholeUnit,     // the unit's number, the question of the count, done or not
  kPaperWrong,    // the paper's number, the question of the count with its code, done or not
  kUnitDone,      // the question of the count with its code, done or not, under a mark of the list
  kUnitNotDone,
  kBookmarks,
  kWrongAnswers,
};

// A panel of the home screen, which maps it to a button of its own.
enum class HomePanel : int8_t { kNone, kUnits, kPapers, kBookmarks, kWrongAnswers };

// What the end of a practice writes besides the bookmark list, once a question was completed.
enum class EndRecords : int8_t {
  kNothing,
  kUnitProgressWhole,        // the unit's progress line, rebuilt from the session
  kUnitProgressUndone,       // the unit's progress line: "T" for every question completed
  kBookmarkFlags,            // the completed questions' review flags in the bookmark list
  kWrongFlags,               // the same in the wrong-answer list
  kPaperWrongQuestion,       // asks whether the completed questions leave the paper's wrong answers
};

struct KindRow {
  SlotRule slot;
  KeptList keeps;
  ExamPaper exam;
  TitleStyle title;
  HomePanel returnsTo;  // where the end of a practice brings the learner back
  EndRecords endWrites;
  bool appendsBookmarks;  // the end adds the session's bookmarked questions to the bookmark list
};

// The row of a kind; nothing for a value outside the enumeration.
std::optional<KindRow> FindKindRow(SessionKind kind);

// The row of a kind. A value outside the enumeration is assembled practice that keeps no list,
// keeps the bar's title, returns to no panel and writes only the bookmark list.
KindRow KindRowOf(SessionKind kind);

inline bool IsExam(SessionKind kind) { return KindRowOf(kind).exam != ExamPaper::kNone; }

}  // namespace xpexam::desktop
