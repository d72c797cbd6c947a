// Journeys: the scripts in this folder (NAME.journey) walk the program as a learner does; the
// scenario runner records every checkpoint (what changed on the screen, in the windows, in the
// records and the settings, and what the server was asked), and the record must equal the
// approved copy beside the script (NAME.approved). On a difference the test names the
// checkpoint, the script lines that led to it and the first lines that differ, and leaves the
// new record (build/journeys/NAME.received) and each checkpoint's screen (build/journeys/NAME/
// received/NN.png, beside approved/NN.png from the last run that matched) to look at.
// tools/scripts/approve_journeys.sh takes the new records as approved once a person has read them.
//
// A journey's first comment lines may set up its run:
//   # options: ARGS          more arguments for the runner (--screen, --twips-per-pixel, --now)
//   # records: returning     a learner's seeded records (the default); first: no records folder
//   # write: PATH TEXT       a file of the installation or the records, written in GBK (\r\n, \t and \\ escapes)
//   # remove: PATH           a file of the installation taken away
//   # line: PATH N TEXT      line N of a file of the installation replaced (GBK, CRLF kept), for
//                            records the sample has no example of
//   # read-only: PATH        a file or folder of the installation every write to which is refused
//                            (拒绝访问), as a read-only one refuses it
//   # server: closed         nothing listens (the default); or the runner's server, answering on
//                            the program's clock (tools/script/stand_in_server.h): answering,
//                            slow (each reply after four seconds, past the update check's wait),
//                            late (after one and a half seconds, within every wait),
//                            trickling (a byte every five seconds, below every download's
//                            low-speed rule), failing (500 to everything), cutting (replies cut
//                            short) or silent (never a reply)
//   # server: MANNER PATH N  the requests of PATH from its Nth on answered so, the rest as above
//   # reply: PATH TEXT       what an answering server sends for a request of PATH (others: 404)
//
// Conditions (conditions.txt) run journeys again under what changes what the program does: a
// cell NAME@CONDITION is journey NAME with the condition's set-up lines added to its own and
// its script lines put before the journey's lines marked "# at POINT". Its approved record,
// NAME@CONDITION.approved, is kept whole or as its difference from NAME.approved (the output of
// `diff NAME.approved CELL`), whichever is smaller; the approve command makes it. A cell's
// checkpoints name the journey's own line numbers, and a cell that records what its journey
// records is refused: its condition changed nothing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "frame/files.h"
#include "platform/codepage.h"
#include "tests/support/loopback_server.h"
#include "tests/support/script_run.h"
#include "tests/support/temp_dir.h"
#include "tests/support/text_lines.h"

#if defined(XPEXAM_SCRIPT_BIN) && defined(XPEXAM_SAMPLE_DIR) && defined(XPEXAM_JOURNEY_DIR)

namespace xpexam::testing {
namespace {

namespace fs = std::filesystem;

std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[++i];
    out += c == 'r' ? '\r' : c == 'n' ? '\n' : c == 't' ? '\t' : c;
  }
  return out;
}

std::string Hex(const std::string& bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
  return out;
}

std::vector<std::string> JourneyNames() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(XPEXAM_JOURNEY_DIR, ec))
    if (entry.path().extension() == ".journey") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct JourneySetup {
  std::string options;
  std::string records = "returning";
  std::string server = "closed";
  std::vector<std::string> path_manners;  // "MANNER PATH N"
  std::vector<std::pair<std::string, std::string>> writes;
  std::vector<std::string> removes;
  std::vector<std::string> read_only;
  struct Line {
    std::string path;
    size_t number;
    std::string text;
  };
  std::vector<Line> lines;
  std::map<std::string, std::string> replies;
};

