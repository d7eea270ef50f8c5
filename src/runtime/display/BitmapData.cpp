/*
 * Holds an image in memory as one 32-bit ARGB value per pixel, row after row without padding, and
 * loads, edits, draws, measures and saves it. Pixel edits work on the array directly, while both
 * `draw` overloads paint through an SDL backend made for this bitmap. Where a bitmap is not
 * transparent, the direct edits force alpha to 255. An empty bitmap is valid, and the operations
 * return early or yield nothing on it.
 */
#include "runtime/display/BitmapData.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/core/Log.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Texture.h"
#include "runtime/io/AtomicFile.h"
#include "runtime/io/ImageDecoder.h"
#include "runtime/render/Painter.h"
#include "runtime/render/SdlRenderBackend.h"

namespace rt {

// Negative sizes become 0, which leaves no pixels. An opaque bitmap turns fill 0x00FF0000 into
// 0xFFFF0000.
BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), transparent_(transparent) {
  if (!transparent_) fill |= 0xFF000000u;
  pixels_.assign(static_cast<std::size_t>(width_) * height_, fill);
}

// The caller keeps its surface; only a converted copy is freed here. Rows are copied one by one
// because a surface's pitch may be wider than its width times 4.
std::shared_ptr<BitmapData> BitmapData::fromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  // Pixels already in this order are copied as they are.
  const bool same = surface->format->format == SDL_PIXELFORMAT_ARGB8888;
  SDL_Surface* argb = same ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;
  auto bitmap = std::make_shared<BitmapData>(argb->w, argb->h, true, 0);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y)
    std::memcpy(bitmap->data() + static_cast<std::size_t>(y) * argb->w,
                static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::size_t>(y) * argb->pitch,
                static_cast<std::size_t>(argb->w) * 4);
  SDL_UnlockSurface(argb);
  if (!same) SDL_FreeSurface(argb);
  return bitmap;
}

std::shared_ptr<BitmapData> BitmapData::fromFile(const std::string& path) {
  std::string bytes, why;
  SurfacePtr surface;
  // A failed read skips decoding, and either failure leaves `surface` null with the reason in
  // `why`.
  if (readFile(path, bytes, &why)) surface = decodeImage(bytes, &why);
  if (!surface) {
    log("Error: image '" + path + "' could not be read: " + why);
    return nullptr;
  }
  return fromSurface(surface.get());
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return 0;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = transparent_ ? argb : (argb | 0xFF000000u);
}

void BitmapData::fillRect(const Rectangle& rect, std::uint32_t argb) {
  if (pixels_.empty()) return;
  if (!transparent_) argb |= 0xFF000000u;
  // Rounds outwards, so partly covered pixels are filled: edges at 1.5 and 3.5 fill columns 1 to
  // 3.
  int x0 = std::max(0, int(std::floor(rect.x))), y0 = std::max(0, int(std::floor(rect.y)));
  int x1 = std::min(width_, int(std::ceil(rect.right()))), y1 = std::min(height_, int(std::ceil(rect.bottom())));
  // A rectangle wholly to one side gives x1 below x0, so the count is held at 0.
  for (int y = y0; y < y1; ++y) std::fill_n(pixels_.data() + static_cast<std::size_t>(y) * width_ + x0, std::max(0, x1 - x0), argb);
}

// Overwrites without blending, alpha included. Sizes round down here, so a width of 2.9 copies 2
// columns.
void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point dest) {
  if (pixels_.empty() || source.pixels_.empty()) return;
  int sx = int(std::floor(sourceRect.x)), sy = int(std::floor(sourceRect.y));
  int w = int(std::floor(sourceRect.width)), h = int(std::floor(sourceRect.height));
  int dx = int(std::floor(dest.x)), dy = int(std::floor(dest.y));
  for (int j = 0; j < h; ++j) {
    int syy = sy + j, dyy = dy + j;
    if (syy < 0 || syy >= source.height_ || dyy < 0 || dyy >= height_) continue;
    for (int i = 0; i < w; ++i) {
      int sxx = sx + i, dxx = dx + i;
      // Clipping pixel by pixel against both bitmaps keeps source and target aligned when either
      // side hangs over an edge.
      if (sxx < 0 || sxx >= source.width_ || dxx < 0 || dxx >= width_) continue;
      std::uint32_t p = source.pixels_[static_cast<std::size_t>(syy) * source.width_ + sxx];
      pixels_[static_cast<std::size_t>(dyy) * width_ + dxx] = transparent_ ? p : (p | 0xFF000000u);
    }
  }
}

namespace {
// Pairs a backend for the target with a painter on it. `ok` must be checked before painting, and
// `done` finishes the painter before presenting.
class BitmapPainter {
 public:
  explicit BitmapPainter(BitmapData& target) : backend_(SdlRenderBackend::forBitmap(target)), painter_(backend_.get()) {}
  bool ok() const { return backend_ && backend_->valid(); }
  Painter& painter() { return painter_; }
  void done() {
    painter_.finish();
    backend_->present();
  }

 private:
  // Must stay declared before `painter_`, which is built from this pointer.
  std::unique_ptr<SdlRenderBackend> backend_;
  Painter painter_;
};
}  // namespace

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, bool smoothing) {
  if (pixels_.empty() || source.pixels_.empty()) return;
  BitmapPainter bp(*this);
  if (!bp.ok()) return;
  // `source` comes by reference, so the texture gets a copy that a shared pointer can own.
  auto texture = Texture::fromBitmapData(std::make_shared<BitmapData>(source));
  bp.painter().begin(matrix);
  bp.painter().drawTexture(*texture, smoothing);
  bp.done();
}

void BitmapData::draw(DisplayObject& source, const Matrix& matrix, bool) {
  if (pixels_.empty()) return;
  BitmapPainter bp(*this);
  if (!bp.ok()) return;
  // The source's own alpha is given to the painter here, before `render` draws its content.
  bp.painter().begin(matrix, source.alpha());
  source.render(bp.painter());
  bp.done();
}

Rectangle BitmapData::visibleBounds() const {
  // The extremes start inverted, so the first visible pixel sets all four; maxX still at -1 means
  // none was found.
  int minX = width_, minY = height_, maxX = -1, maxY = -1;
  for (int y = 0; y < height_ && !pixels_.empty(); ++y) {
    const std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * width_;
    for (int x = 0; x < width_; ++x) {
      if ((row[x] >> 24) == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = y;
    }
  }
  if (maxX < 0) return {};
  // Both ends are inclusive, hence the + 1: visible pixels at (2,1) and (5,3) give x 2, y 1, width
  // 4, height 3.
  return {double(minX), double(minY), double(maxX - minX + 1), double(maxY - minY + 1)};
}

// The surface borrows `pixels_` and does not own it. The caller frees the surface, and must do so
// before the pixels are reallocated or destroyed.
SDL_Surface* BitmapData::wrapSurface() {
  if (pixels_.empty()) return nullptr;
  return SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), width_, height_, 32, pitchBytes(),
                                            SDL_PIXELFORMAT_ARGB8888);
}

bool BitmapData::savePng(const std::string& path) const {
  // The cast is needed because wrapping hands out a writable pointer; saving only reads through
  // it.
  SDL_Surface* s = const_cast<BitmapData*>(this)->wrapSurface();
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) log("Error: could not write '" + path + "': " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace rt
