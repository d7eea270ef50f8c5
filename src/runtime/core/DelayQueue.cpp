/*
 * Counts deferred calls down once a tick, first sorting out the due ones and then running them, so
 * a call may request others without disturbing the loop.
 */
#include "runtime/core/DelayQueue.h"

namespace rt {

void DelayQueue::request(std::function<void()> fn, std::uint32_t frames, LifeToken owner) {
  entries_.push_back({static_cast<std::int64_t>(frames), std::move(fn), std::move(owner), now()});
}

void DelayQueue::tick() {
  // Calls requested while this frame runs start counting on the next frame.
  std::vector<Entry> current;
  current.swap(entries_);
  std::vector<Entry> due;
  const std::uint64_t frame = now();
  for (auto& e : current) {
    if (frameNow_ && e.requestedIn == frame)
      entries_.push_back(std::move(e));
    else if (--e.counter <= 0)
      due.push_back(std::move(e));
    else
      entries_.push_back(std::move(e));
  }
  for (auto& e : due) {
    // Checked just before each call, because an earlier one may have released this owner.
    if (e.owner.expired()) continue;
    e.fn();
  }
}

}  // namespace rt
