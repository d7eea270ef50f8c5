#pragma once
// Game Center: sign-in, scores, achievements and Game Center's own views behind
// the busy overlay. GameEngine sends to it on iOS, the menu and level selection
// open its views. Without the extension (or without Game Center on the device)
// it logs at `ini` and answers every request at once with its failure or
// view-closed event. A request that needs a player waits for one sign-in.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/GameCenterExtension.h"

namespace rt {
class DisplayObjectContainer;
}
namespace tandril::ui {
class ZuvoTandrilBusySprite;
}

namespace tandril::extensions {

class ZuvoTandrilGameCenterModule : public rt::EventDispatcher {
 public:
  static ZuvoTandrilGameCenterModule& instance();

  void ini();
  // `target` carries the busy overlay (none: the display root's stage).
  void submitScoreToLeaderBoard(const std::string& leaderboardId, double score,
                                rt::DisplayObjectContainer* target = nullptr, bool withoutLogin = false);
  void takeAchievement(const std::string& achievementId, double value, rt::DisplayObjectContainer* target = nullptr,
                       bool withoutLogin = false);
  void resetAchievements(rt::DisplayObjectContainer* target = nullptr, bool withoutLogin = false);
  void showLeaderBoard(const std::string& leaderboardId, rt::DisplayObjectContainer* target = nullptr);
  void showAchievements(rt::DisplayObjectContainer* target = nullptr);
  bool isUserAuthenticated() const;

  // The extension was found, made its instance and reports Game Center on the device.
  bool available() const;
  // The overlay on show, or null.
  const std::shared_ptr<ui::ZuvoTandrilBusySprite>& busySprite() const { return _sprBusySprite; }
  // Requests waiting for the running sign-in.
  std::size_t waiting() const { return _arrStack ? _arrStack->size() : 0; }

 private:
  ZuvoTandrilGameCenterModule() = default;

  void login();
  void addToStack(std::function<void()> entry);
  void signInOutcome(bool success, const std::string& extensionType);
  void checkSteck();
  void iniBusyForm(rt::DisplayObjectContainer* target);
  void disposeBusyForm();
  // Logs and raises one of the module's events, removing the overlay first when asked.
  void answer(const char* type, bool removeOverlay);
  void listen();

  std::shared_ptr<GameCenterExtension> _extension;
  std::optional<std::vector<std::function<void()>>> _arrStack;
  std::shared_ptr<ui::ZuvoTandrilBusySprite> _sprBusySprite;
};

}  // namespace tandril::extensions
