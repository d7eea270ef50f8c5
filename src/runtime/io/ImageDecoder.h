#pragma once
// Decodes image file bytes (PNG, JPEG and the like) into RGBA pixels.
#include <memory>
#include <string>

struct SDL_Surface;

namespace rt {

using SurfacePtr = std::shared_ptr<SDL_Surface>;

// An RGBA32 surface, or null (with the reason) for bytes that are no image.
SurfacePtr decodeImage(const std::string& bytes, std::string* error = nullptr);

}  // namespace rt
