#include "runtime/core/EventDispatcher.h"

#include <algorithm>

namespace rt {

ListenerId EventDispatcher::nextId_ = 1;

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener) {
  ListenerId id = nextId_++;
  listeners_[type].push_back({id, std::make_shared<Listener>(std::move(listener))});
  return id;
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
  auto it = listeners_.find(type);
  if (it == listeners_.end()) return;
  for (auto& e : it->second) {
    if (e.id == id) {
      e.fn.reset();
      dirty_ = true;
    }
  }
  if (dispatchDepth_ == 0) {
    std::erase_if(it->second, [](const Entry& e) { return !e.fn; });
    if (it->second.empty()) listeners_.erase(it);
  }
}

void EventDispatcher::removeEventListeners(const std::string& type) {
  auto it = listeners_.find(type);
  if (it == listeners_.end()) return;
  for (auto& e : it->second) e.fn.reset();
  dirty_ = true;
  if (dispatchDepth_ == 0) listeners_.erase(it);
}

void EventDispatcher::removeAllEventListeners() {
  for (auto& [type, list] : listeners_)
    for (auto& e : list) e.fn.reset();
  dirty_ = true;
  if (dispatchDepth_ == 0) listeners_.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  auto it = listeners_.find(type);
  if (it == listeners_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [](const Entry& e) { return e.fn != nullptr; });
}

void EventDispatcher::invoke(Event& event) {
  auto it = listeners_.find(event.type);
  if (it == listeners_.end()) return;
  // Snapshot: listeners added during the dispatch wait for the next one.
  std::vector<std::weak_ptr<Listener>> snapshot;
  snapshot.reserve(it->second.size());
  for (auto& e : it->second)
    if (e.fn) snapshot.emplace_back(e.fn);
  event.currentTarget = this;
  ++dispatchDepth_;
  for (auto& weak : snapshot) {
    if (auto fn = weak.lock()) (*fn)(event);
    if (event.stopped) break;
  }
  --dispatchDepth_;
  if (dispatchDepth_ == 0 && dirty_) {
    dirty_ = false;
    for (auto i = listeners_.begin(); i != listeners_.end();) {
      std::erase_if(i->second, [](const Entry& e) { return !e.fn; });
      i = i->second.empty() ? listeners_.erase(i) : std::next(i);
    }
  }
}

void EventDispatcher::dispatchEvent(Event& event) {
  event.target = this;
  event.stopped = false;
  invoke(event);
  if (!event.bubbles) return;
  for (EventDispatcher* p = bubbleParent(); p && !event.stopped; p = p->bubbleParent()) p->invoke(event);
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, Record data) {
  if (!bubbles && listeners_.find(type) == listeners_.end()) return;
  Event event(type, bubbles, std::move(data));
  dispatchEvent(event);
}

}  // namespace rt
