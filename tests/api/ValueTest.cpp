/*
 * Checks how an api::Value is read as true or false, compared loosely, and turned into decimal
 * text and back. Each test builds its own values and shares no state with the others.
 */
#include "api/Value.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using api::Value;

TEST(Value, TruthFollowsTheEnginesRules) {
  for (const Value& v : {Value(false), Value(0), Value(std::nan("")), Value(""), Value(nullptr), Value()})
    EXPECT_FALSE(v.truth()) << v.toText();
  // A text is true as soon as it is not empty, whatever it spells, and a list or record is true
  // even when empty.
  for (const Value& v : {Value(true), Value(-1), Value("false"), Value("0"), Value::list(), Value::record()})
    EXPECT_TRUE(v.truth()) << v.toText();
}

TEST(Value, LooseEqualityMatchesNumbersTextsAndTruthValues) {
  EXPECT_TRUE(Value(true).looseEquals(1));
  EXPECT_TRUE(Value("1").looseEquals(true));
  EXPECT_TRUE(Value(" 1 ").looseEquals(1));
  EXPECT_TRUE(Value(nullptr).looseEquals(Value()));
  EXPECT_FALSE(Value(nullptr).looseEquals(0));
  EXPECT_FALSE(Value("true").looseEquals(true));
  EXPECT_FALSE(Value(std::nan("")).looseEquals(std::nan("")));
  auto list = Value::list({1});
  EXPECT_TRUE(list.looseEquals(list));
  // Lists compare by identity, so equal contents are not enough.
  EXPECT_FALSE(list.looseEquals(Value::list({1})));
}

TEST(Value, NumbersHaveTheirShortestDecimalText) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{1234, "1234"},   {-12, "-12"},        {2.5, "2.5"},       {0.1 + 0.2, "0.30000000000000004"},
               {1e21, "1e+21"},  {1e20, "100000000000000000000"},         {0.000001, "0.000001"},
               {1e-7, "1e-7"},   {-0.0, "0"},         {INFINITY, "Infinity"}, {-1.5e300, "-1.5e+300"}};
  for (auto& c : cases) {
    EXPECT_EQ(api::numberToText(c.value), c.text);
    // Reading back must give the exact double: 0.1 + 0.2 needs all its digits, while "0" passes
    // for -0.0 because the two zeros compare equal.
    EXPECT_EQ(api::textToNumber(c.text), c.value) << c.text;
  }
  EXPECT_TRUE(std::isnan(api::textToNumber("12abc")));
  EXPECT_EQ(api::textToNumber("  "), 0);
  EXPECT_EQ(api::textToNumber("0x1F"), 31);
}

}  // namespace
