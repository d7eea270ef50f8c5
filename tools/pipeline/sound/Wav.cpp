/*
 * Converts between interleaved float samples and the bytes of a 16-bit PCM WAV held in a string.
 * Encoding writes a fixed 44-byte header and then the samples; decoding walks the chunks until it
 * reaches the sample data, which must come after the format. Both directions handle numbers byte
 * by byte, lowest first, so the host's byte order doesn't matter.
 */
#include "pipeline/sound/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace pipeline::sound {

namespace {

void put16(std::string& s, std::uint16_t v) {
  s.push_back(static_cast<char>(v & 0xff));
  s.push_back(static_cast<char>(v >> 8));
}
void put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
std::uint32_t get(const std::string& s, std::size_t at, int bytes) {
  if (at + static_cast<std::size_t>(bytes) > s.size()) throw std::runtime_error("WAV data cut short");
  std::uint32_t v = 0;
  // Without the unsigned char step, a byte such as 0xff could sign-extend and overwrite the higher
  // bits.
  for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + i])) << (8 * i);
  return v;
}

}  // namespace

std::string encodeWav(const Audio& a) {
  const auto dataBytes = static_cast<std::uint32_t>(a.samples.size() * 2);
  std::string s = "RIFF";
  // The 36 is "WAVE" (4), the format chunk (8 + 16) and the data chunk's header (8).
  put32(s, 36 + dataBytes);
  s += "WAVEfmt ";
  put32(s, 16);
  put16(s, 1);
  put16(s, static_cast<std::uint16_t>(a.channels));
  put32(s, static_cast<std::uint32_t>(a.sampleRate));
  put32(s, static_cast<std::uint32_t>(a.sampleRate * a.channels * 2));
  put16(s, static_cast<std::uint16_t>(a.channels * 2));
  put16(s, 16);
  s += "data";
  put32(s, dataBytes);
  for (float f : a.samples) {
    // Clamping first keeps the value within 16 bits: 1.5 becomes 32767 and -1.0 becomes -32767.
    const long v = std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f);
    put16(s, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  return s;
}

Audio decodeWav(const std::string& s) {
  if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0)
    throw std::runtime_error("not a WAV file");
  Audio a;
  bool haveFormat = false;
  for (std::size_t at = 12; at + 8 <= s.size();) {
    const std::string id = s.substr(at, 4);
    const std::uint32_t size = get(s, at + 4, 4);
    const std::size_t body = at + 8;
    if (id == "fmt ") {
      if (get(s, body, 2) != 1 || get(s, body + 14, 2) != 16) throw std::runtime_error("not 16-bit PCM");
      a.channels = static_cast<int>(get(s, body + 2, 2));
      a.sampleRate = static_cast<int>(get(s, body + 4, 4));
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) throw std::runtime_error("WAV data before its format");
      if (body + size > s.size()) throw std::runtime_error("WAV data cut short");
      a.samples.resize(size / 2);
      for (std::size_t i = 0; i < a.samples.size(); ++i)
        a.samples[i] = static_cast<std::int16_t>(get(s, body + 2 * i, 2)) / 32767.0f;
      return a;
    }
    // Skips unknown chunks too. Odd-sized chunks carry a pad byte that their size leaves out, so
    // size 5 advances 6.
    at = body + size + (size & 1);
  }
  throw std::runtime_error("WAV file without data");
}

}  // namespace pipeline::sound
