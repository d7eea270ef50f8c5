#include "tandril/extensions/ZuvoTandrilGameCenterModule.h"

#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace tandril::extensions {

namespace {
using Events = ZuvoTandrilGameFrameworkAddonsEvents;
void logSystem(const std::vector<std::string>& items) {
  ZuvoTandrilTraceModule::instance().logItems(ZuvoTandrilTraceModule::SYSTEM, items);
}
}  // namespace

ZuvoTandrilGameCenterModule& ZuvoTandrilGameCenterModule::instance() {
  static ZuvoTandrilGameCenterModule module;
  return module;
}

void ZuvoTandrilGameCenterModule::ini() {
  _extension = NativeExtensions::find("GameCenter");
  if (!isAvailable()) {
    _extension.reset();
    logSystem({"GameCenter::Error INI GameCenter System. Exctension should be in PACKAGE"});
    return;
  }
  _extension->call("showAchievementBanners", true);
  _extension->addEventListener("signed_in", [this](rt::Event&) {
    auto queued = std::move(_arrQueued);
    _arrQueued.clear();
    for (auto& call : queued) call();
  });
  _extension->call("authenticate");
}

bool ZuvoTandrilGameCenterModule::isSignedIn() const {
  if (!isAvailable()) return false;
  rt::Record r = _extension->call("isSignedIn");
  return r.is_boolean() && r.get<bool>();
}

void ZuvoTandrilGameCenterModule::signInThen(std::function<void()> retry) {
  _arrQueued.push_back(std::move(retry));
  _extension->call("authenticate");
}

void ZuvoTandrilGameCenterModule::submitScoreToLeaderBoard(const std::string& leaderboardId, double score,
                                                           rt::EventDispatcher* target, bool withoutLogin) {
  logSystem({"GameCenter::submitScoreToLeaderBoard", leaderboardId, traceText(score)});
  if (isSignedIn()) {
    _extension->call("reportScore", {{"leaderboard", leaderboardId}, {"score", static_cast<long long>(score)}});
    return;
  }
  if (isAvailable() && !withoutLogin) {
    // Repeated once after the sign-in, then sent or failed without another login.
    signInThen([this, leaderboardId, score, target] { submitScoreToLeaderBoard(leaderboardId, score, target, true); });
    return;
  }
  dispatchEventWith(Events::GAMECENTER_SCORE_REPORT_FAILED);
}

void ZuvoTandrilGameCenterModule::takeAchievement(const std::string& achievementId, double percent,
                                                  rt::EventDispatcher* target, bool withoutLogin) {
  logSystem({"GameCenter::takeAchievement", achievementId, traceText(percent)});
  if (isSignedIn()) {
    _extension->call("reportAchievement", {{"achievement", achievementId}, {"percent", percent}});
    return;
  }
  if (isAvailable() && !withoutLogin) {
    signInThen([this, achievementId, percent, target] { takeAchievement(achievementId, percent, target, true); });
    return;
  }
  dispatchEventWith(Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED);
}

void ZuvoTandrilGameCenterModule::showLeaderBoard(const std::string& leaderboardId, rt::EventDispatcher*) {
  if (!isAvailable()) {
    dispatchEventWith(Events::GAMECENTER_LEADERBOARD_VIEW_CLOSED);
    return;
  }
  _extension->call("showLeaderboard", {{"leaderboard", leaderboardId}});
}

void ZuvoTandrilGameCenterModule::showAchievements(rt::EventDispatcher*) {
  if (!isAvailable()) {
    dispatchEventWith(Events::GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED);
    return;
  }
  _extension->call("showAchievements");
}

}  // namespace tandril::extensions
