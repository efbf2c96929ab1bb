#pragma once

#include <memory>
#include <string>
#include <thread>
#include <utility>

#include <httplib.h>

namespace support {

/// Nothing listens on this port of the test machine.
inline const std::string kDeadEnd = "http://127.0.0.1:1";

/// A real HTTP server on a free loopback port. The handler answers every GET and POST, on one of
/// the server's threads.
class WebServer {
 public:
  explicit WebServer(const httplib::Server::Handler& handler,
                     std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : server_(std::move(server)) {
    server_->Get(".*", handler).Post(".*", handler);
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    // Told to stop before it runs, the server would run for ever.
    while (port_ > 0 && !server_->is_running()) std::this_thread::yield();
  }

  ~WebServer() { server_->stop(); }

  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::jthread thread_;
};

}  // namespace support
