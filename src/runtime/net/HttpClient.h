#pragma once
// HTTP GET and form POST over libcurl's multi interface, advanced once every
// native frame; in a web page over the browser's fetch (CORS applies, the
// browser follows redirects, the size limit is checked once the answer is in).
// https only (plain http to the loopback host when the settings allow it);
// every handler runs once, on the main thread, on a frame after the request.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Lifetime.h"
#include "runtime/net/HttpSettings.h"

namespace rt {

struct HttpResponse {
  std::string url;
  // A 2xx answer whose whole body arrived.
  bool ok = false;
  // The HTTP status; 0 when no answer came.
  long status = 0;
  std::string body;
  // Why the request failed; empty when ok.
  std::string error;
};

class HttpClient : public std::enable_shared_from_this<HttpClient> {
 public:
  using Handler = std::function<void(const HttpResponse&)>;
  using RequestId = std::uint64_t;
  // Form fields in the order they are sent.
  using FormFields = std::vector<std::pair<std::string, std::string>>;

  static std::shared_ptr<HttpClient> create(HttpSettings settings = {});
  // The program's client.
  static HttpClient& shared();

  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  const HttpSettings& settings() const { return settings_; }
  // Applies to requests started afterwards.
  void setSettings(HttpSettings settings) { settings_ = settings; }

  // Starts a GET. The handler runs once, on a later frame, unless the request
  // is cancelled or its owner has gone. A refused address fails the same way.
  RequestId get(const std::string& url, Handler handler, LifeToken owner = foreverToken());
  // Starts a POST of the fields, form-encoded; answered like `get`.
  RequestId post(const std::string& url, const FormFields& fields, Handler handler,
                 LifeToken owner = foreverToken());
  // The fields as an application/x-www-form-urlencoded body.
  static std::string formEncode(const FormFields& fields);
  // Drops a request; its handler never runs.
  void cancel(RequestId id);
  // Requests whose handler has not run yet.
  std::size_t pending() const { return transfers_.size(); }

  // Why an address may not be fetched; none when it may.
  std::optional<std::string> refusal(const std::string& url) const {
    return refusal(url, settings_.allowLoopbackHttp);
  }
  static std::optional<std::string> refusal(const std::string& url, bool allowLoopbackHttp);

  // Advances the transfers and runs the handlers of finished ones; the native
  // frame calls it.
  void poll();

 private:
  struct Transfer;

  explicit HttpClient(HttpSettings settings);
  void hookFrame();
  RequestId start(const std::string& url, std::optional<std::string> postBody, Handler handler, LifeToken owner);
  bool startTransfer(Transfer& t);
  // `answer` is the finished transfer's result: a CURLcode natively, the
  // emscripten_fetch_t in a web page.
  void finish(Transfer& t, void* answer);
  void release(Transfer& t);
  static std::size_t onData(char* data, std::size_t size, std::size_t count, void* transfer);

  HttpSettings settings_;
  void* multi_ = nullptr;
  RequestId nextId_ = 0;
  std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
  std::weak_ptr<char> frameHook_;
  bool hookedBefore_ = false;
  bool polling_ = false;
};

}  // namespace rt
