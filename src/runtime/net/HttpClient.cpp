#include "runtime/net/HttpClient.h"

#include <curl/curl.h>

#include <cctype>
#include <mutex>

#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/net/PercentEncode.h"

namespace rt {

struct HttpClient::Transfer {
  RequestId id = 0;
  Handler handler;
  LifeToken owner;
  std::uint64_t requestedIn = 0;
  CURL* easy = nullptr;
  bool done = false;
  bool overflow = false;
  std::size_t maxBytes = 0;
  long timeoutMs = 0;
  // Set for a POST; curl reads it while the transfer runs.
  std::optional<std::string> postBody;
  curl_slist* headers = nullptr;
  HttpResponse response;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool isLoopbackHost(const std::string& host) {
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]" || host == "::1";
}

}  // namespace

std::shared_ptr<HttpClient> HttpClient::create(HttpSettings settings) {
  return std::shared_ptr<HttpClient>(new HttpClient(settings));
}

HttpClient& HttpClient::shared() {
  static std::shared_ptr<HttpClient> client = create();
  return *client;
}

HttpClient::HttpClient(HttpSettings settings) : settings_(settings) {
  initCurlOnce();
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  for (auto& [id, t] : transfers_) release(*t);
  transfers_.clear();
  if (multi_) curl_multi_cleanup(multi_);
}

std::optional<std::string> HttpClient::refusal(const std::string& url, bool allowLoopbackHttp) {
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f) return "the address holds a control character";
  CURLU* parsed = curl_url();
  std::optional<std::string> why;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
    why = "not a valid address";
  } else {
    char* scheme = nullptr;
    char* host = nullptr;
    curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
    curl_url_get(parsed, CURLUPART_HOST, &host, 0);
    std::string s = scheme ? scheme : "";
    std::string h = host ? host : "";
    curl_free(scheme);
    curl_free(host);
    if (s == "https") {
    } else if (s == "http" && allowLoopbackHttp && isLoopbackHost(h)) {
    } else if (s == "http") {
      why = "plain http is refused; use https";
    } else {
      why = "scheme \"" + s + "\" is refused; use https";
    }
  }
  curl_url_cleanup(parsed);
  return why;
}

void HttpClient::hookFrame() {
  if (!frameHook_.expired()) return;
  // The frame signal belongs to the runtime; a fresh runtime (tests) drops the
  // transfers of the one before, whose frames will never come.
  if (hookedBefore_) {
    for (auto& [id, t] : transfers_) release(*t);
    transfers_.clear();
  }
  hookedBefore_ = true;
  auto marker = std::make_shared<char>(0);
  frameHook_ = marker;
  auto slot = std::make_shared<SlotId>(0);
  auto& frame = Runtime::instance().nativeEnterFrame();
  *slot = frame.add([weak = weak_from_this(), marker, slot] {
    if (auto self = weak.lock())
      self->poll();
    else
      Runtime::instance().nativeEnterFrame().remove(*slot);
  });
}

HttpClient::RequestId HttpClient::get(const std::string& url, Handler handler, LifeToken owner) {
  return start(url, std::nullopt, std::move(handler), std::move(owner));
}

HttpClient::RequestId HttpClient::post(const std::string& url, const FormFields& fields, Handler handler,
                                       LifeToken owner) {
  return start(url, formEncode(fields), std::move(handler), std::move(owner));
}

std::string HttpClient::formEncode(const FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += percentEncode(name, true);
    body += '=';
    body += percentEncode(value, true);
  }
  return body;
}

HttpClient::RequestId HttpClient::start(const std::string& url, std::optional<std::string> postBody, Handler handler,
                                        LifeToken owner) {
  hookFrame();
  auto t = std::make_unique<Transfer>();
  t->postBody = std::move(postBody);
  t->id = ++nextId_;
  t->handler = std::move(handler);
  t->owner = std::move(owner);
  t->requestedIn = Runtime::instance().nativeFrames();
  t->maxBytes = settings_.maxBytes;
  t->timeoutMs = settings_.timeoutMs;
  t->response.url = url;
  if (auto why = refusal(url)) {
    t->done = true;
    t->response.error = *why;
  } else if (!startTransfer(*t)) {
    t->done = true;
    if (t->response.error.empty()) t->response.error = "the transfer could not be started";
  }
  RequestId id = t->id;
  transfers_.emplace(id, std::move(t));
  return id;
}

