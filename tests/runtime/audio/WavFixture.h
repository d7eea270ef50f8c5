#pragma once
// Writes small 16-bit mono WAV files (a quiet square wave) for the audio tests.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace rt::testing {

// A WAV file of `frames` samples at `rate` in the build folder; returns its path.
inline std::string writeWav(const std::string& name, std::uint32_t rate, std::uint32_t frames) {
  std::string path = std::string(POGGLEWOOD_BIN_DIR) + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return path;
  auto u32 = [&](std::uint32_t v) { std::fwrite(&v, 4, 1, f); };
  auto u16 = [&](std::uint16_t v) { std::fwrite(&v, 2, 1, f); };
  const std::uint32_t bytes = frames * 2;
  std::fwrite("RIFF", 1, 4, f);
  u32(36 + bytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(bytes);
  std::vector<std::int16_t> samples(frames);
  for (std::uint32_t i = 0; i < frames; ++i) samples[i] = (i / 50) % 2 ? 800 : -800;
  std::fwrite(samples.data(), 2, samples.size(), f);
  std::fclose(f);
  return path;
}

}  // namespace rt::testing
