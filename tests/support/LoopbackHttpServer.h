#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests, answering on its own thread.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class LoopbackHttpServer {
 public:
  struct Route {
    int status = 200;
    std::string body;
    // Sends no Content-Length and closes after the body.
    bool unsized = false;
    // Accepts the request and never answers.
    bool hang = false;
  };

  LoopbackHttpServer();
  ~LoopbackHttpServer();

  void route(const std::string& path, Route route);
  int port() const { return port_; }
  std::string url(const std::string& path) const;
  int requests() const { return requests_.load(); }

 private:
  void serve();
  void answer(int fd);

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::mutex mutex_;
  std::map<std::string, Route> routes_;
  std::vector<int> held_;
  std::thread thread_;
};

}  // namespace testsupport
