#pragma once
// Lays text out in a box and draws it into a bitmap: carriage-return and
// newline breaks, word wrap at the box width, horizontal alignment, vertical
// centring, auto-scale (the size shrinks until the text fits) and filters.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/TextFilter.h"

namespace rt {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// "left", "right", anything else (also empty) centres.
HAlign hAlignFromName(const std::string& name);

struct TextStyle {
  std::string fontName;
  double fontSize = 12;
  std::uint32_t color = 0;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Center;
  bool autoScale = false;
  std::vector<TextFilter> filters;
};

struct TextLayoutResult {
  // The box plus a margin on every side for the filters; drawn at (offset, offset).
  std::shared_ptr<BitmapData> bitmap;
  int offset = 0;
  std::vector<std::string> lines;
  int fontSize = 0;            // after auto-scale
  Rectangle textBounds;        // where the text lies in the box
};

// Splits into lines at "\r\n", "\r" and "\n".
std::vector<std::string> splitLines(const std::string& text);

TextLayoutResult layoutText(const std::string& text, const TextStyle& style, int boxWidth, int boxHeight);

}  // namespace rt
