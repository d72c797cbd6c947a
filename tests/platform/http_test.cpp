#include "platform/http.h"
#include "platform/shell.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/curl_api.h"
#include "platform/textfile.h"
#include "tests/support/loopback_server.h"

namespace xpexam::platform {
namespace {

using testing::LoopbackServer;
using testing::ScriptedReply;
namespace fs = std::filesystem;

// Requests that are meant to be answered get this long: the loopback server answers at once
// but may not be scheduled for a while on a busy machine. Only a fault waits it out.
constexpr int kAnswered = 60;

ScriptedReply Reply(int status, std::string body) {
  ScriptedReply r;
  r.status = status;
  r.body = std::move(body);
  return r;
}

ScriptedReply Redirect(const std::string& location) {
  ScriptedReply r = Reply(302, "");
  r.headers = {"Location: " + location};
  return r;
}

// Replies by path: the table every test below talks to.
ScriptedReply Route(const std::string& target) {
  std::string path = target.substr(0, target.find('?'));
  if (path == "/ok") return Reply(200, "  20240101 list \r\n");
  if (path == "/error") return Reply(500, "server error page");
  if (path == "/missing") return Reply(404, "not here");
  if (path == "/redirect") return Redirect("/ok");
  if (path == "/to-file") return Redirect("file:///etc/hostname");
  if (path == "/to-ftp") return Redirect("ftp://127.0.0.1/x");
  ScriptedReply r = Reply(200, "late");
  if (path == "/stall") r.delay_ms = -1;
  if (path == "/cut") r.cut = true;
  return r;
}

class HttpLibrary : public ::testing::Test {
 protected:
  void TearDown() override {
    SetEventPump(nullptr);
    SetWaitClock(nullptr);
  }
  // Waits measured on a clock of the test's own, which only the pump moves on: the pump is
  // called with slices and moves the clock by each.
  void PumpMovesTheClock(int* pumps = nullptr, int* longest = nullptr) {
    SetWaitClock([this] { return now_; });
    SetEventPump([this, pumps, longest](int max_wait_ms) {
      if (pumps) ++*pumps;
      if (longest) *longest = std::max(*longest, max_wait_ms);
      now_ += max_wait_ms;
    });
  }
  // A clock that moves on by `step` ms each time it is read, for waits without a pump.
  void EachLookMovesTheClock(int step) {
    SetWaitClock([this, step] { return now_ += step; });
  }
  int64_t now_ = 0;
  LoopbackServer server_{Route};
};

// Waits measured from the send: opening the library, once a run, is no part of them (and takes
// long on a busy machine).
class Http : public HttpLibrary {
 protected:
  void SetUp() override { ASSERT_NE(Curl(), nullptr); }
};

TEST_F(Http, GetReturnsStatusAndRawBodyOfAnyReply) {
  struct Case {
    const char* path;
    HttpOutcome outcome;
    long status;
    const char* body;
  } cases[] = {
      {"/ok", HttpOutcome::kComplete, 200, "  20240101 list \r\n"},
      {"/error", HttpOutcome::kComplete, 500, "server error page"},
      {"/redirect", HttpOutcome::kComplete, 200, "  20240101 list \r\n"},
      {"/to-file", HttpOutcome::kFailed, 0, ""},
      {"/to-ftp", HttpOutcome::kFailed, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    HttpReply r = HttpGet(server_.url() + c.path, kAnswered);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.body, c.body);
    if (c.outcome == HttpOutcome::kComplete) {
      EXPECT_EQ(r.status, c.status);
    } else {
      EXPECT_FALSE(r.error.empty());
    }
  }
}

TEST_F(Http, UnsafeCharactersOfTheUrlAreEscapedAndEncodedValuesArriveWhole) {
  const std::string description = "a b&c=d#e%f+中文";
  HttpGet(server_.url() + "/up/x 中.asp?errdescript=" + UrlEncode(description) + "&errno=-5", kAnswered);
  ASSERT_EQ(server_.targets().size(), 1u);
  EXPECT_EQ(server_.targets()[0],
            "/up/x%20%E4%B8%AD.asp?errdescript=a%20b%26c%3Dd%23e%25f%2B%E4%B8%AD%E6%96%87&errno=-5");
}

TEST(UrlEncode, KeepsOnlyUnreservedCharacters) {
  EXPECT_EQ(UrlEncode(""), "");
  EXPECT_EQ(UrlEncode("Az09-_.~"), "Az09-_.~");
  EXPECT_EQ(UrlEncode("/?&=#% +"), "%2F%3F%26%3D%23%25%20%2B");
  EXPECT_EQ(UrlEncode("软件\r\n"), "%E8%BD%AF%E4%BB%B6%0D%0A");
}

TEST_F(Http, StalledReplyTimesOutOnTimeWhileThePumpRuns) {
  int pumps = 0;
  int longest = 0;
  PumpMovesTheClock(&pumps, &longest);
  HttpReply r = HttpGet(server_.url() + "/stall", 1);
  EXPECT_EQ(r.outcome, HttpOutcome::kTimedOut);
  EXPECT_EQ(r.body, "");
  EXPECT_GE(now_, 1000);
  EXPECT_LT(now_, 1010);
  // The pump ran throughout, in short slices.
  EXPECT_GE(pumps, 100);
  EXPECT_LE(longest, 10);
}

TEST_F(Http, DefaultWaitTimesOutWithoutAPump) {
  EachLookMovesTheClock(10);
  EXPECT_EQ(HttpGet(server_.url() + "/stall", 1).outcome, HttpOutcome::kTimedOut);
  // The deadline taken, then a look after each wait until it has passed.
  EXPECT_GE(now_, 1010);
  EXPECT_LE(now_, 1020);
}

TEST_F(Http, ZeroTimeOutGivesUpAfterTheFirstLook) {
  int pumps = 0;
  PumpMovesTheClock(&pumps);
  EXPECT_EQ(HttpGet(server_.url() + "/stall", 0).outcome, HttpOutcome::kTimedOut);
  EXPECT_EQ(pumps, 0);
  EXPECT_EQ(now_, 0);
}

TEST_F(Http, AGetStartedFromThePumpRunsToItsEndInsideTheOuterWait) {
  HttpReply inner;
  int64_t inner_end = -1;
  bool nested = false;
  SetWaitClock([this] { return now_; });
  SetEventPump([&](int max_wait_ms) {
    if (!nested) {
      nested = true;
      inner = HttpGet(server_.url() + "/ok", kAnswered);
      inner_end = now_;
    }
    // The inner GET's slices give its reply the time to come.
    if (inner_end < 0) std::this_thread::sleep_for(std::chrono::milliseconds(max_wait_ms));
    now_ += max_wait_ms;
  });
  HttpReply outer = HttpGet(server_.url() + "/stall", 1);
  EXPECT_EQ(outer.outcome, HttpOutcome::kTimedOut);
  EXPECT_EQ(inner.outcome, HttpOutcome::kComplete);
  EXPECT_EQ(inner.status, 200);
  // The outer wait keeps its own deadline: it ends at the first look past it, however long the
  // inner one took.
  EXPECT_GE(now_, 1000);
  EXPECT_LE(now_, std::max<int64_t>(inner_end, 1000) + 10);
}

// Reports fired wait for the event loop to send them. The library opens with the first request
// that goes out and stays open for the run, through later rounds of reports and waits.
TEST_F(HttpLibrary, OpensWithTheFirstRequestSentAndStaysOpen) {
  const bool open_before = CurlIsOpen();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    HttpFireAndForget(server_.url() + "/ok?a", kAnswered);
    HttpFireAndForget(server_.url() + "/ok?b", kAnswered);
    // Queued only: nothing is sent, nothing opened, before the event loop's turn.
    EXPECT_EQ(CurlIsOpen(), open_before || round > 0);
    // A wait whose pump sends the reports: they end inside it while the wait's own handles
    // are still in use.
    SetEventPump([&](int max_wait_ms) {
      PollFiredRequests();
      std::this_thread::sleep_for(std::chrono::milliseconds(max_wait_ms));
    });
    EXPECT_EQ(HttpGet(server_.url() + "/ok", kAnswered).status, 200);
    SetEventPump(nullptr);
    EXPECT_TRUE(WaitForFiredRequests(kAnswered * 1000));
    EXPECT_TRUE(CurlIsOpen());
  }
  EXPECT_EQ(server_.targets().size(), 6u);
}

// Failed, not timed out: they end before the first second of the wait.
TEST(HttpFailure, ClosedPortAndBadAddressesFailAtOnce) {
  const std::string urls[] = {
      "http://127.0.0.1:" + std::to_string(testing::ClosedPort()) + "/x",
      "file:///etc/hostname",
      "not a url",
  };
  for (const auto& url : urls) {
    SCOPED_TRACE(url);
    int64_t now = 0;
    SetWaitClock([&] { return now += 10; });
    HttpReply r = HttpGet(url, 1);
    SetWaitClock(nullptr);
    EXPECT_EQ(r.outcome, HttpOutcome::kFailed);
    EXPECT_FALSE(r.error.empty());
  }
}

TEST_F(Http, LoopbackBypassesAProxyFromTheEnvironment) {
  const std::string proxy = "http://127.0.0.1:" + std::to_string(testing::ClosedPort());
  setenv("http_proxy", proxy.c_str(), 1);
  HttpReply r = HttpGet(server_.url() + "/ok", kAnswered);
  unsetenv("http_proxy");
  EXPECT_EQ(r.outcome, HttpOutcome::kComplete);
}

TEST(ServerUrl, BuiltInUnlessOverridden) {
  EXPECT_EQ(ServerUrl(), XPEXAM_SERVER_URL);
  SetServerUrl("http://127.0.0.1:9");
  EXPECT_EQ(ServerUrl(), "http://127.0.0.1:9");
  SetServerUrl("");
  EXPECT_EQ(ServerUrl(), XPEXAM_SERVER_URL);
}

class Download : public Http {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("xpexam_dl_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    target_ = (dir_ / "170100.mxy").string();
  }
  void TearDown() override {
    fs::remove_all(dir_);
    // The pump a test installed refers to its own locals: it goes with the test.
    Http::TearDown();
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    return names;
  }
  fs::path dir_;
  std::string target_;
};

TEST_F(Download, OnlyACompleteSuccessfulReplyReplacesTheFile) {
  struct Case {
    const char* path;
    bool ok;
  } cases[] = {
      {"/ok", true}, {"/redirect", true}, {"/missing", false}, {"/error", false},
      {"/cut", false}, {"/to-file", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    ASSERT_TRUE(WriteFileAtomic(target_, "old banner"));
    DownloadResult r = DownloadToFile(server_.url() + c.path, target_);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(*ReadFileBytes(target_), c.ok ? "  20240101 list \r\n" : "old banner");
    EXPECT_EQ(r.error.empty(), c.ok);
    // No temporary file is left behind either way.
    EXPECT_EQ(Entries(), std::vector<std::string>{"170100.mxy"});
  }
}

// A download that cannot be written out, or cannot take the old file's place, fails and
// leaves what was there and no temporary file.
TEST_F(Download, AFileThatCannotBeWrittenOrPutInPlaceKeepsWhatWasThere) {
  // The place is a folder with a file in it: the finished download cannot replace it.
  const fs::path folder = dir_ / "170100.mxy";
  fs::create_directories(folder);
  ASSERT_TRUE(WriteFileAtomic((folder / "kept.txt").string(), "kept"));
  DownloadResult r = DownloadToFile(server_.url() + "/ok", folder.string());
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("cannot replace"), std::string::npos) << r.error;
  EXPECT_EQ(*ReadFileBytes((folder / "kept.txt").string()), "kept");
  EXPECT_EQ(Entries(), std::vector<std::string>{"170100.mxy"});
  fs::remove_all(folder);

  // The disk is full: the process may write no file past 8 bytes while it downloads.
  ASSERT_TRUE(WriteFileAtomic(target_, "old"));
  struct rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  struct rlimit small = before;
  small.rlim_cur = 8;
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  r = DownloadToFile(server_.url() + "/ok", target_);
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
  EXPECT_EQ(*ReadFileBytes(target_), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"170100.mxy"});
}

