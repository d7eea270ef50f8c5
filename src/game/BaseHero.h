#pragma once
// What every hero does when it eats: its four states, `eat` and the two eat
// signals that the level states listen to. The contact rules call `eat` for
// food in state "regular" touching the hero's body.
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "game/BaseUpdateItem.h"

namespace game {

namespace food {
class BaseFood;
class BaseGoodFood;
class BaseBadFood;
}  // namespace food

class BaseHero : public BaseUpdateItem {
 public:
  static constexpr const char* STAND = "stand";
  static constexpr const char* EAT = "eat";
  static constexpr const char* DEATH = "death";
  static constexpr const char* SAD_DEATH = "sad";

  // The hero's z-group replaces any group of the layout.
  BaseHero(std::string name, rt::Record params, unsigned group);

  virtual void eat(const std::shared_ptr<food::BaseFood>& food);
  virtual void actionState(const std::string& state) { _actionState = state; }
  const std::string& actionState() const { return _actionState; }

  engine::Signal<std::shared_ptr<food::BaseGoodFood>> eatGoodFoodSignal;
  engine::Signal<std::shared_ptr<food::BaseBadFood>> eatBadFoodSignal;

 protected:
  // Runs once the properties are applied: the picture, then per-frame updates.
  void init() override;
  // A plain 50 x 50 square; the shipped heroes draw their own.
  virtual void createView();
  // Whether eating good food counts toward the eating medals.
  virtual bool countsFoodMedals() const { return false; }
  bool refusesFood() const { return _actionState == DEATH || _actionState == SAD_DEATH; }

 private:
  std::string _actionState;
};

}  // namespace game
