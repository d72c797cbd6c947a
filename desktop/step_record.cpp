/*
 * Reads step-file records and the plain values packed into them: a record is one line, converted
 * from GBK to UTF-8, whose fields are read by 1-based character position and width and turned into
 * numbers with Val, CInt and CLng. Step codes are split into digits or handle-drag directions, and
 * typed hints are split on "|". FillFirstLines sets each question's first step-file line in the
 * plan from the index file's record counts. StepRecordNumber then adds the step to those lines, so
 * it depends on FillFirstLines having run for the session.
 */
#include "desktop/step_record.h"

#include "desktop/index_line.h"
#include "desktop/session_plan.h"
#include "desktop/session_plan_writer.h"
#include "platform/codepage.h"
#include "platform/failure.h"
#include "platform/line_index.h"
#include "platform/strings.h"
#include "platform/textfile.h"

namespace xpexam::desktop {

using platform::CInt;
using platform::CLng;
using platform::Mid;
using platform::Val;

// Any value not listed, 8005 among them, has no drag and gives nullopt.
std::optional<HandleDrag> HandleDragOf(int value) {
  switch (value) {
    case 8001: return HandleDrag{.across = true, .left = true};
    case 8002: return HandleDrag{.across = true, .right = true};
    case 8003: return HandleDrag{.up_down = true, .up = true};
    case 8004: return HandleDrag{.up_down = true, .down = true};
    case 8006: return HandleDrag{.left = true, .down = true};
    case 8007: return HandleDrag{.right = true, .down = true};
    case 8008: return HandleDrag{.left = true, .up = true};
    case 8009: return HandleDrag{.right = true, .up = true};
    default: return std::nullopt;
  }
}

// Splits the value into its four digits and its last two; for example, 6123 gives 6, 1, 2, 3 and
// 23.
StepCodeDigits DecomposeStepCode(int v) {
  return StepCodeDigits{v / 1000, (v / 100) % 10, (v / 10) % 10, v % 10, v % 100};
}

int16_t TextLineRef::Number() const { return CInt(Val(digits_)); }

std::string StepRecord::Field(long position, long width) const { return Mid(line_, position, width); }

double StepRecord::Value(long position, long width) const { return Val(Field(position, width)); }

int16_t StepRecord::Int(long position, long width) const { return CInt(Value(position, width)); }

int32_t StepRecord::Long(long position, long width) const { return CLng(Value(position, width)); }

// Maps overlay k from 1 to 5 to the record position where that overlay's field begins. Any k
// outside that range is reported as a subscript failure before the table is read.
long StepRecord::OverlayPosition(long k) {
  static constexpr long kPositions[] = {18, 34, 50, 135, 151};
  if (k < 1 || k > 5) platform::Fail(platform::kErrSubscript, "Subscript out of range");
  return kPositions[k - 1];
}

PointerKind StepRecord::PointerCodeKind() const {
  std::string kind = Field(101, 1);
  if (kind == "S") return PointerKind::kStandard;
  if (kind == "M") return PointerKind::kCustom;
  return PointerKind::kDefault;
}

// The field holds tenths of a point, so "105" gives 10.5; a value of 0 gives 9 points.
double StepRecord::FontSizePoints() const {
  int16_t tenths = Int(126, 3);
  return tenths == 0 ? 9.0 : tenths / 10.0;
}

TextAlignment StepRecord::Alignment() const {
  std::string a = Field(129, 1);
  if (a == "R" || a == "r") return TextAlignment::kRight;
  if (a == "M" || a == "m") return TextAlignment::kCentre;
  return TextAlignment::kLeft;
}

// The digit's three bits become the style's three flags in order; for example, 5 sets the first
// and third.
std::optional<TextStyle> StepRecord::Style() const {
  int16_t bits = Int(131, 1);
  if (bits < 0 || bits > 7) return std::nullopt;
  return TextStyle{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
}

std::optional<std::string> StepRecord::FontName() const {
  static const char* const kFonts[] = {"宋体", "Times New Roman", "黑体", "楷体_GB2312", "隶书"};
  int16_t n = Int(132, 1);
  if (n < 0 || n > 4) return std::nullopt;
  return kFonts[n];
}

std::optional<uint32_t> StepRecord::TextColour() const {
  static constexpr uint32_t kColours[] = {0x000000, 0xFF0000, 0x0000FF};
  int16_t n = Int(133, 1);
  if (n < 0 || n > 2) return std::nullopt;
  return kColours[n];
}

std::optional<uint32_t> StepRecord::BackColour() const {
  // 4 and 9 keep the colour.
  static constexpr std::optional<uint32_t> kColours[] = {
      0xFFFFFF, 0xFF0000, 0x0000FF, 0xC0C0C0, std::nullopt, 0xD7FFFF, 0xE3E0BA, 0x99FFFF, 0xE3E0BB,
  };
  int16_t n = Int(134, 1);
  if (n < 0 || n > 8) return std::nullopt;
  return kColours[n];
}

bool StepRecord::MarksMenuBar() const {
  return Value(125, 5) > 0 && Field(125, 5) != kMenuBarNoTarget && Field(130, 5) == kAtPointer;
}

// '1' to '9' give 1 to 9 and 'A' to 'D' give 10 to 13. Anything else, including empty or longer
// text, gives 0.
int16_t StepRecord::TabNumber(std::string_view c) {
  if (c.size() != 1) return 0;
  if (c[0] >= '1' && c[0] <= '9') return static_cast<int16_t>(c[0] - '0');
  if (c[0] >= 'A' && c[0] <= 'D') return static_cast<int16_t>(c[0] - 'A' + 10);
  return 0;
}

// A value of 0 counts as one step back.
int16_t StepRecord::BackSteps() const {
  int16_t n = Int(129, 1);
  return n == 0 ? 1 : n;
}

namespace {

// Raw bytes of line n (1-based) of a text file; empty when there is no such line.
std::optional<std::string> ReadRawLine(const std::string& path, long n) { return platform::ReadRawLineAt(path, n); }

}  // namespace

// record_number is the 1-based line of the file; nullopt when the file has no such line.
std::optional<std::string> ReadStepRecord(const std::string& path, long record_number) {
  auto raw = ReadRawLine(path, record_number);
  if (!raw) return std::nullopt;
  return platform::GbkToUtf8(*raw);
}

std::optional<std::string> ReadStepText(const std::string& path, long n) {
  auto raw = ReadRawLine(path, n);
  if (!raw) return std::nullopt;
  // Mid from position 4 drops the line's first three characters and keeps the rest.
  return Mid(platform::GbkToUtf8(*raw), 4);
}

// The text before the first "|", or all of it when there is none.
std::string PromptPart(std::string_view text) { return std::string(text.substr(0, text.find('|'))); }

// "abc|ABC" gives "abc" and "ABC"; without a bar both answers are the whole text. Only the first
// bar splits, so later bars stay in the second answer.
TypingAnswers TypingAlternatives(std::string_view text) {
  size_t bar = text.find('|');
  if (bar == std::string_view::npos) return {std::string(text), std::string(text)};
  return {std::string(text.substr(0, bar)), std::string(text.substr(bar + 1))};
}

std::vector<std::string> ListEntries(std::string_view text) { return platform::Split(text, "|"); }

void FillFirstLines(const std::vector<std::string>& index_lines, std::string_view tag, IndexSource source,
                    const std::function<void(const IndexLine&)>& on_line) {
  // A prepared source lets a failing statement stop the fill. Otherwise the failure is caught
  // silently, or reported under tag when there is one.
  auto run = [tag, source](auto&& statement) {
    if (source == IndexSource::kPrepared)
      statement();
    else if (tag.empty())
      platform::Try(statement);
    else
      platform::TryReport(tag, statement);
  };
  run([] { desktop::editPlan().SetFirstLine(1, 1); });
  long i = 0;
  for (const auto& text : index_lines) {
    ++i;
    const IndexLine line(text);
    // A blank index line ends the fill, and no line after it is read.
    if (line.IsBlank()) break;
    if (on_line) on_line(line);
    const double count = source == IndexSource::kPrepared ? line.RecordCount() : line.RecordCountValue();
    run([&] { desktop::editPlan().SetFirstLine(i + 1, CLng(desktop::plan().question(i).firstLine + count)); });
  }
}

int32_t StepRecordNumber(long question, long step) {
  return CLng(static_cast<double>(desktop::plan().question(question).firstLine) + step - 1);
}

}  // namespace xpexam::desktop
