#include "games/FrameworkShellServices.h"

#include <stdexcept>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/extensions/ZuvoTandrilGameCenterModule.h"

namespace games {

namespace {
tandril::ZuvoTandrilGameFramework& framework() { return tandril::ZuvoTandrilGameFramework::instance(); }
}  // namespace

std::string FrameworkShellServices::getAppProperty(const std::string& name) { return framework().getAppProperty(name); }
bool FrameworkShellServices::isNool() { return framework().isNool(); }
bool FrameworkShellServices::isIOs() { return framework().isIOs(); }

game::AchievementsManager* FrameworkShellServices::am() { return am_; }

void FrameworkShellServices::goToForm(const std::string& formName, const rt::Record& params) {
  framework().goToForm(formName, params);
}

void FrameworkShellServices::submitScoreToLeaderBoard(const std::string& leaderboardId, double score) {
  ZuvoTandrilGameFrameworkAddons::instance().gamecenter().submitScoreToLeaderBoard(leaderboardId, score, nullptr,
                                                                                  true);
}

void FrameworkShellServices::takeAchievement(const std::string& achievementId, double percent) {
  ZuvoTandrilGameFrameworkAddons::instance().gamecenter().takeAchievement(achievementId, percent);
}

void FrameworkShellServices::sendTemporaryScore(const std::string&, const std::string&, double) {
  throw std::runtime_error("no portal engine is loaded");
}

void FrameworkShellServices::unlockPortalMedal(const std::string&, const std::string&) {
  throw std::runtime_error("no portal engine is loaded");
}

}  // namespace games
