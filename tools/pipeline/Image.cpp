/*
 * Finds the visible part of a picture and copies rectangles of pixels between pictures, one row at
 * a time. Neither copy clips: the caller must keep the rectangles inside both pictures.
 */
#include "pipeline/Image.h"

#include <algorithm>
#include <cstring>

namespace pipeline {

Rect visibleBounds(const Image& image) {
  // The limits start inverted, so the first visible pixel sets all four, and maxX still at -1
  // means there was none.
  int minX = image.width, minY = image.height, maxX = -1, maxY = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.alpha(x, y) == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) return {};
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

Image crop(const Image& image, const Rect& r) {
  Image out(r.width, r.height);
  for (int y = 0; y < r.height; ++y)
    std::memcpy(out.pixel(0, y), image.pixel(r.x, r.y + y), static_cast<std::size_t>(r.width) * 4);
  return out;
}

void blit(Image& dst, const Image& src, int x, int y) {
  // Rows replace what is in dst, alpha included; nothing is blended.
  for (int row = 0; row < src.height; ++row)
    std::memcpy(dst.pixel(x, y + row), src.pixel(0, row), static_cast<std::size_t>(src.width) * 4);
}

}  // namespace pipeline
