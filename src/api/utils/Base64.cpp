/*
 * Converts between bytes and Base64 text by moving 24 bits at a time through an integer, as three
 * bytes on one side and four 6-bit digits on the other. Decoding is strict about length, alphabet
 * and padding, and reports any breach as an empty optional.
 */
#include "api/utils/Base64.h"

namespace api::utils {

namespace {
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string base64Encode(const std::string& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                 static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  std::size_t rest = bytes.size() - i;
  if (rest) {
    // One or two bytes remain and the missing low bits are zero. The single byte 0x41 gives n =
    // 0x410000, whose top two digits are 16 and 16, hence "QQ==".
    unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::string> base64Decode(const std::string& text, std::size_t maxBytes) {
  std::string clean;
  for (char c : text) {
    if (c == '\n' || c == '\r' || c == ' ' || c == '\t') continue;
    clean += c;
  }
  if (clean.size() % 4 != 0) return std::nullopt;
  // Checked before allocating. The estimate counts padding as data and may be up to 2 bytes too
  // high, hence the allowance; the exact size is checked at the end.
  if (clean.size() / 4 * 3 > maxBytes + 2) return std::nullopt;
  std::string out;
  out.reserve(clean.size() / 4 * 3);
  for (std::size_t i = 0; i < clean.size(); i += 4) {
    bool last = i + 4 == clean.size();
    int pad = 0;
    unsigned n = 0;
    for (int j = 0; j < 4; ++j) {
      char c = clean[i + j];
      int s;
      if (c == '=') {
        // Padding only at the end of the last group, at most two.
        if (!last || j < 2) return std::nullopt;
        ++pad;
        s = 0;
      } else {
        // A digit after "=" within the group is refused.
        if (pad) return std::nullopt;
        s = sextet(c);
        if (s < 0) return std::nullopt;
      }
      n = (n << 6) | static_cast<unsigned>(s);
    }
    out += static_cast<char>((n >> 16) & 0xFF);
    // Each "=" drops one byte: "QQ==" has two and yields just 0x41.
    if (pad < 2) out += static_cast<char>((n >> 8) & 0xFF);
    if (pad < 1) out += static_cast<char>(n & 0xFF);
  }
  if (out.size() > maxBytes) return std::nullopt;
  return out;
}

}  // namespace api::utils
