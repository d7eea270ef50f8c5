/*
 * Converts doubles to and from text independently of the C locale, through the standard library's
 * charconv overloads where the preprocessor test finds them and through strtod and snprintf
 * elsewhere. The portable reader finds the end of the number itself, then hands strtod a copy of
 * just that part. The portable writer tries rising precisions and checks each text with the
 * portable reader, so a change to what the reader accepts also affects the writer.
 */
#include "runtime/core/FloatChars.h"

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace rt {

namespace {

// `word` must be lower case, since only the input is folded; running out of input is no match.
bool startsWithWord(const char* p, const char* last, const char* word) {
  for (; *word; ++word, ++p)
    if (p == last || std::tolower(static_cast<unsigned char>(*p)) != *word) return false;
  return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::from_chars_result fromCharsPortable(const char* first, const char* last, double& value) {
  const char* p = first;
  bool negative = p != last && *p == '-';
  if (negative) ++p;
  if (startsWithWord(p, last, "inf")) {
    p += startsWithWord(p, last, "infinity") ? 8 : 3;
    value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return {p, std::errc()};
  }
  if (startsWithWord(p, last, "nan")) {
    p += 3;
    // "nan(chars)" only with the closing parenthesis; otherwise "nan" alone.
    if (p != last && *p == '(') {
      const char* q = p + 1;
      while (q != last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
      if (q != last && *q == ')') p = q + 1;
    }
    value = negative ? -std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::quiet_NaN();
    return {p, std::errc()};
  }
  const char* digits = p;
  std::size_t count = 0;
  while (p != last && isDigit(*p)) ++p, ++count;
  const char* point = nullptr;
  if (p != last && *p == '.') {
    point = p++;
    while (p != last && isDigit(*p)) ++p, ++count;
  }
  // A lone "-" or "." has no digit: nothing is consumed, so the pointer goes back to `first` and
  // `value` stays as it was.
  if (count == 0) return {first, std::errc::invalid_argument};
  const char* end = p;
  if (p != last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    // An exponent counts only with a digit in it: "2e+" reads as 2, with `end` left just before
    // the "e".
    if (q != last && isDigit(*q)) {
      while (q != last && isDigit(*q)) ++q;
      end = q;
    }
  }
  // strtod reads the C locale's decimal point: put that one in the copy.
  std::string text(digits, end);
  if (point) {
    const char* localePoint = std::localeconv()->decimal_point;
    text.replace(static_cast<std::size_t>(point - digits), 1, localePoint && *localePoint ? localePoint : ".");
  }
  // strtod does not clear errno on success, so an old ERANGE must go first.
  errno = 0;
  char* parsedEnd = nullptr;
  double parsed = std::strtod(text.c_str(), &parsedEnd);
  // ERANGE alone is not enough, as strtod may also set it for a subnormal result, which is kept.
  // 1e400 gives infinity and 1e-400 gives 0, and those are refused.
  if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return {end, std::errc::result_out_of_range};
  // The copy starts after the sign, so the sign is applied here; "-0" becomes negative zero.
  value = negative ? -parsed : parsed;
  return {end, std::errc()};
}

std::to_chars_result toCharsScientificPortable(char* first, char* last, double value) {
  char buffer[64];
  if (std::isnan(value) || std::isinf(value)) {
    std::snprintf(buffer, sizeof buffer, "%s%s", std::signbit(value) ? "-" : "", std::isnan(value) ? "nan" : "inf");
  } else {
    // The fewest digits that read back as the same value; printf rounds correctly at each precision.
    for (int precision = 0; precision <= 17; ++precision) {
      // For 1.5, precision 0 prints "2e+00", which reads back as 2; precision 1 prints "1.5e+00"
      // and ends the loop.
      std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
      const char* localePoint = std::localeconv()->decimal_point;
      std::string text = buffer;
      if (localePoint && *localePoint && std::strcmp(localePoint, ".") != 0)
        if (auto at = text.find(localePoint); at != std::string::npos) text.replace(at, std::strlen(localePoint), ".");
      double back = 0;
      fromCharsPortable(text.data(), text.data() + text.size(), back);
      std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
      if (back == value) break;
    }
  }
  std::size_t n = std::strlen(buffer);
  // Nothing is written when the text does not fit, and no terminator is added when it does.
  if (static_cast<std::size_t>(last - first) < n) return {last, std::errc::value_too_large};
  std::memcpy(first, buffer, n);
  return {first + n, std::errc()};
}

std::to_chars_result toCharsScientific(char* first, char* last, double value) {
#if defined(__cpp_lib_to_chars) || (defined(__GLIBCXX__) && __GNUC__ >= 11)
  return std::to_chars(first, last, value, std::chars_format::scientific);
#else
  return toCharsScientificPortable(first, last, value);
#endif
}

std::from_chars_result fromChars(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars) || (defined(__GLIBCXX__) && __GNUC__ >= 11)
  return std::from_chars(first, last, value, std::chars_format::general);
#else
  return fromCharsPortable(first, last, value);
#endif
}

}  // namespace rt
