#pragma once
// The 60-body benchmark scene, built once through the engine and once on a
// bare solver world, from the same description.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

class b2Body;
class b2World;

namespace bench {

struct BodyPlan {
  int kind;  // 0 static box, 1 dynamic circle, 2 dynamic box, 3 static sensor, 4 kinematic sensor
  double x, y, w, h;
};

// 4 platforms, 3 zones, 3 moving sensors and 50 falling bodies.
std::vector<BodyPlan> scenePlan();

struct EngineScene {
  EngineScene();
  ~EngineScene();
  void frame();
  std::unique_ptr<engine::Engine> engine;
  std::shared_ptr<engine::State> state;
  int notices = 0;
  int frames = 0;
};

struct BareScene {
  BareScene();
  ~BareScene();
  void step();
  std::unique_ptr<b2World> world;
  int frames = 0;

 private:
  std::vector<std::pair<b2Body*, double>> movers_;
  double phase_ = 0;
};

}  // namespace bench
