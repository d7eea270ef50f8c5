/*
 * Sets up the platform layer and passes its calls on to the service modules, the HTTP client and
 * the local store. The singleton works out the operating system when first used; `ini` then reads
 * the descriptor, opens the store named after the application, prepares the loading picture and
 * starts the first modules. The remaining modules start from `readinessTest`, when three separate
 * sources have each reported through `addReadiness`. Descriptor values, the store and the tracker
 * are shared state: before `ini`, store writes are dropped with a log line and tracking does
 * nothing.
 */
#include "ZuvoTandrilGameFrameworkAddons.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "AddonsDelays.h"
#include "AddonsDepositary.h"
#include "AddonsPreroll.h"
#include "AnalyticsTracker.h"
#include "GameSettings.h"
#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "ZuvoTandrilGameFrameworkAddonsLocalisation.h"
#include "runtime/core/Runtime.h"
#include "runtime/net/HttpClient.h"
#include "runtime/io/LocalStore.h"
#include "runtime/native/NativeStage.h"
#include "runtime/platform/Platform.h"
#include "tandril/extensions/ZuvoTandrilDevicesModule.h"
#include "tandril/extensions/ZuvoTandrilGameCenterModule.h"
#include "tandril/extensions/ZuvoTandrilGoogleGameServiceModule.h"
#include "tandril/extensions/ZuvoTandrilInterstitialModule.h"
#include "tandril/extensions/ZuvoTandrilMoreGamesModule.h"
#include "tandril/extensions/ZuvoTandrilRateBoxModule2.h"
#include "tandril/extensions/ZuvoTandrilSocialModule.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

using tandril::extensions::ZuvoTandrilMoreGamesModule;
using tandril::extensions::ZuvoTandrilTraceModule;

namespace {

std::string upper(std::string s) {
  // The cast matters for bytes above 127: where `char` is signed they are negative, and
  // `std::toupper` is undefined for such values.
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
// Extraction skips leading blanks and stops at the next one, so "AND 1,2" gives "AND" and a blank
// string gives an empty word.
std::string firstWord(const std::string& s) {
  std::istringstream in(s);
  std::string w;
  in >> w;
  return w;
}

template <typename... Values>
void logSystem(const Values&... values) {
  ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM, values...);
}

// The child of `parent` named `name` in the parent's own (unprefixed) namespace.
pugi::xml_node childInDefaultNamespace(pugi::xml_node parent, const std::string& name) {
  // Names are compared whole, so a prefixed element "x:id" does not match "id". The empty node
  // returned on a miss reads as empty text, which is why callers chain `.text().as_string()`
  // without a test.
  for (pugi::xml_node c : parent.children())
    if (c.type() == pugi::node_element && name == c.name()) return c;
  return {};
}

}  // namespace

ZuvoTandrilGameFrameworkAddons& ZuvoTandrilGameFrameworkAddons::instance() {
  static ZuvoTandrilGameFrameworkAddons addons{Token{}};
  return addons;
}

ZuvoTandrilGameFrameworkAddons::ZuvoTandrilGameFrameworkAddons(Token) : _preroll(std::make_unique<AddonsPreroll>()) {
  // This runs while the static in `instance` is still being built, so nothing called from here may
  // go through `instance()`; the banner uses only this object's own methods and the runtime.
  logBanner();
  std::string v = lower(rt::Runtime::instance().platform().version());
  // A substring test on the lowercased version: "AND 1,2" becomes "and 1,2" and gives `ANDROID`.
  // Whatever matches neither test is `WEB`, a desktop player included.
  if (v.find("and") != std::string::npos)
    _sOs = ANDROID;
  else if (v.find("ios") != std::string::npos)
    _sOs = IOS;
  else
    _sOs = WEB;
  // The GPU and native delay carriers are the runtime's two delay queues.
}

ZuvoTandrilGameFrameworkAddons::~ZuvoTandrilGameFrameworkAddons() = default;

void ZuvoTandrilGameFrameworkAddons::logBanner() {
  const rt::Platform& p = rt::Runtime::instance().platform();
  const std::string dashes = "-------------";
  logSystem(std::string("-------------ZuvoTandrilGameFrameworkAddon v") + version + " display list v1.0");
  logSystem("isNool", isNool());
  logSystem("isZephalPlayer", isZephalPlayer());
  logSystem("isBrowser", isBrowser());
  logSystem("isOther", p.playerType() == "External");
  logSystem("isIOs", isIOs());
  logSystem("isAndroid", isAndroid());
  logSystem("runtime version", p.version());
  logSystem(dashes);
  logSystem("installed runtime version", p.version());
  logSystem(dashes);
}

