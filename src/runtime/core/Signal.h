/*
 * Keeps each slot behind a shared pointer, and a null pointer marks a removed one. Dispatch walks
 * a snapshot of weak pointers, so removal shows at once while additions stay out of it. Nulled
 * entries are erased only when no dispatch is under way, nested ones included.
 */
#pragma once
// A typed signal: listeners run in the order added; one removed during a
// dispatch is skipped, one added during a dispatch waits for the next.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rt {

using SlotId = std::uint64_t;

template <typename... Args>
class Signal {
 public:
  using Slot = std::function<void(Args...)>;

  SlotId add(Slot slot) { return push(std::move(slot), false); }
  SlotId addOnce(Slot slot) { return push(std::move(slot), true); }

  void remove(SlotId id) {
    for (auto& e : slots_)
      if (e.id == id) e.fn.reset();
    compact();
  }
  void removeAll() {
    for (auto& e : slots_) e.fn.reset();
    compact();
  }
  std::size_t numListeners() const {
    std::size_t n = 0;
    for (auto& e : slots_) n += e.fn ? 1 : 0;
    return n;
  }

  void dispatch(Args... args) {
    std::vector<std::pair<std::weak_ptr<Slot>, bool>> snapshot;
    snapshot.reserve(slots_.size());
    for (auto& e : slots_)
      if (e.fn) snapshot.emplace_back(e.fn, e.once);
    ++depth_;
    for (auto& [weak, once] : snapshot) {
      // The lock also keeps a slot alive while it runs, even if it removes itself.
      auto fn = weak.lock();
      if (!fn) continue;
      // A one-time slot is cleared before its call, so a nested dispatch from inside it cannot run
      // it again.
      if (once)
        for (auto& e : slots_)
          if (e.fn == fn) e.fn.reset();
      (*fn)(args...);
    }
    --depth_;
    compact();
  }

 private:
  struct Entry {
    SlotId id;
    std::shared_ptr<Slot> fn;
    bool once;
  };
  SlotId push(Slot slot, bool once) {
    SlotId id = ++nextId_;
    slots_.push_back({id, std::make_shared<Slot>(std::move(slot)), once});
    return id;
  }
  void compact() {
    if (depth_ == 0) std::erase_if(slots_, [](const Entry& e) { return !e.fn; });
  }

  std::vector<Entry> slots_;
  int depth_ = 0;
  SlotId nextId_ = 0;
};

}  // namespace rt
