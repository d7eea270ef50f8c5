#pragma once
// A texture: a region of a texture source, in points (pixels / scale), with an
// optional frame that places a trimmed region inside its untrimmed size.
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/Rectangle.h"
#include "runtime/display/TextureSource.h"

namespace rt {

class Texture {
 public:
  // A texture over the whole of a bitmap; `scale` is pixels per point.
  static std::shared_ptr<Texture> fromBitmapData(std::shared_ptr<BitmapData> bitmap, double scale = 1);
  // Decodes an image file; null (logged) when it cannot be read.
  static std::shared_ptr<Texture> fromFile(const std::string& path, double scale = 1);
  // A texture over an image file sized from its header; the pixels are decoded
  // in the background (see TextureSource::fromFile). Null (logged) when the
  // header cannot be read.
  static std::shared_ptr<Texture> fromImageFile(const std::string& path, double scale = 1, bool keepPixels = false);
  // A region (in points of `parent`) with an optional frame (in points).
  static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region,
                                              std::optional<Rectangle> frame = std::nullopt);

  // The displayed size: the frame's size when there is one, else the region's.
  double width() const { return frame_ ? frame_->width : region_.width; }
  double height() const { return frame_ ? frame_->height : region_.height; }
  double scale() const { return source_->scale(); }
  // The region in points of the source, and in source pixels.
  const Rectangle& region() const { return region_; }
  Rectangle pixelRegion() const;
  const std::optional<Rectangle>& frame() const { return frame_; }
  const std::shared_ptr<TextureSource>& source() const { return source_; }

  // Every pixel of the region is fully opaque: drawn pixel for pixel at full
  // alpha it needs no blending. Known from the pixels when made (false once
  // they are gone and the source changed).
  bool opaque() const;
  // So is the one-pixel rim around it, which filtering and rounding read when
  // the texture is scaled, turned or placed between pixels.
  bool opaqueWithRim() const;

  // Releases the source's pixels and uploads (a region of another texture releases nothing).
  void dispose();
  bool disposed() const { return source_->disposed(); }

 private:
  Texture(std::shared_ptr<TextureSource> source, Rectangle region, std::optional<Rectangle> frame, bool ownsSource)
      : source_(std::move(source)), region_(region), frame_(frame), ownsSource_(ownsSource) {
    measureOpacity();
  }

  std::shared_ptr<TextureSource> source_;
  Rectangle region_;
  std::optional<Rectangle> frame_;
  bool ownsSource_;
  void measureOpacity() const;
  mutable bool opaque_ = false;
  mutable bool opaqueWithRim_ = false;
  mutable std::uint64_t opaqueVersion_ = 0;  // the source version both were measured at
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace rt
