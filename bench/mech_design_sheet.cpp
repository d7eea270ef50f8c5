// Prints the numbers of the pigs and mechanisms a level designer needs,
// measured with the game's own objects in a level world: the trampoline's
// throw per push power, the cannon's range per shot speed and angle, the
// cushion's push, the fan's lift and the pigs' walking speeds.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Physics.h"
#include "engine/core/PhysicsObject.h"
#include "game/LevelClasses.h"
#include "game/LevelTweens.h"
#include "game/bad/CrazyPig.h"
#include "game/bad/Pig.h"
#include "game/food/BaseFood.h"
#include "game/mech/Cannon.h"
#include "game/mech/Cushion.h"
#include "game/mech/Fan.h"
#include "game/mech/Tramplin.h"
#include "game/states/BaseLevelState.h"
#include "games/LevelObjectClasses.h"
#include "runtime/core/Log.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace {

using game::food::BaseFood;

// A level world of its own for each measurement.
struct Level {
  Level() {
    game::levelTweens().killAll();
    engine = std::make_unique<engine::Engine>();
    engine->setRunning(true);
    state = std::make_shared<game::states::BaseLevelState>(std::make_shared<rt::Sprite>());
    engine->setState(state);
  }
  ~Level() {
    engine->clearState();
    game::levelTweens().killAll();
  }
  template <class T = engine::GameObject>
  std::shared_ptr<T> add(const std::string& cls, rt::Record params) {
    auto object = games::LevelObjectClasses::instance().create(cls, "instance", std::move(params));
    state->add(object);
    return std::dynamic_pointer_cast<T>(object);
  }
  // A rock floor: static, in the platforms' material.
  void floor(double y) {
    auto rock = engine::GameObject::create<engine::PhysicsObject>(
        "floor", rt::Record{{"x", 0}, {"y", y}, {"width", 4000}, {"height", 25.6}});
    state->add(rock);
    rock->body()->setType(engine::physics::BodyType::Static);
    rock->body()->setMaterial({0, 0.5, 0.5, 1});
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      game::levelTweens().advance(1.0 / 30);
      engine->update(1.0 / 30);
    }
  }

  std::unique_ptr<engine::Engine> engine;
  std::shared_ptr<game::states::BaseLevelState> state;
};

// Height above its resting place that a food thrown by a trampoline reaches.
std::pair<double, int> tramplinApex(const char* food, double power) {
  Level l;
  auto t = l.add<game::mech::Tramplin>("game.mech.Tramplin", {{"x", 0}, {"y", 500}, {"pushPower", power}});
  auto f = l.add<BaseFood>(std::string("game.food.") + food, {{"x", 0}, {"y", 420}});
  l.frames(60);
  double rest = f->y(), top = rest;
  t->actionState(game::mech::Tramplin::ACTIVE);
  int frames = 0;
  do {
    l.frames(1);
    ++frames;
    top = std::min(top, f->y());
  } while (f->body()->velocity().y < 0 && frames < 300);
  return {rest - top, frames};
}

// Where a shot comes back down to the cannon's point, measured from the point.
std::pair<double, int> cannonRange(double speed, double degreesUp) {
  Level l;
  auto c = l.add<game::mech::Cannon>(
      "game.mech.Cannon",
      {{"x", 0}, {"y", 0}, {"width", 162}, {"height", 105}, {"rotation", -degreesUp}, {"shotVelocity", speed}});
  auto f = l.add<BaseFood>("game.food.Apple", {{"x", -400}, {"y", 0}});
  c->charge(f);
  c->setActionState(game::mech::Cannon::SHOOT_STATE);
  double lastX = f->x(), lastY = f->y();
  int frames = 0;
  while ((f->y() <= 0 || f->body()->velocity().y < 0) && frames < 600) {
    lastX = f->x(), lastY = f->y();
    l.frames(1);
    ++frames;
  }
  return {lastX + (f->x() - lastX) * (0 - lastY) / (f->y() - lastY), frames};
}

struct Push {
  double speed;     // px/s right after the blow
  double distance;  // px travelled in 2 s
};

// A food resting on rock in the cushion's zone, 60 px from its centre.
Push cushionPush(const char* food, double power) {
  Level l;
  l.floor(600);
  auto c = l.add<game::mech::Cushion>("game.mech.Cushion",
                                      {{"x", 0}, {"y", 540}, {"width", 118}, {"height", 92}, {"pushPower", power}});
  auto f = l.add<BaseFood>(std::string("game.food.") + food, {{"x", 60}, {"y", 500}});
  l.frames(30);
  double x0 = f->x();
  c->actionState(game::mech::Cushion::ACTIVE);
  l.frames(7);
  double speed = f->body()->velocity().x;
  l.frames(60 - 7);
  return {speed, f->x() - x0};
}

