#pragma once
// A pin without a picture, for the links of a chain.
#include "game/joints/RevoluteJoint.h"

namespace game::joints {

class RevoluteInvisJoint : public RevoluteJoint {
 public:
  using RevoluteJoint::RevoluteJoint;

 protected:
  void createView() override {
    setVisible(false);
    setUpdateCallEnabled(false);
  }
};

}  // namespace game::joints
