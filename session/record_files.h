#pragma once
// The learner's records the session and home share, each read and written here alone: the paper
// history, the unit progress, the random paper list and each paper's wrong answers, and the
// one reader of a paper's codes. frame/files.h names the files and what their lines hold; the
// record lines and the keyed lists with their flags are the desktop's (desktop/record_lists.h),
// which reads the bookmark list when a session opens, and are used here under the same names.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/papers.h"
#include "desktop/record_lists.h"
#include "frame/files.h"

namespace xpexam::session {

using desktop::AppendCodes;
using desktop::AppendToList;
using desktop::CodeAt;
using desktop::CodeCount;
using desktop::CodeText;
using desktop::EntryOfKeyedPosition;
using desktop::ExtendFlags;
using desktop::FindInKeyed;
using desktop::KeyedCopy;
using desktop::ListHasCode;
using desktop::ListWithFlags;
using desktop::MarkFlagsUnreviewed;
using desktop::MarkFlagsWhole;
using desktop::ReadRecordLine;
using desktop::ReadRecordLines;
using desktop::RemoveCodes;
using desktop::RemoveFromList;
using desktop::WriteRecordLine;
using desktop::WriteRecordLines;
using frame::BookmarkFlagFile;
using frame::BookmarkListFile;
using frame::PaperHistoryFile;
using frame::PaperWrongFile;
using frame::RandomPaperListFile;
using frame::UnitProgressFile;
using frame::WrongFlagFile;
using frame::WrongListFile;

// --- Paper history: a record of three lines a paper (desktop/papers.h) ---
inline constexpr int kHistoryTableLines = 100;
inline constexpr std::string_view kNeverSat = "您还未考试！";
static_assert(desktop::kHistoryLines <= kHistoryTableLines, "the table holds every paper's record");

// A table of 100 lines, a record of three lines a paper from line 0: the time of the paper's
// last exam, its best score and "E". A record the file does not hold has its defaults
// ("您还未考试！", "0", "E").
class PaperHistory {
 public:
  PaperHistory();  // every record at its defaults
  // The defaults overwritten by the file's lines from the top; a missing file leaves them.
  static PaperHistory Read();
  // Overwrites the records from the top with the file's lines, kept where it has none. A file
  // that cannot be opened is failure 53 and leaves them as they are.
  void ReadOver();
  // Writes a record for every paper (desktop::kHistoryLines lines) and the closing empty line.
  bool Write() const;

  const std::string& Time(int paper) const { return lines_.at(Line(paper)); }
  const std::string& Best(int paper) const { return lines_.at(Line(paper) + 1); }
  void SetTime(int paper, std::string time) { lines_.at(Line(paper)) = std::move(time); }
  void SetBest(int paper, std::string best) { lines_.at(Line(paper) + 1) = std::move(best); }

  // A new random paper comes first, sat at `time` with no score; the random papers' records
  // move down one place, the last one's leaves.
  void AddNewRandomPaper(std::string time);
  // Random paper `paper` goes: the records of the papers after it, through `last`, move up one
  // place. False, with nothing moved, when `last` has no record in the table.
  bool RemoveRandomPaper(int paper, int last);

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  static size_t Line(int paper) { return static_cast<size_t>(desktop::HistoryLineOf(paper)); }
  std::vector<std::string> lines_;
};

// --- Unit progress: line u + 1 is unit u, character QQ question QQ ("T" done, "F" not) ---
// The progress file's lines from the top, at most kUnitProgressReadLines; nothing when the file
// cannot be opened.
inline constexpr int kUnitProgressReadLines = 26;
std::optional<std::vector<std::string>> ReadUnitProgress();
// Writes the lines and the closing empty line.
bool WriteUnitProgress(const std::vector<std::string>& lines);

// --- Random paper list: one line of codes a random paper, the newest first ---
inline constexpr int kRandomListReadLines = 15;
// The list's lines from the top, at most kRandomListReadLines; failure 53 when the file cannot
// be opened.
std::vector<std::string> ReadRandomPaperList();
// A new paper's codes go first; the older papers move down one place and the last leaves the
// list. Failure 76 when the list cannot be written.
void AddToRandomPaperList(const std::string& codes);
// The paper at `place` (from 1) of the `count` listed leaves the list; the later papers move up
// one line. False when the list cannot be written.
bool RemoveFromRandomPaperList(int place, int count);

// --- A paper's codes ---
// The codes of a paper (desktop::CodesLineOf): its line of the bank layout or of the random
// paper list, or the file's last line when it is shorter; "" when it has no line. Failure 53
// when the file cannot be opened.
std::string ReadPaperCodes(int paper);

}  // namespace xpexam::session
