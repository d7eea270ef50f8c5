/*
 * Draws one texture as a leaf of the display list, sized by that texture; a missing or disposed
 * texture draws nothing.
 */
#include "runtime/display/Image.h"

#include "runtime/render/Painter.h"

namespace rt {

Image::Image(TexturePtr texture) : texture_(std::move(texture)) {}

Rectangle Image::getBounds(const DisplayObject* target) {
  return getTransformationMatrix(target).transformRect({0, 0, ownWidth(), ownHeight()});
}

void Image::render(Painter& painter) {
  if (texture_ && !texture_->disposed()) painter.drawTexture(*texture_, smoothing_, color_);
}

}  // namespace rt
