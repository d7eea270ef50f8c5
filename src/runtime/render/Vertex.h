#pragma once
#include <cstdint>

namespace rt {

// One vertex of the draw path: position in output pixels, colour (straight
// alpha), texture coordinates in [0, 1].
struct Vertex {
  float x, y;
  std::uint8_t r, g, b, a;
  float u, v;
};

}  // namespace rt
