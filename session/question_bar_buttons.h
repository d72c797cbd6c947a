#pragma once
// The question bar's function buttons (CmdGN 0 to 11) by what they do. Button i shows the
// picture "l010" + i in two digits; a timed exam gives the bookmark pair faces of its own.

namespace xpexam::session::bar_button {

// A run of button numbers, both ends included.
struct Range {
  int first, last;
};

inline constexpr Range kAll{0, 11};

enum Button : int {
  // The top row.
  kPrevious = 0,
  kNext = 1,
  kRestartQuestion = 2,  // the question again from its first step
  kBookmark = 3,
  kClearBookmark = 11,  // in kBookmark's place while the question is bookmarked
  kNumberPage = 4,
  // The bottom row: practice shows the first three, a timed exam the other three in their places.
  kSaveAndExit = 5,
  kHints = 6,
  kDemonstration = 7,
  kHandIn = 8,
  kCandidate = 9,   // the candidate panel
  kSeeAnswer = 10,  // the answer prompt, which turns the exam into practice
};
inline constexpr Range kPracticeRow{5, 7};
inline constexpr Range kExamRow{8, 10};

}  // namespace xpexam::session::bar_button
