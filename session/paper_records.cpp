/*
 * Keeps three records for each paper: its line of the random paper list, its three lines of the
 * history table and its wrong-answers file. All three move together when a random paper comes or
 * goes. Each record is a row of kRows holding plain function pointers to read, write, arrive and
 * leave. AddRandomPaper and RemoveRandomPaper call every row's move in table order: list, history,
 * then wrong answers. PaperHistory keeps a fixed 100-line table at its defaults and overwrites it
 * from the file's top, so a short or missing file still yields a record for every paper.
 */
#include "session/paper_records.h"

#include <algorithm>

#include "desktop/record_lists.h"
#include "frame/files.h"
#include "platform/failure.h"
#include "platform/line_index.h"
#include "platform/strings.h"
#include "platform/textfile.h"

namespace xpexam::session {
namespace {

using platform::ReportFailure;

// Used where ReadHeadLines gives no lines at all, which tells a file that cannot be opened from
// one that is only short or empty.
[[noreturn]] void FileNotFound() { platform::Fail(platform::kErrFileNotFound, "File not found"); }

// The paper's place in the random paper list, from 1; callers subtract one to index the lines they
// read.
size_t Place(int paper) { return static_cast<size_t>(desktop::RandomPaperPlace(paper)); }

// A new paper's codes go first; the older papers move down one place and the last leaves the
// list. Failure 76 when the list cannot be written.
void AddToRandomPaperList(const std::string& codes) {
  // A missing list is not a failure: the new paper's codes then stand alone, padded with empty
  // lines. With a count of 5 and an old list of two lines, the result is the codes, both old lines
  // and two empty lines.
  std::vector<std::string> old;
  if (platform::FileExists(frame::RandomPaperListFile())) old = ReadRandomPaperList();
  std::vector<std::string> lines{codes};
  // The older papers move down one place; the last leaves the list.
  const size_t kept = static_cast<size_t>(desktop::kRandomPapers.Count() - 1);
  for (size_t k = 0; k < kept; ++k) lines.push_back(k < old.size() ? old[k] : "");
  if (!platform::WriteTextLines(frame::RandomPaperListFile(), lines)) platform::Fail(platform::kErrPathNotFound, "Path not found");
}

// The paper at `place` (from 1) of the `count` listed leaves the list; the later papers move up
// one line. False when the list cannot be written.
bool RemoveFromRandomPaperList(int place, int count) {
  // Lines are kept up to and including the first blank one, then cut or padded with empty lines to
  // `count`, and the one at `place` is erased, leaving count − 1 lines. Lines a, b, c, "" with
  // count 3 and place 2 give a, c. `place` must lie in 1 to count.
  std::vector<std::string> lines;
  if (platform::FileExists(frame::RandomPaperListFile()))
    for (const std::string& line : ReadRandomPaperList()) {
      lines.push_back(line);
      if (platform::Trim(line).empty()) break;
    }
  lines.resize(static_cast<size_t>(count));
  lines.erase(lines.begin() + (place - 1));
  return desktop::WriteRecordLines(frame::RandomPaperListFile(), lines);
}

// --- The rows ---

std::vector<std::string> ReadListRecord(int paper) {
  if (!desktop::IsRandomPaper(paper)) return {};  // a fixed paper's line is the bank's
  std::vector<std::string> lines;
  // An unreadable list counts as empty, so a paper past its end reads as a single empty line,
  // never as no record.
  platform::Try([&] { lines = ReadRandomPaperList(); });
  return {Place(paper) <= lines.size() ? lines[Place(paper) - 1] : ""};
}

bool WriteListRecord(int paper, const std::vector<std::string>& record) {
  if (!desktop::IsRandomPaper(paper)) return false;
  std::vector<std::string> lines;
  platform::Try([&] { lines = ReadRandomPaperList(); });
  // The list grows with empty lines to reach the paper's place: place 3 in a one-line list gives
  // the old line, "" and the record. Only the record's first line is stored.
  lines.resize(std::max(lines.size(), Place(paper)));
  lines[Place(paper) - 1] = record.at(0);
  return desktop::WriteRecordLines(frame::RandomPaperListFile(), lines);
}

void ListArrives(const NewRandomPaper& paper) {
  platform::TryReport(paper.tag, [&] { AddToRandomPaperList(paper.codes); });
}

void ListLeaves(const GoneRandomPaper& paper) {
  platform::TryReport(paper.tag, [&] {
    // A false result from RemoveFromRandomPaperList is a write failure, reported here rather than
    // raised.
    if (!RemoveFromRandomPaperList(desktop::RandomPaperPlace(paper.paper), paper.listed))
      ReportFailure(paper.tag, platform::kErrPathNotFound, "Path not found");
  });
}

std::vector<std::string> ReadHistoryRecord(int paper) { return PaperHistory::Read().Record(paper); }

bool WriteHistoryRecord(int paper, const std::vector<std::string>& record) {
  // The whole table is read, one record is replaced and all of it is written, so the other papers'
  // records are kept; a missing file gives defaults for them.
  PaperHistory history = PaperHistory::Read();
  history.SetRecord(paper, record);
  return history.Write();
}

void HistoryArrives(const NewRandomPaper& paper) {
  PaperHistory history;
  // A missing file is skipped without failure; an unreadable one is reported and the table keeps
  // its defaults. The new record is then added and the table written, whatever the read gave.
  platform::TryReport(paper.tag, [&] {
    if (platform::FileExists(frame::PaperHistoryFile())) history.ReadOver();
  });
  history.AddNewRandomPaper(paper.time);
  if (!history.Write()) ReportFailure(paper.tag, platform::kErrPathNotFound, "Path not found");
}

void HistoryLeaves(const GoneRandomPaper& paper) {
  // The file always holds a record for every paper. A damaged list longer than the history
  // table would move records past its end: nothing moves.
  PaperHistory history = PaperHistory::Read();
  // RandomPaperAt(listed) is the number of the last listed random paper, the last record to move
  // up.
  if (!history.RemoveRandomPaper(paper.paper, desktop::RandomPaperAt(paper.listed)))
    ReportFailure(paper.tag, platform::kErrSubscript, "Subscript out of range");
  else if (!history.Write())
    ReportFailure(paper.tag, platform::kErrPathNotFound, "Path not found");
}

std::vector<std::string> ReadWrongRecord(int paper) { return {ReadPaperWrong(paper)}; }
bool WriteWrongRecord(int paper, const std::vector<std::string>& record) { return WritePaperWrong(paper, record.at(0)); }

// Never truncated in place: a crash leaves the old or the new content.
void MoveWrong(int from, int to, std::string_view tag) {
  if (!platform::CopyFileAtomic(frame::PaperWrongFile(from), frame::PaperWrongFile(to)))
    ReportFailure(tag, platform::kErrFileNotFound, "File not found");
}

void WrongArrives(const NewRandomPaper& paper) {
  // Files move from the back, so each is copied before its place is overwritten: with three papers
  // listed before, 3 goes to 4, 2 to 3, then 1 to 2. The start is capped one below the count, so
  // when the list is full the last paper's file is overwritten and drops out.
  for (int place = std::min(paper.listedBefore, desktop::kRandomPapers.Count() - 1); place >= 1; --place)
    MoveWrong(desktop::RandomPaperAt(place), desktop::RandomPaperAt(place + 1), paper.tag);
  if (!WritePaperWrong(desktop::kNewestRandomPaper, ""))
    ReportFailure(paper.tag, platform::kErrPathNotFound, "Path not found");
}

void WrongLeaves(const GoneRandomPaper& paper) {
  // Ascending, so each file is copied before it is overwritten: paper 12 leaving with 14 last
  // copies 13 to 12, then 14 to 13. The last paper's own file stays as it was.
  for (int j = paper.paper; j < desktop::RandomPaperAt(paper.listed); ++j) MoveWrong(j + 1, j, paper.tag);
}

// The moves run in this order. Because the table is constexpr, a row built with a null pointer
// reaches the constructor's throw and fails the build.
constexpr PaperRecordRow kRows[] = {
    {"random paper list", ReadListRecord, WriteListRecord, ListArrives, ListLeaves},
    {"paper history", ReadHistoryRecord, WriteHistoryRecord, HistoryArrives, HistoryLeaves},
    {"paper's wrong answers", ReadWrongRecord, WriteWrongRecord, WrongArrives, WrongLeaves},
};

}  // namespace

PaperHistory::PaperHistory() : lines_(kHistoryTableLines) {
  static const std::string_view kDefaults[] = {kNeverSat, "0", "E"};
  for (size_t i = 0; i < lines_.size(); ++i) lines_[i] = std::string(kDefaults[i % desktop::kHistoryLinesPerPaper]);
}

PaperHistory PaperHistory::Read() {
  PaperHistory history;
  // ReadOver fails before copying anything, so a missing file leaves every default.
  platform::Try([&] { history.ReadOver(); });
  return history;
}

void PaperHistory::ReadOver() {
  // At most the table's size is read, so the copy always fits; a shorter file leaves the later
  // lines at their defaults.
  const auto lines = platform::ReadHeadLines(frame::PaperHistoryFile(), lines_.size());
  if (!lines) FileNotFound();
  std::copy(lines->begin(), lines->end(), lines_.begin());
}

bool PaperHistory::Write() const {
  // Only the first kHistoryLines lines are written; table lines past them never reach the file.
  std::vector<std::string> lines(lines_.begin(), lines_.begin() + std::min<size_t>(lines_.size(), desktop::kHistoryLines));
  lines.resize(desktop::kHistoryLines);
  return desktop::WriteRecordLines(frame::PaperHistoryFile(), lines);
}

std::vector<std::string> PaperHistory::Record(int paper) const {
  const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(Line(paper));
  return {first, first + desktop::kHistoryLinesPerPaper};
}

void PaperHistory::SetRecord(int paper, const std::vector<std::string>& record) {
  // The record must hold at least three lines and the paper's record must lie inside the table;
  // at() throws otherwise.
  for (size_t line = 0; line < desktop::kHistoryLinesPerPaper; ++line) lines_.at(Line(paper) + line) = record.at(line);
}

void PaperHistory::AddNewRandomPaper(std::string time) {
  const auto moved = lines_.begin() + desktop::kFixedHistoryLines;
  // The lines to move are saved before the newest paper's record is set. The copy back, one record
  // further down, then uses the old lines even where the new record overlaps them.
  std::vector<std::string> kept(moved, moved + desktop::kMovedDownHistoryLines);
  SetTime(desktop::kNewestRandomPaper, std::move(time));
  SetBest(desktop::kNewestRandomPaper, "0");
  // A string, not the literal: GCC 12 wrongly warns that the literal's copy here may overlap.
  lines_.at(Line(desktop::kNewestRandomPaper) + 2) = std::string("E");
  std::copy(kept.begin(), kept.end(), lines_.begin() + desktop::kFixedHistoryLines + desktop::kHistoryLinesPerPaper);
}

bool PaperHistory::RemoveRandomPaper(int paper, int last) {
  // Line(last + 1) past the table's end means the last record would be read from beyond it;
  // nothing moves then.
  if (Line(last + 1) > lines_.size()) return false;
  for (int k = paper; k < last; ++k)
    for (size_t line = 0; line < desktop::kHistoryLinesPerPaper; ++line) lines_[Line(k) + line] = lines_[Line(k + 1) + line];
  return true;
}

std::vector<std::string> ReadRandomPaperList() {
  // Lines past the fifteenth are never read, whatever the list holds.
  auto lines = platform::ReadHeadLines(frame::RandomPaperListFile(), kRandomListReadLines);
  if (!lines) FileNotFound();
  return std::move(*lines);
}

std::string ReadPaperCodes(int paper) {
  const desktop::PaperCodesLine codes = desktop::CodesLineOf(paper);
  const std::string path =
      codes.file == desktop::PaperCodesFile::kRandomPaperList ? frame::RandomPaperListFile() : frame::BankLayoutFile();
  // No line from ReadLineOrLast covers both an empty and an unopenable file; the zero-line read
  // tells them apart.
  if (const auto line = platform::ReadLineOrLast(path, codes.line)) return *line;
  // An empty file holds no codes; a missing one is an error.
  if (!platform::ReadHeadLines(path, 0)) FileNotFound();
  return std::string();
}

std::string ReadPaperWrong(int paper) { return desktop::ReadRecordLine(frame::PaperWrongFile(paper)); }

bool WritePaperWrong(int paper, std::string_view codes) { return desktop::WriteRecordLine(frame::PaperWrongFile(paper), codes); }

std::span<const PaperRecordRow> PaperRecordRows() { return kRows; }

void AddRandomPaper(const NewRandomPaper& paper) {
  for (const PaperRecordRow& row : kRows) row.arrive(paper);
}

void RemoveRandomPaper(const GoneRandomPaper& paper) {
  for (const PaperRecordRow& row : kRows) row.leave(paper);
}

}  // namespace xpexam::session
