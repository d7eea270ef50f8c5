/*
 * Checks the constants and tables that the game logic counts with. The frame length is a fixed
 * 1/30 s while the reported frame rate follows the runtime, so the first two tests pin these
 * apart. The last test samples the food scores and the five bonus level records.
 */
#include "game/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/core/Runtime.h"
#include "support/Descriptors.h"
#include "support/StartupHarness.h"
#include "tandril/ZuvoTandrilGameFramework.h"

namespace {

using game::Settings;

// Frames until a countdown of `seconds` that loses one fixed frame per update is 0 or less.
int framesToZero(double seconds) {
  int frames = 0;
  for (double left = seconds; left > 0; left -= Settings::fixedTimeDelta()) ++frames;
  return frames;
}

TEST(Settings, CountdownsEndOnTheFramesOfTheGamesArithmetic) {
  struct Case {
    double seconds;
    int frames;
  };
  // Rounding decides the count: thirty steps of 1/30 leave a tiny rest of 1, so a 31st is needed,
  // while sixty steps bring 2 to 0 or just below. A frame count worked out as seconds times 30
  // would miss this.
  for (auto c : {Case{1, 31}, Case{2, 60}}) EXPECT_EQ(framesToZero(c.seconds), c.frames) << c.seconds;
}

TEST(Settings, FpsFollowsTheStageRateButTheFrameLengthStaysFixed) {
  testsupport::StartupHarness h;
  auto& renderer = h.makeRenderer();
  auto stage = std::static_pointer_cast<rt::native::NativeStage>(renderer.nativeStage().self());
  tandril::ZuvoTandrilGameFramework::instance().ini(stage, "900900900", std::nullopt, std::nullopt,
                                                    testsupport::descriptor("Settings"), nullptr, {}, {}, {});
  rt::Runtime::instance().setFrameRate(24);
  EXPECT_EQ(Settings::fps(), 24);
  EXPECT_DOUBLE_EQ(Settings::fixedTimeDelta(), 1.0 / 30);
  // A rate of 0 must not reach the callers, so fps() falls back to 30.
  rt::Runtime::instance().setFrameRate(0);  // a deactivated game
  EXPECT_EQ(Settings::fps(), 30);
  rt::Runtime::instance().setFrameRate(30);
  EXPECT_EQ(0.5 * Settings::fps(), 15);
}

TEST(Settings, FoodScoresAndTheDivingTable) {
  EXPECT_EQ(Settings::foodScore("Coconut"), 10);
  EXPECT_EQ(Settings::foodScore("Apr"), 1);
  EXPECT_EQ(Settings::foodScore("Pepper"), 0);
  ASSERT_EQ(Settings::bonusLevels().size(), 5u);
  for (auto& level : Settings::bonusLevels()) {
    ASSERT_EQ(level.regions.size(), 3u);
    EXPECT_EQ(level.regions.back().coordY, -100000);
    EXPECT_FALSE(level.regions.back().figures.hasInitGap);
    EXPECT_TRUE(level.regions.front().figures.hasInitGap);
  }
  // The list keeps repeats, so a class named twice must be counted twice.
  const auto& third = Settings::bonusLevels()[2].regions[2].figures.classes;
  EXPECT_EQ(std::count(third.begin(), third.end(), "OneCrazyPigFigure"), 2);
  EXPECT_EQ(std::count(third.begin(), third.end(), "OnePigFigure"), 1);
  EXPECT_EQ(Settings::bonusLevels()[4].levelTime, 70);
  EXPECT_EQ(Settings::bonusLevels()[3].regions[0].figures.initGap, 1400);
}

}  // namespace