TEST_F(Download, CreatesAMissingFileAndFailsForAMissingFolder) {
  EXPECT_TRUE(DownloadToFile(server_.url() + "/ok", target_).ok);
  EXPECT_EQ(fs::status(target_).permissions() & fs::perms::others_read, fs::perms::others_read);
  EXPECT_FALSE(DownloadToFile(server_.url() + "/ok", (dir_ / "no" / "such.mxy").string()).ok);
}

// Each gives up for its own reason, long before the total time is up.
TEST_F(Download, ClosedPortAndStalledServerGiveUp) {
  ASSERT_TRUE(WriteFileAtomic(target_, "old"));
  DownloadResult r = DownloadToFile("http://127.0.0.1:" + std::to_string(testing::ClosedPort()) + "/x", target_);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("onnect"), std::string::npos) << r.error;

  // Nothing comes for a second: the library's low-speed limit, on the real clock, ends it.
  DownloadLimits stalled;
  stalled.connect_timeout_seconds = 1;
  stalled.low_speed_seconds = 1;
  stalled.total_seconds = 30;
  r = DownloadToFile(server_.url() + "/stall", target_, stalled);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("too slow"), std::string::npos) << r.error;
  EXPECT_EQ(*ReadFileBytes(target_), "old");
}

TEST_F(Download, TotalTimeAndSizeLimitsKeepTheOldFileAndTheWindowsAlive) {
  ASSERT_TRUE(WriteFileAtomic(target_, "old"));
  int pumps = 0;
  PumpMovesTheClock(&pumps);
  // A server that never stops sending slowly would pass the low-speed test: the total time ends it.
  DownloadLimits slow;
  slow.total_seconds = 1;
  DownloadResult r = DownloadToFile(server_.url() + "/stall", target_, slow);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "took longer than 1 s");
  EXPECT_GE(now_, 1000);
  EXPECT_LT(now_, 1010);
  EXPECT_GE(pumps, 100);  // windows drawn and timers run while it waits

  // The answered request waits on the real clock: on the test's clock, which moves without
  // real time passing, a busy machine's server could lose to the low-speed rule.
  SetEventPump(nullptr);
  SetWaitClock(nullptr);
  DownloadLimits small;
  small.max_bytes = 10;
  r = DownloadToFile(server_.url() + "/ok", target_, small);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("larger"), std::string::npos) << r.error;
  EXPECT_EQ(*ReadFileBytes(target_), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"170100.mxy"});
}

