/*
 * Runs HTTP requests without blocking the caller. A request is listed as a Transfer under a fresh
 * id, refused or launched, and its id is returned at once; a failure at that point is only
 * recorded. Once a frame, poll moves the curl transfers on, has finish turn their results into an
 * HttpResponse, and hands completed ones to their handlers, so a handler does not run inside get
 * or post. In a web page the browser calls back instead and the transfer is looked up by id. The
 * map of transfers is the shared state, and release gives up what an entry holds before it goes.
 */
#include "runtime/net/HttpClient.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>
#else
#include <curl/curl.h>
#endif

#include <cctype>
#include <cstring>
#include <mutex>

#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/net/PercentEncode.h"

namespace rt {

// Held by unique_ptr so that its address stays fixed while the map changes: curl keeps raw
// pointers to the transfer, its error buffer and its body.
struct HttpClient::Transfer {
  RequestId id = 0;
  Handler handler;
  LifeToken owner;
  // The frame number at the time of the request; poll delivers only when the current frame is
  // greater.
  std::uint64_t requestedIn = 0;
  bool done = false;
  // Set by onData when the limit is passed, since curl itself then reports just a failed write.
  bool overflow = false;
  // Limits are copied from the settings at the start, so a later setSettings leaves running
  // requests alone.
  std::size_t maxBytes = 0;
  long timeoutMs = 0;
  // Set for a POST; curl reads it while the transfer runs.
  std::optional<std::string> postBody;
  HttpResponse response;
#ifdef __EMSCRIPTEN__
  // The browser's request runs on until it answers; its callback finds the
  // transfer by id and drops the answer of one cancelled meanwhile.
  bool running = false;
#else
  // Null whenever no handle is attached, which lets release be called more than once.
  CURL* easy = nullptr;
  // curl does not copy this list, so it has to live until the easy handle is gone.
  curl_slist* headers = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
#endif
};

namespace {

#ifndef __EMSCRIPTEN__
// Global initialisation has to come before other curl use and happen once, however many clients
// are made.
void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
#endif

bool isLoopbackHost(const std::string& host) {
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]" || host == "::1";
}

}  // namespace

// The client has to be owned by a shared_ptr, because weak_from_this is used for the frame hook
// and browser callbacks. The private constructor rules out make_shared.
std::shared_ptr<HttpClient> HttpClient::create(HttpSettings settings) {
  return std::shared_ptr<HttpClient>(new HttpClient(settings));
}

HttpClient& HttpClient::shared() {
  static std::shared_ptr<HttpClient> client = create();
  return *client;
}

HttpClient::HttpClient(HttpSettings settings) : settings_(settings) {
#ifndef __EMSCRIPTEN__
  initCurlOnce();
  multi_ = curl_multi_init();
#endif
}

// Easy handles must leave the multi handle before it is cleaned up. Handlers of requests still
// listed do not run.
HttpClient::~HttpClient() {
  for (auto& [id, t] : transfers_) release(*t);
  transfers_.clear();
#ifndef __EMSCRIPTEN__
  if (multi_) curl_multi_cleanup(multi_);
#endif
}

#ifdef __EMSCRIPTEN__
// The browser parses the address itself; only the scheme and host decide here.
std::optional<std::string> HttpClient::refusal(const std::string& url, bool allowLoopbackHttp) {
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f || c == ' ') return "the address holds a control character";
  auto colon = url.find("://");
  if (colon == std::string::npos || colon == 0) return "not a valid address";
  std::string s = url.substr(0, colon);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string authority = url.substr(colon + 3, url.find_first_of("/?#", colon + 3) - (colon + 3));
  if (auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  std::string h = authority;
  if (!h.empty() && h[0] == '[') {
    // "[::1]:8080" becomes "[::1]". Without a closing bracket, npos + 1 wraps to 0, the host comes
    // out empty and the address is refused below.
    h = h.substr(0, h.find(']') + 1);
  } else if (auto port = h.find(':'); port != std::string::npos) {
    h.erase(port);
  }
  for (char& c : h) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (h.empty()) return "not a valid address";
  if (s == "https") return std::nullopt;
  if (s == "http" && allowLoopbackHttp && isLoopbackHost(h)) return std::nullopt;
  if (s == "http") return "plain http is refused; use https";
  return "scheme \"" + s + "\" is refused; use https";
}
#else
// Leaves the parsing to curl's own URL parser, so the check and the transfer read the address
// alike. The parts are copied into strings before curl_free, and a part that could not be read
// counts as empty.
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
    // The two empty branches are the allowed cases: why stays unset, which means no refusal.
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
#endif

