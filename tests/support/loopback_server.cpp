/*
 * Serves a test's HTTP requests on a loopback port the system picks. One acceptor thread starts a
 * thread per connection. That thread reads up to the blank line that ends the headers, records the
 * request target, asks the handler for a ScriptedReply and writes it in the framing the reply
 * names, then closes. The destructor writes one byte to the stop pipe and never reads it, so every
 * poll on the pipe's read end wakes up; it then joins the acceptor and after it the connection
 * threads.
 */
#include "tests/support/loopback_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace xpexam::testing {
namespace {

int BoundSocket(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
    throw std::runtime_error("bind");
  port = ntohs(addr.sin_port);
  return fd;
}

void SendAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // MSG_NOSIGNAL makes a closed peer an error return instead of SIGPIPE; on any error the rest
    // is dropped silently.
    ssize_t w = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (w <= 0) return;
    done += static_cast<size_t>(w);
  }
}

}  // namespace

LoopbackServer::LoopbackServer(std::function<ScriptedReply(const std::string&)> handler)
    : handler_(std::move(handler)) {
  if (::pipe2(stop_pipe_, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  listen_fd_ = BoundSocket(port_);
  if (::listen(listen_fd_, 16) != 0) throw std::runtime_error("listen");
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
  char c = 1;
  (void)!::write(stop_pipe_[1], &c, 1);
  // The acceptor is joined first because it alone appends to connections_.
  acceptor_.join();
  for (auto& t : connections_) t.join();
  ::close(listen_fd_);
  ::close(stop_pipe_[0]);
  ::close(stop_pipe_[1]);
}

std::string LoopbackServer::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> LoopbackServer::targets() const {
  std::lock_guard lock(mutex_);
  return targets_;
}

bool LoopbackServer::Idle(int ms) const {
  pollfd p{stop_pipe_[0], POLLIN, 0};
  // Returns true only when ms passes with no stop byte; with -1 it never times out, so it returns
  // false once stopping.
  return ::poll(&p, 1, ms) == 0;
}

void LoopbackServer::AcceptLoop() {
  for (;;) {
    pollfd p[2] = {{listen_fd_, POLLIN, 0}, {stop_pipe_[0], POLLIN, 0}};
    if (::poll(p, 2, -1) < 0) continue;
    if (p[1].revents) return;
    int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // Only this thread touches connections_ until the destructor joins it.
    connections_.emplace_back([this, fd] { Serve(fd); });
  }
}

void LoopbackServer::Serve(int fd) {
  std::string request;
  while (request.find("\r\n\r\n") == std::string::npos) {
    pollfd p[2] = {{fd, POLLIN, 0}, {stop_pipe_[0], POLLIN, 0}};
    if (::poll(p, 2, -1) < 0 || p[1].revents) break;
    char buf[4096];
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    request.append(buf, static_cast<size_t>(n));
  }
  // The target lies between the first two spaces: "GET /a?b HTTP/1.1" gives 3 and 8, so "/a?b";
  // with fewer than two spaces nothing is recorded or sent.
  size_t sp1 = request.find(' ');
  size_t sp2 = sp1 == std::string::npos ? sp1 : request.find(' ', sp1 + 1);
  if (sp2 != std::string::npos) {
    std::string target = request.substr(sp1 + 1, sp2 - sp1 - 1);
    {
      std::lock_guard lock(mutex_);
      // Recorded before any delay, so targets() lists a request even when its reply never comes.
      targets_.push_back(target);
    }
    ScriptedReply reply = handler_(target);
    if (reply.delay_ms == 0 || Idle(reply.delay_ms)) {
      std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Scripted\r\n";
      // cut announces 100 more bytes than the body holds, so the reader meets a short body at the
      // close.
      size_t length = reply.body.size() + (reply.cut ? 100 : 0);
      using Framing = ScriptedReply::Framing;
      if (reply.framing == Framing::kLength) head += "Content-Length: " + std::to_string(length) + "\r\n";
      if (reply.framing == Framing::kChunked) head += "Transfer-Encoding: chunked\r\n";
      head += "Connection: close\r\n";
      for (const auto& h : reply.headers) head += h + "\r\n";
      if (reply.framing != Framing::kChunked) {
        SendAll(fd, head + "\r\n" + reply.body);
      } else {
        std::string out = head + "\r\n";
        // A 10-byte body with chunk_bytes 7 sends chunks "7" and "3", then the "0" end chunk,
        // which cut leaves out; chunk_bytes 0 counts as 1.
        const size_t step = std::max<size_t>(reply.chunk_bytes, 1);
        for (size_t at = 0; at < reply.body.size(); at += step) {
          const std::string chunk = reply.body.substr(at, step);
          char size[32];
          std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
          out += size + chunk + "\r\n";
        }
        SendAll(fd, out + (reply.cut ? "" : "0\r\n\r\n"));
      }
    }
  }
  ::close(fd);
}

int ClosedPort() {
  int port = 0;
  int fd = BoundSocket(port);
  ::close(fd);
  return port;
}

}  // namespace xpexam::testing