// A reply without a length (chunked, or ended by closing the connection) can only be measured
// as it arrives: it is held to the same limit as one whose length is announced.
TEST_F(Download, EveryReplyIsHeldToTheSizeLimitWithOrWithoutALength) {
  using Framing = ScriptedReply::Framing;
  // /<framing>/<size>: that many bytes, each different from its neighbours.
  auto body_of = [](size_t size) {
    std::string body(size, '\0');
    for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>('a' + i % 26);
    return body;
  };
  LoopbackServer sized([&](const std::string& target) {
    ScriptedReply r;
    const size_t slash = target.find('/', 1);
    const std::string framing = target.substr(1, slash - 1);
    r.body = body_of(std::stoul(target.substr(slash + 1)));
    r.framing = framing == "chunked" ? Framing::kChunked : framing == "close" ? Framing::kUntilClose : Framing::kLength;
    return r;
  });
  struct Case {
    size_t size;
    bool ok;
  } cases[] = {
      {0, true}, {1, true}, {99, true}, {100, true}, {101, false}, {107, false}, {1000, false}, {300000, false},
  };
  for (const char* framing : {"length", "chunked", "close"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(framing) + " reply of " + std::to_string(c.size) + " bytes, limit 100");
      ASSERT_TRUE(WriteFileAtomic(target_, "old banner"));
      DownloadLimits limits;
      limits.max_bytes = 100;
      const DownloadResult r =
          DownloadToFile(sized.url() + "/" + framing + "/" + std::to_string(c.size), target_, limits);
      EXPECT_EQ(r.ok, c.ok) << r.error;
      EXPECT_EQ(*ReadFileBytes(target_), c.ok ? body_of(c.size) : "old banner")
          << "the file is the whole reply or stays as it was";
      EXPECT_EQ(r.error, c.ok ? "" : "larger than 100 bytes");
      EXPECT_EQ(Entries(), std::vector<std::string>{"170100.mxy"});
    }
  }
  // A chunked reply cut off before its last chunk is incomplete, whatever its size so far.
  LoopbackServer cut([](const std::string&) {
    ScriptedReply r = Reply(200, "twenty bytes of text");
    r.framing = ScriptedReply::Framing::kChunked;
    r.cut = true;
    return r;
  });
  ASSERT_TRUE(WriteFileAtomic(target_, "old banner"));
  const DownloadResult r = DownloadToFile(cut.url() + "/x", target_);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(*ReadFileBytes(target_), "old banner");
  EXPECT_EQ(Entries(), std::vector<std::string>{"170100.mxy"});
}

