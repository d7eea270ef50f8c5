/*
 * Decides whether a full-screen ad may be shown now and which of two networks is asked first.
 * Settings are fetched once per init() and reduced to an interval, the network keys and a weight
 * for each network. Until they are read the interval is NaN, and a request made then is refused. A
 * request that passes goes to one network and, if that shows nothing, to the other, with flags
 * that let each stage answer once.
 */
#include "tandril/extensions/ZuvoTandrilInterstitialModule.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <memory>

#include "GameSettings.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"
#include "tandril/extensions/ZuvoTandrilUnity3dAdsModule.h"
#include "tandril/extensions/ZuvoTandrilVelkAdMobModule.h"

namespace tandril::extensions {

namespace {

std::string trimmed(const char* text) {
  std::string s = text;
  auto first = s.find_first_not_of(" \t\r\n");
  // Text of blanks alone has no first character to keep, and substr() would throw on npos.
  // Otherwise "  ab " gives first 2 and last 3, so 2 characters are taken.
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// A missing element reads as the empty text.
std::string textOf(pugi::xml_node node, const char* name) { return trimmed(node.child(name).text().get()); }

// A missing element (or an empty one) reads as 0; a text that is no number as NaN.
double numberOf(pugi::xml_node node, const char* name) {
  std::string text = textOf(node, name);
  if (text.empty()) return 0;
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  return end && *end == '\0' ? value : NAN;
}

template <typename... Values>
void logSystem(const Values&... values) {
  ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM, values...);
}

}  // namespace

ZuvoTandrilInterstitialModule& ZuvoTandrilInterstitialModule::instance() {
  static ZuvoTandrilInterstitialModule module;
  return module;
}

void ZuvoTandrilInterstitialModule::init() {
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  // Returning here starts no fetch, so neither the ready nor the error event follows.
  if (!addons.isNool()) return;
  std::string url = GameSettings::text("promo_host") + "/xml/mobile/" + addons.app_name() + "/promo.xml";
  logSystem(url);
  if (addons.game_type() == ZuvoTandrilGameFrameworkAddons::GAME_FULL) rt::log(url);
  addons.asynLoadXML(url, [this](const pugi::xml_document* xml) { settingsArrived(xml); });
}

void ZuvoTandrilInterstitialModule::readSettings(const pugi::xml_document* xml) {
  // Cleared before anything is read, so a failed fetch or a list without this version leaves NaN
  // and blocks requests instead of keeping old values.
  _nDelay = NAN;
  _admobObj = {};
  _unity3dObj = {};
  if (!xml) return;
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  for (pugi::xml_node item : xml->document_element().children("item")) {
    pugi::xml_node version = item.child("version");
    // Versions are compared as trimmed text, not as numbers: "1.0" does not match "1.0.0".
    if (!version || trimmed(version.text().get()) != addons.app_version()) continue;
    pugi::xml_node full = item.child("full");
    _nDelay = numberOf(full, "interval");
    const std::string& os = addons.os();
    if (os == ZuvoTandrilGameFrameworkAddons::ANDROID || os == ZuvoTandrilGameFrameworkAddons::IOS) {
      // The element is named after the platform. Missing elements give null nodes, which read as
      // empty texts and a weight of 0.
      pugi::xml_node system = full.child(os.c_str());
      pugi::xml_node admob = system.child("admob");
      _admobObj = {textOf(admob, "appID"), textOf(admob, "keyBanner"), textOf(admob, "keyFullScreen"),
                   numberOf(admob, "show")};
      pugi::xml_node unity = system.child("unity3d");
      _unity3dObj = {textOf(unity, "gameID"), numberOf(unity, "show")};
    }
    return;
  }
}

// On Android and iOS the ready event is raised even when no settings were found; both networks are
// still initialised, and the NaN interval does the refusing.
void ZuvoTandrilInterstitialModule::settingsArrived(const pugi::xml_document* xml) {
  readSettings(xml);
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  if (addons.isAndroid() || addons.isIOs()) {
    addons.velkadmob().init(_admobObj.appID, _admobObj.keyBanner, _admobObj.keyFullScreen);
    addons.unity3dads().init(_unity3dObj.gameID.value_or(""));
    logSystem("ZuvoTandrilInterstitial::READY");
    dispatchEventWith(ZuvoTandrilGameFrameworkAddonsEvents::INTERSTITIAL_READY);
  } else {
    dispatchEventWith(ZuvoTandrilGameFrameworkAddonsEvents::INTERSTITIAL_ERROR);
  }
}

bool ZuvoTandrilInterstitialModule::showInterstitial(std::function<void(bool)> handler) {
  auto& runtime = rt::Runtime::instance();
  const double now = runtime.epochMs();
  // Written as a negation so that a NaN interval refuses too. With an interval of 60000 and the
  // last ad at 1000000, a request at 1060000 is refused and one at 1060001 goes on.
  if (!(_currTime < now - _nDelay)) {
    if (handler) handler(false);
    return false;
  }
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  using Network = std::function<void(std::function<void(bool)>)>;
  Network admob = [&addons](std::function<void(bool)> h) { addons.velkadmob().showIntersitial(std::move(h)); };
  Network unity = [&addons](std::function<void(bool)> h) { addons.unity3dads().showIntersitial(std::move(h)); };
  // With weights 3 and 1, a draw of 0.5 gives r = 2, below 3, so AdMob is first; 0.8 gives 3.2, so
  // Unity is. If both weights are 0 or one is NaN, the comparison fails and Unity is first.
  const double r = runtime.random().next() * (_admobObj.show + _unity3dObj.show);
  const bool admobFirst = r < _admobObj.show;
  Network first = admobFirst ? admob : unity;
  Network fallback = admobFirst ? unity : admob;

  // A network that answered twice would otherwise call the handler twice.
  auto answered = std::make_shared<bool>(false);
  auto finish = [this, now, handler, answered](bool shown) {
    if (*answered) return;
    *answered = true;
    // The interval counts from the request, not from the answer. An attempt that showed nothing
    // leaves the time alone, so the next request need not wait.
    if (shown) _currTime = now;
    if (handler) handler(shown);
  };
  // Guards the first network separately: a repeated "not shown" would start the fallback twice,
  // and a late "shown" would answer for the fallback.
  auto firstAnswered = std::make_shared<bool>(false);
  first([fallback, finish, firstAnswered](bool shown) {
    if (*firstAnswered) return;
    *firstAnswered = true;
    if (shown)
      finish(true);
    else
      fallback(finish);
  });
  return true;
}

}  // namespace tandril::extensions
