#pragma once
// One finger or the mouse: its position on the stage, its phase and the object
// it began on (the target until it ends).
#include <memory>
#include <string>

#include "runtime/display/Point.h"

namespace rt {

class DisplayObject;

enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

const char* touchPhaseName(TouchPhase phase);

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Hover;
  double globalX = 0;
  double globalY = 0;
  double previousGlobalX = 0;
  double previousGlobalY = 0;
  int tapCount = 0;
  double timestamp = 0;  // ms, runtime clock
  std::weak_ptr<DisplayObject> target;

  DisplayObject* targetObject() const { return target.lock().get(); }
  // The position in an object's space.
  Point getLocation(const DisplayObject& space) const;
  Point getPreviousLocation(const DisplayObject& space) const;
  // True when the target is `object` or one of its descendants.
  bool isTouching(const DisplayObject& object) const;
};

}  // namespace rt
