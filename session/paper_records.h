#pragma once
// Every record kept per paper, read and written here alone: the paper history's record, the
// random paper list's line of codes and the paper's wrong answers. frame/files.h names the files
// and what their lines hold; desktop/papers.h turns a paper number into its place in each.
//
// Each record kept per paper is one row of PaperRecordRows(). When a random paper comes
// (AddRandomPaper) or goes (RemoveRandomPaper), every row's record moves with its paper, so a new
// record kept per paper is one more row: a row cannot be made without its two moves, and
// PaperRecordsTest moves every row's records with the papers they belong to.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/papers.h"

namespace xpexam::session {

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
  // A paper's whole record, its three lines.
  std::vector<std::string> Record(int paper) const;
  void SetRecord(int paper, const std::vector<std::string>& record);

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

// --- Random paper list: one line of codes a random paper, the newest first ---
inline constexpr int kRandomListReadLines = 15;
// The list's lines from the top, at most kRandomListReadLines; failure 53 when the file cannot
// be opened.
std::vector<std::string> ReadRandomPaperList();

// --- A paper's codes ---
// The codes of a paper (desktop::CodesLineOf): its line of the bank layout or of the random
// paper list, or the file's last line when it is shorter; "" when it has no line. Failure 53
// when the file cannot be opened.
std::string ReadPaperCodes(int paper);

// --- A paper's wrong answers: one line of the codes not completed at its last hand-in ---
// "" when the file is missing, empty or unreadable.
std::string ReadPaperWrong(int paper);
// False when it could not be written (the old file kept).
bool WritePaperWrong(int paper, std::string_view codes);

// --- Every record kept per paper, and their moves ---
// A new random paper, first in the list: the records of the papers listed before it move down
// one place.
struct NewRandomPaper {
  std::string codes;     // its line of the random paper list
  std::string time;      // when it was drawn: its history's time
  int listedBefore = 0;  // the random papers listed before it came
  std::string_view tag;  // the procedure failures are reported under
};
// A random paper that goes: the records of the papers after it move up one place.
struct GoneRandomPaper {
  int paper = 0;         // its number
  int listed = 0;        // the random papers listed, itself included
  std::string_view tag;
};

// A record kept per paper: its record of one paper as lines (none for a paper it keeps no record
// of), and how it follows the random papers when one comes or goes (each reporting its failures
// under the change's tag).
class PaperRecordRow {
 public:
  using ReadRecord = std::vector<std::string> (*)(int paper);
  using WriteRecord = bool (*)(int paper, const std::vector<std::string>& record);
  using Arrive = void (*)(const NewRandomPaper& paper);
  using Leave = void (*)(const GoneRandomPaper& paper);
  constexpr PaperRecordRow(std::string_view name, ReadRecord read, WriteRecord write, Arrive arrive, Leave leave)
      : name(name), read(read), write(write), arrive(arrive), leave(leave) {
    // A row is made where it is a constant: one without its moves does not build.
    if (!read || !write || !arrive || !leave) throw "a record kept per paper reads, writes and moves with its paper";
  }

  std::string_view name;
  ReadRecord read;
  WriteRecord write;
  Arrive arrive;
  Leave leave;
};
std::span<const PaperRecordRow> PaperRecordRows();

// Every row's records follow the papers: a new random paper comes first with fresh records,
// or a listed one goes.
void AddRandomPaper(const NewRandomPaper& paper);
void RemoveRandomPaper(const GoneRandomPaper& paper);

}  // namespace xpexam::session
