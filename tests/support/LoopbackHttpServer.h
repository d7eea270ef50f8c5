#pragma once
// An HTTP/1.1 server on 127.0.0.1 for tests (cpp-httplib), answering on its
// own threads. Routes are fixed answers; every request is recorded.
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace testsupport {

class LoopbackHttpServer {
 public:
  struct Route {
    int status = 200;
    std::string body;
    // Sent in chunks without a Content-Length.
    bool unsized = false;
    // Accepts the request and never answers (until the server stops).
    bool hang = false;
    // Answers only after this many milliseconds.
    int delayMs = 0;
    std::string contentType = "text/plain";
  };
  struct Request {
    std::string method;
    std::string path;
    // The query or form fields, decoded, ordered by name.
    std::vector<std::pair<std::string, std::string>> fields;
    std::string contentType;
    std::string body;
  };

  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // Paths are matched without their query.
  void route(const std::string& path, Route route);
  int port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by the path.
  std::string url(const std::string& path) const;
  int requests() const;
  std::vector<Request> received() const;

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  bool stopping_ = false;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  std::map<std::string, Route> routes_;
  std::vector<Request> received_;
  std::thread thread_;
};

}  // namespace testsupport