// The frame slot owns the marker and the client only watches it, so an expired frameHook_ means
// that the signal has dropped the slot and a new one is needed. The slot holds the client weakly
// and removes itself on the first frame after the client has gone.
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
  // The slot's id is known only after add returns, so the lambda shares a cell that is filled in
  // then.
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

// Fields a = "b c" and d = "&" give "a=b+c&d=%26". An empty name still adds its "=", so the next
// field gets its separator.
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
  // Has to come before the new transfer is listed, since hooking to a fresh runtime clears the
  // map.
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
  RequestId id = t->id;
  // Listed before it starts: a browser may answer a request within the call that sends it.
  Transfer& transfer = *transfers_.emplace(id, std::move(t)).first->second;
  // A refused address only marks the transfer done; poll reports it on a later frame like other
  // failures.
  if (auto why = refusal(url)) {
    transfer.done = true;
    transfer.response.error = *why;
  } else if (!startTransfer(transfer)) {
    transfer.done = true;
    // Keeps a more precise reason that startTransfer may have left.
    if (transfer.response.error.empty()) transfer.response.error = "the transfer could not be started";
  }
  return id;
}

#ifdef __EMSCRIPTEN__
namespace {

// What a browser request's callbacks need to find their transfer again.
struct FetchOwner {
  // Weak, because the browser may answer after the client has been destroyed.
  std::weak_ptr<HttpClient> client;
  HttpClient::RequestId id = 0;
};

}  // namespace

