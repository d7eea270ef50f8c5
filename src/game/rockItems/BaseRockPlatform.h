#pragma once
// The rock family: pieces that taps do not remove; a touchable pin that holds
// one takes it away, with a burst of "hide" particles when it leaves the level.
#include "game/BasePlatform.h"

namespace game::rockItems {

class BaseRockPlatform : public BasePlatform {
 public:
  using BasePlatform::BasePlatform;

 protected:
  void destroy() override;
};

}  // namespace game::rockItems
