// A dense level of real level objects (rock shelves, a pinned wood plank,
// round foods, dynamic wood squares) in a bare level state: one engine update
// against a bare solver step of a copy of its world.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Physics.h"
#include "engine/physics/detail/WorldImpl.h"
#include "game/LevelClasses.h"
#include "game/LevelTweens.h"
#include "game/joints/BaseJoint.h"
#include "game/states/BaseLevelState.h"
#include "games/LevelObjectClasses.h"
#include "level_world_copy.h"
#include "runtime/core/Log.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace {

struct Fixture {
  Fixture() {
    rt::Log::instance().setSink([](const std::string&) {});
    static bool registered = (game::registerLevelClasses(), true);
    (void)registered;
    game::levelTweens().killAll();
    engine = std::make_unique<engine::Engine>();
    engine->setRunning(true);
    state = std::make_shared<game::states::BaseLevelState>(std::make_shared<rt::Sprite>());
    engine->setState(state);
    frame();
    auto add = [&](const std::string& cls, rt::Record p) {
      auto o = games::LevelObjectClasses::instance().create(cls, "instance", std::move(p));
      state->add(o);
      return o;
    };
    // A floor, two walls and three shelves of rock.
    add("game.rockItems.RockRect320", {{"x", 682}, {"y", 740}, {"width", 1300}, {"height", 25.6}});
    for (double x : {20.0, 1344.0})
      add("game.rockItems.RockRect320", {{"x", x}, {"y", 400}, {"width", 25.6}, {"height", 700}});
    for (int i = 0; i < 3; ++i)
      add("game.rockItems.RockRect320",
          {{"x", 300 + i * 380}, {"y", 500}, {"width", 240}, {"height", 25.6}, {"rotation", i == 1 ? 0 : 10}});
    // A wood plank pinned at its middle: a see-saw.
    add("game.woodItems.WoodRect320", {{"x", 682}, {"y", 620}, {"width", 320}, {"height", 25.6}, {"isDynamic", true}});
    std::dynamic_pointer_cast<game::joints::BaseJoint>(add("game.joints.RevoluteJoint", {{"x", 682}, {"y", 620}}))
        ->build();
    // 36 round foods and 12 loose wood squares falling on them.
    const char* foods[] = {"Apple", "Coconut", "Melon", "Grape", "Pepper", "Apr"};
    for (int i = 0; i < 36; ++i)
      add(std::string("game.food.") + foods[i % 6], {{"x", 120 + (i % 12) * 95}, {"y", 60 + (i / 12) * 90}});
    for (int i = 0; i < 12; ++i)
      add("game.woodItems.WoodSquare40",
          {{"x", 150 + i * 95}, {"y", 330}, {"width", 40}, {"height", 40}, {"isDynamic", true}});
    for (int i = 0; i < 100; ++i) frame();
  }
  ~Fixture() {
    engine->clearState();
    game::levelTweens().killAll();
  }
  void frame() {
    game::levelTweens().advance(1.0 / 30);
    engine->update(1.0 / 30);
  }
  engine::physics::PhysicsWorld& world() { return state->physics()->world(); }

  std::unique_ptr<engine::Engine> engine;
  std::shared_ptr<game::states::BaseLevelState> state;
};

void DenseLevelUpdate(benchmark::State& st) {
  Fixture f;
  for (auto _ : st) f.frame();
  st.counters["bodies"] = static_cast<double>(f.world().bodies().size());
}
BENCHMARK(DenseLevelUpdate);

void DenseBareSolverStep(benchmark::State& st) {
  Fixture f;
  auto copy = bench::copyWorld(engine::physics::detail::Access::world(f.world()));
  const auto& s = f.world().settings();
  for (auto _ : st) copy.world->Step(static_cast<float>(s.stepSeconds), s.velocityIterations, s.positionIterations);
  st.counters["bodies"] = copy.bodies;
  st.counters["joints"] = copy.joints;
  st.counters["jointsNotCopied"] = copy.skipped;
}
BENCHMARK(DenseBareSolverStep);

}  // namespace
