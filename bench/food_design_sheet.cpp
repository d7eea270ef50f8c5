// Prints how the foods and platform pieces move, measured with the game's own
// objects in a level world: each food's bounce and its roll down wood and rock
// slopes and on along the flat, a plank swinging about a pin, and a dynamic
// rock piece sliding on a slope.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Body.h"
#include "game/LevelClasses.h"
#include "game/LevelTweens.h"
#include "game/food/BaseFood.h"
#include "game/joints/BaseJoint.h"
#include "game/states/BaseLevelState.h"
#include "games/LevelObjectClasses.h"
#include "runtime/core/Log.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace {

using engine::physics::Vec2;
using game::food::BaseFood;

constexpr double kPi = 3.14159265358979323846;
constexpr double kThick = 25.6;  // a plank's height
constexpr int kFoodCount = 9;
const char* const kFoods[kFoodCount] = {"Apple", "Apr", "Coconut", "Grape", "Melon", "Pepper", "Ham", "Fish", "Jelly"};

struct Surface {
  const char* name;
  const char* cls;  // a 320 px plank of the family, stretched
};
const Surface kSurfaces[] = {{"wood", "game.woodItems.WoodRect320"}, {"rock", "game.rockItems.RockRect320"}};

// A level world of its own for each measurement.
struct Level {
  Level() {
    game::levelTweens().killAll();
    engine = std::make_unique<engine::Engine>();
    engine->setRunning(true);
    state = std::make_shared<game::states::BaseLevelState>(std::make_shared<rt::Sprite>());
    engine->setState(state);
    frames(1);  // the state's set-up: its physics object, which pins look up when made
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
  // A plank of the surface's family centred at (x, y), turned by degrees (clockwise: right end down).
  std::shared_ptr<engine::PhysicsObject> plank(const Surface& s, double x, double y, double width, double degrees,
                                               bool dynamic = false) {
    return add<engine::PhysicsObject>(s.cls, {{"x", x},
                                             {"y", y},
                                             {"width", width},
                                             {"height", kThick},
                                             {"rotation", degrees},
                                             {"isDynamic", dynamic}});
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

// A food's centre and speed, over all its bodies (the jelly has several).
struct Motion {
  Vec2 at, velocity;
  double speed() const { return std::hypot(velocity.x, velocity.y); }
};
Motion motion(const BaseFood& f) {
  Motion m;
  auto bodies = f.foodBodies();
  for (auto& b : bodies) {
    m.at = {m.at.x + b->position().x, m.at.y + b->position().y};
    m.velocity = {m.velocity.x + b->velocity().x, m.velocity.y + b->velocity().y};
  }
  double n = std::max<double>(1, static_cast<double>(bodies.size()));
  m.at = {m.at.x / n, m.at.y / n};
  m.velocity = {m.velocity.x / n, m.velocity.y / n};
  return m;
}

std::shared_ptr<BaseFood> addFood(Level& l, const char* food, double x, double y) {
  return l.add<BaseFood>(std::string("game.food.") + food, {{"x", x}, {"y", y}});
}

// How far the food's centre rests above the surface it lies on (settled on flat wood).
double restDepth(const char* food) {
  static std::map<std::string, double> cache;
  auto found = cache.find(food);
  if (found != cache.end()) return found->second;
  Level l;
  l.plank(kSurfaces[0], 0, 600 + kThick / 2, 2000, 0);
  auto f = addFood(l, food, 0, 520);
  l.frames(150);
  return cache[food] = 600 - motion(*f).at.y;
}

// Frames (from the start) after which the food stays slower than 5 px/s.
template <class Step>
int restFrame(int limit, Step step) {
  int last = 0;
  for (int i = 1; i <= limit; ++i)
    if (step() >= 5) last = i;
  return last;
}

struct Bounce {
  double first, second;  // rebound heights, px above the resting place
  int bounces;           // rebounds of more than 2 px
  int rest;              // frames until it stays below 5 px/s
};

Bounce drop(const Surface& s, const char* food, double height) {
  double depth = restDepth(food);
  Level l;
  l.plank(s, 0, 600 + kThick / 2, 2000, 0);
  auto f = addFood(l, food, 0, 600 - depth - height);
  double rest = 600 - depth;
  Bounce b{0, 0, 0, 0};
  double apex = 1e9;
  bool rising = false;
  b.rest = restFrame(600, [&] {
    l.frames(1);
    Motion m = motion(*f);
    if (m.velocity.y < 0) {
      rising = true;
      apex = std::min(apex, m.at.y);
    } else if (rising) {
      rising = false;
      double h = rest - apex;
      if (h > 2) {
        if (b.bounces == 0) b.first = h;
        else if (b.bounces == 1) b.second = h;
        ++b.bounces;
      }
      apex = 1e9;
    }
    return m.speed();
  });
  return b;
}

struct Roll {
  int slopeFrames;   // from the start to the slope's foot
  double footSpeed;  // px/s there
  double speed1s;    // px/s after 1 s on the flat
  double speed5s;    // px/s after 5 s on the flat
  double flat5s;     // px run on the flat in 5 s
  int restFrames;    // frames on the flat until it stays below 5 px/s; -1: still moving after 5 s
};

// Let go at rest 550 px up a slope of 600 px, which meets a long flat floor of the same family.
Roll roll(const Surface& s, const char* food, double degrees) {
  double depth = restDepth(food);
  double r = degrees * kPi / 180, c = std::cos(r), sn = std::sin(r);
  Level l;
  l.plank(s, 0, 0, 600, degrees);
  double footX = 300 * c + kThick / 2 * sn, footY = 300 * sn - kThick / 2 * c;
  l.plank(s, footX + 5000, footY + kThick / 2, 10000, 0);
  double along = -250, off = kThick / 2 + depth + 1;
  auto f = addFood(l, food, along * c + off * sn, along * sn - off * c);
  Roll out{0, 0, 0, 0, 0, -1};
  while (motion(*f).at.x < footX && out.slopeFrames < 900) {
    l.frames(1);
    ++out.slopeFrames;
  }
  out.footSpeed = motion(*f).speed();
  int frames = 0;
  int rest = restFrame(150, [&] {
    l.frames(1);
    if (++frames == 30) out.speed1s = motion(*f).speed();
    return motion(*f).speed();
  });
  out.speed5s = motion(*f).speed();
  out.flat5s = motion(*f).at.x - footX;
  if (out.speed5s < 5) out.restFrames = rest;
  return out;
}

struct Swing {
  double halfPeriod;  // frames between the first two turning points
  double first;       // degrees from hanging straight down at the first turning point on the far side
  double after10s;    // the largest angle from hanging down during the tenth second
  int pin;            // constraints on the plank (1: the pin holds)
};

// A 320 px plank let go level, pinned 20 px from its left end.
Swing swing(const Surface& s) {
  Level l;
  auto plank = l.plank(s, 0, 300, 320, 0, true);
  // The level state builds its joints once every layout object has its body.
  l.add<game::joints::BaseJoint>("game.joints.RevoluteJoint", {{"x", -140}, {"y", 300}})->build();
  Swing out{0, 0, 0, static_cast<int>(plank->body()->constraints().size())};
  // Hanging down: the plank's right end under the pin, angle +90 degrees.
  auto fromDown = [&] { return std::fabs(plank->body()->angle() * 180 / kPi - 90); };
  int turns = 0, lastTurn = 0;
  double lastW = 0;
  for (int i = 1; i <= 300; ++i) {
    l.frames(1);
    double w = plank->body()->angularVelocity();
    if (i > 1 && (w > 0) != (lastW > 0)) {
      if (turns == 0) out.first = fromDown(), lastTurn = i;
      else if (turns == 1) out.halfPeriod = i - lastTurn;
      ++turns;
    }
    lastW = w;
    if (i > 270) out.after10s = std::max(out.after10s, fromDown());
  }
  return out;
}

struct Slide {
  double distance;  // px along the slope in 1 s (30 frames)
  double turned;    // degrees the piece turned meanwhile
};

// A dynamic 40 px rock square let go at rest on a slope.
Slide slide(const Surface& slope, double degrees) {
  double r = degrees * kPi / 180, c = std::cos(r), sn = std::sin(r);
  Level l;
  l.plank(slope, 0, 0, 1200, degrees);
  double along = -500, off = kThick / 2 + 20 + 0.5;
  auto piece = l.add<engine::PhysicsObject>("game.rockItems.RockSquare40", {{"x", along * c + off * sn},
                                                                             {"y", along * sn - off * c},
                                                                             {"width", 40},
                                                                             {"height", 40},
                                                                             {"rotation", degrees},
                                                                             {"isDynamic", true}});
  Vec2 p0 = piece->body()->position();
  double a0 = piece->body()->angle();
  l.frames(30);
  Vec2 p1 = piece->body()->position();
  return {(p1.x - p0.x) * c + (p1.y - p0.y) * sn, (piece->body()->angle() - a0) * 180 / kPi};
}

}  // namespace

int main() {
  rt::Log::instance().setSink([](const std::string&) {});
  game::registerLevelClasses();

  std::printf("### Foods dropped on a flat plank: rebound heights\n\n");
  std::printf(
      "First and second rebound above the resting place (px), rebounds of more than 2 px, frames until it stays "
      "below 5 px/s.\n\n");
  std::printf("| food | surface | 100 px drop | 200 px drop | 400 px drop |\n|---|---|---|---|---|\n");
  for (const char* food : kFoods)
    for (const Surface& s : kSurfaces) {
      std::printf("| %s | %s |", food, s.name);
      for (double h : {100.0, 200.0, 400.0}) {
        Bounce b = drop(s, food, h);
        std::printf(" %.0f, %.0f px; %d; rest %d |", b.first, b.second, b.bounces, b.rest);
      }
      std::printf("\n");
    }

  std::printf("\n### Foods let go on a slope of 600 px that runs into the flat\n\n");
  std::printf(
      "Frames to run 550 px down to the foot and the speed there; on the flat: speed after 1 s and 5 s, px run in "
      "5 s (frames to rest when it stops).\n\n");
  std::printf("| food | surface | 15 deg | 30 deg |\n|---|---|---|---|\n");
  for (const char* food : kFoods)
    for (const Surface& s : kSurfaces) {
      std::printf("| %s | %s |", food, s.name);
      for (double a : {15.0, 30.0}) {
        Roll r = roll(s, food, a);
        if (r.slopeFrames >= 900) {
          std::printf(" stays on the slope |");
          continue;
        }
        std::printf(" %d frames, %.0f px/s; flat %.0f / %.0f px/s, %.0f px", r.slopeFrames, r.footSpeed, r.speed1s,
                    r.speed5s, r.flat5s);
        if (r.restFrames >= 0) std::printf(", rest %d", r.restFrames);
        std::printf(" |");
      }
      std::printf("\n");
    }

  std::printf("\n### A 320 px plank let go level, pinned 20 px from its end\n\n");
  std::printf(
      "| plank | frames between the first two turns | first turn on the far side (deg from hanging) | largest "
      "angle in the tenth second (deg) |\n|---|---|---|---|\n");
  for (const Surface& s : kSurfaces) {
    Swing w = swing(s);
    if (w.pin == 0) std::printf("| %s | not pinned | | |\n", s.name);
    else std::printf("| %s | %.0f | %.1f | %.1f |\n", s.name, w.halfPeriod, w.first, w.after10s);
  }

  std::printf("\n### A dynamic 40 px rock square let go on a slope\n\n");
  std::printf("| slope | 15 deg | 30 deg | 45 deg |\n|---|---|---|---|\n");
  for (const Surface& s : kSurfaces) {
    std::printf("| %s |", s.name);
    for (double a : {15.0, 30.0, 45.0}) {
      Slide d = slide(s, a);
      std::printf(" %.0f px in 1 s, turned %.0f deg |", d.distance, d.turned);
    }
    std::printf("\n");
  }
  return 0;
}