// Takes the set-up lines ("# key: value") among `lines` into s.
void ReadSetup(const std::vector<std::string>& lines, JourneySetup& s) {
  for (const std::string& line : lines) {
    if (line.rfind("# ", 0) != 0) continue;
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string key = line.substr(2, colon - 2);
    std::string value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(' '));
    const size_t space = value.find(' ');
    const std::string first = value.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : value.substr(space + 1);
    if (key == "options") s.options += " " + value;
    if (key == "records") s.records = value;
    if (key == "server" && rest.empty()) s.server = value;
    if (key == "server" && !rest.empty()) s.path_manners.push_back(value);
    if (key == "write") s.writes.emplace_back(first, platform::Utf8ToGbk(Unescape(rest)));
    if (key == "remove") s.removes.push_back(value);
    if (key == "read-only") s.read_only.push_back(value);
    if (key == "line") {
      const size_t gap = rest.find(' ');
      s.lines.push_back({first, std::stoul(rest.substr(0, gap)),
                         platform::Utf8ToGbk(Unescape(gap == std::string::npos ? "" : rest.substr(gap + 1)))});
    }
    if (key == "reply") s.replies[first] = platform::Utf8ToGbk(Unescape(rest));
  }
}

// The script lines played between the checkpoint before `line` and it.
std::string StepsBefore(const std::vector<std::string>& script, int line) {
  int from = line - 1;
  while (from > 0 && script[from - 1].find("checkpoint ") == std::string::npos) --from;
  std::string steps;
  for (int i = from; i < line - 1; ++i)
    if (!script[i].empty() && script[i][0] != '#') steps += "    " + std::to_string(i + 1) + ": " + script[i] + "\n";
  return steps;
}

