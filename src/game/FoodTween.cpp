/*
 * Reaches the food through weak pointers, so a tween that is still running does not keep it alive,
 * and goes from the food's bodies through their constraints to the joint objects.
 */
#include "game/FoodTween.h"

#include <string>

#include "engine/physics/Constraint.h"
#include "game/food/BaseFood.h"

namespace game {

// The cast comes before the change to void, because a base class part can have another address
// than the whole object, and keys are compared by address.
const void* foodTweenKey(const food::BaseFood& food) { return static_cast<const engine::GameObject*>(&food); }

rt::TweenTarget foodTweenTarget(const std::shared_ptr<food::BaseFood>& food) {
  std::weak_ptr<food::BaseFood> weak = food;
  rt::TweenTarget target;
  target.key = foodTweenKey(*food);
  target.life = weak;
  target.accessor = [weak](std::string_view name) -> rt::TweenAccessor {
    std::string key(name);
    // Any other property name gets an empty accessor.
    if (key != "x" && key != "y" && key != "alpha" && key != "scaleX" && key != "scaleY") return {};
    auto get = [weak, key]() -> double {
      auto f = weak.lock();
      // A food that is gone reads as 0.
      if (!f) return 0;
      if (key == "x") return f->x();
      if (key == "y") return f->y();
      if (key == "alpha") return f->alpha();
      return key == "scaleX" ? f->scaleX() : f->scaleY();
    };
    auto set = [weak, key](double v) {
      auto f = weak.lock();
      if (!f || f->removed()) return;
      if (key == "x")
        f->setX(v);
      else if (key == "y")
        f->setY(v);
      else if (key == "alpha")
        f->alpha(v);
      else if (key == "scaleX")
        f->scaleX(v);
      else
        f->scaleY(v);
    };
    return {get, set};
  };
  return target;
}

void killFoodJoints(const food::BaseFood& food) {
  for (const auto& body : food.foodBodies()) {
    if (!body) continue;
    for (const auto& constraint : body->constraints())
      if (auto owner = std::dynamic_pointer_cast<engine::GameObject>(constraint->owner()))
        if (!owner->kill()) owner->setKill(true);
  }
}

}  // namespace game
