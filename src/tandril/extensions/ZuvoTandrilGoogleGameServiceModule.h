#pragma once
// Google Play game services on Android: initialised at readiness by the
// platform layer, the player signed in silently or explicitly. Its operations
// act only for a signed-in player; it raises no events and writes only debug
// lines. Without the extension every operation writes its error and does nothing.
#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/GoogleGameServicesExtension.h"

namespace tandril::extensions {

class ZuvoTandrilGoogleGameServiceModule : public rt::EventDispatcher {
 public:
  static ZuvoTandrilGoogleGameServiceModule& instance();

  void init();
  bool isLogined() const;
  void showAchievements();
  void showLeaderboard(const std::string& leaderboardId);
  void submitScoreToLeaderBoard(const std::string& leaderboardId, double score);
  void takeAchievement(const std::string& achievementId);

 private:
  ZuvoTandrilGoogleGameServiceModule() = default;
  void onInit(const rt::Record& data);
  void onSuccessfullInit();
  void onSilentTry(bool canDoSilentLogin);
  // Runs `fn` with the extension; a missing extension or an error writes the error.
  template <typename Fn>
  void guarded(Fn&& fn);

  std::shared_ptr<GoogleGameServicesExtension> _extension;
  bool _bListening = false;
};

}  // namespace tandril::extensions