// One run of the runner: a script (with the journey line each of its lines stands for, which
// the record's checkpoints name) under a set-up. `folder_name` names the program folder, whose
// path the About box draws.
std::string RunJourney(const std::string& folder_name, const std::string& out_name, const std::string& script,
                       const std::vector<int>& journey_line, const JourneySetup& setup) {
  TempDir work;
  // The program folder has the same path on every run, since windows such as the About box
  // draw it; a lock keeps two runs of one journey (two builds on one machine, or a journey and
  // its cells) apart. Its length is that of a scratch folder's, which the settings store's size shows.
  uint32_t fnv = 2166136261u;
  for (unsigned char c : folder_name) fnv = (fnv ^ c) * 16777619u;
  char tag[8];
  std::snprintf(tag, sizeof tag, "%06x", fnv & 0xFFFFFF);
  const std::string folder = (fs::temp_directory_path() / ("xpexam-" + std::string(tag))).string();
  const std::string program = folder + "/prog";
  fs::create_directories(folder);
  const int lock = ::open((folder + ".lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
  EXPECT_GE(lock, 0);
  ::flock(lock, LOCK_EX);
  struct Unlock {
    int fd;
    std::string dir;
    ~Unlock() {
      std::error_code ec;
      fs::remove_all(dir, ec);
      ::close(fd);
    }
  } unlock{lock, folder};
  fs::remove_all(program);
  LinkSampleInstallation(program);
  if (setup.records == "first") fs::remove_all(program + "/ksdata");
  for (const auto& path : setup.removes) fs::remove(program + "/" + path);
  for (const auto& [path, bytes] : setup.writes) {
    fs::remove(program + "/" + path);
    fs::create_directories(fs::path(program + "/" + path).parent_path());
    std::ofstream(program + "/" + path, std::ios::binary) << bytes;
  }
  for (const auto& [path, number, text] : setup.lines) {
    // The sample's file is linked, not copied: the link gives way to the changed copy.
    const std::string before = ReadAll(program + "/" + path);
    std::vector<std::string> lines = Lines(before);
    if (number < 1 || number > lines.size()) {
      ADD_FAILURE() << path << " has no line " << number;
      return "";
    }
    lines[number - 1] = text + "\r";
    fs::remove(program + "/" + path);
    std::ofstream out(program + "/" + path, std::ios::binary);
    for (size_t i = 0; i < lines.size(); ++i) out << lines[i] << (i + 1 < lines.size() || before.ends_with('\n') ? "\n" : "");
  }

  // The server: nothing at a closed port, or the runner's own, which answers on the program's
  // clock and tells the record what it was asked.
  std::string url = "http://127.0.0.1:" + std::to_string(ClosedPort());
  std::string server;
  if (setup.server != "closed") {
    url = "http://127.0.0.1:9";
    std::string set_up = "manner " + setup.server + "\n";
    for (const auto& m : setup.path_manners) set_up += "manner " + m + "\n";
    for (const auto& [path, bytes] : setup.replies) set_up += "reply " + path + " " + Hex(bytes) + "\n";
    server = " --serve '" + work.Write("server.txt", set_up) + "'";
  }
  std::string read_only;
  for (const auto& path : setup.read_only) read_only += " --read-only '" + path + "'";

  const fs::path out_dir = fs::path(XPEXAM_JOURNEY_OUT) / out_name;
  fs::remove_all(out_dir / "received");
  fs::create_directories(out_dir / "received");
  const std::string record = work / "journey.txt";
  const std::string said =
      RunRunner(work, program, "--script '" + work.Write("journey.script", script) + "' --server " + url + server +
                                   read_only + " --seed 1 --journey '" + record + "' --journey-shots '" +
                                   (out_dir / "received").string() + "'" + setup.options);
  std::string received;
  // A checkpoint names the journey's line, wherever a condition's lines moved it.
  static const std::regex checkpoint("^(== [0-9]+ .*\\(line )([0-9]+)\\)$");
  for (const std::string& line : Lines(ReadAll(record))) {
    std::smatch m;
    const size_t n = std::regex_match(line, m, checkpoint) ? std::stoul(m[2]) : 0;
    received += n >= 1 && n <= journey_line.size() ? m[1].str() + std::to_string(journey_line[n - 1]) + ")\n" : line + "\n";
  }
  // A refused connection's report names the port and the time it took, which differ from run to run.
  received = std::regex_replace(received, std::regex("port [0-9]+ after [0-9]+ ms"), "port <port> after <ms> ms");
  for (const std::string& line : Lines(said)) {
    std::string shown = line;
    for (const auto& [from, to] : {std::pair{program, std::string("<program>")}, {work.path(), "<work>"}, {url, "<server>"}})
      for (size_t at; (at = shown.find(from)) != std::string::npos;) shown.replace(at, from.size(), to);
    received += "runner: " + shown + "\n";
  }
  return received;
}

// The first difference between two records, with its checkpoint and the steps that led there.
std::string FirstDifference(const std::string& approved, const std::string& received,
                            const std::vector<std::string>& script, const std::string& out_name) {
  const auto want = Lines(approved), got = Lines(received);
  size_t at = 0;
  while (at < want.size() && at < got.size() && want[at] == got[at]) ++at;
  std::string checkpoint = "(before the first checkpoint)";
  int checkpoint_line = 0;
  for (size_t i = at + 1; i-- > 0;)
    if (i < got.size() && got[i].rfind("== ", 0) == 0) {
      checkpoint = got[i];
      const size_t l = got[i].rfind("(line ");
      if (l != std::string::npos) checkpoint_line = std::atoi(got[i].c_str() + l + 6);
      break;
    }
  std::string diff;
  for (size_t i = at; i < std::min(at + 8, want.size()); ++i) diff += "  approved: " + want[i] + "\n";
  for (size_t i = at; i < std::min(at + 8, got.size()); ++i) diff += "  received: " + got[i] + "\n";
  char shot[16];
  std::snprintf(shot, sizeof shot, "%02d.png", std::atoi(checkpoint.c_str() + (checkpoint.size() > 3 ? 3 : 0)));
  const fs::path out_dir = fs::path(XPEXAM_JOURNEY_OUT) / out_name;
  return "at line " + std::to_string(at + 1) + ", checkpoint " + checkpoint + "\n  after:\n" +
         (checkpoint_line > 0 && checkpoint_line <= static_cast<int>(script.size()) ? StepsBefore(script, checkpoint_line) : "") +
         diff + "  screens: " + (out_dir / "received" / shot).string() + " (approved: " + (out_dir / "approved" / shot).string() + ")";
}

// Keeps what a run received: the screens of a run that matched become the approved ones.
void KeepScreens(const std::string& out_name, bool matched) {
  if (!matched) return;
  const fs::path out_dir = fs::path(XPEXAM_JOURNEY_OUT) / out_name;
  fs::remove_all(out_dir / "approved");
  fs::rename(out_dir / "received", out_dir / "approved");
}

class Journey : public ::testing::TestWithParam<std::string> {};

TEST_P(Journey, RecordsWhatTheApprovedCopyRecords) {
  const std::string name = GetParam();
  const fs::path source = fs::path(XPEXAM_JOURNEY_DIR) / (name + ".journey");
  const std::string script = ReadAll(source);
  JourneySetup setup;
  ReadSetup(Lines(script), setup);
  std::vector<int> journey_line(Lines(script).size());
  for (size_t i = 0; i < journey_line.size(); ++i) journey_line[i] = static_cast<int>(i + 1);

  const std::string received = RunJourney(name, name, script, journey_line, setup);
  const fs::path approved_file = fs::path(XPEXAM_JOURNEY_DIR) / (name + ".approved");
  const fs::path received_file = fs::path(XPEXAM_JOURNEY_OUT) / (name + ".received");
  const std::string approved = ReadAll(approved_file);
  KeepScreens(name, received == approved);
  if (received == approved) {
    fs::remove(received_file);
    return;
  }
  std::ofstream(received_file, std::ios::binary) << received;
  ADD_FAILURE() << "journey " << name << " differs from " << approved_file.filename().string() << " "
                << FirstDifference(approved, received, Lines(script), name) << "\n  new record: " << received_file.string()
                << "\n  approve after reading: tools/scripts/approve_journeys.sh " << name;
}

INSTANTIATE_TEST_SUITE_P(Journeys, Journey, ::testing::ValuesIn(JourneyNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// --- Conditions ---

struct Condition {
  std::string name, what;
  std::vector<std::string> setup;                         // set-up lines, "# " before each
  std::map<std::string, std::vector<std::string>> at;     // point: script lines put before it
  std::set<std::string> optional;                         // points a journey may lack
  bool same = false;  // a limit the program must not notice: its cells record what their journeys do
  std::vector<std::string> journeys;
};

// conditions.txt: "condition NAME: what it is", then indented "setup: LINE", "at POINT: LINE"
// ("at POINT?:" where a journey may lack the point), "same: yes" (its cells must record what
// their journeys record, with no record of their own) and "cells: JOURNEY..." lines; "#" starts
// a comment line.
std::vector<Condition> ReadConditions(std::string* fault = nullptr) {
  std::vector<Condition> out;
  int number = 0;
  for (std::string line : Lines(ReadAll(fs::path(XPEXAM_JOURNEY_DIR) / "conditions.txt"))) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos || line[first] == '#') continue;
    const size_t colon = line.find(':');
    const std::string key = line.substr(first, colon == std::string::npos ? colon : colon - first);
    std::string value = colon == std::string::npos ? "" : line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(' '));
    auto bad = [&](const std::string& why) {
      if (fault && fault->empty()) *fault = "conditions.txt:" + std::to_string(number) + ": " + why;
    };
    if (first == 0) {
      if (key.rfind("condition ", 0) != 0 || colon == std::string::npos) {
        bad("expected \"condition NAME: what it is\"");
        continue;
      }
      out.push_back({key.substr(10), value, {}, {}, {}, false, {}});
    } else if (out.empty()) {
      bad("an indented line before the first condition");
    } else if (key == "setup") {
      out.back().setup.push_back("# " + value);
    } else if (key.rfind("at ", 0) == 0) {
      std::string point = key.substr(3);
      if (point.ends_with('?')) out.back().optional.insert(point = point.substr(0, point.size() - 1));
      out.back().at[point].push_back(value);
    } else if (key == "same" && value == "yes") {
      out.back().same = true;
    } else if (key == "cells") {
      std::istringstream words(value);
      for (std::string w; words >> w;) out.back().journeys.push_back(w);
    } else {
      bad("unknown line " + key);
    }
  }
  return out;
}

struct Cell {
  std::string journey;
  Condition condition;
};
void PrintTo(const Cell& cell, std::ostream* out) { *out << cell.journey << "@" << cell.condition.name; }

std::vector<Cell> Cells() {
  std::vector<Cell> cells;
  for (const Condition& c : ReadConditions())
    for (const std::string& j : c.journeys) cells.push_back({j, c});
  return cells;
}

TEST(Conditions, EveryCellNamesAJourneyThatHasItsPoints) {
  std::string fault;
  const std::vector<Condition> conditions = ReadConditions(&fault);
  EXPECT_EQ(fault, "");
  std::set<std::string> names;
  for (const Condition& c : conditions) {
    EXPECT_TRUE(names.insert(c.name).second) << "condition " << c.name << " twice";
    EXPECT_FALSE(c.what.empty()) << c.name;
    std::set<std::string> journeys;
    for (const std::string& j : c.journeys) {
      EXPECT_TRUE(journeys.insert(j).second) << j << "@" << c.name << " twice";
      EXPECT_TRUE(fs::exists(fs::path(XPEXAM_JOURNEY_DIR) / (j + ".journey"))) << j << "@" << c.name << ": no such journey";
    }
  }
}

// A journey line's point, from its trailing "# at POINT"; "" when it has none.
std::string PointOf(const std::string& line) {
  static const std::regex point("\\s#\\s*at\\s+(\\S+)\\s*$");
  std::smatch m;
  return std::regex_search(line, m, point) ? m[1].str() : "";
}

// A cell's approved record: kept whole, or as the normal-format difference (`diff BASE CELL`)
// from its journey's. nullopt when the difference does not fit the journey's record.
std::optional<std::string> WholeRecord(const std::string& base_text, const std::string& kept) {
  if (kept.rfind("== ", 0) == 0) return kept;
  const std::vector<std::string> base = Lines(base_text), diff = Lines(kept);
  static const std::regex command("^([0-9]+)(?:,([0-9]+))?([acd])([0-9]+)(?:,([0-9]+))?$");
  std::vector<std::string> out;
  size_t next = 0;  // the base's lines before this one are placed
  for (size_t i = 0; i < diff.size();) {
    std::smatch m;
    if (!std::regex_match(diff[i], m, command)) return std::nullopt;
    ++i;
    const size_t from = std::stoul(m[1]), to = m[2].matched ? std::stoul(m[2]) : from;
    const char op = m[3].str()[0];
    // Lines up to `from` are kept ("a" adds after it; "c" and "d" take from it on).
    const size_t keep_to = op == 'a' ? from : from - 1;
    if (keep_to < next || keep_to > base.size()) return std::nullopt;
    out.insert(out.end(), base.begin() + static_cast<long>(next), base.begin() + static_cast<long>(keep_to));
    next = keep_to;
    if (op != 'a') {
      for (size_t b = from; b <= to; ++b, ++i)
        if (i >= diff.size() || b > base.size() || diff[i] != "< " + base[b - 1]) return std::nullopt;
      next = to;
      if (op == 'c') {
        if (i >= diff.size() || diff[i] != "---") return std::nullopt;
        ++i;
      }
    }
    if (op != 'd')
      for (; i < diff.size() && diff[i].rfind("> ", 0) == 0; ++i) out.push_back(diff[i].substr(2));
    while (i < diff.size() && diff[i].rfind("\\ ", 0) == 0) ++i;
  }
  out.insert(out.end(), base.begin() + static_cast<long>(next), base.end());
  std::string text;
  for (const auto& line : out) text += line + "\n";
  return text;
}

TEST(CellRecords, AreGivenBackWholeFromTheirDifference) {
  const std::string base = "== 1 a (line 3)\nx=1\ny=2\n== 2 b (line 5)\nz=3\n";
  const struct Case {
    const char* cell;
    const char* kept;
  } cases[] = {
      {"== 1 a (line 3)\nx=1\ny=2\n", "== 1 a (line 3)\nx=1\ny=2\n"},  // kept whole
      {"== 1 a (line 3)\nx=9\ny=2\n== 2 b (line 5)\nz=3\n", "2c2\n< x=1\n---\n> x=9\n"},
      {"w=0\n== 1 a (line 3)\nx=1\ny=2\n== 2 b (line 5)\nz=3\n", "0a1\n> w=0\n"},
      {"== 1 a (line 3)\n== 2 b (line 5)\nz=3\nq=4\n", "2,3d1\n< x=1\n< y=2\n5a4\n> q=4\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept);
    EXPECT_EQ(WholeRecord(base, c.kept), std::optional<std::string>(c.cell));
  }
  // A difference made from another record does not fit.
  EXPECT_EQ(WholeRecord(base, "2c2\n< x=2\n---\n> x=9\n"), std::nullopt);
  EXPECT_EQ(WholeRecord(base, "9a10\n> x\n"), std::nullopt);
}

class Conditioned : public ::testing::TestWithParam<Cell> {};

TEST_P(Conditioned, RecordsWhatTheApprovedCopyRecords) {
  const std::string journey = GetParam().journey;
  const Condition& condition = GetParam().condition;
  const std::string name = journey + "@" + condition.name;
  SCOPED_TRACE("journey " + journey + " under condition " + condition.name + " (" + condition.what + ")");
  const std::vector<std::string> lines = Lines(ReadAll(fs::path(XPEXAM_JOURNEY_DIR) / (journey + ".journey")));

  JourneySetup setup;
  ReadSetup(lines, setup);
  ReadSetup(condition.setup, setup);
  std::string script;
  std::vector<int> journey_line;
  std::set<std::string> placed;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Every journey has the point "start", before its first line.
    for (const std::string& point : {i == 0 ? std::string("start") : std::string(), PointOf(lines[i])}) {
      auto it = condition.at.find(point);
      if (point.empty() || it == condition.at.end()) continue;
      placed.insert(point);
      for (const std::string& line : it->second) {
        script += line + "\n";
        journey_line.push_back(static_cast<int>(i + 1));
      }
    }
    script += lines[i] + "\n";
    journey_line.push_back(static_cast<int>(i + 1));
  }
  for (const auto& [point, _] : condition.at)
    ASSERT_TRUE(placed.count(point) || condition.optional.count(point))
        << journey << ".journey has no line marked \"# at " << point << "\"";

  const std::string received = RunJourney(journey, name, script, journey_line, setup);
  const fs::path base_file = fs::path(XPEXAM_JOURNEY_DIR) / (journey + ".approved");
  const fs::path approved_file = fs::path(XPEXAM_JOURNEY_DIR) / (name + ".approved");
  const fs::path received_file = fs::path(XPEXAM_JOURNEY_OUT) / (name + ".received");
  const std::string base = ReadAll(base_file);
  if (condition.same) {
    EXPECT_TRUE(received == base) << "journey " << journey << " under condition " << condition.name
                                  << " must record what " << base_file.filename().string() << " records; it differs "
                                  << FirstDifference(base, received, lines, name);
    return;
  }
  ASSERT_TRUE(received != base) << "the condition changes nothing in this journey: " << journey << "@"
                                << condition.name << " tests nothing; take it out of conditions.txt";
  const std::optional<std::string> approved =
      fs::exists(approved_file) ? WholeRecord(base, ReadAll(approved_file)) : std::optional<std::string>("");
  KeepScreens(name, approved && received == *approved);
  if (approved && received == *approved) {
    fs::remove(received_file);
    return;
  }
  std::ofstream(received_file, std::ios::binary) << received;
  ADD_FAILURE() << "journey " << journey << " under condition " << condition.name << " differs from "
                << approved_file.filename().string() << " "
                << (approved ? FirstDifference(*approved, received, lines, name)
                             : "(its difference no longer fits " + base_file.filename().string() + ")")
                << "\n  new record: " << received_file.string()
                << "\n  approve after reading: tools/scripts/approve_journeys.sh " << name;
}

INSTANTIATE_TEST_SUITE_P(Conditions, Conditioned, ::testing::ValuesIn(Cells()),
                         [](const ::testing::TestParamInfo<Cell>& info) {
                           return info.param.journey + "_under_" + info.param.condition.name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Conditioned);

}  // namespace
}  // namespace xpexam::testing

#endif
