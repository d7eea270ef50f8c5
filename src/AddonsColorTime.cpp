/*
 * Packs and unpacks 24-bit colours, tints them, averages a picture's colour and formats durations.
 * Both tints share one per-channel helper and both time formatters share one split into hours,
 * minutes and seconds, so the rules for rounding and bad input each stand in one place. No state
 * is kept between calls.
 */
#include "AddonsColorTime.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace addons {

std::uint32_t extractRed(std::uint32_t c) { return (c >> 16) & 255; }
std::uint32_t extractGreen(std::uint32_t c) { return (c >> 8) & 255; }
std::uint32_t extractBlue(std::uint32_t c) { return c & 255; }
// Channels are not masked, so each must be 0 to 255: a green of 256 would set the lowest bit of
// red.
std::uint32_t combineRGB(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r << 16 | g << 8 | b; }
std::uint32_t rgbToHex(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return combineRGB(r, g, b); }

Rgb hexToRgb(std::uint32_t hex) { return {(hex & 0xFF0000) >> 16, (hex & 0xFF00) >> 8, hex & 0xFF}; }

double roundHalfUp(double value) { return std::floor(value + 0.5); }

namespace {

double fraction(double percent) {
  // Tested before the clamp, which would pass NaN through because its comparisons with NaN are
  // false.
  if (std::isnan(percent)) percent = 0;
  return std::clamp(percent, 0.0, 100.0) / 100;
}

// Rounds each result half up before packing; f must keep it within 0 to 255.
template <typename F>
std::uint32_t mapChannels(std::uint32_t hex, F f) {
  auto channel = [&](std::uint32_t c) { return static_cast<std::uint32_t>(roundHalfUp(f(static_cast<double>(c)))); };
  return combineRGB(channel(extractRed(hex)), channel(extractGreen(hex)), channel(extractBlue(hex)));
}

}  // namespace

std::uint32_t brightenColor(std::uint32_t hex, double percent) {
  double f = fraction(percent);
  // Moves a channel toward 255: at 50 percent, 100 becomes 177.5 and rounds to 178.
  return mapChannels(hex, [f](double c) { return c + (255 - c) * f; });
}

std::uint32_t darkenColor(std::uint32_t hex, double percent) {
  double f = 1 - fraction(percent);
  // At 25 percent the factor is 0.75, so 100 becomes 75.
  return mapChannels(hex, [f](double c) { return c * f; });
}

std::uint32_t getColorAverage(const SDL_Surface* image) {
  if (!image || image->w <= 0 || image->h <= 0 || !image->pixels) return 0;
  // RGBA32 fixes the byte order as red, green, blue, alpha on any machine, which the indexing
  // below relies on. The copy is owned here and freed below.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(image), SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return 0;
  std::uint32_t r = 0, g = 0, b = 0;
  SDL_LockSurface(rgba);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      // Integer division keeps samples inside the picture: width 100 gives columns 0, 20, 40, 60
      // and 80, width 3 gives 0, 0, 1, 1 and 2.
      int x = i * rgba->w / 5;
      int y = j * rgba->h / 5;
      auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
      r += p[0];
      g += p[1];
      b += p[2];
    }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return combineRGB(r / 25, g / 25, b / 25);
}

namespace {

struct Clock {
  long long hours, minutes, seconds;
};

// 3725.9 becomes 3725 whole seconds: 1 hour, 2 minutes, 5 seconds.
Clock split(double seconds) {
  if (std::isnan(seconds) || seconds < 0) seconds = 0;
  auto t = static_cast<long long>(std::floor(seconds));
  Clock c{};
  c.hours = t / 3600;
  c.minutes = (t - 3600 * c.hours) / 60;
  c.seconds = t - 3600 * c.hours - 60 * c.minutes;
  return c;
}

// Patterns may use fewer than three numbers, as snprintf ignores the surplus arguments.
std::string format(const char* pattern, long long a, long long b = 0, long long c = 0) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, pattern, a, b, c);
  return buffer;
}

}  // namespace

std::string getTimeFormat(double seconds, int detailLevel) {
  Clock c = split(seconds);
  if (detailLevel <= 0) return format("%lld", c.seconds);
  // The hours are dropped, not added to the minutes: 3725 gives "2:05".
  if (detailLevel == 1) return format("%lld:%02lld", c.minutes, c.seconds);
  return format("%lld:%02lld:%02lld", c.hours, c.minutes, c.seconds);
}

std::string getTimeFormatMinures(double seconds, int detailLevel) {
  if (detailLevel < 2) return getTimeFormat(seconds, detailLevel);
  Clock c = split(seconds);
  return format("%02lld:%02lld", c.minutes, c.seconds);
}

}  // namespace addons
