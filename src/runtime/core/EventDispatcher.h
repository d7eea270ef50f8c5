#pragma once
// String-typed events. Listeners run by priority (higher first), then in the
// order added; a dispatch reaches the listeners present when it began and skips
// any removed meanwhile. Listeners given as shared handles are found again by
// that handle, may be held weakly, and may be capture listeners (kept apart;
// this runtime's events have no capture phase, so they are not called).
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
using ListenerHandle = std::shared_ptr<Listener>;

struct ListenerOptions {
  bool useCapture = false;
  int priority = 0;
  // Held weakly: the listener goes when its last outside handle goes.
  bool weak = false;
};

class EventDispatcher {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher() = default;

  ListenerId addEventListener(const std::string& type, Listener listener);
  void removeEventListener(const std::string& type, ListenerId id);
  // A handle already registered for the type and capture flag is not added twice.
  void addEventListener(const std::string& type, const ListenerHandle& listener, ListenerOptions options);
  void removeEventListener(const std::string& type, const ListenerHandle& listener, bool useCapture = false);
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
    std::shared_ptr<Listener> fn;  // null once removed, or while held weakly
    std::weak_ptr<Listener> weakFn;
    int priority = 0;
    bool capture = false;
    bool removed = false;
    std::shared_ptr<Listener> live() const { return removed ? nullptr : (fn ? fn : weakFn.lock()); }
  };
  void insert(const std::string& type, Entry entry);
  void sweep(std::vector<Entry>& list);
  void invoke(Event& event);

  std::unordered_map<std::string, std::vector<Entry>> listeners_;
  int dispatchDepth_ = 0;
  bool dirty_ = false;
  static ListenerId nextId_;
};

}  // namespace rt
