/*
 * Names touch phases, converts a touch's stage position into an object's space and tests whether
 * its target lies within a given object.
 */
#include "runtime/display/Touch.h"

#include "runtime/display/DisplayObjectContainer.h"

namespace rt {

const char* touchPhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Hover: return "hover";
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
  }
  return "";
}

Point Touch::getLocation(const DisplayObject& space) const { return space.globalToLocal({globalX, globalY}); }

Point Touch::getPreviousLocation(const DisplayObject& space) const {
  return space.globalToLocal({previousGlobalX, previousGlobalY});
}

bool Touch::isTouching(const DisplayObject& object) const {
  // The target is held weakly, so a touch whose object is gone touches nothing.
  auto t = target.lock();
  if (!t) return false;
  if (t.get() == &object) return true;
  // Only a container has descendants; for other objects the cast gives null.
  auto* c = dynamic_cast<const DisplayObjectContainer*>(&object);
  return c && c->contains(t.get());
}

}  // namespace rt
