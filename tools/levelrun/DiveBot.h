#pragma once
// The diving bot of levelrun: each frame it points the mouse (a hover, as a
// desktop player's pointer) at the x of the best target ahead of the
// submarine: a star first, else the nearest food it can still reach, keeping
// clear of pig bathyscaphes right in front of it. It also keeps what the
// checks ask about: the pools' sizes along the run.
#include <cstddef>
#include <functional>

namespace game::states {
class DiveState;
}

namespace levelrun {

class DiveBot {
 public:
  using Pointer = std::function<void(double x, double y)>;

  explicit DiveBot(Pointer pointer) : pointer_(std::move(pointer)) {}

  // One frame's decision; nothing when the level is not a diving level.
  void step(game::states::DiveState& state);

  // Every pooled object, in play or waiting.
  static std::size_t pooledObjects(game::states::DiveState& state);

 private:
  Pointer pointer_;
};

}  // namespace levelrun
