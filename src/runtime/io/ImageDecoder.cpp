#include "runtime/io/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

namespace rt {

SurfacePtr decodeImage(const std::string& bytes, std::string* error) {
  auto fail = [&](const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return SurfacePtr();
  };
  if (bytes.empty()) return fail("no bytes");
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!in) return fail("cannot read the bytes");
  SDL_Surface* decoded = IMG_Load_RW(in, 1);
  if (!decoded) return fail("not an image");
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) return fail("cannot convert the pixels");
  return SurfacePtr(rgba, SDL_FreeSurface);
}

}  // namespace rt
