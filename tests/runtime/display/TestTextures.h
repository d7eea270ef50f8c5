#pragma once
// Small textures for display tests.
#include <memory>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Texture.h"

namespace rt::testing {

inline TexturePtr solidTexture(int w, int h, std::uint32_t argb = 0xFFFF0000) {
  return Texture::fromBitmapData(std::make_shared<BitmapData>(w, h, true, argb));
}

}  // namespace rt::testing