// A fan blowing up: the lift of a food at distance d is pushPower x dt x
// (220 - d) / 220 per update against gravity's 600 x 0.04 per update, so it
// balances at one height. A food let go at rest there: how far it drifts in
// 3 s; and one dropped into the zone from 200 px above the fan's centre:
// between which heights it bobs (nothing damps it).
struct Hover {
  double balance, drift, low, high;
};

Hover fanHover(const char* food, double power) {
  Hover h{};
  h.balance = 220 * (1 - 600 * 0.04 * 30 / power);
  auto run = [&](double height, double& low, double& high) {
    Level l;
    l.add<game::mech::Fan>("game.mech.Fan", {{"x", 0},
                                             {"y", 500},
                                             {"width", 110.4},
                                             {"height", 108.65},
                                             {"rotation", -90},
                                             {"isTurnOn", true},
                                             {"pushPower", power}});
    auto f = l.add<BaseFood>(std::string("game.food.") + food, {{"x", 0}, {"y", 500 - height}});
    low = 1e9, high = -1e9;
    for (int i = 0; i < 90; ++i) {
      l.frames(1);
      low = std::min(low, 500 - f->y());
      high = std::max(high, 500 - f->y());
    }
  };
  double low, high;
  run(h.balance, low, high);
  h.drift = std::max(h.balance - low, high - h.balance);
  run(200, h.low, h.high);
  return h;
}

// Pixels a second of game time (30 frames), once the pig is under way.
double pigSpeed(const char* cls, const char* state) {
  Level l;
  l.floor(600);
  auto p = l.add<game::bad::Pig>(cls, {{"x", 0}, {"y", 600 - 12.8 - 39}});
  l.frames(15);
  p->actionState(state);
  l.frames(15);
  double x0 = p->x();
  l.frames(30);
  return p->x() - x0;
}

}  // namespace

int main() {
  rt::Log::instance().setSink([](const std::string&) {});
  game::registerLevelClasses();

  std::printf("### Trampoline: height thrown per push power\n\n");
  std::printf("| pushPower | apple (px) | coconut (px) | frames to the top |\n|---|---|---|---|\n");
  for (double p : {400.0, 500.0, 512.0, 530.0, 540.0, 550.0, 600.0, 750.0}) {
    auto [apple, frames] = tramplinApex("Apple", p);
    auto coconut = tramplinApex("Coconut", p).first;
    std::printf("| %.0f | %.1f | %.1f | %d |\n", p, apple, coconut, frames);
  }

  std::printf("\n### Cannon: where the shot comes back to the cannon's height\n\n");
  std::printf("| shotVelocity | 15 deg up | 30 deg up | 45 deg up | 60 deg up |\n|---|---|---|---|---|\n");
  for (double v : {400.0, 450.0, 512.0, 540.0, 700.0, 1400.0}) {
    std::printf("| %.0f |", v);
    for (double a : {15.0, 30.0, 45.0, 60.0}) {
      auto [x, frames] = cannonRange(v, a);
      std::printf(" %.0f px (%d frames) |", x, frames);
    }
    std::printf("\n");
  }

  std::printf("\n### Cushion: a food resting on rock in the zone\n\n");
  std::printf("| pushPower | apple: speed, 2 s | coconut | melon | apr |\n|---|---|---|---|---|\n");
  for (double p : {1280.0, 1580.0, 1600.0, 3400.0}) {
    std::printf("| %.0f |", p);
    for (const char* f : {"Apple", "Coconut", "Melon", "Apr"}) {
      auto push = cushionPush(f, p);
      std::printf(" %.0f px/s, %.0f px |", push.speed, push.distance);
    }
    std::printf("\n");
  }

  std::printf("\n### Fan blowing up: heights above the fan's centre\n\n");
  std::printf(
      "| pushPower | balance (px) | apple let go there drifts (px) | coconut | apple dropped from 200 px bobs "
      "between (px) |\n|---|---|---|---|---|\n");
  for (double p : {800.0, 1280.0, 2000.0}) {
    auto apple = fanHover("Apple", p);
    auto coconut = fanHover("Coconut", p);
    std::printf("| %.0f | %.0f | %.1f | %.1f | ", p, apple.balance, apple.drift, coconut.drift);
    if (apple.low < -50)
      std::printf("falls through past the fan |\n");
    else
      std::printf("%.0f and %.0f |\n", apple.low, apple.high);
  }

  std::printf("\n### Pigs on flat rock\n\n| pig | state | px per second of game time |\n|---|---|---|\n");
  std::printf("| Pig | walk | %.1f |\n", pigSpeed("game.bad.Pig", game::bad::Pig::WALK));
  std::printf("| CrazyPig | walk | %.1f |\n", pigSpeed("game.bad.CrazyPig", game::bad::Pig::WALK));
  std::printf("| CrazyPig | fastRun | %.1f |\n", pigSpeed("game.bad.CrazyPig", game::bad::CrazyPig::FAST_RUN));
  return 0;
}
