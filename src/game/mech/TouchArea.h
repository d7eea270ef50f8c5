#pragma once
// The invisible rectangle that takes a mechanism's taps: a plain engine object
// without a body, centred on its position, that raises `touchSignal` for every
// touch that begins on it. Made and placed by the mechanisms.
#include "engine/core/Signal.h"
#include "engine/core/SpriteObject.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace game::mech {

class TouchArea : public engine::SpriteObject {
 public:
  static constexpr std::uint32_t COLOR = 0xFF0000;

  // The sizes are cut to whole pixels.
  TouchArea(int areaWidth, int areaHeight);

  engine::Signal<> touchSignal;

 protected:
  void init() override;
  void destroy() override;

 private:
  int _areaWidth;
  int _areaHeight;
  rt::SpritePtr _area;
  rt::SlotId _touchListener = 0;
};

}  // namespace game::mech
