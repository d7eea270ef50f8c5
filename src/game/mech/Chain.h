#pragma once
// A link of a chain: a small dynamic platform without friction, pinned to its
// neighbours. Removing one link removes the whole chain along its pins, one
// link after the other, each with its burst; the pieces beyond the chain's
// end pins stay.
#include "game/BasePlatform.h"

namespace game::mech {

class Chain : public BasePlatform {
 public:
  using BasePlatform::BasePlatform;

  void killWidthJoints() override;

 protected:
  void init() override;
  void setUpPhysics() override;
};

}  // namespace game::mech
