#pragma once
// Bad food: the bear eating it loses the level. Adds nothing to the base.
#include "game/food/BaseFood.h"

namespace game::food {

class BaseBadFood : public BaseFood {
 public:
  using BaseFood::BaseFood;
};

}  // namespace game::food
