#pragma once
// Rectangle packing onto one page (stb_rect_pack, skyline bottom-left).
#include <optional>
#include <vector>

#include "pipeline/Image.h"

namespace pipeline {

struct Size {
  int width = 0, height = 0;
};

struct PackedPage {
  int width = 1, height = 1;  // the page, cropped to what is used (1 x 1 when nothing is packed)
  std::vector<Rect> places;   // one per input size, in input order
};

// Packs the sizes with `padding` transparent pixels around and between them into the smallest square page side
// (in steps of 32, at most maxSize) that holds them, then crops the page to its used area.
// Gives nothing when they do not fit into maxSize x maxSize.
std::optional<PackedPage> packPage(const std::vector<Size>& sizes, int padding, int maxSize);

}  // namespace pipeline
