/*
 * Turns a set-up text into a reply handler and serves the replies without threads or blocking. The
 * program's network calls go to a Unix socket. Each Serve call, made through the callback
 * NetworkStandInScope installs, accepts pending connections and fixes a reply once its request is
 * complete. It sends only the bytes the delay or trickle allows by platform::TickCount. A
 * connection is dropped once its reply is wholly sent or the program's end has closed, and
 * requests and give-ups are queued for TakeNews.
 */
#include "tests/support/stand_in_server.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sstream>
#include <utility>

#include "platform/clock.h"
#include "platform/http.h"

namespace xpexam::testing {

namespace {

// A named manner as the reply it makes of one to an answering server's.
bool ApplyManner(const std::string& name, StandInReply& r) {
  // answering keeps the reply the handler built; failing replaces all of it, delay included, with
  // an empty 500; an unknown name changes nothing and returns false.
  if (name == "answering") return true;
  if (name == "slow") r.delay_ms = kSlowMs;
  else if (name == "late") r.delay_ms = kLateMs;
  else if (name == "trickling") r.trickle_ms = kTrickleMs;
  else if (name == "failing") r = StandInReply{500, "", 0, 0, false};
  else if (name == "cutting") r.cut = true;
  else if (name == "silent") r.delay_ms = -1;
  else return false;
  return true;
}

bool FromHex(const std::string& hex, std::string& out) {
  // An odd number of digits, or a pair outside 0-9 and a-f in either case, fails; each pair makes
  // one byte.
  if (hex.size() % 2) return false;
  out.clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    const std::string pair = hex.substr(i, 2);
    if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    out += static_cast<char>(std::stoi(pair, nullptr, 16));
  }
  return true;
}

}  // namespace

std::string ParseServerSetUp(const std::string& text, std::function<StandInReply(const std::string&)>& handler) {
  struct SetUp {
    std::string manner = "answering";
    struct PathManner {
      std::string path;
      int from;
      std::string manner;
    };
    std::vector<PathManner> path_manners;
    std::map<std::string, std::string> replies;
    std::map<std::string, int> asked;  // path: requests so far
  };
  // Shared, so every copy of the handler counts requests in the same asked map.
  auto s = std::make_shared<SetUp>();
  std::istringstream in(text);
  int number = 0;
  StandInReply probe;
  for (std::string line; std::getline(in, line);) {
    ++number;
    std::istringstream words(line);
    std::string what;
    if (!(words >> what)) continue;
    // Lines count from 1, blank ones included; the first bad line ends parsing with its message
    // and leaves handler unset.
    const std::string where = "line " + std::to_string(number) + ": ";
    if (what == "manner") {
      std::string name, path;
      if (!(words >> name) || !ApplyManner(name, probe)) return where + "unknown manner";
      if (!(words >> path)) {
        s->manner = name;
        continue;
      }
      int from = 0;
      if (!(words >> from) || from < 1) return where + "manner MANNER PATH N needs N from 1";
      s->path_manners.push_back({path, from, name});
    } else if (what == "reply") {
      std::string path, hex;
      words >> path >> hex;
      // A missing HEX reads as empty and gives an empty body; a later reply line for the same path
      // replaces an earlier one.
      if (path.empty() || !FromHex(hex, s->replies[path])) return where + "reply PATH HEX";
    } else {
      return where + "unknown line";
    }
  }
  handler = [s](const std::string& target) {
    // The query is stripped, so "/u?a=1" and "/u?a=2" both count as requests of "/u".
    const std::string path = target.substr(0, target.find('?'));
    const int n = ++s->asked[path];
    std::string manner = s->manner;
    for (const auto& p : s->path_manners)
      if (p.path == path && n >= p.from) manner = p.manner;
    StandInReply r;
    if (auto it = s->replies.find(path); it != s->replies.end())
      r.body = it->second;
    else
      r.status = 404;
    // Applied after the body or the 404 is set, so failing turns a 404 into a 500 and silent
    // leaves it unsent.
    ApplyManner(manner, r);
    return r;
  };
  return "";
}

