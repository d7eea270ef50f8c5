#pragma once
// A CPU bitmap of 32-bit ARGB pixels (not premultiplied).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Matrix.h"
#include "runtime/display/Rectangle.h"

struct SDL_Surface;

namespace rt {

class DisplayObject;

class BitmapData {
 public:
  // A bitmap filled with `fill` (ARGB); an opaque bitmap forces its alpha to full.
  BitmapData(int width, int height, bool transparent = true, std::uint32_t fill = 0x00FFFFFF);

  // Decodes an image file; null (and a logged line) when it cannot be read.
  static std::shared_ptr<BitmapData> fromFile(const std::string& path);
  // Copies the pixels of a surface of any format.
  static std::shared_ptr<BitmapData> fromSurface(SDL_Surface* surface);

  int width() const { return width_; }
  int height() const { return height_; }
  bool transparent() const { return transparent_; }
  bool disposed() const { return pixels_.empty() && (width_ > 0 && height_ > 0); }

  // ARGB; 0 outside the bitmap.
  std::uint32_t getPixel32(int x, int y) const;
  void setPixel32(int x, int y, std::uint32_t argb);
  void fillRect(const Rectangle& rect, std::uint32_t argb);
  // Replaces the pixels of a rectangle of `source` at `dest` (no blending).
  void copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point dest);
  // Composites a bitmap or a display object (and its subtree) through a matrix.
  void draw(const BitmapData& source, const Matrix& matrix = {}, bool smoothing = false);
  void draw(DisplayObject& source, const Matrix& matrix = {}, bool smoothing = false);
  // The smallest rectangle holding every pixel whose alpha is not 0 (empty when none).
  Rectangle visibleBounds() const;

  bool savePng(const std::string& path) const;
  // Releases the pixels; the bitmap reads as transparent afterwards.
  void dispose() { std::vector<std::uint32_t>().swap(pixels_); }

  std::uint32_t* data() { return pixels_.data(); }
  const std::uint32_t* data() const { return pixels_.data(); }
  int pitchBytes() const { return width_ * 4; }
  // An SDL surface over these pixels (freed by the caller; valid while the bitmap lives).
  SDL_Surface* wrapSurface();

 private:
  int width_;
  int height_;
  bool transparent_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace rt
