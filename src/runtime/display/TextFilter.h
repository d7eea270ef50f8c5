#pragma once
// A drop shadow or a glow, drawn into a text field's bitmap around the text.
#include <cstdint>

namespace rt {

struct TextFilter {
  enum class Kind { DropShadow, Glow };
  Kind kind = Kind::DropShadow;
  double distance = 4;  // drop shadow only
  double angle = 45;    // degrees, drop shadow only
  std::uint32_t color = 0x000000;
  double alpha = 1;
  double blurX = 4;
  double blurY = 4;
  double strength = 1;
  int quality = 1;  // blur passes
  bool inner = false;
  bool knockout = false;    // the text itself is left out
  bool hideObject = false;  // drop shadow only: the text is left out

  static TextFilter dropShadow() { return {}; }
  static TextFilter glow() {
    TextFilter f;
    f.kind = Kind::Glow;
    f.distance = 0;
    f.color = 0xFF0000;
    f.blurX = f.blurY = 6;
    f.strength = 2;
    return f;
  }
};

}  // namespace rt
