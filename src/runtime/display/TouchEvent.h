#pragma once
// The "touch" event: raised on the target of every touch that changed, bubbling
// to the stage. It carries every touch present at that moment.
#include <optional>
#include <vector>

#include "runtime/core/Event.h"
#include "runtime/display/Touch.h"

namespace rt {

class TouchEvent : public Event {
 public:
  static constexpr const char* TOUCH = "touch";

  TouchEvent(std::vector<Touch> touches, bool shift = false, bool ctrl = false)
      : Event(TOUCH, true), touches(std::move(touches)), shiftKey(shift), ctrlKey(ctrl) {}

  // The touch event behind a listener's argument, or null for another kind.
  static TouchEvent* from(Event& event) { return dynamic_cast<TouchEvent*>(&event); }

  // Touches whose target is `target` or inside it (null: all), in a phase when given.
  std::vector<const Touch*> getTouches(const DisplayObject* target,
                                       std::optional<TouchPhase> phase = std::nullopt) const;
  const Touch* getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt) const;
  // True when some touch is on `target` (any phase).
  bool interactsWith(const DisplayObject* target) const { return getTouch(target) != nullptr; }

  std::vector<Touch> touches;
  bool shiftKey = false;
  bool ctrlKey = false;
};

}  // namespace rt
