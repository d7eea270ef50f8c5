/*
 * Wraps the native Facebook extension and turns its events into callbacks and framework events.
 * Graph requests pass through one gate: the first is sent, later ones wait in a queue, and each
 * answer releases the next. A failed answer that points to a login problem goes through `login`,
 * whose handler sends the same query again. A successful login runs the waiting handlers and then
 * loads the player's record and the friends list, which arrives page by page. `init` must come
 * first, since it hands the application id and Graph version to the extension.
 */
#include "tandril/extensions/ZuvoTandrilFaceBookMobile.h"

#include <exception>

#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "runtime/core/Log.h"
#include "runtime/io/JsonReader.h"

namespace tandril::extensions {

namespace {

using Ext = FacebookExtension;
using Events = ZuvoTandrilGameFrameworkAddonsEvents;
using structure::ZuvoTandrilFaceBookUser;

constexpr const char* kMe = "/me?fields=id,name,email&metadata=0";
constexpr const char* kFriends = "/me/friends?fields=id,name,email&metadata=0";

// The answer as text: a string payload is returned unchanged, any other value is serialised, and
// an event without a "json" field gives "null".
std::string jsonOf(const rt::Event& e) {
  const rt::Record& j = e.data.is_object() && e.data.contains("json") ? e.data["json"] : rt::Record();
  return j.is_string() ? j.get<std::string>() : j.dump();
}

// An expired or missing login: the request is worth one more try after a new login.
bool needsLogin(const rt::Record& answer) {
  if (!answer.is_object() || !answer.contains("error") || !answer["error"].is_object()) return false;
  const rt::Record& error = answer["error"];
  if (!error.contains("code")) return false;
  const rt::Record& code = error["code"];
  // The code may arrive as a number or as a string, so both {"code":190} and {"code":"190"} count,
  // while a code of 4 does not.
  if (code.is_number()) return code.get<double>() == 190 || code.get<double>() == -1;
  if (code.is_string()) return code.get<std::string>() == "190" || code.get<std::string>() == "-1";
  return false;
}

}  // namespace

ZuvoTandrilFaceBookMobile& ZuvoTandrilFaceBookMobile::instance() {
  // A failed construction stores nothing, so every later read fails the same way.
  static ZuvoTandrilFaceBookMobile module;
  return module;
}

ZuvoTandrilFaceBookMobile::ZuvoTandrilFaceBookMobile() : _extension(NativeExtensions::require<Ext>(Ext::KEY)) {}

void ZuvoTandrilFaceBookMobile::init(const std::string& applicationId) {
  try {
    applicationID = applicationId;
    _extension->init(applicationId);
    // `getFriendsInfo` strips this same version from the paging links, so the two strings must
    // change together.
    _extension->setGraphVersion("v2.6");
    rt::log("hash key = " + _extension->keyHash());
    if (_extension->isLoggedIn()) {
      getMyInfo();
      getFriendsInfo();
    }
    // Reached only when no call above threw; after an exception `isSupport` keeps its former
    // answer.
    supported = true;
  } catch (const std::exception& e) {
    rt::log(std::string("Facebook init ") + e.what());
  }
}

std::optional<std::string> ZuvoTandrilFaceBookMobile::hashKey() {
  try {
    return _extension->keyHash();
  } catch (const std::exception& e) {
    rt::log(e.what());
    return std::nullopt;
  }
}

bool ZuvoTandrilFaceBookMobile::isLogin() {
  try {
    return _extension->isLoggedIn();
  } catch (const std::exception& e) {
    rt::log(std::string("Facebook isLogin ") + e.what());
    return false;
  }
}

std::optional<std::string> ZuvoTandrilFaceBookMobile::token() {
  try {
    if (_extension->isLoggedIn()) return _extension->accessToken();
  } catch (const std::exception& e) {
    rt::log(std::string("Facebook token ") + e.what());
  }
  return std::nullopt;
}

std::optional<std::string> ZuvoTandrilFaceBookMobile::appID() {
  try {
    if (_extension->isLoggedIn()) return applicationID;
  } catch (const std::exception& e) {
    rt::log(std::string("Facebook appID ") + e.what());
  }
  return std::nullopt;
}

// Sends the query at once or queues it behind the one in flight. The extension's answer events are
// not matched to a query here, so the single pair of listeners relies on one request being open at
// a time. Without Graph support the query is dropped and neither handler runs.
void ZuvoTandrilFaceBookMobile::graphRequest(const std::string& path, GraphHandler onSuccess, GraphHandler onError) {
  if (!_extension->hasGraph()) return;
  if (graphRequestFlag) {
    graphRequestQueries.push_back({path, std::move(onSuccess), std::move(onError)});
    return;
  }
  graphRequestFlag = true;
  auto query = std::make_shared<GraphQuery>(GraphQuery{path, std::move(onSuccess), std::move(onError)});
  // Both listeners are in place before the request goes out, so an answer raised during the call
  // is still caught. They share one query because only one of them will use it.
  _graphResponse = _extension->addEventListener(
      Ext::GRAPH_RESPONSE, [this, query](rt::Event& e) { graphAnswered(*query, true, jsonOf(e)); });
  _graphError = _extension->addEventListener(
      Ext::GRAPH_ERROR, [this, query](rt::Event& e) { graphAnswered(*query, false, jsonOf(e)); });
  _extension->graphRequest(path);
}

void ZuvoTandrilFaceBookMobile::graphAnswered(const GraphQuery& answered, bool success, const std::string& json) {
  GraphQuery query = answered;  // the listener holding it goes now
  _extension->removeEventListener(Ext::GRAPH_RESPONSE, _graphResponse);
  _extension->removeEventListener(Ext::GRAPH_ERROR, _graphError);
  // The in-flight flag is still set while the handlers run, so a request made inside one joins the
  // queue and cannot replace the listener ids in use. `nextGraphRequest` must therefore come after
  // them.
  if (success) {
    if (query.onSuccess) query.onSuccess(json);
    nextGraphRequest();
    return;
  }
  rt::Record parsed = rt::parseJson(json);
  if (parsed.is_discarded()) {
    rt::log("graphRequest onResponse ERRRO invalid JSON");
    // An empty object makes `needsLogin` answer false, so unreadable text goes straight to the
    // error handler in its raw form.
    parsed = rt::Record::object();
  }
  if (needsLogin(parsed)) {
    // The login result can come long after this method has returned, so the lambda owns copies of
    // the query and the answer. A refused login passes on the original error text.
    login([this, query, json](bool loggedIn) {
      if (loggedIn)
        graphRequest(query.path, query.onSuccess, query.onError);
      else if (query.onError)
        query.onError(json);
    });
  } else if (query.onError) {
    query.onError(json);
  }
  // The queue moves on without waiting for a login that is still pending.
  nextGraphRequest();
}

void ZuvoTandrilFaceBookMobile::nextGraphRequest() {
  // The flag has to drop before `graphRequest` is called, or the query just taken from the front
  // would be put at the back again.
  graphRequestFlag = false;
  if (graphRequestQueries.empty()) return;
  GraphQuery next = std::move(graphRequestQueries.front());
  graphRequestQueries.pop_front();
  graphRequest(next.path, std::move(next.onSuccess), std::move(next.onError));
}

void ZuvoTandrilFaceBookMobile::getMyInfo() {
  graphRequest(
      kMe,
      [this](const std::string& json) {
        // The user is built from a record holding the raw answer as one JSON string, not from a
        // parsed object. The ready event also follows a failed request, and then `player` is
        // unchanged.
        player = std::make_shared<ZuvoTandrilFaceBookUser>(rt::Record(json));
        dispatchEventWith(Events::FACEBOOK_ON_USER_INFO_READY);
      },
      [this](const std::string&) { dispatchEventWith(Events::FACEBOOK_ON_USER_INFO_READY); });
}

void ZuvoTandrilFaceBookMobile::getFriendsInfo(const std::string& request, ListHandler onList, ErrorHandler onError,
                                               bool first) {
  std::string path = request.empty() ? kFriends : request;
  // Only the first page empties the list; the calls for later pages pass false and append to it.
  if (first) friendsWhoPlayTooArr.clear();
  graphRequest(
      path,
      [this, onList, onError](const std::string& json) {
        rt::Record answer = rt::parseJson(json);
        if (answer.is_object() && answer.contains("data") && answer["data"].is_array())
          for (const rt::Record& entry : answer["data"])
            friendsWhoPlayTooArr.push_back(std::make_shared<ZuvoTandrilFaceBookUser>(entry));
        const rt::Record* next = nullptr;
        if (answer.is_object() && answer.contains("paging") && answer["paging"].is_object() &&
            answer["paging"].contains("next") && answer["paging"]["next"].is_string())
          next = &answer["paging"]["next"];
        if (next) {
          std::string link = next->get<std::string>();
          // The next link is absolute while `graphRequest` is given paths, so address and version
          // are cut off: the address followed by "/v2.6/12/friends?after=x" becomes
          // "/12/friends?after=x". A link with another start is passed on whole.
          std::string prefix = ZuvoTandrilFaceBookUser::graphAddress() + "/v2.6/";
          if (link.compare(0, prefix.size(), prefix) == 0) link = "/" + link.substr(prefix.size());
          getFriendsInfo(link, onList, onError, false);
          return;
        }
        dispatchEventWith(Events::FACEBOOK_ON_FRINEDS_LIST_READY);
        if (onList) onList(friendsWhoPlayTooArr);
      },
      [this, onError](const std::string&) {
        // Friends from pages that did arrive stay in the list, and the ready event is sent here
        // too.
        dispatchEventWith(Events::FACEBOOK_ON_FRINEDS_LIST_READY);
        if (onError) onError("On Error");
      });
}

bool ZuvoTandrilFaceBookMobile::invite(const std::string& url, const std::string& imageUrl, ResultHandler handler) {
  try {
    // Logged before the dialog opens, so it counts attempts and not completed invites.
    _extension->logEvent("invite");
    return _extension->appInvite(url, imageUrl, std::move(handler));
  } catch (const std::exception& e) {
    rt::log(std::string("Facebook invite ") + e.what());
    return false;
  }
}

bool ZuvoTandrilFaceBookMobile::share(const std::string& url, const std::string& imageUrl, const std::string& title,
                                      const std::string& description, ResultHandler handler) {
  FacebookShareLinkContent content{title, url, imageUrl, description};
  _extension->logEvent("share");
  return _extension->shareLink(content, std::move(handler));
}

void ZuvoTandrilFaceBookMobile::login(LoginHandler handler) {
  if (!_extension->hasGraph()) return;
  _extension->logEvent("login");
  if (_extension->isLoggedIn()) return;
  // A login asked for while one is pending waits for the same answer.
  _arrLoginHandlers.push_back(std::move(handler));
  if (_bLoginPending) return;
  _bLoginPending = true;
  // Each listener is stored with its type, because whichever outcome comes first must remove all
  // three.
  auto on = [this](const char* type, bool success) {
    _arrLoginListeners.emplace_back(type,
                                    _extension->addEventListener(type, [this, success](rt::Event&) {
                                      loginOutcome(success);
                                    }));
  };
  on(Ext::LOGIN_DONE, true);
  on(Ext::LOGIN_CANCELLED, false);
  on(Ext::LOGIN_ERROR, false);
  _extension->logInWithReadPermissions(Ext::READ_PERMISSIONS);
}

void ZuvoTandrilFaceBookMobile::stopListeningToLogin() {
  for (auto& [type, id] : _arrLoginListeners) _extension->removeEventListener(type, id);
  _arrLoginListeners.clear();
}

void ZuvoTandrilFaceBookMobile::loginOutcome(bool success) {
  if (success) _extension->logEvent("logined");
  stopListeningToLogin();
  _bLoginPending = false;
  // The handlers are moved out and the pending flag is already cleared, so a handler may call
  // `login` again without changing the vector being walked.
  std::vector<LoginHandler> handlers = std::move(_arrLoginHandlers);
  _arrLoginHandlers.clear();
  for (auto& h : handlers)
    if (h) h(success);
  if (!success) return;
  // These requests come after the handlers, so a query one of them sends again stands ahead of
  // both.
  getMyInfo();
  getFriendsInfo("", nullptr, nullptr, true);
}

// The handler gets true whether or not anyone was logged in.
void ZuvoTandrilFaceBookMobile::logout(LoginHandler handler) {
  _extension->logEvent("logout");
  if (_extension->isLoggedIn()) _extension->logOut();
  if (handler) handler(true);
}

void ZuvoTandrilFaceBookMobile::event(const std::string& name) {
  try {
    _extension->logEvent(name);
  } catch (const std::exception&) {
    // App events are best effort.
  }
}

}  // namespace tandril::extensions
