#pragma once
// What the pigs, the juicer and the cannon do to a food they take: a level
// tween of its place, opacity and scale that stops writing once the food is
// removed, and the release of the joints that hold it.
#include <memory>

#include "runtime/tween/TweenTarget.h"

namespace game {

namespace food {
class BaseFood;
}

// x, y, alpha, scaleX and scaleY of the food; keyed by the food as a game
// object, so a new tween of it takes over and killTweensOf(food) stops it.
rt::TweenTarget foodTweenTarget(const std::shared_ptr<food::BaseFood>& food);
const void* foodTweenKey(const food::BaseFood& food);

// Marks for removal the joint object of every constraint on the food's
// bodies; a constraint without an owner is left alone.
void killFoodJoints(const food::BaseFood& food);

}  // namespace game
