/*
 * Upper-cases UTF-8 by decoding one character at a time, mapping its code point and encoding the
 * result. unicodeUpper() drives the loop, upper() holds the mapping as ranges with fixed offsets
 * or alternating pairs, and append() writes the bytes. Working on code points lets a character
 * change its encoded length.
 */
#include "tandril/ui/UnicodeUpper.h"

#include <cstdint>

namespace tandril::ui {

namespace {

// Pairs where the upper case sits at the even (or odd) code point and the lower right after it.
bool inPairs(char32_t c, char32_t first, char32_t last, bool upperEven) {
  // True for the lower-case half of a pair. With upperEven, 0x101 is odd and matches, giving
  // 0x100; without it, 0x13A is even and matches, giving 0x139.
  return c >= first && c <= last && ((c % 2 == 1) == upperEven);
}

char32_t upper(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
  if (c == 0xB5) return 0x39C;
  // 0xF7 is the division sign, which sits among the letters and has no upper case.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  if (inPairs(c, 0x100, 0x12F, true) || inPairs(c, 0x132, 0x137, true) || inPairs(c, 0x14A, 0x177, true))
    return c - 1;
  if (c == 0x131) return 'I';
  if (inPairs(c, 0x139, 0x148, false) || inPairs(c, 0x179, 0x17E, false)) return c - 1;
  if (c == 0x17F) return 'S';
  // Final sigma 0x3C2 shares the capital 0x3A3 with the ordinary one; subtracting 0x20 would give
  // 0x3A2, which is no letter.
  if (c >= 0x3B1 && c <= 0x3C9) return c == 0x3C2 ? 0x3A3 : c - 0x20;
  if (c == 0x3AC) return 0x386;
  if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  if (inPairs(c, 0x460, 0x481, true) || inPairs(c, 0x48A, 0x4BF, true) || inPairs(c, 0x4D0, 0x52F, true))
    return c - 1;
  if (inPairs(c, 0x4C1, 0x4CE, false)) return c - 1;
  if (c == 0x4CF) return 0x4C0;
  return c;
}

void append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // The lead byte carries the high bits and each following byte six more: 0x39C becomes 0xCE
    // 0x9C.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string unicodeUpper(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    auto b = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence length; 0 marks a byte that cannot start one.
    int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    bool whole = length > 0 && i + length <= text.size();
    for (int k = 1; whole && k < length; ++k) whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (!whole) {
      // Copies one byte and resumes at the next, so a broken sequence does not swallow the valid
      // text after it.
      out += text[i++];
      continue;
    }
    // The mask strips the length bits from the lead byte. For 0xC3 0xA9 it leaves 3, and (3 << 6)
    // | 0x29 is 0xE9.
    char32_t c = length == 1 ? b : b & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += length;
    // Handled here because upper() can return just one character.
    if (c == 0xDF) {
      out += "SS";
      continue;
    }
    append(out, upper(c));
  }
  return out;
}

}  // namespace tandril::ui
