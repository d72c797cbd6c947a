/*
 * Compares what the learner typed with a step's answers at several strictnesses and fetches a
 * step's text line. MatchesRelaxed trims both sides and ignores case, MatchesExact trims but keeps
 * case, and MatchesWhole compares against one whole answer text. MatchesOnEnter also retries after
 * PrintableOnly strips the input. StepTextOf turns a text-line reference into that line's text,
 * with an empty result whenever no line can be had.
 */
#include "desktop/typed_answer.h"

#include "platform/line_index.h"
#include "platform/strings.h"

namespace xpexam::desktop {

using platform::LCase;
using platform::Trim;

bool MatchesRelaxed(std::string_view typed, const TypingAnswers& answers) {
  const std::string t = LCase(Trim(typed));
  return t == LCase(Trim(answers.first)) || t == LCase(Trim(answers.second));
}

bool MatchesExact(std::string_view typed, const TypingAnswers& answers) {
  const std::string t = Trim(typed);
  return t == Trim(answers.first) || t == Trim(answers.second);
}

bool MatchesWhole(std::string_view typed, std::string_view answer_text) { return Trim(typed) == Trim(answer_text); }

// Keeps only bytes 33 to 126, printable ASCII without the space, so "a b\t" becomes "ab".
std::string PrintableOnly(std::string_view typed) {
  std::string kept;
  // Bytes of a multi-byte UTF-8 character are all above 127, so they drop out with it.
  for (char c : typed)
    if (c >= 33 && c <= 126) kept += c;
  return kept;
}

bool MatchesOnEnter(std::string_view typed, const TypingAnswers& answers) {
  // The second try lets an answer typed with inner spaces or non-ASCII characters still match once
  // they are stripped.
  return MatchesRelaxed(typed, answers) || MatchesRelaxed(PrintableOnly(typed), answers);
}

bool SelectionMatches(std::string_view selected, std::string_view hint_text) {
  // Only the hint is trimmed, so a selection with surrounding spaces does not match.
  return LCase(selected) == LCase(Trim(hint_text));
}

std::optional<std::string> StepTextOrLast(const std::string& text_file, long n) {
  const auto line = platform::ReadLineOrLast(text_file, n);
  if (!line) return std::nullopt;
  return platform::Mid(*line, 4);
}

std::string StepTextOf(const TextLineRef& line, const std::string& text_file) {
  // A "none" reference gives an empty text, and so does a line that cannot be read, through
  // value_or.
  if (line.IsNone()) return "";
  return StepTextOrLast(text_file, line.Number()).value_or("");
}

}  // namespace xpexam::desktop