bool HttpClient::startTransfer(Transfer& t) {
  CURL* easy = curl_easy_init();
  if (!easy) return false;
  t.easy = easy;
  // Every option counts: an older libcurl that refuses one (the https-only
  // rule above all) must not send the request without it.
  const char* refused = nullptr;
  auto set = [&](CURLoption option, auto value, const char* name) {
    if (!refused && curl_easy_setopt(easy, option, value) != CURLE_OK) refused = name;
  };
  set(CURLOPT_URL, t.response.url.c_str(), "URL");
  set(CURLOPT_PRIVATE, static_cast<void*>(&t), "PRIVATE");
  set(CURLOPT_ERRORBUFFER, t.errorBuffer, "ERRORBUFFER");
  set(CURLOPT_NOSIGNAL, 1L, "NOSIGNAL");
  set(CURLOPT_PROTOCOLS_STR, settings_.allowLoopbackHttp ? "http,https" : "https", "PROTOCOLS_STR");
  // Redirects never downgrade to plain http.
  set(CURLOPT_FOLLOWLOCATION, 1L, "FOLLOWLOCATION");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "https", "REDIR_PROTOCOLS_STR");
  set(CURLOPT_MAXREDIRS, 5L, "MAXREDIRS");
  set(CURLOPT_SSL_VERIFYPEER, 1L, "SSL_VERIFYPEER");
  set(CURLOPT_SSL_VERIFYHOST, 2L, "SSL_VERIFYHOST");
  set(CURLOPT_TIMEOUT_MS, t.timeoutMs, "TIMEOUT_MS");
  set(CURLOPT_CONNECTTIMEOUT_MS, t.timeoutMs, "CONNECTTIMEOUT_MS");
  set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBytes), "MAXFILESIZE_LARGE");
  set(CURLOPT_WRITEFUNCTION, &HttpClient::onData, "WRITEFUNCTION");
  set(CURLOPT_WRITEDATA, static_cast<void*>(&t), "WRITEDATA");
  if (t.postBody) {
    t.headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
    set(CURLOPT_HTTPHEADER, t.headers, "HTTPHEADER");
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postBody->size()), "POSTFIELDSIZE_LARGE");
    set(CURLOPT_POSTFIELDS, t.postBody->c_str(), "POSTFIELDS");
  }
  if (refused) t.response.error = std::string("the transfer could not be started: libcurl refused option ") + refused;
  if (refused || curl_multi_add_handle(multi_, easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    t.easy = nullptr;
    curl_slist_free_all(t.headers);
    t.headers = nullptr;
    return false;
  }
  return true;
}

std::size_t HttpClient::onData(char* data, std::size_t size, std::size_t count, void* transfer) {
  auto& t = *static_cast<Transfer*>(transfer);
  std::size_t n = size * count;
  if (t.response.body.size() + n > t.maxBytes) {
    t.overflow = true;
    return 0;  // aborts the transfer
  }
  t.response.body.append(data, n);
  return n;
}

void HttpClient::finish(Transfer& t, int curlCode) {
  auto& r = t.response;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  r.status = status;
  auto code = static_cast<CURLcode>(curlCode);
  if (t.overflow || code == CURLE_FILESIZE_EXCEEDED) {
    r.error = "the answer is larger than " + std::to_string(t.maxBytes) + " bytes";
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    r.error = "timed out after " + std::to_string(t.timeoutMs) + " ms";
  } else if (code != CURLE_OK) {
    r.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
  } else if (status < 200 || status > 299) {
    r.error = "HTTP status " + std::to_string(status);
  }
  r.ok = r.error.empty();
  if (!r.ok && (t.overflow || code != CURLE_OK)) r.body.clear();
  release(t);
  t.done = true;
}

void HttpClient::release(Transfer& t) {
  if (t.easy) {
    curl_multi_remove_handle(multi_, t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }
  curl_slist_free_all(t.headers);
  t.headers = nullptr;
}

void HttpClient::cancel(RequestId id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  release(*it->second);
  transfers_.erase(it);
}

void HttpClient::poll() {
  if (polling_) return;
  polling_ = true;
  int running = 0;
  curl_multi_perform(multi_, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
    if (t) finish(*t, msg->data.result);
  }
  polling_ = false;
  // One at a time, in request order: a handler may start or cancel requests.
  // Requests started meanwhile were made in this frame and wait for the next.
  std::uint64_t frame = Runtime::instance().nativeFrames();
  for (;;) {
    auto it = transfers_.begin();
    while (it != transfers_.end() && !(it->second->done && it->second->requestedIn < frame)) ++it;
    if (it == transfers_.end()) break;
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers_.erase(it);
    if (t->owner.expired() || !t->handler) continue;
    try {
      t->handler(t->response);
    } catch (const std::exception& e) {
      log(std::string("HttpClient: a handler failed: ") + e.what());
    } catch (...) {
      log("HttpClient: a handler failed");
    }
  }
}

}  // namespace rt
