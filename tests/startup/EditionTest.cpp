/*
 * Checks which scale mode a screen size selects, in either orientation.
 */
#include <gtest/gtest.h>

#include "PogglewoodMobile.h"

namespace {

TEST(PogglewoodMobile, FullEditionScaleModeFollowsTheLongerOverTheShorterSide) {
  struct Case {
    int w, h;
    const char* mode;
  };
  // The switch lies between 1363 / 768, about 1.7747, and 1136 / 640, which is 1.775: from there
  // up the mode is "all".
  for (Case c : {Case{1363, 768, "no_border"}, Case{1364, 768, "all"}, Case{768, 1364, "all"},
                 Case{768, 1363, "no_border"}, Case{1920, 1080, "all"}, Case{1136, 640, "all"},
                 Case{1280, 800, "no_border"}, Case{1024, 768, "no_border"}, Case{768, 1024, "no_border"}})
    EXPECT_EQ(PogglewoodMobile::scaleModeFor(c.w, c.h), c.mode) << c.w << " x " << c.h;
}

}  // namespace