bool HttpClient::startTransfer(Transfer& t) {
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, t.postBody ? "POST" : "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(t.timeoutMs);
  static const char* const formHeaders[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
  if (t.postBody) {
    attr.requestHeaders = formHeaders;
    // The body is copied when the request is sent, within emscripten_fetch.
    attr.requestData = t.postBody->data();
    attr.requestDataSize = t.postBody->size();
  }
  // The callback takes ownership of this object and deletes it; if the fetch does not start, the
  // failure branch below does so instead.
  attr.userData = new FetchOwner{weak_from_this(), t.id};
  auto answered = [](emscripten_fetch_t* fetch) {
    std::unique_ptr<FetchOwner> owner(static_cast<FetchOwner*>(fetch->userData));
    if (auto client = owner->client.lock()) {
      auto it = client->transfers_.find(owner->id);
      if (it != client->transfers_.end() && it->second->running) client->finish(*it->second, fetch);
    }
    emscripten_fetch_close(fetch);
  };
  attr.onsuccess = answered;
  attr.onerror = answered;
  // Set before the call, because an answer arriving within it would otherwise be ignored by the
  // callback.
  t.running = true;
  if (!emscripten_fetch(&attr, t.response.url.c_str())) {
    delete static_cast<FetchOwner*>(attr.userData);
    t.running = false;
    return false;
  }
  return true;
}

// The first matching rule gives the error: size, then no answer, then a status outside 200 to 299.
// A 404 within the size limit keeps its body, so a handler can read the server's explanation.
void HttpClient::finish(Transfer& t, void* answer) {
  auto* fetch = static_cast<emscripten_fetch_t*>(answer);
  auto& r = t.response;
  r.status = fetch->status;
  // The browser has the whole answer by now: the size rule applies after the fact.
  if (static_cast<std::size_t>(fetch->numBytes) > t.maxBytes) {
    r.error = "the answer is larger than " + std::to_string(t.maxBytes) + " bytes";
  } else if (fetch->status == 0) {
    r.error = fetch->statusText[0] ? std::string("the request failed: ") + fetch->statusText
                                   : std::string("the request failed (no answer, refused or timed out)");
  } else if (fetch->status < 200 || fetch->status > 299) {
    r.error = "HTTP status " + std::to_string(fetch->status);
  }
  r.ok = r.error.empty();
  if (fetch->data && static_cast<std::size_t>(fetch->numBytes) <= t.maxBytes)
    r.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  if (!r.ok && fetch->status == 0) r.body.clear();
  t.running = false;
  t.done = true;
}

// Nothing is freed here: the callback closes the fetch when the browser answers.
void HttpClient::release(Transfer& t) { t.running = false; }

// Erasing is enough, as the callback no longer finds the id and drops the answer. An unknown id
// does nothing.
void HttpClient::cancel(RequestId id) { transfers_.erase(id); }

#else
// On failure the handle and header list are freed and nulled here, so a later release finds
// nothing to do.
bool HttpClient::startTransfer(Transfer& t) {
  CURL* easy = curl_easy_init();
  if (!easy) return false;
  t.easy = easy;
  // Every option counts: an older libcurl that refuses one (the https-only
  // rule above all) must not send the request without it.
  const char* refused = nullptr;
  // The first refused option is remembered and the remaining ones are skipped, so the error names
  // the cause.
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
  // curl keeps only a pointer to the body, which is why it lives in the transfer. Setting
  // POSTFIELDS is also what makes the request a POST.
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

// Checks the limit before appending, so the body never grows past it. With a limit of 10 and 8
// bytes held, a chunk of 2 is accepted and a chunk of 3 aborts.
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

void HttpClient::finish(Transfer& t, void* answer) {
  int curlCode = *static_cast<int*>(answer);
  auto& r = t.response;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  r.status = status;
  auto code = static_cast<CURLcode>(curlCode);
  // Tested first, because an abort from onData arrives as a write error and would otherwise get a
  // misleading message.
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
  // A partial body is dropped, while a complete one that came with an error status is kept.
  if (!r.ok && (t.overflow || code != CURLE_OK)) r.body.clear();
  // Comes after the status and error text have been read, since it destroys the handle.
  release(t);
  t.done = true;
}

// The handle is removed from the multi before its cleanup, and the headers are freed only once
// nothing uses them.
void HttpClient::release(Transfer& t) {
  if (t.easy) {
    curl_multi_remove_handle(multi_, t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }
  curl_slist_free_all(t.headers);
  t.headers = nullptr;
}

// Also works on a finished transfer whose handler has not run yet. From inside its own handler the
// id is already gone, so the call does nothing.
void HttpClient::cancel(RequestId id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  release(*it->second);
  transfers_.erase(it);
}
#endif

void HttpClient::poll() {
  if (polling_) return;
  polling_ = true;
#ifndef __EMSCRIPTEN__
  int running = 0;
  curl_multi_perform(multi_, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
    // Copied out first, because finish removes the handle from the multi, which invalidates msg.
    int code = msg->data.result;
    if (t) finish(*t, &code);
  }
#endif
  // Cleared before the handlers run, so the guard covers only the curl calls.
  polling_ = false;
  // One at a time, in request order: a handler may start or cancel requests.
  // Requests started meanwhile were made in this frame and wait for the next.
  std::uint64_t frame = Runtime::instance().nativeFrames();
  // Each round scans from the front, as a handler may have changed the map. A running request does
  // not hold back a later finished one, and one that was made and failed in frame 7 is delivered
  // in frame 8.
  for (;;) {
    auto it = transfers_.begin();
    while (it != transfers_.end() && !(it->second->done && it->second->requestedIn < frame)) ++it;
    if (it == transfers_.end()) break;
    // Taken out of the map before the handler runs, so that a cancel or a new request from within
    // cannot destroy the response being read.
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers_.erase(it);
    if (t->owner.expired() || !t->handler) continue;
    // An exception is logged and stops here, so the remaining handlers still run.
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
