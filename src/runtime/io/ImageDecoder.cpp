/*
 * Turns image bytes into SDL surfaces and reads image sizes without decoding. Both paths go
 * through headerSize, so an image with a side over kMaxImageSide is refused before memory for its
 * pixels is taken. loadImage checks the header, decodes and checks the real size again;
 * decodeImage adds a conversion to one known pixel format. Errors are written only when the caller
 * passes a string for them.
 */
#include "runtime/io/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#include <stb_image.h>

namespace rt {

namespace {
// The size a PNG header gives (stb's own check refuses large ones instead of
// telling their size), else what stb reads from the header of other kinds.
bool headerSize(const std::string& bytes, long long& w, long long& h) {
  // Signature, then the length and tag of the first chunk: 16 bytes. Width and height follow at 16
  // and 20, hence the minimum of 24.
  static const char kPng[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
  if (bytes.size() >= 24 && bytes.compare(0, 16, kPng, 16) == 0) {
    // Big-endian, so the bytes 00 00 04 00 give 1024. The wide type keeps a size above the int
    // range positive, and the limit checks still catch it.
    auto be = [&](std::size_t at) {
      long long v = 0;
      for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
      return v;
    };
    w = be(16);
    h = be(20);
    return true;
  }
  int iw = 0, ih = 0, channels = 0;
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &iw, &ih,
                             &channels))
    return false;
  w = iw;
  h = ih;
  return true;
}

std::string sizeRefusal(long long w, long long h) {
  return "an image of " + std::to_string(w) + " x " + std::to_string(h) + " is larger than " +
         std::to_string(kMaxImageSide) + " x " + std::to_string(kMaxImageSide);
}
}  // namespace

SurfacePtr decodeImage(const std::string& bytes, std::string* error, std::uint32_t format) {
  SurfacePtr decoded = loadImage(bytes, error);
  if (!decoded) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded.get(), format ? format : SDL_PIXELFORMAT_RGBA32, 0);
  if (!converted) {
    if (error) *error = std::string("cannot convert the pixels: ") + SDL_GetError();
    return nullptr;
  }
  return SurfacePtr(converted, SDL_FreeSurface);
}

SurfacePtr loadImage(const std::string& bytes, std::string* error) {
  auto fail = [&](const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return SurfacePtr();
  };
  if (bytes.empty()) return fail("no bytes");
  // The size from the header, before any pixel is decoded.
  long long w = 0, h = 0;
  // A header that cannot be read is no refusal here: the decoder may know kinds that stb does not,
  // and its result is measured below.
  if (headerSize(bytes, w, h) && (w > kMaxImageSide || h > kMaxImageSide)) {
    if (error) *error = sizeRefusal(w, h);
    return nullptr;
  }
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!in) return fail("cannot read the bytes");
  // The 1 makes SDL_image close the stream, on failure too.
  SDL_Surface* decoded = IMG_Load_RW(in, 1);
  if (!decoded) return fail("not an image");
  if (decoded->w > kMaxImageSide || decoded->h > kMaxImageSide) {
    if (error) *error = sizeRefusal(decoded->w, decoded->h);
    SDL_FreeSurface(decoded);
    return nullptr;
  }
  return SurfacePtr(decoded, SDL_FreeSurface);
}

bool imageFileSize(const std::string& path, int& width, int& height, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  std::string head(64 * 1024, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  long long w = 0, h = 0;
  // A file shorter than the buffer also sets the stream's fail state, so only a read that brought
  // no bytes counts as failed.
  if (!in && head.empty()) {
    if (error) *error = "cannot read the file";
    return false;
  }
  if (!headerSize(head, w, h) || w <= 0 || h <= 0) {
    if (error) *error = "not an image";
    return false;
  }
  if (w > kMaxImageSide || h > kMaxImageSide) {
    if (error) *error = sizeRefusal(w, h);
    return false;
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace rt
