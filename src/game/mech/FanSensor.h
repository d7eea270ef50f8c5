#pragma once
// The fan's zone in front of it, turned with the fan, in the world only while the fan is on. The
// contact rules tell its `fan` what enters and leaves it.
#include "game/mech/BaseMech.h"

namespace game::mech {

class Fan;

class FanSensor : public MechZone<Fan> {
 public:
  using MechZone::MechZone;
  std::shared_ptr<Fan> fan() const { return mech(); }

  // The box reaches forward from the fan's centre: +x, or -x when inverted.
  FanSensor(const std::shared_ptr<Fan>& fan, bool inverted, rt::Record params)
      : MechZone(fan, "fanSensor", std::move(params)), _inverted(inverted) {}

 protected:
  void setUpPhysics() override {
    MechZone::setUpPhysics();
    if (body()) body()->translateShapes({(_inverted ? -1 : 1) * width() / 2, 0});
  }

 private:
  bool _inverted = false;
};

}  // namespace game::mech
