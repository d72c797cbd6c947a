/*
 * Starts unit practice sessions from a unit's progress line, which holds one mark per question,
 * "T" for a done question. StartUnitSession turns the line into a session request. Filter 0 takes
 * the whole unit and uses the line as the marks; filters 1 and 2 collect the codes of the
 * questions marked "T" or "F". StartUnitPractice builds the line itself with UnitProgressLine,
 * which fits the stored progress to the question count from the bank layout.
 */
#include "home/unit_practice.h"

#include <string>

#include "desktop/session_start.h"
#include "frame/files.h"
#include "frame/installation.h"
#include "frame/settings.h"
#include "home/bank_layout.h"
#include "home/session_launcher.h"
#include "platform/failure.h"
#include "platform/line_index.h"
#include "platform/strings.h"
#include "platform/textfile.h"
#include "session/record_files.h"

namespace xpexam::home {

using namespace frame;
using platform::TryReport;

namespace {

constexpr const char* kTag = "clickbotn";

}  // namespace

std::string UnitProgressLine(int unit) {
  // Line 2 of the bank layout holds two digits per unit (line 1 when the file has one line).
  const std::string counts = platform::ReadLineOrLast(frame::BankLayoutFile(), 2).value_or("");
  // Unit u's count is the two characters starting at one-based position 2u+1, so unit 3 reads
  // characters 7 and 8.
  const long count = platform::CLng(platform::Val(platform::Mid(counts, 2L * unit + 1, 2)));
  std::string progress;
  const auto lines = session::ReadUnitProgress();
  // A missing progress file, or a unit past its lines, leaves the progress empty before it is
  // fitted.
  if (lines && unit >= 0 && static_cast<size_t>(unit) < lines->size()) progress = (*lines)[unit];
  return platform::Trim(FitProgressLine(progress, count));
}

bool StartUnitSession(int unit, int filter, const std::string& progress) {
  desktop::SessionRequest request;
  request.list = static_cast<int16_t>(unit);
  request.tag = kTag;
  if (filter == 0) {
    // The unit's own files, every question with its mark from the progress line.
    request.kind = desktop::SessionKind::kUnitAll;
    request.source = desktop::QuestionSource::kWholeUnit;
    request.questionCount = platform::Len(progress);
    request.marks = progress;
    request.marksPastEnd = "";
  } else {
    const std::string mark = filter == 1 ? "T" : "F";
    const std::vector<std::string> marks = platform::Chars(progress);
    for (size_t i = 0; i < marks.size(); ++i)
      if (marks[i] == mark) request.codes += platform::ZeroPad(unit, 2) + platform::ZeroPad(static_cast<long>(i) + 1, 2);
    if (request.codes.empty()) return false;
    request.kind = filter == 1 ? desktop::SessionKind::kUnitDone : desktop::SessionKind::kUnitNotDone;
    // Every question in a filtered session starts with the filter's own mark.
    request.marksPastEnd = mark;
  }
  desktop::BeginSession(request);
  ShowSession();
  return true;
}

void StartUnitPractice(int unit) {
  std::string progress;
  // A failure while building the line is reported and leaves the line empty; the whole-unit
  // session still starts with it.
  TryReport(kTag, [&] { progress = UnitProgressLine(unit); });
  StartUnitSession(unit, 0, progress);
}

}  // namespace xpexam::home
