#pragma once
// String-typed events. Listeners run in the order added; a dispatch reaches the
// listeners present when it began and skips any removed meanwhile.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/core/Event.h"

namespace rt {

using ListenerId = std::uint64_t;
using Listener = std::function<void(Event&)>;

class EventDispatcher {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher() = default;

  ListenerId addEventListener(const std::string& type, Listener listener);
  void removeEventListener(const std::string& type, ListenerId id);
  void removeEventListeners(const std::string& type);
  void removeAllEventListeners();
  bool hasEventListener(const std::string& type) const;

  // Dispatches on this object, then (when the event bubbles) up the parent chain.
  void dispatchEvent(Event& event);
  void dispatchEventWith(const std::string& type, bool bubbles = false, Record data = nullptr);

 protected:
  // The next object up for a bubbling event (display objects: their parent).
  virtual EventDispatcher* bubbleParent() const { return nullptr; }

 private:
  struct Entry {
    ListenerId id;
    std::shared_ptr<Listener> fn;  // null once removed
  };
  void invoke(Event& event);

  std::unordered_map<std::string, std::vector<Entry>> listeners_;
  int dispatchDepth_ = 0;
  bool dirty_ = false;
  static ListenerId nextId_;
};

}  // namespace rt
