#pragma once
// A texture shown at its frame size, with a tint colour and smoothing.
#include <cstdint>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Texture.h"

namespace rt {

class Image : public DisplayObject {
 public:
  explicit Image(TexturePtr texture);

  const TexturePtr& texture() const { return texture_; }
  // Changes the picture; the size follows the new texture (readjustSize keeps it automatic).
  void setTexture(TexturePtr texture) { texture_ = std::move(texture); }
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool on) { smoothing_ = on; }
  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t rgb) { color_ = rgb & 0xFFFFFF; }

  // Final, so that views can take a picture's own bounds from its texture without a bounds pass.
  Rectangle getBounds(const DisplayObject* target) final;
  // The size in its own space (getBounds(this)).
  double ownWidth() const { return texture_ ? texture_->width() : 0; }
  double ownHeight() const { return texture_ ? texture_->height() : 0; }
  void render(Painter& painter) override;

 private:
  TexturePtr texture_;
  bool smoothing_ = true;
  std::uint32_t color_ = 0xFFFFFF;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace rt
