/*
 * Checks a number holder that keeps its value as encoded characters: the value must read back
 * exactly, each write must change the stored form, and a packed value must carry over to another
 * holder. Fragment and encoder expose the stored state, so tests compare them before and after an
 * operation.
 */
#include "api/utils/NumberCrypto.h"

#include <gtest/gtest.h>

#include <cmath>

#include "api/classes/TelvassoApiGlobal.h"
#include "api/utils/ValueCodec.h"
#include "runtime/core/Runtime.h"

namespace {

using api::utils::NumberCrypto;

struct Held {
  double value;
  std::string text;
};

class NumberCryptoValues : public testing::TestWithParam<Held> {};

TEST_P(NumberCryptoValues, HoldOneNodePerCharacterAndReadBack) {
  rt::Runtime::reset();
  NumberCrypto holder(GetParam().value);
  EXPECT_EQ(holder.toString(), GetParam().text);
  // One node per character of the text form: -12 takes three nodes and 2.5 also three.
  EXPECT_EQ(holder.nodes(), static_cast<int>(GetParam().text.size()));
  // NaN never equals itself and needs its own check. Negative zero passes the plain comparison,
  // since -0.0 equals 0.
  if (std::isnan(GetParam().value))
    EXPECT_TRUE(std::isnan(holder.value()));
  else
    EXPECT_EQ(holder.value(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(NumberCrypto, NumberCryptoValues,
                         testing::Values(Held{0, "0"}, Held{1234, "1234"}, Held{-12, "-12"}, Held{2.5, "2.5"},
                                         Held{0.1 + 0.2, "0.30000000000000004"}, Held{1e21, "1e+21"},
                                         Held{1.5e-7, "1.5e-7"}, Held{0.000001, "0.000001"},
                                         Held{-0.0, "0"}, Held{std::nan(""), "NaN"},
                                         Held{-INFINITY, "-Infinity"}));

TEST(NumberCrypto, EveryWriteDrawsNewKeysAndKeepsTheValue) {
  rt::Runtime::reset();
  NumberCrypto a(1234), b(1234);
  EXPECT_NE(a.fragment(), b.fragment());
  std::uint32_t before = a.fragment();
  // Writing the same number again must still change the stored form.
  a.value(1234);
  EXPECT_NE(a.fragment(), before);
  EXPECT_LT(a.encoder(), 2147483647u);
  std::uint32_t f = a.fragment(), e = a.encoder();
  a.reencode();
  EXPECT_NE(a.fragment(), f);
  EXPECT_NE(a.encoder(), e);
  EXPECT_EQ(a.value(), 1234);
  a.addValue(1);
  EXPECT_EQ(a.value(), 1235);
  NumberCrypto n(std::nan(""));
  n.addValue(1);
  EXPECT_TRUE(std::isnan(n.value()));
}

TEST(NumberCrypto, APackedValueMovesBetweenHoldersAndABadOneChangesNothing) {
  rt::Runtime::reset();
  NumberCrypto a(987), b(1);
  b.crypt_value(a.crypt_value());
  EXPECT_EQ(b.value(), 987);
  std::uint32_t f = b.fragment(), e = b.encoder();
  // A text that cannot be unpacked must fail before anything is written, so the value and both
  // keys stay as they were.
  EXPECT_THROW(b.crypt_value("not a packing"), api::utils::PackingError);
  EXPECT_EQ(b.value(), 987);
  EXPECT_EQ(b.fragment(), f);
  EXPECT_EQ(b.encoder(), e);
  // This packing is readable but its record lacks the field the holder looks for, which gives NaN
  // and no exception.
  b.crypt_value(api::classes::TelvassoApiGlobal::cryptObj(api::Value::record({{"other", 3}})));
  EXPECT_TRUE(std::isnan(b.value()));
}

}  // namespace
