#pragma once
// The game shell's outward calls through the framework facade, the platform
// layer's Game Center module and the portal.
#include <array>
#include <memory>

#include "games/ShellServices.h"
#include "runtime/core/EventDispatcher.h"

namespace games {

class FrameworkShellServices : public ShellServices {
 public:
  std::string getAppProperty(const std::string& name) override;
  bool isNool() override;
  bool isIOs() override;
  void goToForm(const std::string& formName, const rt::Record& params) override;
  // The manager the level engine object (GameQor) hands over when it is made;
  // null before that.
  game::AchievementsManager* am() override;
  void setAchievementsManager(game::AchievementsManager* am) { am_ = am; }

  void submitScoreToLeaderBoard(const std::string& leaderboardId, double score) override;
  void takeAchievement(const std::string& achievementId, double percent) override;
  // Through the portal classes the Preloader looked up: the score travels in
  // a new masked number holder. Both throw without the portal or its engine.
  void sendTemporaryScore(const std::string& leaderboardId, const std::string& leaderboardName,
                          double score) override;
  // Listens (twice) for "event_send_score_canceled", which removes both
  // listeners again, then reports the medal.
  void unlockPortalMedal(const std::string& medalId, const std::string& medalName) override;

 private:
  game::AchievementsManager* am_ = nullptr;
  // The two listeners of the last medal report; they reach it weakly.
  std::shared_ptr<std::array<rt::ListenerHandle, 2>> scoreCanceled_ = std::make_shared<std::array<rt::ListenerHandle, 2>>();
};

}  // namespace games
