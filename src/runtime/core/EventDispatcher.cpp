/*
 * Keeps listeners by event type in priority order and calls them for an event, first on the target
 * and then up its chain of bubble parents. dispatchEvent() walks the chain and invoke() serves one
 * object from a snapshot. While a dispatch runs, removals only mark entries and set dirty_; the
 * lists are swept when the outermost dispatch on the object ends, so nested dispatches never lose
 * a list they are using.
 */
#include "runtime/core/EventDispatcher.h"

#include <algorithm>

namespace rt {

// Shared by all dispatchers, so an id given out by one does not match an entry in another.
ListenerId EventDispatcher::nextId_ = 1;

void EventDispatcher::insert(const std::string& type, Entry entry) {
  auto& list = listeners_[type];
  // After every listener of the same or a higher priority.
  auto at = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.priority < entry.priority; });
  // With priorities 5, 0, 0 in the list, a new 3 goes after the 5 and a new 0 goes last.
  list.insert(at, std::move(entry));
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener) {
  ListenerId id = nextId_++;
  Entry e;
  e.id = id;
  e.fn = std::make_shared<Listener>(std::move(listener));
  insert(type, std::move(e));
  return id;
}

void EventDispatcher::addEventListener(const std::string& type, const ListenerHandle& listener,
                                       ListenerOptions options) {
  if (!listener) return;
  auto it = listeners_.find(type);
  if (it != listeners_.end()) {
    // The same handle may be registered once for each capture setting; a repeat is ignored and
    // keeps the first priority.
    for (auto& e : it->second)
      if (!e.removed && e.capture == options.useCapture && e.live() == listener) return;
  }
  Entry e;
  e.id = nextId_++;
  // A weak entry does not keep the listener alive; once its owner drops it, the entry counts as
  // gone and is swept later.
  if (options.weak)
    e.weakFn = listener;
  else
    e.fn = listener;
  e.priority = options.priority;
  e.capture = options.useCapture;
  insert(type, std::move(e));
}

void EventDispatcher::sweep(std::vector<Entry>& list) {
  std::erase_if(list, [](const Entry& e) { return !e.live(); });
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
  auto it = listeners_.find(type);
  if (it == listeners_.end()) return;
  for (auto& e : it->second) {
    if (e.id == id) {
      // The mark stops a running dispatch from calling the listener, even when something else
      // still holds it.
      e.removed = true;
      e.fn.reset();
      dirty_ = true;
    }
  }
  // Erasing is put off during a dispatch, since invoke() may be working with this list.
  if (dispatchDepth_ == 0) {
    sweep(it->second);
    if (it->second.empty()) listeners_.erase(it);
  }
}

// Removes by handle, and only where the capture setting matches the one used when adding.
void EventDispatcher::removeEventListener(const std::string& type, const ListenerHandle& listener, bool useCapture) {
  auto it = listeners_.find(type);
  if (it == listeners_.end() || !listener) return;
  for (auto& e : it->second) {
    if (!e.removed && e.capture == useCapture && e.live() == listener) {
      e.removed = true;
      e.fn.reset();
      dirty_ = true;
    }
  }
  if (dispatchDepth_ == 0) {
    sweep(it->second);
    if (it->second.empty()) listeners_.erase(it);
  }
}

void EventDispatcher::removeEventListeners(const std::string& type) {
  auto it = listeners_.find(type);
  if (it == listeners_.end()) return;
  for (auto& e : it->second) {
    e.removed = true;
    e.fn.reset();
  }
  dirty_ = true;
  // Otherwise the marked entries stay until the outermost invoke() sweeps them.
  if (dispatchDepth_ == 0) listeners_.erase(it);
}

void EventDispatcher::removeAllEventListeners() {
  for (auto& [type, list] : listeners_)
    for (auto& e : list) {
      e.removed = true;
      e.fn.reset();
    }
  dirty_ = true;
  if (dispatchDepth_ == 0) listeners_.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  auto it = listeners_.find(type);
  if (it == listeners_.end()) return false;
  // A list may hold only removed or expired entries, so finding the type is not enough.
  return std::any_of(it->second.begin(), it->second.end(), [](const Entry& e) { return e.live() != nullptr; });
}

void EventDispatcher::invoke(Event& event) {
  auto it = listeners_.find(event.type);
  if (it == listeners_.end()) return;
  // Snapshot: listeners added during the dispatch wait for the next one. The
  // snapshot holds the listeners weakly, so one removed meanwhile is skipped;
  // `removed` catches a removed one that a caller still holds.
  struct Call {
    std::weak_ptr<Listener> fn;
    ListenerId id;
  };
  std::vector<Call> snapshot;
  snapshot.reserve(it->second.size());
  // Capture listeners are left out of the snapshot, so this dispatch does not call them.
  for (auto& e : it->second) {
    auto fn = e.live();
    if (!fn)
      dirty_ = true;  // a weak listener that has gone
    else if (!e.capture)
      snapshot.push_back({fn, e.id});
  }
  event.currentTarget = this;
  ++dispatchDepth_;
  for (auto& call : snapshot) {
    // The lock keeps the listener alive through its own call, even if it removes itself.
    auto fn = call.fn.lock();
    if (!fn) continue;
    // The search by id is needed only after something was removed or expired.
    if (dirty_) {
      auto now = listeners_.find(event.type);
      if (now == listeners_.end()) continue;
      bool present = std::any_of(now->second.begin(), now->second.end(),
                                 [&](const Entry& e) { return e.id == call.id && !e.removed; });
      if (!present) continue;
    }
    (*fn)(event);
    // Stopping also skips the remaining listeners on this same object, not just the parents.
    if (event.stopped) break;
  }
  --dispatchDepth_;
  // Only the outermost dispatch sweeps, and it covers every type, since a listener may have
  // removed entries of another one.
  if (dispatchDepth_ == 0 && dirty_) {
    dirty_ = false;
    for (auto i = listeners_.begin(); i != listeners_.end();) {
      sweep(i->second);
      i = i->second.empty() ? listeners_.erase(i) : std::next(i);
    }
  }
}

void EventDispatcher::dispatchEvent(Event& event) {
  event.target = this;
  // Cleared so that an event object stopped once can be dispatched again.
  event.stopped = false;
  invoke(event);
  if (!event.bubbles) return;
  // Each parent is looked up after the listeners below it have run, so a change of parent made by
  // them alters the path. `target` stays the same while invoke() updates `currentTarget`.
  for (EventDispatcher* p = bubbleParent(); p && !event.stopped; p = p->bubbleParent()) p->invoke(event);
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, Record data) {
  // Saves building an event nobody here would receive; a bubbling one must go on, as a parent may
  // listen.
  if (!bubbles && listeners_.find(type) == listeners_.end()) return;
  Event event(type, bubbles, std::move(data));
  dispatchEvent(event);
}

}  // namespace rt
