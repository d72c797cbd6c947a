#include "session/record_files.h"

#include <algorithm>

#include "platform/failure.h"
#include "platform/strings.h"
#include "platform/line_index.h"
#include "platform/textfile.h"

namespace xpexam::session {
namespace {

// Up to max_lines lines from the top of a file; nothing when it cannot be opened.
std::optional<std::vector<std::string>> HeadLines(const std::string& path, size_t max_lines) {
  platform::LineReader reader;
  if (!reader.Open(path)) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  while (lines.size() < max_lines && reader.Next(line)) lines.push_back(line);
  return lines;
}

[[noreturn]] void FileNotFound() { platform::Fail(platform::kErrFileNotFound, "File not found"); }

}  // namespace

PaperHistory::PaperHistory() : lines_(kHistoryTableLines) {
  static const std::string_view kDefaults[] = {kNeverSat, "0", "E"};
  for (size_t i = 0; i < lines_.size(); ++i) lines_[i] = std::string(kDefaults[i % desktop::kHistoryLinesPerPaper]);
}

PaperHistory PaperHistory::Read() {
  PaperHistory history;
  platform::Try([&] { history.ReadOver(); });
  return history;
}

void PaperHistory::ReadOver() {
  const auto lines = HeadLines(frame::PaperHistoryFile(), lines_.size());
  if (!lines) FileNotFound();
  std::copy(lines->begin(), lines->end(), lines_.begin());
}

bool PaperHistory::Write() const {
  std::vector<std::string> lines(lines_.begin(), lines_.begin() + std::min<size_t>(lines_.size(), desktop::kHistoryLines));
  lines.resize(desktop::kHistoryLines);
  return WriteRecordLines(frame::PaperHistoryFile(), lines);
}

void PaperHistory::AddNewRandomPaper(std::string time) {
  const auto moved = lines_.begin() + desktop::kFixedHistoryLines;
  std::vector<std::string> kept(moved, moved + desktop::kMovedDownHistoryLines);
  SetTime(desktop::kNewestRandomPaper, std::move(time));
  SetBest(desktop::kNewestRandomPaper, "0");
  lines_.at(Line(desktop::kNewestRandomPaper) + 2) = "E";
  std::copy(kept.begin(), kept.end(), lines_.begin() + desktop::kFixedHistoryLines + desktop::kHistoryLinesPerPaper);
}

bool PaperHistory::RemoveRandomPaper(int paper, int last) {
  if (Line(last + 1) > lines_.size()) return false;
  for (int k = paper; k < last; ++k)
    for (size_t line = 0; line < desktop::kHistoryLinesPerPaper; ++line) lines_[Line(k) + line] = lines_[Line(k + 1) + line];
  return true;
}

std::optional<std::vector<std::string>> ReadUnitProgress() {
  return HeadLines(frame::UnitProgressFile(), kUnitProgressReadLines);
}

bool WriteUnitProgress(const std::vector<std::string>& lines) { return WriteRecordLines(frame::UnitProgressFile(), lines); }

std::vector<std::string> ReadRandomPaperList() {
  auto lines = HeadLines(frame::RandomPaperListFile(), kRandomListReadLines);
  if (!lines) FileNotFound();
  return std::move(*lines);
}

void AddToRandomPaperList(const std::string& codes) {
  std::vector<std::string> old;
  if (platform::FileExists(frame::RandomPaperListFile())) old = ReadRandomPaperList();
  std::vector<std::string> lines{codes};
  // The older papers move down one place; the last leaves the list.
  const size_t kept = static_cast<size_t>(desktop::kRandomPapers.Count() - 1);
  for (size_t k = 0; k < kept; ++k) lines.push_back(k < old.size() ? old[k] : "");
  if (!platform::WriteTextLines(frame::RandomPaperListFile(), lines)) platform::Fail(platform::kErrPathNotFound, "Path not found");
}

bool RemoveFromRandomPaperList(int place, int count) {
  std::vector<std::string> lines;
  if (platform::FileExists(frame::RandomPaperListFile()))
    for (const std::string& line : ReadRandomPaperList()) {
      lines.push_back(line);
      if (platform::Trim(line).empty()) break;
    }
  lines.resize(static_cast<size_t>(count));
  lines.erase(lines.begin() + (place - 1));
  return WriteRecordLines(frame::RandomPaperListFile(), lines);
}

std::string ReadPaperCodes(int paper) {
  const desktop::PaperCodesLine codes = desktop::CodesLineOf(paper);
  const std::string path =
      codes.file == desktop::PaperCodesFile::kRandomPaperList ? frame::RandomPaperListFile() : frame::BankLayoutFile();
  if (const auto line = platform::ReadLineOrLast(path, codes.line)) return *line;
  // An empty file holds no codes; a missing one is an error.
  if (!HeadLines(path, 0)) FileNotFound();
  return std::string();
}

}  // namespace xpexam::session
