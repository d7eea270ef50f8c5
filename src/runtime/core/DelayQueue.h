#pragma once
// Frame-counted deferred calls: 0 and 1 both mean the next frame, n the n-th
// frame after the request; calls due in one frame run in request order; a call
// whose owner is gone is skipped. There is no cancel.
#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/core/Lifetime.h"

namespace rt {

class DelayQueue {
 public:
  // `frameNow` gives the number of the frame under way; a call requested during
  // a frame starts counting on the next one, wherever in the frame it was made.
  explicit DelayQueue(std::function<std::uint64_t()> frameNow = nullptr) : frameNow_(std::move(frameNow)) {}

  void request(std::function<void()> fn, std::uint32_t frames = 1, LifeToken owner = foreverToken());
  // One frame: counts every pending call down and runs the due ones.
  void tick();
  std::size_t pending() const { return entries_.size(); }
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    std::int64_t counter;
    std::function<void()> fn;
    LifeToken owner;
    std::uint64_t requestedIn;
  };
  std::uint64_t now() const { return frameNow_ ? frameNow_() : 0; }

  std::function<std::uint64_t()> frameNow_;
  std::vector<Entry> entries_;
};

}  // namespace rt
