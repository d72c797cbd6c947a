// Journeys: the scripts in this folder (NAME.journey) walk the program as a learner does; the
// scenario runner records every checkpoint (what changed on the screen, in the windows, in the
// records and the settings, and what the servers were asked), and the record must equal the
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
//   # server: closed         nothing listens (the default); answering, slow (the update list's
//                            reply comes only after the program has stopped waiting for it, that
//                            is never within the journey; the rest at once), failing (500 to
//                            everything), cutting (replies cut short)
//   # reply: PATH TEXT       what an answering server sends for a request of PATH (others: 404)
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>

#include "frame/files.h"
#include "platform/codepage.h"
#include "tests/support/loopback_server.h"
#include "tests/support/script_run.h"
#include "tests/support/temp_dir.h"

#if defined(XPEXAM_SCRIPT_BIN) && defined(XPEXAM_SAMPLE_DIR) && defined(XPEXAM_JOURNEY_DIR)

namespace xpexam::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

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
  std::vector<std::pair<std::string, std::string>> writes;
  std::vector<std::string> removes;
  struct Line {
    std::string path;
    size_t number;
    std::string text;
  };
  std::vector<Line> lines;
  std::map<std::string, std::string> replies;
};

JourneySetup ReadSetup(const std::string& script) {
  JourneySetup s;
  for (const std::string& line : Lines(script)) {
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
    if (key == "server") s.server = value;
    if (key == "write") s.writes.emplace_back(first, platform::Utf8ToGbk(Unescape(rest)));
    if (key == "remove") s.removes.push_back(value);
    if (key == "line") {
      const size_t gap = rest.find(' ');
      s.lines.push_back({first, std::stoul(rest.substr(0, gap)),
                         platform::Utf8ToGbk(Unescape(gap == std::string::npos ? "" : rest.substr(gap + 1)))});
    }
    if (key == "reply") s.replies[first] = platform::Utf8ToGbk(Unescape(rest));
  }
  return s;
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

class Journey : public ::testing::TestWithParam<std::string> {};

TEST_P(Journey, RecordsWhatTheApprovedCopyRecords) {
  const std::string name = GetParam();
  const fs::path source = fs::path(XPEXAM_JOURNEY_DIR) / (name + ".journey");
  const std::string script = ReadAll(source);
  const JourneySetup setup = ReadSetup(script);

  TempDir work;
  // The program folder has the same path on every run, since windows such as the About box
  // draw it; a lock keeps two runs of one journey (two builds on one machine) apart.
  // Its length is that of a scratch folder's, which the settings store's size shows.
  uint32_t fnv = 2166136261u;
  for (unsigned char c : name) fnv = (fnv ^ c) * 16777619u;
  char tag[8];
  std::snprintf(tag, sizeof tag, "%06x", fnv & 0xFFFFFF);
  const std::string folder = (fs::temp_directory_path() / ("xpexam-" + std::string(tag))).string();
  const std::string program = folder + "/prog";
  fs::create_directories(folder);
  const int lock = ::open((folder + ".lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
  ASSERT_GE(lock, 0);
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
    ASSERT_TRUE(number >= 1 && number <= lines.size()) << path << " has no line " << number;
    lines[number - 1] = text + "\r";
    fs::remove(program + "/" + path);
    std::ofstream out(program + "/" + path, std::ios::binary);
    for (size_t i = 0; i < lines.size(); ++i) out << lines[i] << (i + 1 < lines.size() || before.ends_with('\n') ? "\n" : "");
  }

  // The server: every request is written down before it is answered, so that the checkpoint
  // after the program got its reply finds it.
  const std::string requests = work / "requests.log";
  std::mutex mutex;
  std::unique_ptr<LoopbackServer> server;
  std::string url = "http://127.0.0.1:" + std::to_string(ClosedPort());
  if (setup.server != "closed") {
    server = std::make_unique<LoopbackServer>([&](const std::string& target) {
      {
        std::lock_guard lock(mutex);
        std::ofstream(requests, std::ios::binary | std::ios::app) << "GET " << target << "\n";
      }
      ScriptedReply r;
      if (setup.server == "failing") {
        r.status = 500;
      } else if (auto it = setup.replies.find(target.substr(0, target.find('?'))); it != setup.replies.end()) {
        r.body = it->second;
      } else {
        r.status = 404;
      }
      // Held back rather than late by a set time: however slowly this machine runs the program,
      // its wait has run out first.
      if (setup.server == "slow" && target.ends_with(frame::kUpdateListRemoteName)) r.delay_ms = -1;
      if (setup.server == "cutting") r.cut = true;
      return r;
    });
    url = server->url();
  }

  const fs::path out_dir = fs::path(XPEXAM_JOURNEY_OUT) / name;
  fs::remove_all(out_dir / "received");
  fs::create_directories(out_dir / "received");
  const std::string record = work / "journey.txt";
  const std::string said =
      RunRunner(work, program, "--script '" + source.string() + "' --server " + url + " --seed 1 --journey '" + record +
                                   "' --journey-shots '" + (out_dir / "received").string() + "' --requests '" +
                                   requests + "'" + setup.options);
  std::string received = ReadAll(record);
  // A refused connection's report names the port and the time it took, which differ from run to run.
  received = std::regex_replace(received, std::regex("port [0-9]+ after [0-9]+ ms"), "port <port> after <ms> ms");
  for (const std::string& line : Lines(said)) {
    std::string shown = line;
    for (const auto& [from, to] : {std::pair{program, std::string("<program>")}, {work.path(), "<work>"}, {url, "<server>"}})
      for (size_t at; (at = shown.find(from)) != std::string::npos;) shown.replace(at, from.size(), to);
    received += "runner: " + shown + "\n";
  }

  const fs::path approved_file = fs::path(XPEXAM_JOURNEY_DIR) / (name + ".approved");
  const fs::path received_file = fs::path(XPEXAM_JOURNEY_OUT) / (name + ".received");
  const std::string approved = ReadAll(approved_file);
  if (received == approved) {
    fs::remove(received_file);
    fs::remove_all(out_dir / "approved");
    fs::rename(out_dir / "received", out_dir / "approved");
    return;
  }
  std::ofstream(received_file, std::ios::binary) << received;

  // The first difference, with its checkpoint and the steps that led there.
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
  ADD_FAILURE() << "journey " << name << " differs from " << approved_file.filename().string() << " at line " << at + 1
                << ", checkpoint " << checkpoint << "\n  after:\n"
                << (checkpoint_line ? StepsBefore(Lines(script), checkpoint_line) : "")
                << diff << "  new record: " << received_file.string() << "\n  screens: " << (out_dir / "received" / shot).string()
                << " (approved: " << (out_dir / "approved" / shot).string() << ")"
                << "\n  approve after reading: tools/scripts/approve_journeys.sh " << name;
}

INSTANTIATE_TEST_SUITE_P(Journeys, Journey, ::testing::ValuesIn(JourneyNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace xpexam::testing

#endif
