#pragma once
// A straight (not premultiplied) RGBA picture in memory.
#include <cstdint>
#include <vector>

namespace pipeline {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const Rect&) const = default;
};

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, row by row

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

  std::uint8_t* pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  std::uint8_t alpha(int x, int y) const { return pixel(x, y)[3]; }
};

// Smallest rectangle holding every pixel whose alpha is above 0; empty when there is none.
Rect visibleBounds(const Image& image);

// Copy of the area r of image (r must lie inside it).
Image crop(const Image& image, const Rect& r);

// Copies src into dst with its top-left corner at (x, y); src must fit.
void blit(Image& dst, const Image& src, int x, int y);

}  // namespace pipeline
