// Prints the physics numbers a level designer needs, measured in the engine's
// own world (50 px per metre, 600 px/s^2, 0.04 s steps): the apex height for
// an upward speed and the range of a shot by speed and angle.
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Units.h"

using namespace engine::physics;

namespace {

std::shared_ptr<Body> food(PhysicsWorld& w) {
  auto b = w.createBody(BodyType::Dynamic, {0, 0});
  b->addCircle(26, {}, {0.9, 0.8, 0.8, 1});
  b->setBullet(true);
  return b;
}

// Height climbed and the frames it takes.
std::pair<double, int> apex(double speed) {
  PhysicsWorld w;
  auto b = food(w);
  b->setVelocity({0, -speed});
  double top = 0;
  int steps = 0;
  while (b->velocity().y < 0) {
    w.step();
    ++steps;
    top = std::min(top, b->position().y);
  }
  return {-top, steps};
}

// Horizontal distance at which the shot comes back to its starting height,
// and the number of steps it takes.
std::pair<double, int> range(double speed, double degreesUp) {
  PhysicsWorld w;
  auto b = food(w);
  b->setVelocity(Vec2{speed, 0}.rotated(degToRad(-degreesUp)));
  Vec2 last = b->position();
  int steps = 0;
  while (b->position().y <= 0 || b->velocity().y < 0) {
    last = b->position();
    w.step();
    ++steps;
  }
  Vec2 now = b->position();
  return {last.x + (now.x - last.x) * (0 - last.y) / (now.y - last.y), steps};
}

}  // namespace

int main() {
  std::printf("### Apex height per upward speed\n\n");
  std::printf("| upward speed (px/s) | apex (px) | ideal v^2/2g (px) | frames to apex |\n|---|---|---|---|\n");
  for (double v : {300.0, 400.0, 500.0, 512.0, 530.0, 540.0, 550.0, 600.0, 750.0, 1000.0}) {
    auto [height, steps] = apex(v);
    std::printf("| %.0f | %.1f | %.1f | %d |\n", v, height, v * v / 1200, steps);
  }
  std::printf("\n### Range of a shot (back to its starting height)\n\n");
  std::printf("| speed (px/s) | 15 deg up | 30 deg up | 45 deg up | 60 deg up |\n|---|---|---|---|---|\n");
  for (double v : {400.0, 450.0, 512.0, 540.0, 700.0, 1000.0, 1400.0}) {
    std::printf("| %.0f |", v);
    for (double a : {15.0, 30.0, 45.0, 60.0}) {
      auto [r, steps] = range(v, a);
      std::printf(" %.0f px (%d frames) |", r, steps);
    }
    std::printf("\n");
  }
  return 0;
}
