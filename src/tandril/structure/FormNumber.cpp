/*
 * Turns the text of XML child elements into strings, numbers, colours and flags. formText()
 * decides whether a value is given, formNumber() passes given text to parseFormNumber(), and
 * formFlag() builds on that. Absence (nullopt) and unreadable text (NaN) stay apart, so callers
 * must test for both.
 */
#include "tandril/structure/FormNumber.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tandril::structure {

namespace {
std::string trimmed(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}
}  // namespace

double parseFormNumber(const std::string& text) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  std::string s = trimmed(text);
  if (s.empty()) return nan;
  std::size_t sign = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  // Needs at least one digit after the prefix; a bare "0x" falls through to strtod, which stops at
  // the "x", and ends as NaN.
  if (s.size() > sign + 2 && s[sign] == '0' && (s[sign + 1] == 'x' || s[sign + 1] == 'X')) {
    std::string digits = s.substr(sign + 2);
    for (char c : digits)
      if (!std::isxdigit(static_cast<unsigned char>(c))) return nan;
    // The digits were checked above because strtoull would silently stop at a bad one. "-0x10"
    // gives -16.
    double v = static_cast<double>(std::strtoull(digits.c_str(), nullptr, 16));
    return s[0] == '-' ? -v : v;
  }
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // The whole text must be consumed, so "12px" is NaN, and so is a value that overflows to
  // infinity.
  if (end != s.c_str() + s.size() || std::isinf(v)) return nan;
  // strtod also reads "nan", "inf" and hexadecimal floats: none of them is a number here.
  for (char c : s)
    if (std::isalpha(static_cast<unsigned char>(c)) && c != 'e' && c != 'E') return nan;
  return v;
}

std::optional<std::string> formText(pugi::xml_node parent, const char* child) {
  pugi::xml_node node = parent.child(child);
  if (!node) return std::nullopt;
  std::string text = node.text().as_string();
  if (text.empty()) return std::nullopt;
  return text;
}

std::optional<double> formNumber(pugi::xml_node parent, const char* child) {
  auto text = formText(parent, child);
  if (!text) return std::nullopt;
  return parseFormNumber(*text);
}

std::uint32_t formColor(double value) {
  if (!std::isfinite(value)) return 0;
  // Converting an out-of-range double to an integer is undefined, hence the wrap first. fmod keeps
  // the sign: -1 stays -1, becomes 4294967295 and is masked to 0xFFFFFF.
  double wrapped = std::fmod(std::trunc(value), 4294967296.0);
  if (wrapped < 0) wrapped += 4294967296.0;
  return static_cast<std::uint32_t>(wrapped) & 0xFFFFFFu;
}

bool formFlag(pugi::xml_node parent, const char* child) {
  auto v = formNumber(parent, child);
  // NaN compares unequal to 0, so without the isnan test a text such as "yes" would set the flag.
  return v && !std::isnan(*v) && *v != 0;
}

}  // namespace tandril::structure
