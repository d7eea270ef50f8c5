/*
 * Creates textures as views on a shared pixel source. Factories that make a new source cover all
 * of it and own it; a region cut from another texture shares that texture's source without owning
 * it. Regions are kept in points and converted to pixels to measure opacity, which is cached per
 * source version.
 */
#include "runtime/display/Texture.h"

#include <cmath>

#include "runtime/core/Log.h"
#include "runtime/io/ImageDecoder.h"

namespace rt {

std::shared_ptr<Texture> Texture::fromBitmapData(std::shared_ptr<BitmapData> bitmap, double scale) {
  if (!bitmap) return nullptr;
  auto source = std::make_shared<TextureSource>(bitmap, scale);
  Rectangle region{0, 0, bitmap->width() / source->scale(), bitmap->height() / source->scale()};
  return std::shared_ptr<Texture>(new Texture(std::move(source), region, std::nullopt, true));
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path, double scale) {
  auto bitmap = BitmapData::fromFile(path);
  return bitmap ? fromBitmapData(std::move(bitmap), scale) : nullptr;
}

std::shared_ptr<Texture> Texture::fromImageFile(const std::string& path, double scale, bool keepPixels) {
  int w = 0, h = 0;
  std::string why;
  if (!imageFileSize(path, w, h, &why)) {
    log("Error: image '" + path + "' could not be read: " + why);
    return nullptr;
  }
  auto source = TextureSource::fromFile(path, w, h, scale, keepPixels);
  Rectangle region{0, 0, w / source->scale(), h / source->scale()};
  return std::shared_ptr<Texture>(new Texture(std::move(source), region, std::nullopt, true));
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region,
                                              std::optional<Rectangle> frame) {
  if (!parent) return nullptr;
  // Regions are relative to the parent but stored relative to the source, so cuts can be nested: x
  // = 10 in a parent at 100 is stored as 110.
  Rectangle r{parent->region_.x + region.x, parent->region_.y + region.y, region.width, region.height};
  // A frame without area would make the texture's size zero or negative; dropping it falls back to
  // the region's size.
  if (frame && (frame->width <= 0 || frame->height <= 0)) frame.reset();
  return std::shared_ptr<Texture>(new Texture(parent->source_, r, frame, false));
}

Rectangle Texture::pixelRegion() const {
  double s = source_->scale();
  return {region_.x * s, region_.y * s, region_.width * s, region_.height * s};
}

bool Texture::opaque() const {
  // A changed version means the pixels may differ, so both flags are measured again together.
  if (opaqueVersion_ != source_->version()) measureOpacity();
  return opaque_;
}

bool Texture::opaqueWithRim() const {
  if (opaqueVersion_ != source_->version()) measureOpacity();
  return opaqueWithRim_;
}

void Texture::measureOpacity() const {
  opaqueVersion_ = source_->version();
  Rectangle px = pixelRegion();
  // Rounds outwards, so a pixel the region covers only in part must be opaque too.
  int x0 = int(std::floor(px.x)), y0 = int(std::floor(px.y));
  int x1 = int(std::ceil(px.right())), y1 = int(std::ceil(px.bottom()));
  const TextureSource& s = *source_;
  opaque_ = s.opaqueIn(x0, y0, x1, y1);
  // The rim stops at the source's edges, where sampling clamps.
  auto rim = [&](int ax, int ay, int bx, int by) {
    bool outside = bx <= 0 || by <= 0 || ax >= s.pixelWidth() || ay >= s.pixelHeight();
    return outside || s.opaqueIn(ax, ay, bx, by);
  };
  // Four strips form the rim, with the corners in the top and bottom ones. For pixels 10 to 20 on
  // both axes the top strip runs from (9, 9) to (21, 10) and the left one from (9, 10) to (10,
  // 20).
  opaqueWithRim_ = opaque_ && rim(x0 - 1, y0 - 1, x1 + 1, y0) && rim(x0 - 1, y1, x1 + 1, y1 + 1) &&
                   rim(x0 - 1, y0, x0, y1) && rim(x1, y0, x1 + 1, y1);
}

void Texture::dispose() {
  if (ownsSource_) source_->dispose();
}

}  // namespace rt
