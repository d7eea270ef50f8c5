#include "game/joints/TouchableRevoluteJoint.h"

#include "game/BasePlatform.h"
#include "runtime/display/TouchEvent.h"

namespace game::joints {

void TouchableRevoluteJoint::createView() {
  setView(picture("TouchableRevoluteJointClip"));
  setUpdateCallEnabled(true);
  setTouchable(true);
  view()->setUseHandCursor(true);
  std::weak_ptr<engine::GameObject> self = weak_from_this();
  _touchListener = view()->addEventListener(rt::TouchEvent::TOUCH, [this, self](rt::Event& e) {
    if (!self.expired()) touchHandler(e);
  });
}

void TouchableRevoluteJoint::touchHandler(rt::Event& event) {
  auto* touch = rt::TouchEvent::from(event);
  if (!touch || !touch->getTouch(view().get(), rt::TouchPhase::Began)) return;
  // The first removal marks this pin too; the bodies stay known until the
  // engine takes it out, so the second side is still reached.
  auto body1 = this->body1(), body2 = this->body2();
  for (const auto& body : {body1, body2}) {
    if (!body) continue;
    if (auto platform = std::dynamic_pointer_cast<BasePlatform>(body->owner())) platform->killWidthJoints();
  }
}

void TouchableRevoluteJoint::destroy() {
  if (view() && _touchListener) view()->removeEventListener(rt::TouchEvent::TOUCH, _touchListener);
  _touchListener = 0;
  RevoluteJoint::destroy();
}

}  // namespace game::joints
