// The end of a level, score submission and medal reports.
#include <algorithm>
#include <cmath>
#include <limits>

#include "AddonsColorTime.h"
#include "game/AchievementsManager.h"
#include "games/GameEngine.h"
#include "runtime/core/Log.h"

namespace games {

std::uint32_t levelTimeMs(double ms) {
  // Written as a negation so that NaN, which fails every comparison, also returns 0 and never
  // reaches the cast.
  if (!(ms > 0)) return 0;
  // The limit is applied before the cast, because converting a double beyond the 32-bit range is
  // undefined: 1499.5 gives 1500 and 5e9 gives 4294967295.
  return static_cast<std::uint32_t>(
      std::min(addons::roundHalfUp(ms), double(std::numeric_limits<std::uint32_t>::max())));
}

void GameEngine::startEndLevel(bool isComplete, std::uint32_t levelTime, std::uint32_t stars, bool /*isBonusLevel*/) {
  if (isComplete) {
    // Stars and time are stored before submitScore, which asks for the total afresh, so this win
    // is already in place by then.
    setLevelStars(currentPack_, currentLevel_, stars);
    setLevelTime(currentPack_, currentLevel_, levelTime);
    submitScore();
  }
  // The form receives the stars as passed in, not the stored best.
  if (services_) services_->goToForm(isComplete ? "complete" : "lost", rt::Record::array({stars}));
}

void GameEngine::submitScore() {
  if (!services_) return;
  std::uint32_t total = getTotalScore();
  // iOS is tested first, so such a device uses the leaderboard whether or not isNool holds. An
  // installed application elsewhere sends nothing.
  if (services_->isIOs()) {
    services_->submitScoreToLeaderBoard(settings_.SCORE, total);
  } else if (!services_->isNool()) {
    try {
      services_->sendTemporaryScore(settings_.SCORE_WEB, "Top Score", total);
    } catch (...) {
      // No portal engine: nothing is sent.
    }
  }
}

void GameEngine::unlockMedal(const std::string& key) {
  if (!services_) return;
  game::AchievementsManager* am = services_->am();
  game::AchievementObject* achievement = am ? am->getAchievementByKey(key) : nullptr;
  if (!achievement || achievement->isComplete()) return;
  // Set before the report, so that an exception from the portal cannot leave the medal open to a
  // second report.
  achievement->isComplete(true);
  if (!services_->isNool()) {
    auto id = settings_.portalMedals.find(key);
    try {
      services_->unlockPortalMedal(id == settings_.portalMedals.end() ? "" : id->second,
                                   game::AchievementsManager::portalName(key));
    } catch (...) {
      // No portal engine: the medal stays complete and is not sent again.
    }
  } else if (services_->isIOs()) {
    auto id = settings_.gameCenterMedals.find(key);
    services_->takeAchievement(id == settings_.gameCenterMedals.end() ? "" : id->second, 100);
  }
}

}  // namespace games
