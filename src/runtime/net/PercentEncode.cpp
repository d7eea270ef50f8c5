/*
 * Works byte by byte, so a multi-byte character becomes several groups: the UTF-8 bytes C3 A9 give
 * %C3%A9. Unsigned bytes keep the digit index within 0 to 15.
 */
#include "runtime/net/PercentEncode.h"

#include <cctype>

namespace rt {

std::string percentEncode(const std::string& text, bool spaceAsPlus) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else if (c == ' ' && spaceAsPlus) {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace rt
