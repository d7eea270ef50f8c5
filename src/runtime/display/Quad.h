#pragma once
// A filled rectangle at (0, 0, width, height). A transparent quad still takes touches.
#include <cstdint>

#include "runtime/display/DisplayObject.h"

namespace rt {

class Quad : public DisplayObject {
 public:
  Quad(double width, double height, std::uint32_t color = 0xFFFFFF);

  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t rgb) { color_ = rgb & 0xFFFFFF; }
  // The unscaled size.
  double quadWidth() const { return w_; }
  double quadHeight() const { return h_; }
  void setSize(double w, double h) { w_ = w, h_ = h; }

  Rectangle getBounds(const DisplayObject* target) override;
  void render(Painter& painter) override;

 private:
  double w_;
  double h_;
  std::uint32_t color_;
};

using QuadPtr = std::shared_ptr<Quad>;

}  // namespace rt
