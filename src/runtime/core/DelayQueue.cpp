#include "runtime/core/DelayQueue.h"

namespace rt {

void DelayQueue::request(std::function<void()> fn, std::uint32_t frames, LifeToken owner) {
  entries_.push_back({static_cast<std::int64_t>(frames), std::move(fn), std::move(owner)});
}

void DelayQueue::tick() {
  // Calls requested while this frame runs start counting on the next frame.
  std::vector<Entry> current;
  current.swap(entries_);
  std::vector<Entry> due;
  for (auto& e : current) {
    if (--e.counter <= 0)
      due.push_back(std::move(e));
    else
      entries_.push_back(std::move(e));
  }
  for (auto& e : due) {
    if (e.owner.expired()) continue;
    e.fn();
  }
}

}  // namespace rt
