/*
 * Filters an event's touches by target and phase; a null target or an absent phase matches
 * everything.
 */
#include "runtime/display/TouchEvent.h"

namespace rt {

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject* target, std::optional<TouchPhase> phase) const {
  std::vector<const Touch*> out;
  for (auto& t : touches) {
    if (phase && t.phase != *phase) continue;
    if (target && !t.isTouching(*target)) continue;
    // These pointers refer into touches, so they last only as long as the event.
    out.push_back(&t);
  }
  return out;
}

const Touch* TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase) const {
  for (auto& t : touches) {
    if (phase && t.phase != *phase) continue;
    if (target && !t.isTouching(*target)) continue;
    return &t;
  }
  return nullptr;
}

}  // namespace rt
