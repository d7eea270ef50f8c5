#pragma once
// What ZuvoTandrilRateBoxModule2 uses of the rating-dialog native extension:
// initialise, take the prompt's settings, monitor, show, and three answers.
#include <string>

#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

struct RateBoxSettings {
  int daysUntilPrompt = 0;
  int launchesUntilPrompt = 0;
  int remindPeriod = 0;
  bool autoPrompt = false;
  std::string title;
  std::string message;
  std::string remindLabel;
  std::string cancelLabel;
  std::string rateLabel;
  bool promptForNewVersionIfUserRated = false;
  bool onlyPromptIfLatestVersion = false;
  // Empty: the extension's default store.
  std::string store;
};

class RateBoxExtension : public NativeExtension {
 public:
  // The settings key of its class name ("extensions" in settings.json).
  static constexpr const char* KEY = "ratebox";
  static constexpr const char* STORE_GOOGLE_PLAY = "google_play";

  static constexpr const char* USER_ATTEMPTED_TO_RATE = "userAttemptedToRate";
  static constexpr const char* USER_DECLINED_TO_RATE = "userDeclinedToRate";
  static constexpr const char* USER_REMINDED_TO_RATE = "userRemindedToRate";

  virtual void init() = 0;
  virtual void configure(const RateBoxSettings& settings) = 0;
  virtual void startMonitoring() = 0;
  virtual void showRatingPrompt() = 0;
};

}  // namespace tandril::extensions
