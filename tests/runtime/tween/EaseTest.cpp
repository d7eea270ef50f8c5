/*
 * Checks the easing functions that easeByName hands out by name. One name list drives the broad
 * checks: each ease must start at 0 and end at 1, and the ones with "InOut" in their name must
 * mirror around the middle. A table of single points then pins the shape of individual curves,
 * since the end points alone can't tell one ease from another.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/tween/Ease.h"

namespace {

const char* kNames[] = {"linear",         "easeInSine",     "easeOutSine",      "easeInOutSine", "easeInQuad",
                        "easeOutQuad",    "easeInOutQuad",  "easeInCubic",      "easeOutCubic",  "easeInOutCubic",
                        "easeInQuart",    "easeOutQuart",   "easeInOutQuart",   "easeInQuint",   "easeOutQuint",
                        "easeInOutQuint", "easeInExpo",     "easeOutExpo",      "easeInOutExpo", "easeInCirc",
                        "easeOutCirc",    "easeInOutCirc",  "easeInBack",       "easeOutBack",   "easeInOutBack",
                        "easeInElastic",  "easeOutElastic", "easeInOutElastic", "easeInBounce",  "easeOutBounce",
                        "easeInOutBounce"};

TEST(Ease, EveryNamedEaseRunsFromZeroToOne) {
  for (const char* name : kNames) {
    rt::Ease e = rt::easeByName(name);
    // The assertion stops the test here, because the next lines call through the pointer.
    ASSERT_NE(e, nullptr) << name;
    EXPECT_NEAR(e(0), 0, 1e-9) << name;
    EXPECT_NEAR(e(1), 1, 1e-9) << name;
  }
  // Lookup is case-sensitive and has no fallback: a near miss and an empty name both give null.
  EXPECT_EQ(rt::easeByName("easeOutquad"), nullptr);
  EXPECT_EQ(rt::easeByName(""), nullptr);
}

TEST(Ease, ShapesAtKnownPoints) {
  struct Case {
    const char* name;
    double t;
    double expected;
  } cases[] = {
      {"linear", 0.3, 0.3},
      {"easeInQuad", 0.5, 0.25},
      {"easeOutQuad", 0.5, 0.75},
      {"easeInOutQuad", 0.25, 0.125},
      {"easeInOutQuad", 0.75, 0.875},
      {"easeOutCubic", 0.5, 0.875},
      {"easeInOutCubic", 0.5, 0.5},
      {"easeInQuart", 0.5, 0.0625},
      {"easeOutQuint", 0.5, 0.96875},
      {"easeOutSine", 0.5, 0.70710678118654757},
      {"easeInOutSine", 0.5, 0.5},
      {"easeOutExpo", 0.5, 1 - 1.0 / 32},
      {"easeInExpo", 0.5, 1.0 / 32},
      {"easeInOutExpo", 0.5, 0.5},
      // Back dips below 0 / overshoots 1 by the same overshoot constant.
      {"easeInBack", 0.5, 0.125 * (2.70158 * 0.5 - 1.70158) * 2},
      {"easeOutBack", 0.5, 1 - 0.125 * (2.70158 * 0.5 - 1.70158) * 2},
      // Elastic with amplitude 1 and period 0.3: 2^-10t sin((t - 0.075) 2pi / 0.3) + 1.
      {"easeOutElastic", 0.1, 1.25},
      {"easeOutBounce", 0.5, 0.765625},
  };
  // For example easeInOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and easeOutElastic at 0.1 is 0.5
  // * sin(pi / 6) + 1 = 1.25.
  for (auto c : cases) EXPECT_NEAR(rt::easeByName(c.name)(c.t), c.expected, 1e-9) << c.name << " at " << c.t;
}

TEST(Ease, InOutEasesAreSymmetric) {
  for (const char* name : kNames) {
    if (std::string(name).find("InOut") == std::string::npos) continue;
    rt::Ease e = rt::easeByName(name);
    // The points stay below 0.5 because 1 - t supplies the matching point in the other half.
    for (double t : {0.1, 0.3, 0.45}) EXPECT_NEAR(e(t) + e(1 - t), 1, 1e-9) << name << " at " << t;
  }
}

}  // namespace