bool ZuvoTandrilGameFrameworkAddons::isNool() const {
  return rt::Runtime::instance().platform().playerType() == "Desktop";
}

bool ZuvoTandrilGameFrameworkAddons::isZephalPlayer() const {
  return rt::Runtime::instance().platform().playerType() == "StandAlone";
}

bool ZuvoTandrilGameFrameworkAddons::isBrowser() const {
  std::string t = rt::Runtime::instance().platform().playerType();
  return t == "ActiveX" || t == "PlugIn";
}

// With `hard` set, the default, the operating system's first word must agree as well; without it
// the runtime version alone decides.
bool ZuvoTandrilGameFrameworkAddons::isIOs(bool hard) const {
  const rt::Platform& p = rt::Runtime::instance().platform();
  if (upper(firstWord(p.version())) != "IOS") return false;
  return !hard || upper(firstWord(p.os())) == "IPHONE";
}

bool ZuvoTandrilGameFrameworkAddons::isAndroid(bool hard) const {
  const rt::Platform& p = rt::Runtime::instance().platform();
  if (upper(firstWord(p.version())) != "AND") return false;
  return !hard || upper(firstWord(p.os())) == "LINUX";
}

void ZuvoTandrilGameFrameworkAddons::ini(NativeStagePtr stage, const std::string& /*storeId*/,
                                         const PrerollSource& image, const PrerollSource& border,
                                         XmlDocumentPtr descriptor, const std::string& /*language*/,
                                         int /*adPosition*/, bool debug, const std::string& scaleMode) {
  _stage = std::move(stage);
  if (_stage) _stage->setScaleMode(rt::native::ScaleMode::NoScale);
  _bDebug = debug;
  _xmlDescriptor = std::move(descriptor);
  _prerollImage = image;
  _prerollBorder = border;
  _sScaleMode = scaleMode;
  // Must come before the store is opened, because `storeName` is built from `_sAppName`. With id
  // "Com.Game" the store is "com.game_extensions_v0.4"; with no descriptor it is just
  // "_extensions_v0.4".
  readDescriptor();
  _store = rt::LocalStore::open(storeName());
  setupPreroll();

  rt::HttpClient::shared().setSettings(rt::HttpSettings::fromRecord(GameSettings::all()));
  _sMoreGamesUrl = GameSettings::text("more_games_host") + "/api/xml/mobile/games.xml?{time}";
  // The placeholder is filled with a random number, once per `ini`, so `more_games_url` returns
  // the same address for the rest of the run.
  auto at = _sMoreGamesUrl.find("{time}");
  if (at != std::string::npos)
    _sMoreGamesUrl.replace(at, 6, tandril::extensions::traceText(rt::Runtime::instance().random().next()));

  // The edition is read here only, so `game_type` has to be set before `ini`. Switching to
  // `GAME_KIDS` afterwards leaves the tracker null, and `trackEvent` then returns without sending.
  if (_sGameType == GAME_KIDS) _tracker = std::make_unique<AnalyticsTracker>(GameSettings::text("analytics_account_kids"));
  _depositary = std::make_shared<AddonsDepositary>();
  _bIni = true;
  startModules();
  if (isNool()) registerRuntimeHandlers();
}

// Given after `ini`, a new descriptor changes the name, version and aspect ratio, but the store
// stays open under the old name.
void ZuvoTandrilGameFrameworkAddons::descriptor(XmlDocumentPtr descriptor) {
  _xmlDescriptor = std::move(descriptor);
  readDescriptor();
}

void ZuvoTandrilGameFrameworkAddons::readDescriptor() {
  _sAppName = lower(getAppProperty("id"));
  _sAppVersion = getAppProperty("versionNumber");
  // Cleared first, so a descriptor without a window entry does not keep the previous aspect. An
  // empty aspect counts as portrait.
  _sAspectRatio.clear();
  if (!_xmlDescriptor) return;
  pugi::xml_node window = childInDefaultNamespace(_xmlDescriptor->document_element(), "initialWindow");
  if (window) _sAspectRatio = childInDefaultNamespace(window, "aspectRatio").text().as_string();
}

std::string ZuvoTandrilGameFrameworkAddons::getAppProperty(const std::string& name) const {
  if (!_xmlDescriptor) return "";
  return childInDefaultNamespace(_xmlDescriptor->document_element(), name).text().as_string();
}

