#pragma once
// What a tween animates: an identity (for take-over and kill), a liveness and
// its named numeric properties.
#include <functional>
#include <string_view>

#include "runtime/tween/Tweenable.h"

namespace rt {

class DisplayObject;

struct TweenTarget {
  const void* key = nullptr;
  LifeToken life;
  std::function<TweenAccessor(std::string_view)> accessor;

  static TweenTarget of(Tweenable& object);
  // x, y, scaleX, scaleY, rotation (radians), alpha, pivotX, pivotY, width, height.
  static TweenTarget of(DisplayObject& object);
};

}  // namespace rt
