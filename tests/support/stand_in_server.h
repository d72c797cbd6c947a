#pragma once
// A server that answers on the program's own thread and clock: every request of the program
// goes to it over a Unix socket (platform::SetNetworkStandIn), and it takes requests and sends
// what is due each time the program looks at its transfers. A reply that comes late, trickles
// or never comes is timed by the program's clock alone (under the headless backend, the
// virtual one), never by the machine. The scenario runner's server and that of tests that run
// the program's network waits on the virtual clock.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace xpexam::testing {

struct StandInReply {
  int status = 200;
  std::string body;
  int64_t delay_ms = 0;    // the whole reply this long after the request; -1: never a byte
  int64_t trickle_ms = 0;  // not 0: the head at once, then one byte of the body each trickle_ms
  bool cut = false;        // more body announced than is sent, then the connection closed
};

// How the runner's server answers a request, by name: answering (at once: the body set for
// its path, or 404), slow (kSlowMs late: past the update check's two seconds), late (kLateMs
// late: within every wait), trickling (a byte each kTrickleMs, far below the low-speed rule of
// every download), failing (500), cutting, silent (never).
inline constexpr int64_t kSlowMs = 4000;
inline constexpr int64_t kLateMs = 1500;
inline constexpr int64_t kTrickleMs = 5000;

// The runner's set-up, one line each: "manner MANNER" for every request; "manner MANNER PATH N"
// for the requests of PATH from its Nth on; "reply PATH HEX" the body for PATH, in hexadecimal.
// Gives the replies by request target in `handler`, or what is wrong with the text.
std::string ParseServerSetUp(const std::string& text, std::function<StandInReply(const std::string& target)>& handler);

class StandInServer {
 public:
  // Listens on socket_path; the handler gets the request target ("/path?query").
  StandInServer(std::string socket_path, std::function<StandInReply(const std::string& target)> handler);
  ~StandInServer();
  StandInServer(const StandInServer&) = delete;
  StandInServer& operator=(const StandInServer&) = delete;

  bool Listening() const { return listen_fd_ >= 0; }
  const std::string& SocketPath() const { return socket_path_; }
  // Takes what has come, sends what is due by now and notes the connections the program has
  // closed before their reply was whole. Never blocks.
  void Serve();
  // What happened since the last call, one line each: "request GET TARGET" when a request
  // came, "given up GET TARGET after N s" when the program closed it before its reply was whole.
  std::vector<std::string> TakeNews();
  // Every request target so far, in order.
  const std::vector<std::string>& Targets() const { return targets_; }

 private:
  struct Connection {
    int fd = -1;
    std::string request;
    std::string target;
    bool asked = false;
    int64_t asked_at = 0;
    StandInReply plan;
    std::string reply;
    size_t head = 0;  // bytes of the reply before its body
    size_t sent = 0;
  };
  void Read(Connection& c);
  // The bytes of c's reply due by `now`.
  size_t Due(const Connection& c, int64_t now) const;

  std::string socket_path_;
  std::function<StandInReply(const std::string&)> handler_;
  int listen_fd_ = -1;
  std::vector<Connection> connections_;
  std::vector<std::string> targets_;
  std::vector<std::string> news_;
};

// Puts a stand-in server in place of the network while it lives.
class NetworkStandInScope {
 public:
  explicit NetworkStandInScope(StandInServer& server);
  ~NetworkStandInScope();
  NetworkStandInScope(const NetworkStandInScope&) = delete;
  NetworkStandInScope& operator=(const NetworkStandInScope&) = delete;
};

}  // namespace xpexam::testing