std::string ZuvoTandrilGameFrameworkAddons::storeName() const { return _sAppName + "_extensions_v0.4"; }

void ZuvoTandrilGameFrameworkAddons::setLocalStore(const std::string& name, const rt::Record& value) {
  // The store is opened in `ini`; a value written earlier is logged and lost, not queued.
  if (!_store) {
    logSystem("Error setLocalStore: the store is not open", name);
    return;
  }
  _store->set(name, value);
  _store->save();
}

rt::Record ZuvoTandrilGameFrameworkAddons::getLocalStore(const std::string& name) const {
  return _store ? _store->get(name) : rt::Record();
}

std::string ZuvoTandrilGameFrameworkAddons::language() const {
  return ZuvoTandrilGameFrameworkAddonsLocalisation::language();
}

void ZuvoTandrilGameFrameworkAddons::language(const std::string& code) {
  ZuvoTandrilGameFrameworkAddonsLocalisation::language(code);
}

void ZuvoTandrilGameFrameworkAddons::startModules() {
  ZuvoTandrilMoreGamesModule::instance().ini();
  interstitial().init();
  devices().ini();
  ZuvoTandrilGameFrameworkAddonsLocalisation::ini();
}

void ZuvoTandrilGameFrameworkAddons::update() { ZuvoTandrilMoreGamesModule::instance().update(); }

void ZuvoTandrilGameFrameworkAddons::natificate() { ZuvoTandrilMoreGamesModule::instance().natificate(); }

void ZuvoTandrilGameFrameworkAddons::trackEvent(const std::string& action) {
  if (_sGameType != GAME_KIDS || !_tracker) return;
  // The id keeps its original case here, unlike `_sAppName`: "Com.Game" on ios at version 1.2 is
  // tracked as "Com.Game_ios_1.2".
  _tracker->trackEvent(getAppProperty("id") + "_" + _sOs + "_" + getAppProperty("versionNumber"), action);
}

void ZuvoTandrilGameFrameworkAddons::getUrl(const std::string& url) {
  if (!rt::Runtime::instance().platform().openUrl(url)) logSystem("Error getUrl!");
}

void ZuvoTandrilGameFrameworkAddons::traceMemory() {
  const rt::Platform& p = rt::Runtime::instance().platform();
  double freeKb = static_cast<double>(p.freeMemory()) / 1024.0;
  double totalKb = static_cast<double>(p.totalMemory()) / 1024.0;
  // Adding 0.5 before `floor` rounds to the nearest percent: 25600 of 76800 KB is 33.3, shown as
  // 33. A total of 0 gives 0 instead of a division by zero.
  double share = totalKb > 0 ? std::floor(100.0 * freeKb / totalKb + 0.5) : 0;
  logSystem("------------");
  logSystem("freeMemory", freeKb);
  logSystem("totalMemory", totalKb);
  logSystem("%", share);
  logSystem("------------");
}

void ZuvoTandrilGameFrameworkAddons::delay(std::function<void()> fn, std::uint32_t frames, rt::LifeToken owner) {
  addons::delay(std::move(fn), frames, std::move(owner));
}

void ZuvoTandrilGameFrameworkAddons::delayNative(std::function<void()> fn, std::uint32_t frames,
                                                 rt::LifeToken owner) {
  addons::delayNative(std::move(fn), frames, std::move(owner));
}

void ZuvoTandrilGameFrameworkAddons::addReadiness(Readiness source) {
  auto i = static_cast<std::size_t>(source);
  // A repeated report from one source must not stand in for a missing one. The enum values 0 to 2
  // index this array, so a further source needs a larger array and a higher target in
  // `readinessTest`.
  if (_arrCounted[i]) return;
  _arrCounted[i] = true;
  ++_nReady;
  readinessTest();
}

void ZuvoTandrilGameFrameworkAddons::readinessTest() {
  // Since each source counts once, the count passes 3 a single time and the late modules are
  // started once.
  if (_nReady != 3) return;
  // Queued for a later GPU frame, so the `ini` calls below have run before listeners hear of it.
  // The token ties the callback, which captures `this`, to this object's life.
  delay([this] { dispatchEventWith(ZuvoTandrilGameFrameworkAddonsEvents::READY); }, 1, _life.token());
  gamecenter().ini();
  google_game_service().init();
  ratebox().ini();
  social().ini();
}
