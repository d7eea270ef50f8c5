#pragma once
// Colour and time utilities of the platform layer. Colours are 24-bit RGB
// numbers; integer conversions truncate.
#include <cstdint>
#include <string>

struct SDL_Surface;

namespace addons {

struct Rgb {
  std::uint32_t r = 0;
  std::uint32_t g = 0;
  std::uint32_t b = 0;
};

std::uint32_t extractRed(std::uint32_t c);
std::uint32_t extractGreen(std::uint32_t c);
std::uint32_t extractBlue(std::uint32_t c);
std::uint32_t combineRGB(std::uint32_t r, std::uint32_t g, std::uint32_t b);
std::uint32_t rgbToHex(std::uint32_t r, std::uint32_t g, std::uint32_t b);
Rgb hexToRgb(std::uint32_t hex);
// percent: NaN counts as 0, then clamped to [0, 100].
std::uint32_t brightenColor(std::uint32_t hex, double percent);
std::uint32_t darkenColor(std::uint32_t hex, double percent);
// The mean of 25 samples on a 5 x 5 grid; alpha ignored. 0 without pixels.
std::uint32_t getColorAverage(const SDL_Surface* image);

// "H:MM:SS" (level 2), "M:SS" (1) or "S" (0) of the whole seconds; hours show
// only at level 2 and minutes stay below 60. A negative or NaN time counts as 0.
std::string getTimeFormat(double seconds, int detailLevel = 2);
// "MM:SS" at level 2; otherwise as `getTimeFormat`.
std::string getTimeFormatMinures(double seconds, int detailLevel = 2);

// Half up: -0.5 gives 0, 852.5 gives 853.
double roundHalfUp(double value);

}  // namespace addons
