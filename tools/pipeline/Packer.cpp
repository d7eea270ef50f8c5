/*
 * Finds a small square that holds a set of rectangles by trying growing sides until stb_rect_pack
 * succeeds. packPage works out the first side worth trying and drives the loop, and tryPack makes
 * one attempt and converts the result to padded page positions.
 */
#include "pipeline/Packer.h"

#include <algorithm>
#include <cmath>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace pipeline {

namespace {

std::optional<PackedPage> tryPack(const std::vector<Size>& sizes, int padding, int side) {
  // Each rectangle carries its padding on the right and bottom; the usable area starts `padding` in.
  const int usable = side - padding;
  if (usable <= 0) return std::nullopt;
  std::vector<stbrp_rect> rects(sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    rects[i].id = static_cast<int>(i);
    // A 10 x 10 picture with padding 2 is packed as 12 x 12. Placed at (0, 0) it lands on the page
    // at (2, 2), and the used width is 0 + 12 + 2 = 14.
    rects[i].w = sizes[i].width + padding;
    rects[i].h = sizes[i].height + padding;
  }
  // One node per pixel of width is enough for the skyline never to run out of nodes.
  std::vector<stbrp_node> nodes(static_cast<std::size_t>(usable));
  stbrp_context context;
  stbrp_init_target(&context, usable, usable, nodes.data(), static_cast<int>(nodes.size()));
  stbrp_setup_heuristic(&context, STBRP_HEURISTIC_Skyline_BL_sortHeight);
  if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return std::nullopt;

  PackedPage page;
  page.places.resize(sizes.size());
  int usedW = 0, usedH = 0;
  for (const auto& r : rects) {
    // The id leads back to the input index, so places follow the input order whatever order the
    // rectangles are in.
    const auto i = static_cast<std::size_t>(r.id);
    page.places[i] = {r.x + padding, r.y + padding, sizes[i].width, sizes[i].height};
    usedW = std::max(usedW, r.x + r.w + padding);
    usedH = std::max(usedH, r.y + r.h + padding);
  }
  page.width = std::min(side, std::max(1, usedW));
  page.height = std::min(side, std::max(1, usedH));
  return page;
}

}  // namespace

std::optional<PackedPage> packPage(const std::vector<Size>& sizes, int padding, int maxSize) {
  if (sizes.empty()) return PackedPage{};
  long long area = 0;
  int side = 0;
  for (const auto& s : sizes) {
    if (s.width <= 0 || s.height <= 0) return std::nullopt;
    area += static_cast<long long>(s.width + padding) * (s.height + padding);
    side = std::max({side, s.width + 2 * padding, s.height + 2 * padding});
  }
  // No square smaller than the total area or the largest padded picture can work, so the search
  // starts there. An area of 10000 gives 100, which the next line rounds up to 128.
  side = std::max(side, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area)))));
  side = (side + 31) / 32 * 32;
  // The bound lets the last step overshoot so that maxSize itself is tried when it is no multiple
  // of 32. With 1000 the sides end at 992 and then 1024, which is clamped to 1000 before the loop
  // breaks.
  for (; side < maxSize + 32; side += 32) {
    if (auto page = tryPack(sizes, padding, std::min(side, maxSize))) return page;
    if (side >= maxSize) break;
  }
  return std::nullopt;
}

}  // namespace pipeline