StandInServer::StandInServer(std::string socket_path, std::function<StandInReply(const std::string&)> handler)
    : socket_path_(std::move(socket_path)), handler_(std::move(handler)) {
  sockaddr_un addr{};
  // sun_path must hold the path and its NUL; a path that is too long, or any later failure, leaves
  // listen_fd_ at -1 and Listening() false.
  if (socket_path_.size() >= sizeof addr.sun_path) return;
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, socket_path_.c_str(), socket_path_.size() + 1);
  ::unlink(socket_path_.c_str());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 64) != 0) {
    ::close(fd);
    return;
  }
  listen_fd_ = fd;
}

StandInServer::~StandInServer() {
  for (const Connection& c : connections_) ::close(c.fd);
  if (listen_fd_ >= 0) {
    ::close(listen_fd_);
    ::unlink(socket_path_.c_str());
  }
}

void StandInServer::Read(Connection& c) {
  char buf[4096];
  // The socket is drained on every call; once asked, later bytes are still read but the plan stays
  // as first made.
  for (ssize_t n; (n = ::recv(c.fd, buf, sizeof buf, MSG_DONTWAIT)) > 0;) c.request.append(buf, static_cast<size_t>(n));
  if (c.asked || c.request.find("\r\n\r\n") == std::string::npos) return;
  const size_t sp1 = c.request.find(' ');
  const size_t sp2 = sp1 == std::string::npos ? sp1 : c.request.find(' ', sp1 + 1);
  c.target = sp2 == std::string::npos ? "" : c.request.substr(sp1 + 1, sp2 - sp1 - 1);
  c.asked = true;
  c.asked_at = platform::TickCount();
  targets_.push_back(c.target);
  news_.push_back("request GET " + c.target);
  c.plan = handler_(c.target);
  const size_t length = c.plan.body.size() + (c.plan.cut ? 100 : 0);
  c.reply = "HTTP/1.1 " + std::to_string(c.plan.status) + " Scripted\r\nContent-Length: " + std::to_string(length) +
            "\r\nConnection: close\r\n\r\n";
  // head marks where the body starts, so trickling counts only body bytes.
  c.head = c.reply.size();
  c.reply += c.plan.body;
}

size_t StandInServer::Due(const Connection& c, int64_t now) const {
  const int64_t since = now - c.asked_at;
  // A negative delay holds every byte back for good.
  if (c.plan.delay_ms < 0 || since < c.plan.delay_ms) return 0;
  // Trickling counts from the request, not from the delay's end: with head 80, body 3 and trickle
  // 5000, 82 bytes are due 12000 ms after the request.
  if (c.plan.trickle_ms > 0) return std::min(c.reply.size(), c.head + static_cast<size_t>(since / c.plan.trickle_ms));
  return c.reply.size();
}

void StandInServer::Serve() {
  if (listen_fd_ < 0) return;
  for (int fd; (fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
    Connection c;
    c.fd = fd;
    connections_.push_back(std::move(c));
  }
  const int64_t now = platform::TickCount();
  std::erase_if(connections_, [&](Connection& c) {
    Read(c);
    bool over = false;
    if (c.asked) {
      const size_t due = Due(c, now);
      while (c.sent < due) {
        const ssize_t n = ::send(c.fd, c.reply.data() + c.sent, due - c.sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n <= 0) break;
        c.sent += static_cast<size_t>(n);
      }
      // The whole reply is out: the connection closes, as its head said.
      over = c.sent == c.reply.size();
    }
    if (!over) {
      // The program's end closed: it gave up waiting.
      char byte;
      // A one-byte peek tells a closed end (0) from an open one with nothing waiting (EAGAIN),
      // without taking the byte.
      const ssize_t n = ::recv(c.fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
        over = true;
        // The wait rounds to the nearest second, so 1499 ms gives 1 s and 1500 gives 2 s; a
        // connection closed before its request gives no news.
        if (c.asked)
          news_.push_back("given up GET " + c.target + " after " + std::to_string((now - c.asked_at + 500) / 1000) +
                          " s");
      }
    }
    if (over) ::close(c.fd);
    return over;
  });
}

std::vector<std::string> StandInServer::TakeNews() { return std::exchange(news_, {}); }

NetworkStandInScope::NetworkStandInScope(StandInServer& server) {
  // The callback holds server by reference, so the server must outlive this scope.
  platform::SetNetworkStandIn({server.SocketPath(), [&server] { server.Serve(); }});
}

NetworkStandInScope::~NetworkStandInScope() { platform::SetNetworkStandIn({}); }

}  // namespace xpexam::testing
