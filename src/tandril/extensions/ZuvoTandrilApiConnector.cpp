/*
 * Fills path templates, posts fields to the server and hands the parsed JSON answer, or one error
 * code, to the caller's handlers. Calls about a player go through fillPath(), which returns the
 * path to send beside a copy for the log with the player id masked; the two notification calls
 * pass a fixed path twice. They all end in request(), which logs, holds back what cannot be
 * addressed and picks the handler to run. The server address is read once, when instance() first
 * runs, so the settings must be ready by then.
 */
#include "tandril/extensions/ZuvoTandrilApiConnector.h"

#include <cctype>

#include "GameSettings.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/core/Log.h"
#include "runtime/net/HttpClient.h"
#include "runtime/net/PercentEncode.h"
#include "tandril/extensions/TraceText.h"
#include "runtime/io/JsonReader.h"

namespace tandril::extensions {

namespace {

// Fields whose values are secrets.
bool secretField(const std::string& name) { return name == "token" || name == "device_id"; }

// Changes the first match only and leaves the text alone when the placeholder is absent, so
// templates with different placeholders can share one filler.
void replaceFirst(std::string& text, const std::string& placeholder, const std::string& value) {
  auto at = text.find(placeholder);
  if (at != std::string::npos) text.replace(at, placeholder.size(), value);
}

}  // namespace

ZuvoTandrilApiConnector& ZuvoTandrilApiConnector::instance() {
  static ZuvoTandrilApiConnector module;
  return module;
}

ZuvoTandrilApiConnector::ZuvoTandrilApiConnector() : _sOrigin(GameSettings::text("api_connector_origin")) {
  // Trailing slashes are dropped so that the join has exactly one: "host//" becomes "host/api".
  std::string host = GameSettings::text("social_server_host");
  while (!host.empty() && host.back() == '/') host.pop_back();
  if (!host.empty()) _sDomain = host + "/api";
}

bool ZuvoTandrilApiConnector::mayScript(const std::string& origin) const {
  if (origin.empty()) return false;
  if (origin == _sOrigin) return true;
  // A leading part of _sDomain counts only if a slash follows it: with "host/api", "host" passes
  // and "hos" fails, so a host name cut short does not match.
  return !_sDomain.empty() && _sDomain.compare(0, origin.size(), origin) == 0 && _sDomain.size() > origin.size() &&
         _sDomain[origin.size()] == '/';
}

std::string ZuvoTandrilApiConnector::os() const {
  // Whatever isIOs() does not claim, a desktop included, is reported as android.
  return ZuvoTandrilGameFrameworkAddons::instance().isIOs() ? "ios" : "android";
}

std::pair<std::string, std::string> ZuvoTandrilApiConnector::fillPath(std::string path, const std::string& appId,
                                                                      const User& user,
                                                                      const std::vector<std::string>* friends) const {
  std::string id = user ? user->id() : std::string();
  // Ids "1" and "2" give "friends=1,2", each encoded on its own so that the commas stay
  // separators. An empty list removes the placeholder together with its question mark, and a null
  // pointer leaves the path as it is.
  if (friends && !friends->empty()) {
    std::string list = "friends=";
    for (std::size_t i = 0; i < friends->size(); ++i) list += (i ? "," : "") + rt::percentEncode((*friends)[i]);
    replaceFirst(path, "{friends_list}", list);
  } else if (friends) {
    replaceFirst(path, "?{friends_list}", "");
  }
  replaceFirst(path, "{app_id}", rt::percentEncode(appId));
  // Copied while the player id is still a placeholder, so the log text receives only the masked
  // form.
  std::string shown = path;
  // Without a player id the placeholder stays, and the request is not sent.
  if (!id.empty()) replaceFirst(path, "{fb_user_id}", rt::percentEncode(id));
  // An empty id masks to empty text, so the logged copy loses its placeholder while the path to
  // send keeps it for request() to detect.
  replaceFirst(shown, "{fb_user_id}", maskedText(id));
  return {path, shown};
}

void ZuvoTandrilApiConnector::request(const std::pair<std::string, std::string>& path, const Fields& fields,
                                      Success onSuccess, Failure onFailure) {
  rt::log(_sDomain + path.second);
  for (const auto& [name, value] : fields)
    rt::log("Params: " + name + " " + (secretField(name) ? maskedText(value) : value));
  // Shared by the failures below, so the caller gets the same code for an unsent request, a failed
  // one and an unusable answer; the log tells the last two apart.
  auto fail = [onFailure] {
    if (onFailure) onFailure(HTTP_REQUEST_ERROR);
  };
  if (_sDomain.empty() || path.first.find("{fb_user_id}") != std::string::npos) {
    // Without a server address, or a player for a player's path, nothing is
    // sent; the caller still hears once, later.
    ZuvoTandrilGameFrameworkAddons::instance().delayNative(fail);
    return;
  }
  rt::HttpClient::shared().post(_sDomain + path.first, fields, [onSuccess, fail](const rt::HttpResponse& r) {
    rt::log("ApiConnector status " + std::to_string(r.status));
    if (!r.ok) {
      rt::log("ApiConnector request error " + r.error);
      fail();
      return;
    }
    // A body of just 5 is valid JSON and still ends in fail(), so onSuccess can rely on an object
    // or a list.
    rt::Record answer = rt::parseJson(r.body);
    // An answer is a JSON object or list; anything else is a failed request.
    if (answer.is_discarded() || !(answer.is_object() || answer.is_array())) {
      rt::log("request error parse: an answer of " + std::to_string(r.body.size()) + " bytes is no JSON record");
      fail();
      return;
    }
    if (onSuccess) onSuccess(answer);
  });
}

void ZuvoTandrilApiConnector::connect(const std::string& appId, const std::string& token, const User& user,
                                      Success onSuccess, Failure onFailure) {
  // A null user is accepted and sends an empty email and name.
  Fields fields{{"email", user ? user->email() : ""}, {"name", user ? user->name() : ""}, {"token", token}};
  request(fillPath(CONNECT, appId, user, nullptr), fields, std::move(onSuccess), std::move(onFailure));
}

// The unnamed token parameter is not sent; the data travels as JSON text in a single field.
void ZuvoTandrilApiConnector::save(const std::string& appId, const std::string&, const User& user,
                                   const rt::Record& data, Success onSuccess, Failure onFailure) {
  Fields fields{{"data", data.dump()}, {"os", os()}};
  request(fillPath(SAVE, appId, user, nullptr), fields, std::move(onSuccess), std::move(onFailure));
}

void ZuvoTandrilApiConnector::getFriendsData(const std::string& appId, const std::string&, const User& user,
                                             const std::vector<std::string>& friends, Success onSuccess,
                                             Failure onFailure) {
  // The list's address is passed even when it is empty, since a null pointer would leave
  // {friends_list} in the path.
  request(fillPath(GET_FRIENDS_DATA, appId, user, &friends), {}, std::move(onSuccess), std::move(onFailure));
}

void ZuvoTandrilApiConnector::activateNatififivation(const std::string& appId, const std::string& deviceId,
                                                     const std::string& title, const std::string& message, double delay,
                                                     Success onSuccess, Failure onFailure) {
  // traceText() writes a delay of 60.0 as "60" and 1.5 as "1.5"; request() masks device_id in the
  // log by its field name.
  Fields fields{{"device_id", deviceId},     {"os", os()},     {"title", title}, {"message", message},
                {"delay", traceText(delay)}, {"app_id", appId}};
  request({ACTIVATE_NATIFICATION, ACTIVATE_NATIFICATION}, fields, std::move(onSuccess), std::move(onFailure));
}

void ZuvoTandrilApiConnector::deactivateAllNatififivation(const std::string& appId, const std::string& deviceId,
                                                          Success onSuccess, Failure onFailure) {
  Fields fields{{"device_id", deviceId}, {"app_id", appId}};
  // The path has no player id to mask, so the sent and the logged form are the same constant.
  request({DEACTIVATE_ALL_NATIFICATIONS, DEACTIVATE_ALL_NATIFICATIONS}, fields, std::move(onSuccess),
          std::move(onFailure));
}

}  // namespace tandril::extensions
