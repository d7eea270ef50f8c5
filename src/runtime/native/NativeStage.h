#pragma once
// The small display list drawn above the GPU list, in output pixels: bitmaps,
// containers and symbol instances (containers with named children). It is
// drawn whether the renderer runs or not, and turns a mouse press and release
// on the same object, or both on the bare stage, into a bubbling "click" with
// {stageX, stageY}.
#include <cstdint>
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"

namespace rt::native {

enum class ScaleMode {
  NoScale,   // one unit is one output pixel, top-left aligned
  ExactFit,  // the content size is stretched over the output, proportions not kept
};

// Drawing quality of the native list: below High, bitmaps are never smoothed.
enum class Quality { Low, Medium, High, Best };

class NativeStage : public DisplayObjectContainer {
 public:
  static constexpr const char* CLICK = "click";

  NativeStage(int width, int height) : width_(width), height_(height), contentW_(width), contentH_(height) {}

  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  // The output size changed: raises "resize".
  void setStageSize(int width, int height);
  ScaleMode scaleMode() const { return scaleMode_; }
  void setScaleMode(ScaleMode m) { scaleMode_ = m; }
  Quality quality() const { return quality_; }
  void setQuality(Quality q) { quality_ = q; }
  // The stage's background colour (RGB); the GPU list is drawn over all of it.
  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t rgb) { color_ = rgb & 0xFFFFFF; }
  // The size that ExactFit stretches over the output.
  void setContentSize(int w, int h) { contentW_ = w, contentH_ = h; }
  // Output pixels to stage units and the matrix the other way.
  Point outputToStage(double x, double y) const;
  Matrix stageToOutput() const;

  // Mouse input in output pixels; true when a visible native object took it
  // (the GPU list below then does not see it).
  bool mouseDown(double x, double y);
  bool mouseUp(double x, double y);

  DisplayObject* hitTest(Point local) override;

 private:
  int width_;
  int height_;
  int contentW_;
  int contentH_;
  ScaleMode scaleMode_ = ScaleMode::NoScale;
  Quality quality_ = Quality::High;
  std::uint32_t color_ = 0xFFFFFF;
  std::weak_ptr<DisplayObject> pressed_;
  bool pressedStage_ = false;
};

}  // namespace rt::native
