#pragma once
// A puzzle level: built from its layout tree through the level builder, its
// joints joined once every object has its body, its bear found. It slides the
// food that the bear eats into the bear's mouth and decides the outcome: the
// victory 2 s after the last good food has gone in, the failure 1 s after a
// pepper has, or 2 s after a good food was lost. GameQor's iniLevel makes it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/LevelKinds.h"
#include "game/states/BaseLevelState.h"
#include "runtime/core/Lifetime.h"
#include "tandril/depositary/virtual/VirtualDisplayObject.h"

namespace game {
class Hero;
}
namespace game::food {
class BaseFood;
class BaseGoodFood;
class BaseBadFood;
}  // namespace game::food

namespace game::states {

class LevelState : public BaseLevelState, public PuzzleLevel {
 public:
  static constexpr const char* REGULAR = "regular";
  static constexpr const char* WAIT_FOR_VICTORY = "waitForVictory";
  static constexpr const char* WAIT_FOR_FAIL = "waitForFail";
  static constexpr const char* SAD_DEATH = "sadDeath";
  static constexpr const char* END = "end";

  static constexpr double VICTORY_DELAY = 2;
  static constexpr double FAIL_DELAY = 1;
  static constexpr double SAD_DELAY = 2;
  static constexpr double SLIDE_SECONDS = 0.5;
  static constexpr unsigned FAIL_VALUE = 10;
  // Food below this line has fallen out of the level.
  static constexpr double FALL_OUT_Y = 768 + 50;

  using LevelTreePtr = tandril::depositary::virtual_::VirtualDisplayObjectPtr;

  LevelState(rt::ContainerPtr container, LevelTreePtr levelTree);

  void initialize() override;
  void update(double dt) override;
  void destroy() override;

  const std::string& actionState() const { return _actionState; }
  // A waiting state (re)starts its countdown; "sadDeath" also makes the bear sad.
  void setActionState(const std::string& state);
  double actionCountdown() const { return _actionCountdown; }
  bool waitingForVictory() const override { return _actionState == WAIT_FOR_VICTORY; }

  // Listeners of the bear's eat signals.
  void eatGoodHandler(const std::shared_ptr<food::BaseGoodFood>& food);
  void eatBadHandler(const std::shared_ptr<food::BaseBadFood>& food);
  // A good food is lost (fell out, eaten by a pig, juiced).
  void lostFood();

  // The objects the builder made, in the tree's child order.
  const std::vector<engine::GameObjectPtr>& gameObjects() const { return _gameObjects; }
  const std::shared_ptr<Hero>& bear() const { return _bear; }
  // False when the level could not be built (a joint over no body, no bear);
  // such a level logs why and never runs.
  bool started() const { return _started; }

 private:
  // Slides the food into the bear, then runs `then` unless the level is gone.
  void slide(const std::shared_ptr<food::BaseFood>& food, std::function<void()> then);
  bool countDown();
  void victory();
  void failure();
  void refuse(const std::string& why);
  std::string levelName() const;

  LevelTreePtr _levelTree;
  std::vector<engine::GameObjectPtr> _gameObjects;
  std::shared_ptr<Hero> _bear;
  std::string _actionState = REGULAR;
  double _actionCountdown = 0;
  bool _started = false;
  rt::Lifetime _life;
};

}  // namespace game::states
