/*
 * Decodes image bytes held in memory, without a window or a queue. One test makes a real PNG with
 * SDL, the other builds only the start of a file, to show that the size limit is applied from the
 * header before any pixels are needed.
 */
#include "runtime/io/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>

#include "runtime/io/AtomicFile.h"

namespace {

TEST(ImageDecoderTest, DecodesPngBytesToRgbaAndRefusesOtherBytes) {
  auto path = std::filesystem::temp_directory_path() / ("decoder-" + std::to_string(::getpid()) + ".png");
  // RGBA32 means the byte order R, G, B, A in memory on every platform, so the bytes can be
  // compared one by one below.
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(source);
  SDL_FillRect(source, nullptr, SDL_MapRGBA(source->format, 10, 20, 30, 255));
  ASSERT_EQ(IMG_SavePNG(source, path.c_str()), 0);
  SDL_FreeSurface(source);
  std::string bytes;
  ASSERT_TRUE(rt::readFile(path.string(), bytes));
  std::filesystem::remove(path);

  auto image = rt::decodeImage(bytes);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->w, 3);
  EXPECT_EQ(image->h, 2);
  EXPECT_EQ(image->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
  auto* p = static_cast<const Uint8*>(image->pixels);
  EXPECT_EQ(p[0], 10);
  EXPECT_EQ(p[1], 20);
  EXPECT_EQ(p[2], 30);

  std::string error;
  EXPECT_FALSE(rt::decodeImage("<packs/>", &error));
  EXPECT_FALSE(error.empty());
  // The error argument is optional, and empty input is refused like any other bytes that are not
  // an image.
  EXPECT_FALSE(rt::decodeImage(""));
}

}  // namespace

namespace {

// A PNG signature and header claiming the size; no pixel data follows.
std::string pngHeader(std::uint32_t w, std::uint32_t h) {
  // PNG stores its numbers with the highest byte first: 20000 is 0x4E20 and becomes 00 00 4E 20.
  auto be = [](std::uint32_t v) {
    return std::string{char(v >> 24), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)};
  };
  std::string chunk = "IHDR" + be(w) + be(h) + std::string{8, 6, 0, 0, 0};
  // The checksum covers the chunk's type and data but not its length, so the length is added
  // outside "chunk".
  auto crc = static_cast<std::uint32_t>(::crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size()));
  // The length 13 is the data alone: 4 bytes each for width and height and 5 more. The four
  // letters of the type don't count.
  return std::string("\x89PNG\r\n\x1a\n", 8) + be(13) + chunk + be(crc);
}

TEST(ImageDecoderTest, AnImageLargerThanTheCapIsRefusedBeforeDecoding) {
  std::string error;
  EXPECT_FALSE(rt::decodeImage(pngHeader(20000, 20000), &error));
  EXPECT_EQ(error, "an image of 20000 x 20000 is larger than 8192 x 8192");
  // Each side is limited by itself: 4 x 9000 is just 36000 pixels, yet it is refused for its
  // height.
  EXPECT_FALSE(rt::decodeImage(pngHeader(4, 9000), &error));
  EXPECT_EQ(error, "an image of 4 x 9000 is larger than 8192 x 8192");
}

}  // namespace
