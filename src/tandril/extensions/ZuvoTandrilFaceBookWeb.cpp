/*
 * Offers the Facebook functions inside a web page by calling named functions of the page through
 * the bridge. The calls return their answers directly, so the player's record and the friends are
 * stored before the matching ready event is sent. Each operation first asks `isSupport` and does
 * nothing on the page when that is false. Invites differ: their result comes back later through
 * the "_invite" callback, which `init` registers.
 */
#include "tandril/extensions/ZuvoTandrilFaceBookWeb.h"

#include <exception>
#include <stdexcept>

#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "runtime/core/Log.h"
#include "runtime/platform/PageBridge.h"
#include "runtime/io/JsonReader.h"

namespace tandril::extensions {

namespace {

using Events = ZuvoTandrilGameFrameworkAddonsEvents;
using structure::ZuvoTandrilFaceBookUser;

// Throws outside a web page, so callers keep it inside a try block and treat a missing page like a
// failed call.
rt::PageBridge& page() {
  auto& bridge = rt::PageBridge::current();
  if (!bridge) throw std::runtime_error("Error: the program does not run in a web page");
  return *bridge;
}

}  // namespace

ZuvoTandrilFaceBookWeb& ZuvoTandrilFaceBookWeb::instance() {
  static ZuvoTandrilFaceBookWeb module;
  return module;
}

void ZuvoTandrilFaceBookWeb::init(const std::string& applicationId) {
  try {
    applicationID = applicationId;
    // Registered first, so outside a page the exception skips both loads below and is only logged.
    page().addCallback("_invite", [this](const rt::Record& args) { onInvite(args); });
    getMyInfo();
    getFriendsInfo();
  } catch (const std::exception& e) {
    rt::log(std::string("Facebook init ") + e.what());
  }
}

bool ZuvoTandrilFaceBookWeb::isSupport() {
  // Only a positive answer is remembered; after a false one or an exception the page is asked
  // again on the next call.
  if (supported) return true;
  try {
    rt::Record answer = page().call("isSupport");
    supported = answer.is_boolean() && answer.get<bool>();
  } catch (const std::exception& e) {
    rt::log(std::string("Facebook init error ") + e.what());
  }
  return supported;
}

void ZuvoTandrilFaceBookWeb::getMyInfo() {
  if (!isSupport()) return;
  try {
    rt::Record answer = page().call("getMyInfo");
    if (answer.is_object()) player = std::make_shared<ZuvoTandrilFaceBookUser>(answer);
  } catch (const std::exception&) {
    // The page could not answer: the record stays as it was.
  }
  // Sent even when the page failed or gave no object, so listeners must allow for an empty or
  // older record.
  dispatchEventWith(Events::FACEBOOK_ON_USER_INFO_READY);
}

void ZuvoTandrilFaceBookWeb::getFriendsInfo(const std::string&, ListHandler, ErrorHandler, bool) {
  if (!isSupport()) return;
  try {
    rt::Record answer = page().call("getFriendsInfo");
    if (answer.is_array())
      for (const rt::Record& entry : answer)
        if (entry.is_object()) friendsWhoPlayTooArr.push_back(std::make_shared<ZuvoTandrilFaceBookUser>(entry));
  } catch (const std::exception&) {
    // Nothing added.
  }
  dispatchEventWith(Events::FACEBOOK_ON_FRINEDS_LIST_READY);
}

bool ZuvoTandrilFaceBookWeb::invite(const std::string& url, const std::string& imageUrl, ResultHandler handler) {
  // One handler is held at a time, so a new invite replaces the previous one. The false returned
  // below says nothing about the outcome, which reaches this handler through `onInvite`.
  _inviteHandler = std::move(handler);
  if (!isSupport()) return false;
  try {
    page().call("inviteFriends", rt::Record::array({url, imageUrl}));
  } catch (const std::exception&) {
  }
  return false;
}

void ZuvoTandrilFaceBookWeb::onInvite(const rt::Record& args) {
  bool invited = false;
  // The page's argument may come bare or as the first item of a list. Its text must be JSON with
  // at least one entry: "[5]" reports onInviteSuccess, while "[]", "7" or invalid text reports
  // onInviteFail.
  rt::Record text = args.is_array() && !args.empty() ? args[0] : args;
  if (text.is_string()) {
    rt::Record entries = rt::parseJson(text.get<std::string>());
    if (entries.is_discarded())
      rt::log("_invite invalid JSON");
    else
      invited = (entries.is_array() || entries.is_object()) && !entries.empty();
  }
  if (_inviteHandler) _inviteHandler(invited ? "onInviteSuccess" : "onInviteFail", "");
}

// Only the address reaches the page; the result is false in every case and the handler is not
// called.
bool ZuvoTandrilFaceBookWeb::share(const std::string& url, const std::string&, const std::string&,
                                   const std::string&, ResultHandler) {
  if (!isSupport()) return false;
  try {
    page().call("share", rt::Record::array({url}));
  } catch (const std::exception&) {
  }
  return false;
}

void ZuvoTandrilFaceBookWeb::event(const std::string& name) {
  if (!isSupport()) return;
  try {
    page().call("event", rt::Record::array({name}));
  } catch (const std::exception&) {
  }
}

}  // namespace tandril::extensions
