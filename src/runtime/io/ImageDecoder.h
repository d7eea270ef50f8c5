#pragma once
// Decodes image file bytes (PNG, JPEG and the like) into RGBA pixels.
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace rt {

using SurfacePtr = std::shared_ptr<SDL_Surface>;

// Widest and tallest image decoded; larger ones are refused before decoding.
inline constexpr int kMaxImageSide = 8192;

// An RGBA32 surface (or one of `format`, an SDL pixel format), or null (with
// the reason) for bytes that are no image or an image larger than kMaxImageSide
// either way.
SurfacePtr decodeImage(const std::string& bytes, std::string* error = nullptr, std::uint32_t format = 0);
// The decoded surface as the decoder made it (any pixel format), with the same
// checks and failures as decodeImage.
SurfacePtr loadImage(const std::string& bytes, std::string* error = nullptr);
// The size an image file's header gives, without decoding it; false (with the
// reason) when the file cannot be read, is no image or is too large.
bool imageFileSize(const std::string& path, int& width, int& height, std::string* error = nullptr);

}  // namespace rt
