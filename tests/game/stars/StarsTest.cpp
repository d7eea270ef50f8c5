// Stars: the sensor they stand on, the moving star's path, and a collection
// that counts once and fades the star out of the level.
#include <gtest/gtest.h>

#include "game/LevelTweens.h"
#include "game/stars/MovingStar.h"
#include "game/stars/StandingStar.h"
#include "support/LevelObjectScene.h"

namespace {

using engine::physics::BodyType;
using game::stars::MovingStar;
using game::stars::StandingStar;
using testsupport::LevelObjectScene;

TEST(Stars, AStarIsAKinematicSensorOfRadius30InTheStarsLayerWhateverTheLayoutSays) {
  LevelObjectScene s;
  auto star = s.add<StandingStar>("star", {{"x", 300}, {"y", 200}, {"width", 61}, {"height", 58}, {"group", 0},
                                           {"radius", 0}});
  EXPECT_EQ(star->group(), game::states::BaseLevelState::STARS_ZGROUP);
  ASSERT_NE(star->body(), nullptr);
  EXPECT_EQ(star->body()->type(), BodyType::Kinematic);
  ASSERT_EQ(star->body()->shapes().size(), 1u);
  EXPECT_TRUE(star->body()->shapes().front()->isSensor());
  // Its circle reaches 30 px from the centre and no further.
  EXPECT_EQ(s.world().bodiesAt({329, 200}).size(), 1u);
  EXPECT_TRUE(s.world().bodiesAt({331, 200}).empty());
}

TEST(Stars, AMovingStarRunsItsPathBothWaysOneLegPerMovingTime) {
  struct Case {
    double rotation, initProgress;
    double startX, startY, endX, endY;  // the path
    double firstX, firstY;              // where it stands after set-up
  };
  for (const Case& c : {Case{90, 0, 500, 200, 500, 400, 500, 200}, Case{0, 0, 400, 300, 600, 300, 400, 300},
                        Case{0, 0.5, 400, 300, 600, 300, 500, 300}}) {
    SCOPED_TRACE(std::to_string(c.rotation) + " / " + std::to_string(c.initProgress));
    LevelObjectScene s;
    auto star = s.add<MovingStar>("star", {{"x", 500}, {"y", 300}, {"width", 200}, {"height", 58}, {"rotation", c.rotation},
                                           {"initProgress", c.initProgress}});
    EXPECT_NEAR(star->startPoint().x, c.startX, 1e-6);
    EXPECT_NEAR(star->startPoint().y, c.startY, 1e-6);
    EXPECT_NEAR(star->endPoint().x, c.endX, 1e-6);
    EXPECT_NEAR(star->endPoint().y, c.endY, 1e-6);
    EXPECT_NEAR(star->x(), c.firstX, 1e-3);
    EXPECT_NEAR(star->y(), c.firstY, 1e-3);
    EXPECT_DOUBLE_EQ(star->rotation(), 0);  // the path is turned, not the star
    if (c.initProgress > 0) continue;
    // Default 2.5 s: 75 frames to the end point, 75 back.
    s.frames(75);
    EXPECT_NEAR(star->x(), c.endX, 1e-3);
    EXPECT_NEAR(star->y(), c.endY, 1e-3);
    s.frames(75);
    EXPECT_NEAR(star->x(), c.startX, 1e-3);
    EXPECT_NEAR(star->y(), c.startY, 1e-3);
  }
}

TEST(Stars, ACollectedStarCountsOnceFadesInNineFramesAndThenLeaves) {
  LevelObjectScene s;
  auto star = s.add<MovingStar>("star", {{"x", 500}, {"y", 300}, {"width", 200}, {"movingTime", 1.5}});
  s.frames(3);
  star->touchHandler();
  star->touchHandler();
  EXPECT_TRUE(star->isTouched());
  EXPECT_EQ(s.state->starsCount(), 1);
  double x = star->x();
  s.frames(8);
  EXPECT_FALSE(star->kill());
  EXPECT_GT(star->alpha(), 0);
  EXPECT_NE(star->x(), x) << "it keeps moving while it fades";
  star->touchHandler();  // an overlap during the fade
  // The ninth frame ends the fade; the engine's update of that frame takes it out.
  s.frames(1);
  EXPECT_TRUE(star->kill());
  EXPECT_DOUBLE_EQ(star->alpha(), 0);
  EXPECT_TRUE(star->removed());
  EXPECT_EQ(s.state->starsCount(), 1);
  // Its endless motion ended with it.
  EXPECT_FALSE(game::levelTweens().isTweening(static_cast<const rt::Tweenable&>(*star)));
}

TEST(Stars, AMovingStarTornDownWithTheLevelLeavesNoTweenBehind) {
  std::weak_ptr<MovingStar> weak;
  {
    LevelObjectScene s;
    auto star = s.add<MovingStar>("star", {{"x", 500}, {"y", 300}, {"width", 200}});
    weak = star;
    s.frames(2);
    EXPECT_EQ(game::levelTweens().count(), 1u);
    s.engine->clearState();
    EXPECT_EQ(game::levelTweens().count(), 0u);
  }
  EXPECT_TRUE(weak.expired());
}

}  // namespace
