#pragma once
// Decodes image file bytes (PNG, JPEG and the like) into RGBA pixels.
#include <memory>
#include <string>

struct SDL_Surface;

namespace rt {

using SurfacePtr = std::shared_ptr<SDL_Surface>;

// Widest and tallest image decoded; larger ones are refused before decoding.
inline constexpr int kMaxImageSide = 8192;

// An RGBA32 surface, or null (with the reason) for bytes that are no image or
// an image larger than kMaxImageSide either way.
SurfacePtr decodeImage(const std::string& bytes, std::string* error = nullptr);

}  // namespace rt
