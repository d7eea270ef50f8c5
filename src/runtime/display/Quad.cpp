/*
 * Draws a plain coloured rectangle from its local origin and reports its bounds by transforming
 * that same rectangle into the target's space.
 */
#include "runtime/display/Quad.h"

#include "runtime/render/Painter.h"

namespace rt {

Quad::Quad(double width, double height, std::uint32_t color) : w_(width), h_(height), color_(color & 0xFFFFFF) {}

Rectangle Quad::getBounds(const DisplayObject* target) {
  return getTransformationMatrix(target).transformRect({0, 0, w_, h_});
}

void Quad::render(Painter& painter) { painter.drawRect(w_, h_, color_); }

}  // namespace rt
