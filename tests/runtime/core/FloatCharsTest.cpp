/*
 * Compares a portable reader and writer of doubles with the standard library's from_chars and
 * to_chars, which serve as the reference. Two helpers run both versions on one input and compare
 * the outcome; tables of edge cases and, for the writer, random bit patterns are fed to them. The
 * remaining tests check a range that ends early and a buffer that is too short.
 */
#include "runtime/core/FloatChars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace {

// The portable reader must answer every input as the library's own from_chars does: the same value, the same
// end and the same error.
void expectSameAsLibrary(const std::string& text) {
  SCOPED_TRACE("input \"" + text + "\"");
  const char* first = text.data();
  const char* last = first + text.size();
  // Both start at the same odd value, so failed parses are compared too: if only one reader writes
  // on an error, the values differ.
  double expected = -7, actual = -7;
  auto want = std::from_chars(first, last, expected, std::chars_format::general);
  auto got = rt::fromCharsPortable(first, last, actual);
  EXPECT_EQ(got.ec, want.ec);
  EXPECT_EQ(got.ptr - first, want.ptr - first);
  // NaN is unequal even to itself, so here the sign bit is compared instead, which tells nan from
  // -NaN.
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual));
    EXPECT_EQ(std::signbit(actual), std::signbit(expected));
  } else {
    EXPECT_EQ(actual, expected);
  }
}

const char* const kCases[] = {
    "0", "1.5", "-2.25", "12345678901234567890", "0.1", "3.", ".5", "-.5", "1e3", "1E-3", "2.5e+10",
    "1e", "1e+", "1ex", "7.0x", "0x1p3", "1.5.6", "123abc",
    "inf", "-INF", "Infinity", "infinit", "nan", "-NaN", "nan(123)", "nan(", "nan(1 2)",
    "", "-", "+1", " 1", ".", "e5", "-e5", "x",
    "1e400", "-1e400", "1e-400", "4.9e-324", "1.7976931348623157e308",
};

TEST(FloatChars, ReadsAsTheLibraryDoes) {
  for (const char* text : kCases) expectSameAsLibrary(text);
}

TEST(FloatChars, ReadsOnlyTheGivenRange) {
  const char text[] = "2.5e7";
  double v = 0;
  // The range ends before the e, so the exponent must not be seen; reading on would give 25000000.
  auto r = rt::fromCharsPortable(text, text + 3, v);
  EXPECT_EQ(r.ec, std::errc());
  EXPECT_EQ(r.ptr, text + 3);
  EXPECT_EQ(v, 2.5);
}

// The portable writer must give the library's shortest scientific text: a table of awkward values, then many
// random ones across the whole range.
void expectSameText(double value) {
  char want[64], got[64];
  auto w = std::to_chars(want, want + sizeof want, value, std::chars_format::scientific);
  auto g = rt::toCharsScientificPortable(got, got + sizeof got, value);
  ASSERT_EQ(g.ec, std::errc());
  // to_chars writes no terminating null, so the strings are cut at the returned pointers.
  EXPECT_EQ(std::string(got, g.ptr), std::string(want, w.ptr)) << "value " << value;
}

TEST(FloatChars, WritesAsTheLibraryDoes) {
  const double table[] = {0.0, 1.0, 1.5, 0.1, 0.3, 1.0 / 3, 2.0 / 3, 100.0, 1e21, 1e-7, 123456789012345680.0,
                          5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 9007199254740993.0, 0.000123,
                          -0.0, 1e22, 4.35, 2.675, 1e23, 8.41e21};
  for (double v : table) expectSameText(v);
  std::mt19937_64 random(7);
  std::uniform_int_distribution<std::uint64_t> bits;
  for (int i = 0; i < 20000; ++i) {
    std::uint64_t b = bits(random);
    double v;
    // Random bits, unlike evenly spread numbers, reach very small and very large exponents and
    // both signs. memcpy reinterprets them without breaking the aliasing rules.
    std::memcpy(&v, &b, sizeof v);
    if (std::isnan(v) || std::isinf(v)) continue;
    expectSameText(v);
  }
}

TEST(FloatChars, WriterReportsAShortBuffer) {
  // The shortest scientific text for 1/3 takes about twenty characters, far more than fit here.
  char small[4];
  auto r = rt::toCharsScientificPortable(small, small + sizeof small, 1.0 / 3);
  EXPECT_EQ(r.ec, std::errc::value_too_large);
}

}  // namespace
