#pragma once
// Game Center: leaderboards and achievements. Without its native extension it
// logs once at `ini` and every call answers at once as a failure.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

class ZuvoTandrilGameCenterModule : public rt::EventDispatcher {
 public:
  static ZuvoTandrilGameCenterModule& instance();

  void ini();
  void submitScoreToLeaderBoard(const std::string& leaderboardId, double score, rt::EventDispatcher* target = nullptr,
                                bool withoutLogin = false);
  void takeAchievement(const std::string& achievementId, double percent, rt::EventDispatcher* target = nullptr,
                       bool withoutLogin = false);
  void showLeaderBoard(const std::string& leaderboardId, rt::EventDispatcher* target = nullptr);
  void showAchievements(rt::EventDispatcher* target = nullptr);

  bool isAvailable() const { return _extension && _extension->isSupported(); }
  bool isSignedIn() const;

 private:
  ZuvoTandrilGameCenterModule() = default;
  void signInThen(std::function<void()> retry);

  std::shared_ptr<NativeExtension> _extension;
  std::vector<std::function<void()>> _arrQueued;
};

}  // namespace tandril::extensions
