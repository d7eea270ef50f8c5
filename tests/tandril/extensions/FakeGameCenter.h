#pragma once
// A Game Center extension for tests: records every call, answers from its
// fields and raises its events when the test says so.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tandril/extensions/GameCenterExtension.h"
#include "tandril/extensions/TraceText.h"

namespace testsupport {

class FakeGameCenter : public tandril::extensions::GameCenterExtension {
 public:
  static inline std::shared_ptr<FakeGameCenter> last;

  // Registers the fake; `onDevice` false: the extension exists but the device has no Game Center.
  static void install(bool onDevice = true) {
    tandril::extensions::NativeExtensions::add(tandril::extensions::NativeExtensions::className(KEY), [onDevice] {
      last = std::make_shared<FakeGameCenter>();
      last->onDevice = onDevice;
      return last;
    });
  }

  bool onDevice = true;
  bool banners = true;
  bool authenticated = false;
  bool failReports = false;
  std::vector<std::string> calls;

  bool isSupported() const override { return onDevice; }
  bool areAchievementBannersAvailable() const override { return banners; }
  void showAchievementBanners(bool on) override { calls.push_back(std::string("banners ") + (on ? "on" : "off")); }
  void authenticateLocalPlayer() override { calls.push_back("authenticate"); }
  bool isUserAuthenticated() const override { return authenticated; }
  void reportScore(const std::string& id, std::int32_t score) override {
    if (failReports) throw std::runtime_error("Error: report refused");
    calls.push_back("score " + id + " " + std::to_string(score));
  }
  void reportAchievement(const std::string& id, double percent) override {
    if (failReports) throw std::runtime_error("Error: report refused");
    calls.push_back("achievement " + id + " " + tandril::extensions::traceText(percent));
  }
  void resetAchievements() override { calls.push_back("reset"); }
  void showLeaderboardView(const std::string& id) override { calls.push_back("leaderboard " + id); }
  void showAchievementsView() override { calls.push_back("achievements"); }

  void raise(const char* type) { dispatchEventWith(type); }
  // Signs the player in (or not) and reports the outcome.
  void answerSignIn(bool success) {
    authenticated = success;
    raise(success ? AUTHENTICATION_SUCCEEDED : AUTHENTICATION_FAILED);
  }
};

}  // namespace testsupport
