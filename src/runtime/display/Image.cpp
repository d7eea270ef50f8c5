#include "runtime/display/Image.h"

#include "runtime/render/Painter.h"

namespace rt {

Image::Image(TexturePtr texture) : texture_(std::move(texture)) {}

Rectangle Image::getBounds(const DisplayObject* target) {
  double w = texture_ ? texture_->width() : 0, h = texture_ ? texture_->height() : 0;
  return getTransformationMatrix(target).transformRect({0, 0, w, h});
}

void Image::render(Painter& painter) {
  if (texture_ && !texture_->disposed()) painter.drawTexture(*texture_, smoothing_, color_);
}

}  // namespace rt
