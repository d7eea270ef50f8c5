/*
 * Decides by a stored launch counter whether the rating prompt may be shown, and puts it off by
 * setting that counter back after the player answers. ini counts the launch and, from 3 on, calls
 * setUp, whose listeners lead each answer to answered. rate then shows the prompt on request. The
 * counter in memory and the one in the store are written together.
 */
#include "tandril/extensions/ZuvoTandrilRateBoxModule2.h"

#include <cmath>
#include <exception>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "ZuvoTandrilGameFrameworkAddonsLocalisation.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace tandril::extensions {

namespace {

using Ext = RateBoxExtension;
using Localisation = ZuvoTandrilGameFrameworkAddonsLocalisation;

template <typename... Values>
void logSystem(const Values&... values) {
  ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM, values...);
}

}  // namespace

ZuvoTandrilRateBoxModule2& ZuvoTandrilRateBoxModule2::instance() {
  static ZuvoTandrilRateBoxModule2 module;
  return module;
}

// Meant to run once per launch, since each call adds one to the counter and may register the
// listeners again. Any exception ends the set-up with a log line and does not reach the caller.
void ZuvoTandrilRateBoxModule2::ini() {
  try {
    auto ext = NativeExtensions::require<Ext>(Ext::KEY);
    _extension = ext;
    auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
    rt::Record stored = addons.getLocalStore("opened");
    // A damaged counter (not a number, or out of range) starts again like an absent one.
    bool counted = stored.is_number() && std::fabs(stored.get<double>()) < 1e12;
    // A stored 4 becomes 5; an absent or unusable value becomes 1.
    _nOpened = counted ? std::llround(stored.get<double>()) + 1 : 1;
    // Stored before the extension starts, so the launch counts even if init throws.
    addons.setLocalStore("opened", *_nOpened);
    ext->init();
    _bInited = true;
    // A stored 1 gives 2 and no prompt; a stored 2 gives 3 and the prompt is set up in this run.
    if (*_nOpened >= 3) _bAvailable = true;
    if (_bAvailable) setUp();
  } catch (const std::exception& e) {
    logSystem("RateBox::Error INI RateBox System. Exctension should be in PACKAGE", e.what());
  }
}

// Listeners go on before monitoring starts, so no answer can be missed. They capture this without
// a guard because the module is a singleton.
void ZuvoTandrilRateBoxModule2::setUp() {
  _extension->addEventListener(Ext::USER_ATTEMPTED_TO_RATE, [this](rt::Event&) {
    answered("RateBox: onUserAttemptToRate", "ratebox_attempt", -1000);
  });
  _extension->addEventListener(Ext::USER_DECLINED_TO_RATE, [this](rt::Event&) {
    answered("RateBox: onUserDeclineToRate", "ratebox_decline", -1000);
  });
  _extension->addEventListener(Ext::USER_REMINDED_TO_RATE, [this](rt::Event&) {
    answered("RateBox: onUserRemindedToRate", "ratebox_reminded", -3);
  });
  RateBoxSettings s;
  s.daysUntilPrompt = 5;
  s.launchesUntilPrompt = 5;
  s.remindPeriod = 1;
  // Automatic prompting is off, which leaves the moment of the prompt to rate.
  s.autoPrompt = false;
  s.title = Localisation::getTranslationByWordId("ratebox-title");
  s.message = Localisation::getTranslationByWordId("ratebox-message");
  s.remindLabel = Localisation::getTranslationByWordId("ratebox-not-now");
  s.cancelLabel = Localisation::getTranslationByWordId("ratebox-dont-ask-again");
  s.rateLabel = Localisation::getTranslationByWordId("ratebox-rate-now");
  s.promptForNewVersionIfUserRated = true;
  s.onlyPromptIfLatestVersion = false;
  if (ZuvoTandrilGameFrameworkAddons::instance().isAndroid()) s.store = Ext::STORE_GOOGLE_PLAY;
  _extension->configure(s);
  _extension->startMonitoring();
}

// Ends the offer for this run and sets the counter back. From -3 the sixth following launch
// reaches 3 again; from -1000 it takes 1003 launches.
void ZuvoTandrilRateBoxModule2::answered(const char* line, const char* action, long long opened) {
  logSystem(line);
  ZuvoTandrilGameFrameworkAddons::instance().trackEvent(action);
  _bAvailable = false;
  _nOpened = opened;
  ZuvoTandrilGameFrameworkAddons::instance().setLocalStore("opened", opened);
}

void ZuvoTandrilRateBoxModule2::rate(bool hard) {
  logSystem("RateBox: rate");
  // hard bypasses only the launch count. _bInited is still required, because it guarantees that
  // _extension is set.
  if (!_bInited || !(_bAvailable || hard)) return;
  ZuvoTandrilGameFrameworkAddons::instance().trackEvent("ratebox_open");
  _extension->showRatingPrompt();
}

}  // namespace tandril::extensions
