#pragma once
// What the game shell asks of the framework, the platform services and the
// portal when a level ends or a medal is won.
#include <string>

#include "runtime/core/Record.h"

namespace game {
class AchievementsManager;
}

namespace games {

class ShellServices {
 public:
  virtual ~ShellServices() = default;

  // Text of a top-level element of the application descriptor ("" when absent).
  virtual std::string getAppProperty(const std::string& name) = 0;
  // The installed application; an iOS device.
  virtual bool isNool() = 0;
  virtual bool isIOs() = 0;
  virtual void goToForm(const std::string& formName, const rt::Record& params) = 0;
  // The medals of the run; null before the game engine has made them.
  virtual game::AchievementsManager* am() = 0;

  // Game Center, reported only when the player is already signed in.
  virtual void submitScoreToLeaderBoard(const std::string& leaderboardId, double score) = 0;
  virtual void takeAchievement(const std::string& achievementId, double percent) = 0;
  // The portal; these throw when no portal engine is loaded.
  virtual void sendTemporaryScore(const std::string& leaderboardId, const std::string& leaderboardName,
                                  double score) = 0;
  virtual void unlockPortalMedal(const std::string& medalId, const std::string& medalName) = 0;
};

}  // namespace games
