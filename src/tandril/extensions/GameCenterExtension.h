#pragma once
// What ZuvoTandrilGameCenterModule uses of the Game Center native extension.
// Every result of a request arrives later as one of the events below.
#include <cstdint>
#include <string>

#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

class GameCenterExtension : public NativeExtension {
 public:
  // The settings key of its class name ("extensions" in settings.json).
  static constexpr const char* KEY = "gamecenter";

  static constexpr const char* AUTHENTICATION_SUCCEEDED = "authenticationSucceeded";
  static constexpr const char* AUTHENTICATION_FAILED = "authenticationFailed";
  static constexpr const char* LEADERBOARD_VIEW_OPENED = "leaderboardViewOpened";
  static constexpr const char* LEADERBOARD_VIEW_CLOSED = "leaderboardViewClosed";
  static constexpr const char* ACHIEVEMENTS_VIEW_OPENED = "achievementsViewOpened";
  static constexpr const char* ACHIEVEMENTS_VIEW_CLOSED = "achievementsViewClosed";
  static constexpr const char* SCORE_REPORT_SUCCEEDED = "scoreReportSucceeded";
  static constexpr const char* SCORE_REPORT_FAILED = "scoreReportFailed";
  static constexpr const char* ACHIEVEMENT_REPORT_SUCCEEDED = "achievementReportSucceeded";
  static constexpr const char* ACHIEVEMENT_REPORT_FAILED = "achievementReportFailed";
  static constexpr const char* ACHIEVEMENT_RESET_SUCCEEDED = "achievementResetSucceeded";
  static constexpr const char* ACHIEVEMENT_RESET_FAILED = "achievementResetFailed";

  // Game Center on this device.
  bool isSupported() const override = 0;
  virtual bool areAchievementBannersAvailable() const = 0;
  virtual void showAchievementBanners(bool on) = 0;
  virtual void authenticateLocalPlayer() = 0;
  virtual bool isUserAuthenticated() const = 0;
  virtual void reportScore(const std::string& leaderboardId, std::int32_t score) = 0;
  // `percent` of completion, 100 = complete.
  virtual void reportAchievement(const std::string& achievementId, double percent) = 0;
  virtual void resetAchievements() = 0;
  virtual void showLeaderboardView(const std::string& leaderboardId) = 0;
  virtual void showAchievementsView() = 0;
};

}  // namespace tandril::extensions
