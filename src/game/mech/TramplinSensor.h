#pragma once
// The trampoline's push strip on its top face, always in the world. The contact rules tell its
// `tramplin` what enters and leaves it.
#include "game/mech/BaseMech.h"

namespace game::mech {

class Tramplin;

class TramplinSensor : public MechZone<Tramplin> {
 public:
  using MechZone::MechZone;
  std::shared_ptr<Tramplin> tramplin() const { return mech(); }
};

}  // namespace game::mech
