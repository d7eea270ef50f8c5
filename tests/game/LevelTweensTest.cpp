#include "game/LevelTweens.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/tween/Tweenable.h"

namespace {

// A level object whose removal runs while the process exits: its static was
// made before the tween engine's, so it is destroyed after it.
struct ExitTimeObject : rt::Tweenable {
  double x = 0;
  rt::Lifetime life;
  rt::TweenAccessor tweenAccessor(std::string_view name) override {
    if (name != "x") return {};
    return {[this] { return x; }, [this](double v) { x = v; }};
  }
  rt::LifeToken tweenLife() const override { return life.token(); }
  ~ExitTimeObject() override { game::levelTweens().killTweensOf(static_cast<const rt::Tweenable&>(*this)); }
};

}  // namespace

TEST(LevelTweensDeathTest, ObjectsTornDownAtExitStillKillTheirTweens) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        static ExitTimeObject early;
        static ExitTimeObject other;
        game::levelTweens().to(other, 30, {{"x", 10}});
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}
