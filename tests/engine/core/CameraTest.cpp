#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"

using namespace engine;

TEST(Camera, FollowsWithinBoundsAtAScreenRatioWithEasingPerAxis) {
  auto target = GameObject::create<GameObject>("hero");
  target->setX(682);
  target->setY(618);
  struct Case {
    const char* what;
    Bounds bounds;
    physics::Vec2 ratio, easing, moveTo, origin;
  } cases[] = {
      // One screen wide: never moves sideways; the hero stays at screen height 618.
      {"diving", {0, -400000, 1364, 500000}, {0, 618.0 / 768}, {1, 1}, {900, -5000}, {0, -5618}},
      // Half the distance per update on x, none on y.
      {"eased", {-10000, -10000, 20000, 20000}, {0.5, 0.5}, {0.5, 0}, {882, 818}, {782 - 682, 618 - 384}},
      // The bounds stop the view at their edges.
      {"bounded", {0, 0, 2000, 768}, {0.5, 0.5}, {1, 1}, {5000, 100}, {2000 - 1364, 0}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    target->setX(682);
    target->setY(618);
    Camera cam;
    cam.setUp(target, c.bounds, c.ratio, c.easing);
    target->setX(c.moveTo.x);
    target->setY(c.moveTo.y);
    cam.update();
    EXPECT_NEAR(cam.viewOrigin().x, c.origin.x, 1e-9);
    EXPECT_NEAR(cam.viewOrigin().y, c.origin.y, 1e-9);
  }
}

TEST(Camera, StopsFollowingAGoneTarget) {
  Camera cam;
  {
    auto target = GameObject::create<GameObject>("hero");
    target->setX(100);
    cam.setUp(target, {-1e6, -1e6, 2e6, 2e6}, {0, 0}, {1, 1});
  }
  EXPECT_FALSE(cam.following());
  cam.update();
  EXPECT_DOUBLE_EQ(cam.position().x, 100);
}
