/*
 * Checks colour, time and rounding helpers against fixed values, mostly through tables whose rows
 * hold an input and its expected results. The colour tests pin how channels are packed as 0xRRGGBB
 * and how percentages are limited. The time table pins the detail levels, and the last test pins
 * which way halves round.
 */
#include "AddonsColorTime.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace addons;

TEST(AddonsColorTest, ChannelsSplitAndRecombine) {
  EXPECT_EQ(extractRed(0xFFB627), 0xFFu);
  EXPECT_EQ(extractGreen(0xFFB627), 0xB6u);
  EXPECT_EQ(extractBlue(0xFFB627), 0x27u);
  EXPECT_EQ(combineRGB(0x4A, 0x2F, 0x1B), 0x4A2F1Bu);
  EXPECT_EQ(rgbToHex(1, 2, 3), 0x010203u);
  Rgb c = hexToRgb(0x1FE07B00);  // bits above 24 are ignored
  EXPECT_EQ(c.r, 0xE0u);
  EXPECT_EQ(c.g, 0x7Bu);
  EXPECT_EQ(c.b, 0x00u);
}

TEST(AddonsColorTest, BrightenAndDarkenClampRoundAndIgnoreNaN) {
  struct Case {
    std::uint32_t colour;
    double percent;
    std::uint32_t brighter, darker;
  };
  // In the 50 row, brightening moves each channel half way to 255: green 0 gives 127.5, rounded up
  // to 0x80, and blue 1 gives 1 + 127 = 128, also 0x80. Darkening halves red 0x80 to 0x40.
  const Case cases[] = {
      {0x808080, 150, 0xFFFFFF, 0x000000},  // clamped to 100
      {0x808080, 100, 0xFFFFFF, 0x000000},
      {0x808080, -20, 0x808080, 0x808080},  // clamped to 0
      {0x808080, NAN, 0x808080, 0x808080},
      // 0x80 + 127 x 0.5 = 191.5 rounds up to 0xC0; 0x01 x 0.5 = 0.5 rounds up to 1
      {0x800001, 50, 0xC08080, 0x400001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    EXPECT_EQ(brightenColor(c.colour, c.percent), c.brighter);
    EXPECT_EQ(darkenColor(c.colour, c.percent), c.darker);
  }
}

TEST(AddonsColorTest, AverageSamplesAFiveByFiveGrid) {
  // 10 x 10: samples fall on columns and rows 0, 2, 4, 6, 8. Only column 0
  // is red (255): its 5 samples give 255 x 5 / 25 = 51.
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> image(
      SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  ASSERT_TRUE(image);
  SDL_FillRect(image.get(), nullptr, SDL_MapRGBA(image->format, 0, 0, 30, 255));
  SDL_Rect column{0, 0, 1, 10};
  // Alpha 0 shows that a clear pixel counts in full: weighted by alpha, red would not reach 51.
  // Blue is 30 in both fills, so its average stays 30.
  SDL_FillRect(image.get(), &column, SDL_MapRGBA(image->format, 255, 0, 30, 0));
  EXPECT_EQ(getColorAverage(image.get()), combineRGB(51, 0, 30));
  EXPECT_EQ(getColorAverage(nullptr), 0u);
}

TEST(AddonsTimeTest, FormatsByDetailLevel) {
  struct Case {
    double seconds;
    int level;
    const char* time;
    const char* minutes;
  };
  // Fractions are cut, so 59.9 gives 59. 3725.5 is 1 h 2 min 5 s: the second function drops the
  // hour, as do levels 1 and 0 of both.
  const Case cases[] = {
      {59.9, 2, "0:00:59", "00:59"},
      {59.9, 1, "0:59", "0:59"},
      {59.9, 0, "59", "59"},
      {3600, 2, "1:00:00", "00:00"},
      {3600, 1, "0:00", "0:00"},
      {3600, 0, "0", "0"},
      {3725.5, 2, "1:02:05", "02:05"},
      {605, 1, "10:05", "10:05"},
      {-3, 2, "0:00:00", "00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " at " << c.level);
    EXPECT_EQ(getTimeFormat(c.seconds, c.level), c.time);
    EXPECT_EQ(getTimeFormatMinures(c.seconds, c.level), c.minutes);
  }
}

TEST(AddonsRoundingTest, TiesGoTowardPositiveInfinity) {
  // Rounding halves away from zero, as std::round does, would give -1.
  EXPECT_EQ(roundHalfUp(-0.5), 0);
  EXPECT_EQ(roundHalfUp(-26.25), -26);
  EXPECT_EQ(roundHalfUp(852.5), 853);
  EXPECT_EQ(roundHalfUp(6.49), 6);
}

}  // namespace
