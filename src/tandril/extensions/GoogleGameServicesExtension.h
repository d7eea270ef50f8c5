#pragma once
// What ZuvoTandrilGoogleGameServiceModule uses of the game-services native
// extension: initialisation with its status event, the sign-in object with its
// seven events, achievements and leaderboards.
#include <string>

#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

class GoogleGameServicesExtension : public NativeExtension {
 public:
  // The settings key of its class name ("extensions" in settings.json).
  static constexpr const char* KEY = "googlegameservices";

  // Init event: data {"status": one of the statuses}.
  static constexpr const char* INIT = "init";
  static constexpr int SUCCESS = 0;
  static constexpr int SERVICE_MISSING = 1;
  static constexpr int SERVICE_UPDATING = 2;
  static constexpr int SERVICE_VERSION_UPDATE_REQUIRED = 3;
  static constexpr int SERVICE_DISABLED = 4;
  static constexpr int SERVICE_INVALID = 5;

  // Sign-in events: silent try carries {"canDoSilentLogin": bool}, error and
  // cancelled carry {"message": text}.
  static constexpr const char* TRY_SILENT_LOGIN = "trySilentLogin";
  static constexpr const char* LOGIN_SUCCESS = "loginSuccess";
  static constexpr const char* LOGOUT = "logout";
  static constexpr const char* LOGIN_ERROR = "loginError";
  static constexpr const char* LOGIN_CANCELED = "loginCanceled";
  static constexpr const char* SETTINGS_WINDOW_DISMISSED = "settingsWindowDismissed";
  static constexpr const char* AUTH = "auth";

  virtual void initialize(bool flag) = 0;
  // The sign-in object: its events are raised on the extension itself.
  virtual bool isSignedIn() const = 0;
  virtual void signIn() = 0;
  virtual void showAchievements() = 0;
  virtual void unlockAchievement(const std::string& achievementId) = 0;
  virtual void showLeaderboard(const std::string& leaderboardId) = 0;
  virtual void submitScore(const std::string& leaderboardId, double score) = 0;
};

}  // namespace tandril::extensions
