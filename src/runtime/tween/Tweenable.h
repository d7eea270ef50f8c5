#pragma once
// An object whose numeric properties tweens can animate by name.
#include <functional>
#include <string_view>

#include "runtime/core/Lifetime.h"

namespace rt {

struct TweenAccessor {
  std::function<double()> get;
  std::function<void(double)> set;
  explicit operator bool() const { return get && set; }
};

class Tweenable {
 public:
  virtual ~Tweenable() = default;
  // The accessor of a numeric property; empty when the object has none of that name.
  virtual TweenAccessor tweenAccessor(std::string_view name) = 0;
  // Expires when the object is disposed or destroyed; its tweens then end silently.
  virtual LifeToken tweenLife() const = 0;
};

}  // namespace rt
