#pragma once
// Good food: every one must reach the bear to win a puzzle level; in a diving
// level it scores. Adds nothing to the base.
#include "game/food/BaseFood.h"

namespace game::food {

class BaseGoodFood : public BaseFood {
 public:
  using BaseFood::BaseFood;
};

}  // namespace game::food
