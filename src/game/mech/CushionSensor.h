#pragma once
// The cushion's blow zone beside it, in the world only while it blows. The contact rules tell its
// `cushion` what enters and leaves it.
#include "game/mech/BaseMech.h"

namespace game::mech {

class Cushion;

class CushionSensor : public MechZone<Cushion> {
 public:
  using MechZone::MechZone;
  std::shared_ptr<Cushion> cushion() const { return mech(); }
};

}  // namespace game::mech
