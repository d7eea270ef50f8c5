#pragma once
// Advances animatables (clips, particle systems) once per GPU frame. Holds them
// weakly: an object that is gone is dropped; adding twice adds once.
#include <memory>
#include <vector>

#include "runtime/display/Animatable.h"

namespace rt {

class AnimationClock {
 public:
  void add(const std::shared_ptr<Animatable>& object);
  void remove(const Animatable* object);
  bool contains(const Animatable* object) const;
  void clear() { entries_.clear(); }
  std::size_t size() const;
  // Advances everything present when the call began and still held.
  void advanceTime(double seconds);
  double elapsed() const { return elapsed_; }

 private:
  struct Entry {
    const Animatable* key;
    std::weak_ptr<Animatable> object;
  };
  std::vector<Entry> entries_;
  std::vector<std::weak_ptr<Animatable>> snapshot_;
  double elapsed_ = 0;
};

}  // namespace rt
