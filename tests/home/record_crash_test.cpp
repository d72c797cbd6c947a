// A crash at any moment leaves every record file whole: each is its old or its new content,
// never a truncated or half-copied one, and no record is ever rewritten in place.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "frame/message_box.h"
#include "desktop/session_plan.h"
#include "desktop/session_plan_writer.h"
#include "frame/installation.h"
#include "home/home_screen.h"
#include "platform/textfile.h"
#include "session/save_and_exit.h"
#include "tests/frame/message_box_access.h"
#include "tests/home/home_access.h"
#include "tests/home/record_files_fixture.h"

namespace xpexam::home {
namespace {

using testing::Files;

// The file an open descriptor writes to, as the system names it now.
std::string PathOf(int fd) {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string();
}

std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// A record's bytes for a failure message: its length and how it begins, line ends shown.
std::string Shown(const std::string& bytes) {
  std::string shown;
  for (char c : bytes.substr(0, 24)) shown += c == '\r' ? "\\r" : c == '\n' ? "\\n" : std::string(1, c);
  return std::to_string(bytes.size()) + " bytes \"" + shown + (bytes.size() > 24 ? "...\"" : "\"");
}

class RecordCrash : public testing::RecordFilesTest {
 protected:
  ~RecordCrash() override { platform::SetWriteCalls({}); }

  // Runs the operation once with every record write stopped at each of its steps: before its
  // data, after part of it, after its sync, its close and its rename. At each stop it takes the
  // state a kill or a power cut there leaves (a power cut keeps only synced data: a file renamed
  // into place before its data was synced may come back empty), and checks that every record of
  // every state is its old content or one the program wrote whole (a file written twice passes
  // through its first new content). Hard links made beforehand must keep the old content: a
  // record is replaced, never written in place.
  void CheckEveryStep(const std::function<void()>& operation) {
    const Files before = Snapshot();
    for (const auto& [name, bytes] : before) std::filesystem::create_hard_link(dir_ / ("ksdata/" + name), dir_ / ("witness-" + name));
    struct State {
      std::string when;
      Files files;
      std::set<std::string> lost;
    };
    std::vector<State> states;
    std::map<std::string, std::string> meant;         // an open file's path -> the bytes its write was given
    std::set<std::string> unsynced;                   // paths written since their last sync
    std::set<std::string> lost;                       // records a power cut may leave empty
    std::multimap<std::string, std::string> written;  // record name -> each content the program wrote
    auto stop = [&](const std::string& when) {
      Files files = Snapshot();
      for (const std::string& name : lost)
        if (files.contains(name)) files[name] = "";
      states.push_back({when, std::move(files), lost});
    };
    const platform::WriteCalls real;
    platform::WriteCalls calls;
    calls.write = [&](int fd, const void* data, size_t size) {
      const std::string path = PathOf(fd);
      const bool first = !meant.contains(path);
      if (first) {
        meant[path].assign(static_cast<const char*>(data), size);
        stop("before the data of " + NameOf(path));
      }
      // The first call takes half the bytes; the write goes on with the rest.
      const ssize_t w = real.write(fd, data, first && size > 1 ? size / 2 : size);
      unsynced.insert(path);
      if (first) stop("after part of the data of " + NameOf(path));
      return w;
    };
    calls.fsync = [&](int fd) {
      const std::string path = PathOf(fd);
      const int r = real.fsync(fd);
      if (r == 0) unsynced.erase(path);
      stop("after the sync of " + NameOf(path));
      return r;
    };
    calls.close = [&](int fd) {
      const std::string path = PathOf(fd);
      const int r = real.close(fd);
      stop("after the close of " + NameOf(path));
      return r;
    };
    calls.rename = [&](const char* from, const char* to) {
      const int r = real.rename(from, to);
      if (r == 0) {
        written.emplace(NameOf(to), meant[from]);
        if (unsynced.contains(from))
          lost.insert(NameOf(to));
        else
          lost.erase(NameOf(to));
        meant.erase(from);
        unsynced.erase(from);
      }
      stop("after the rename onto " + NameOf(to));
      return r;
    };
    platform::SetWriteCalls(calls);
    in_.Call([] {
      if (!frame::FrmQOMSGBOX::IsLoaded()) return;
      Ui(frame::FrmQOMSGBOX::Get()).LblClick.Click(1);
    });
    operation();
    platform::SetWriteCalls({});
    auto whole = [&](const std::string& name, const std::string& bytes) {
      bool old_or_new = before.contains(name) && before.at(name) == bytes;
      for (auto [it, end] = written.equal_range(name); it != end; ++it) old_or_new = old_or_new || it->second == bytes;
      return old_or_new;
    };
    const Files after = Snapshot();
    EXPECT_NE(after, before);
    for (const auto& [name, bytes] : after) EXPECT_TRUE(whole(name, bytes)) << "at the end: " << name << " holds " << Shown(bytes);
    for (const char* step : {"before the data", "after part of the data", "after the sync", "after the close", "after the rename"})
      EXPECT_TRUE(std::any_of(states.begin(), states.end(), [&](const State& s) { return s.when.starts_with(step); }))
          << "no record write was stopped " << step;
    for (const State& state : states)
      for (const auto& [name, bytes] : state.files)
        EXPECT_TRUE(whole(name, bytes)) << state.when << ": " << name << " holds " << Shown(bytes) << ", neither its old nor a new whole content"
                                        << (state.lost.contains(name) ? " (renamed before its data was synced: a power cut may leave it empty)" : "");
    for (const auto& [name, bytes] : before)
      EXPECT_EQ(platform::ReadFileBytes(dir_ / ("witness-" + name)), bytes) << name << " was written in place";
  }
};

TEST_F(RecordCrash, NewRandomPaper) {
  FrmFengmian& home = FrmFengmian::Get();
  Act(home).ClickBotn_Click(30);
  CheckEveryStep([&] { Act(home).ClickBotn_Click(21); });
}

TEST_F(RecordCrash, DeletingARandomPaper) {
  FrmFengmian& home = FrmFengmian::Get();
  Act(home).ClickBotn_Click(31);
  CheckEveryStep([&] { Ui(home).LblShiJuanDel[20].Click(); });
}

TEST_F(RecordCrash, SessionEnd) {
  // A whole-unit practice of unit 1 that completes one question and bookmarks another.
  desktop::editPlan().SetKind(desktop::SessionKind::kUnitAll);
  desktop::editPlan().SetSlotOffset(1);
  frame::editInstallation().SetUnitCount(4);
  desktop::editPlan().SetQuestionCount(2);
  desktop::editPlan().SetCode(1, 101);
  desktop::editPlan().SetStatus(1, 4);
  desktop::editPlan().SetCode(2, 102);
  desktop::editPlan().SetStatus(2, 1);
  CheckEveryStep([] { session::SaveSessionRecords(); });
}

}  // namespace
}  // namespace xpexam::home
