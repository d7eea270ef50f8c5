/*
 * Sends scores, achievements and view requests to the Game Center extension and turns its events
 * into the module's own. A score, achievement or reset request made while signed out is kept in a
 * list whose existence marks a running sign-in; the outcome replays the list once and then drops
 * it. Replayed requests carry `withoutLogin`, so they either go out or answer with their failure
 * event. The busy overlay is shared by the reset and the two views, and goes away with the
 * matching event or with a sign-in outcome.
 */
#include "tandril/extensions/ZuvoTandrilGameCenterModule.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"
#include "tandril/ui/ZuvoTandrilBusySprite.h"

namespace tandril::extensions {

namespace {

using Events = ZuvoTandrilGameFrameworkAddonsEvents;
using Ext = GameCenterExtension;

template <typename... Values>
void logSystem(const Values&... values) {
  ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM, values...);
}

void track(const std::string& action) { ZuvoTandrilGameFrameworkAddons::instance().trackEvent(action); }

// The fraction cut off, held inside the service's 32-bit range.
std::int32_t wholeScore(double score) {
  if (std::isnan(score)) return 0;
  double cut = std::trunc(score);
  // The limits are compared as doubles because casting a value outside the 32-bit range is
  // undefined. 2999999999.7 is cut to 2999999999 and held at 2147483647, while -3.9 simply becomes
  // -3.
  if (cut <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  if (cut >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(cut);
}

// A completion percentage as the service takes it.
double percentage(double value) {
  // NaN needs its own test: it fails both comparisons and would otherwise be passed on. 250 gives
  // 100, -5 gives 0 and 42.5 stays 42.5.
  if (std::isnan(value) || value < 0) return 0;
  return value > 100 ? 100 : value;
}

}  // namespace

ZuvoTandrilGameCenterModule& ZuvoTandrilGameCenterModule::instance() {
  static ZuvoTandrilGameCenterModule module;
  return module;
}

// Asked afresh on every request, so it is also the guard that makes `_extension->` calls legal
// after a failed `ini`.
bool ZuvoTandrilGameCenterModule::available() const { return _extension && _extension->isSupported(); }

bool ZuvoTandrilGameCenterModule::isUserAuthenticated() const {
  return available() && _extension->isUserAuthenticated();
}

void ZuvoTandrilGameCenterModule::ini() {
  try {
    _extension = NativeExtensions::require<Ext>(Ext::KEY);
    if (_extension->areAchievementBannersAvailable()) _extension->showAchievementBanners(true);
    login();
  } catch (const std::exception& e) {
    logSystem(e.what());
    logSystem("GameCenter::Error INI GameCenter System. Exctension should be in PACKAGE");
  }
  // Stands outside the `try` because a failed `require` leaves no extension to listen to; requests
  // are then answered by the module itself.
  if (available()) listen();
}

void ZuvoTandrilGameCenterModule::listen() {
  // Drops the event's data: the handlers below need to know just which event came.
  auto on = [this](const char* type, std::function<void()> fn) {
    _extension->addEventListener(type, [fn = std::move(fn)](rt::Event&) { fn(); });
  };
  on(Ext::AUTHENTICATION_SUCCEEDED, [this] { signInOutcome(true, Ext::AUTHENTICATION_SUCCEEDED); });
  on(Ext::AUTHENTICATION_FAILED, [this] { signInOutcome(false, Ext::AUTHENTICATION_FAILED); });
  // `removeOverlay` is set for the events that end an overlay's work, a closed view or a finished
  // reset. An opened view keeps its overlay until it closes, and score and achievement reports put
  // none up.
  struct Relay {
    const char* from;
    const char* to;
    bool removeOverlay;
  };
  static constexpr Relay relays[] = {
      {Ext::LEADERBOARD_VIEW_OPENED, Events::GAMECENTER_LEADERBOARD_VIEW_OPENED, false},
      {Ext::LEADERBOARD_VIEW_CLOSED, Events::GAMECENTER_LEADERBOARD_VIEW_CLOSED, true},
      {Ext::ACHIEVEMENTS_VIEW_OPENED, Events::GAMECENTER_ACHIEVEMENTS_VIEW_OPENED, false},
      {Ext::ACHIEVEMENTS_VIEW_CLOSED, Events::GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED, true},
      {Ext::SCORE_REPORT_SUCCEEDED, Events::GAMECENTER_SCORE_REPORT_SUCCEEDED, false},
      {Ext::SCORE_REPORT_FAILED, Events::GAMECENTER_SCORE_REPORT_FAILED, false},
      {Ext::ACHIEVEMENT_REPORT_SUCCEEDED, Events::GAMECENTER_ACHIEVEMENT_REPORT_SUCCEEDED, false},
      {Ext::ACHIEVEMENT_REPORT_FAILED, Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED, false},
      {Ext::ACHIEVEMENT_RESET_SUCCEEDED, Events::GAMECENTER_ACHIEVEMENT_RESET_SUCCEEDED, true},
      {Ext::ACHIEVEMENT_RESET_FAILED, Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED, true},
  };
  for (const Relay& r : relays) on(r.from, [this, r] { answer(r.to, r.removeOverlay); });
}

// The overlay goes before the event is raised, so a listener that opens another view from its
// handler gets a new overlay instead of losing it here.
void ZuvoTandrilGameCenterModule::answer(const char* type, bool removeOverlay) {
  if (removeOverlay) disposeBusyForm();
  logSystem(std::string("GameCenter::") + type);
  dispatchEventWith(type);
}

void ZuvoTandrilGameCenterModule::login() {
  logSystem("GameCenter::User is not login. Trying to login...");
  // Without Game Center the failure is reported at once through the same path as the extension's
  // event, so waiting requests are still replayed.
  if (available())
    _extension->authenticateLocalPlayer();
  else
    signInOutcome(false, Ext::AUTHENTICATION_FAILED);
}

// The first request opens the list and starts the sign-in; later ones just join. Two scores and an
// achievement sent in a row while signed out cost one sign-in and leave three entries.
void ZuvoTandrilGameCenterModule::addToStack(std::function<void()> entry) {
  if (_arrStack) {
    _arrStack->push_back(std::move(entry));
    return;
  }
  _arrStack.emplace();
  // Queued before `login`, which can report its failure before it returns and would then replay a
  // list without this entry.
  _arrStack->push_back(std::move(entry));
  login();
}

// The overlay is removed before the replay because a replayed reset puts up its own. The list is
// dropped last, which lets the next request start a new sign-in. With no list open, as after the
// sign-in from `ini`, the replay does nothing.
void ZuvoTandrilGameCenterModule::signInOutcome(bool success, const std::string& extensionType) {
  track(success ? "gamecenter_logined" : "gamecenter_logout");
  disposeBusyForm();
  if (success)
    logSystem("GameCenter::" + extensionType);
  else
    logSystem("GameCenter::", extensionType);
  checkSteck();
  _arrStack.reset();
}

void ZuvoTandrilGameCenterModule::checkSteck() {
  if (!_arrStack) return;
  // The list stays open while it is replayed: a request made meanwhile joins
  // it, is not called, and is dropped with it.
  std::vector<std::function<void()>> entries = std::move(*_arrStack);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before new requests
  // can join it.
  _arrStack->clear();
  for (auto& entry : entries) {
    // Caught per entry, so one failing request does not keep the rest from being replayed.
    try {
      entry();
    } catch (const std::exception& e) {
      logSystem(e.what());
    }
  }
}

void ZuvoTandrilGameCenterModule::iniBusyForm(rt::DisplayObjectContainer* target) {
  // One overlay at a time: while it is up, a second call keeps it where it is and ignores the new
  // `target`.
  if (!_sprBusySprite) _sprBusySprite = ui::ZuvoTandrilBusySprite::create(target);
}

void ZuvoTandrilGameCenterModule::disposeBusyForm() {
  if (!_sprBusySprite) return;
  // The member is emptied before `dispose`, so a call that comes back here during disposal finds
  // nothing left to remove.
  auto overlay = std::move(_sprBusySprite);
  _sprBusySprite.reset();
  overlay->dispose();
}

void ZuvoTandrilGameCenterModule::submitScoreToLeaderBoard(const std::string& leaderboardId, double score,
                                                           rt::DisplayObjectContainer* target, bool withoutLogin) {
  logSystem("GameCenter::submitScoreToLeaderBoard", leaderboardId, score);
  if (isUserAuthenticated()) {
    track("gamecenter_submit_score_" + leaderboardId);
    _extension->reportScore(leaderboardId, wholeScore(score));
  } else if (available() && !withoutLogin) {
    // The id is captured by copy because the caller's string may be gone when the sign-in ends.
    // The final `true` keeps a failed sign-in from queueing the request again.
    addToStack([this, leaderboardId, score, target] { submitScoreToLeaderBoard(leaderboardId, score, target, true); });
  } else {
    answer(Events::GAMECENTER_SCORE_REPORT_FAILED, false);
  }
}

void ZuvoTandrilGameCenterModule::takeAchievement(const std::string& achievementId, double value,
                                                  rt::DisplayObjectContainer* target, bool withoutLogin) {
  logSystem("GameCenter::takeAchievement", achievementId, value);
  if (isUserAuthenticated()) {
    track("gamecenter_take_medal_" + achievementId);
    _extension->reportAchievement(achievementId, percentage(value));
  } else if (available() && !withoutLogin) {
    addToStack([this, achievementId, value, target] { takeAchievement(achievementId, value, target, true); });
  } else {
    answer(Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED, false);
  }
}

void ZuvoTandrilGameCenterModule::resetAchievements(rt::DisplayObjectContainer* target, bool withoutLogin) {
  logSystem("GameCenter::resetAchievements");
  // Shown even before a sign-in. The sign-in outcome removes it, the replay passes here and shows
  // it again, and the reset's own event takes it down for good.
  iniBusyForm(target);
  if (isUserAuthenticated()) {
    track("gamecenter_reset_medals");
    _extension->resetAchievements();
  } else if (available() && !withoutLogin) {
    addToStack([this, target] { resetAchievements(target, true); });
  } else {
    answer(Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED, true);
  }
}

void ZuvoTandrilGameCenterModule::showLeaderBoard(const std::string& leaderboardId,
                                                  rt::DisplayObjectContainer* target) {
  logSystem("GameCenter::showLeaderBoard", leaderboardId);
  // No sign-in is asked for here, just Game Center itself. Without it the closed event is raised
  // at once, so a caller waiting for the view to close can go on.
  if (!available()) {
    answer(Events::GAMECENTER_LEADERBOARD_VIEW_CLOSED, true);
    return;
  }
  track("gamecenter_view_leaderboard_" + leaderboardId);
  iniBusyForm(target);
  _extension->showLeaderboardView(leaderboardId);
}

void ZuvoTandrilGameCenterModule::showAchievements(rt::DisplayObjectContainer* target) {
  logSystem("GameCenter::showAchievements");
  // Answers as `showLeaderBoard` does: no view opens, yet the closed event still comes.
  if (!available()) {
    answer(Events::GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED, true);
    return;
  }
  track("gamecenter_view_medals");
  iniBusyForm(target);
  _extension->showAchievementsView();
}

}  // namespace tandril::extensions
