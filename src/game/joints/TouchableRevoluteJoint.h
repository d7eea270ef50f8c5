#pragma once
// A pin the player can tap: a touch that begins on it removes the platforms
// of both bodies it joins, with all their joints (itself among them).
#include "game/joints/RevoluteJoint.h"
#include "runtime/core/EventDispatcher.h"

namespace rt { class Event; }

namespace game::joints {

class TouchableRevoluteJoint : public RevoluteJoint {
 public:
  using RevoluteJoint::RevoluteJoint;

  void touchHandler(rt::Event& event);

 protected:
  void createView() override;
  void destroy() override;

 private:
  rt::ListenerId _touchListener = 0;
};

}  // namespace game::joints