// A chain of redirects is followed up to five hops; a sixth is a failure, not a loop for ever.
TEST_F(Download, RedirectsAreFollowedUpToFiveHops) {
  LoopbackServer hops([](const std::string& target) {
    const int left = std::stoi(target.substr(target.rfind('/') + 1));
    return left == 0 ? Reply(200, "arrived") : Redirect("/hop/" + std::to_string(left - 1));
  });
  const std::pair<int, bool> cases[] = {{0, true}, {1, true}, {4, true}, {5, true}, {6, false}, {40, false}};
  for (const auto& [redirects, ok] : cases) {
    SCOPED_TRACE(std::to_string(redirects) + " redirects");
    const std::string url = hops.url() + "/hop/" + std::to_string(redirects);
    const HttpReply reply = HttpGet(url, kAnswered);
    EXPECT_EQ(reply.outcome == HttpOutcome::kComplete, ok) << "a reply arrives: " << reply.error;
    EXPECT_EQ(reply.outcome == HttpOutcome::kFailed, !ok) << "the request fails";
    EXPECT_EQ(reply.body, ok ? "arrived" : "");
    ASSERT_TRUE(WriteFileAtomic(target_, "old"));
    EXPECT_EQ(DownloadToFile(url, target_).ok, ok);
    EXPECT_EQ(*ReadFileBytes(target_), ok ? "arrived" : "old");
  }
}

TEST(IsWebLink, OnlyHttpAndHttpsAddresses) {
  const std::pair<const char*, bool> cases[] = {
      {"http://www.example.invalid/", true}, {"HTTPS://x", true},  {"file:///etc/passwd", false},
      {"/etc/passwd", false},                {"javascript:x", false}, {"http:/x", false},
      {"http://", false},                    {" http://x", false},    {"", false},
  };
  for (const auto& [link, web] : cases) EXPECT_EQ(IsWebLink(link), web) << link;
}

}  // namespace
}  // namespace xpexam::platform
