#pragma once
#include <string>

#include "runtime/core/Record.h"

namespace rt {

class EventDispatcher;

struct Event {
  Event(std::string type, bool bubbles = false, Record data = nullptr)
      : type(std::move(type)), bubbles(bubbles), data(std::move(data)) {}
  // Kinds of events with more fields (touch events) derive from this.
  virtual ~Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  std::string type;
  bool bubbles = false;
  Record data;
  EventDispatcher* target = nullptr;
  EventDispatcher* currentTarget = nullptr;

  void stopPropagation() { stopped = true; }
  bool stopped = false;
};

}  // namespace rt
