/*
 * Runs an httplib server on a background thread and answers GET and POST through one handler,
 * which records the request, looks up its route and then replies. The mutex guards the routes, the
 * recorded requests and the stopping flag, which tests and handler threads share. Shutdown wakes
 * the waiting handlers through the condition variable before it joins the thread.
 */
#include "support/LoopbackHttpServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace testsupport {

namespace {
// A hanging answer is released at the latest after this long.
constexpr auto kLongestHang = std::chrono::seconds(20);
}  // namespace

LoopbackHttpServer::LoopbackHttpServer() : server_(std::make_unique<httplib::Server>()) {
  auto handle = [this](const httplib::Request& req, httplib::Response& res) {
    Route route;
    {
      std::unique_lock lock(mutex_);
      Request seen{req.method, req.path, {}, req.get_header_value("Content-Type"), req.body};
      for (const auto& [name, value] : req.params) seen.fields.emplace_back(name, value);
      received_.push_back(std::move(seen));
      auto it = routes_.find(req.path);
      if (it == routes_.end()) {
        route.status = 404;
        route.body = "no such page";
      } else {
        // Copied, so the reply can be sent without the lock even if a test replaces the route
        // meanwhile.
        route = it->second;
      }
      if (route.hang) {
        // Waiting gives up the mutex, so other requests and route() go on while this one hangs.
        released_.wait_for(lock, kLongestHang, [this] { return stopping_; });
        res.status = 503;
        return;
      }
      if (route.delayMs > 0)
        released_.wait_for(lock, std::chrono::milliseconds(route.delayMs), [this] { return stopping_; });
    }
    res.status = route.status;
    if (!route.unsized) {
      res.set_content(route.body, route.contentType.c_str());
      return;
    }
    auto body = std::make_shared<std::string>(route.body);
    // The provider runs after the handler has returned, so it shares ownership of the body. A body
    // of 1200 bytes goes out as 512, 512 and 176, and the next call ends the stream.
    res.set_chunked_content_provider(route.contentType.c_str(), [body](std::size_t offset, httplib::DataSink& sink) {
      if (offset < body->size()) {
        std::size_t n = std::min<std::size_t>(512, body->size() - offset);
        sink.write(body->data() + offset, n);
      } else {
        sink.done();
      }
      return true;
    });
  };
  // One request per connection, so that stopping never waits for an idle client.
  server_->set_keep_alive_max_count(1);
  server_->Get(".*", handle);
  server_->Post(".*", handle);
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("LoopbackHttpServer: no port on 127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Stopping needs a running accept loop.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHttpServer::~LoopbackHttpServer() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so a handler cannot test the flag, miss the notification and sleep on.
    stopping_ = true;
  }
  released_.notify_all();
  server_->stop();
  // The listening thread ends only after its handlers do, so they must be woken first.
  thread_.join();
}

void LoopbackHttpServer::route(const std::string& path, Route route) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(route);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LoopbackHttpServer::requests() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(received_.size());
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

}  // namespace testsupport
