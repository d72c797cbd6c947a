#pragma once
// The papers by number, as home lists them: the bank's fixed papers first, then the learner's
// random papers, newest first. A paper's number is its row on the home screen, the list index its
// sessions keep, the place of its record in the paper history (session::PaperHistory) and the
// number of its wrong-answer file (frame::PaperWrongFile); where its codes are follows from it
// here, and nowhere else.
#include <cstdint>
#include <string>

namespace xpexam::desktop {

// A run of paper numbers, both ends included.
struct PaperRange {
  int first, last;
  constexpr bool Holds(int paper) const { return paper >= first && paper <= last; }
  constexpr int Count() const { return last - first + 1; }
};

// The bank's fixed papers, sprint papers then mock papers; a bank may hold fewer. A fixed
// paper's own session slot is its number.
inline constexpr PaperRange kFixedPapers{0, 19};
// The random paper list: a new paper takes the first number and the others move down one; the
// last leaves the list when a new one comes.
inline constexpr PaperRange kRandomPapers{20, 29};
inline constexpr PaperRange kAllPapers{kFixedPapers.first, kRandomPapers.last};
inline constexpr int kNewestRandomPaper = kRandomPapers.first;

// Every number from the first random paper on is a random paper's, every number below a fixed one's.
constexpr bool IsRandomPaper(int paper) { return paper >= kRandomPapers.first; }

// A random paper's place in the random paper list, from 1: the numeral home and the question
// bar title it with. And back, the paper at a place of the list.
constexpr int RandomPaperPlace(int paper) { return paper - kRandomPapers.first + 1; }
constexpr int RandomPaperAt(int place) { return kRandomPapers.first + place - 1; }

// Where a paper's codes are: a line of the data folder's bank layout file for a fixed paper, of
// the records folder's random paper list for a random one (frame::BankLayoutFile,
// frame::RandomPaperListFile); session::ReadPaperCodes reads it.
enum class PaperCodesFile : int8_t { kBankLayout, kRandomPaperList };
struct PaperCodesLine {
  PaperCodesFile file;
  int line;  // from 1
};
// The bank layout's line of fixed paper 0; its first lines hold the counts.
inline constexpr int kFirstFixedPaperLine = 3;
constexpr PaperCodesLine CodesLineOf(int paper) {
  if (IsRandomPaper(paper)) return {PaperCodesFile::kRandomPaperList, RandomPaperPlace(paper)};
  return {PaperCodesFile::kBankLayout, kFirstFixedPaperLine + paper - kFixedPapers.first};
}

// The paper history: a record of three lines a paper (time, best score, "E"), in paper order.
inline constexpr int kHistoryLinesPerPaper = 3;
// The first line of a paper's record, from 0.
constexpr int HistoryLineOf(int paper) { return kHistoryLinesPerPaper * paper; }
// The history's parts: the fixed papers' records, then the random papers' in list order.
inline constexpr int kFixedHistoryLines = HistoryLineOf(kRandomPapers.first);
inline constexpr int kRandomHistoryLines = HistoryLineOf(kRandomPapers.last + 1) - kFixedHistoryLines;
inline constexpr int kHistoryLines = kFixedHistoryLines + kRandomHistoryLines;
// Behind a new random paper's record: the records of the papers that move down one place, every
// random paper's but the last.
inline constexpr int kMovedDownHistoryLines = kRandomHistoryLines - kHistoryLinesPerPaper;

}  // namespace xpexam::desktop
