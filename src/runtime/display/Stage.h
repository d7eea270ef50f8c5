#pragma once
// The root of the GPU display list: its logical size, background colour,
// touch processing and animation clock. A point that hits nothing else hits the stage.
#include <cstdint>

#include "runtime/display/AnimationClock.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TouchProcessor.h"

namespace rt {

class Stage : public DisplayObjectContainer {
 public:
  Stage(int width, int height, std::uint32_t color = 0x000000);

  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  // Changes the logical size and raises "resize" with {width, height}.
  void setStageSize(int width, int height);
  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t rgb) { color_ = rgb & 0xFFFFFF; }

  TouchProcessor& touchProcessor() { return touches_; }
  AnimationClock& animationClock() { return clock_; }

  // The top-most object at a stage point; the stage itself when nothing else is there.
  DisplayObject* hitTest(Point local) override;
  Rectangle getBounds(const DisplayObject* target) override;

 private:
  int width_;
  int height_;
  std::uint32_t color_;
  TouchProcessor touches_;
  AnimationClock clock_;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace rt
