/*
 * Tracks animatables by address plus a weak pointer and passes each frame's time to those still
 * registered. Advancing works on a snapshot, because an object's own advance may add or remove
 * entries.
 */
#include "runtime/display/AnimationClock.h"

#include <algorithm>

namespace rt {

void AnimationClock::add(const std::shared_ptr<Animatable>& object) {
  if (!object || contains(object.get())) return;
  entries_.push_back({object.get(), object});
}

void AnimationClock::remove(const Animatable* object) {
  std::erase_if(entries_, [&](const Entry& e) { return e.key == object; });
}

bool AnimationClock::contains(const Animatable* object) const {
  // The expiry test keeps a new object at a dead one's address from being taken for it.
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.key == object && !e.object.expired(); });
}

std::size_t AnimationClock::size() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.object.expired(); }));
}

void AnimationClock::advanceTime(double seconds) {
  elapsed_ += seconds;
  std::erase_if(entries_, [](const Entry& e) { return e.object.expired(); });
  // An object added during the advance waits for the next one; one removed is skipped.
  snapshot_.clear();
  for (auto& e : entries_) snapshot_.push_back(e.object);
  for (std::size_t i = 0; i < snapshot_.size(); ++i) {
    auto object = snapshot_[i].lock();
    // Checked again just before the call, as an earlier object may have removed this one.
    if (object && contains(object.get())) object->advanceTime(seconds);
  }
}

}  // namespace rt
