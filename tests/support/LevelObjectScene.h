#pragma once
// A running level state without a layout, for tests of single level objects:
// its own engine, a base level state made current (physics world, contact
// listener and processor), objects added by hand, and frames that advance the
// level tweens and then the engine, in the order of the runtime's frame.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Physics.h"
#include "game/LevelTweens.h"
#include "game/states/BaseLevelState.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace testsupport {

class LevelObjectScene {
 public:
  LevelObjectScene() {
    rt::Runtime::reset();
    rt::Log::instance().setCapture(true);
    rt::Log::instance().setSink([](const std::string&) {});
    game::levelTweens().killAll();
    engine = std::make_unique<engine::Engine>();
    engine->setRunning(true);
    state = std::make_shared<game::states::BaseLevelState>(container);
    engine->setState(state);
  }
  ~LevelObjectScene() {
    engine->clearState();
    engine.reset();
    game::levelTweens().killAll();
    rt::Log::instance().setSink(nullptr);
    rt::Log::instance().setCapture(false);
  }
  LevelObjectScene(const LevelObjectScene&) = delete;
  LevelObjectScene& operator=(const LevelObjectScene&) = delete;

  // Constructs the object as the builder does and adds it to the state.
  template <class T>
  std::shared_ptr<T> add(const std::string& name, rt::Record params) {
    auto object = engine::GameObject::create<T>(name, std::move(params));
    state->add(object);
    return object;
  }
  engine::physics::PhysicsWorld& world() { return state->physics()->world(); }
  // Frames by hand, in the runtime frame's order: the level tweens, then the
  // engine's update; nothing else of the runtime runs.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      game::levelTweens().advance(1.0 / 30);
      engine->update(1.0 / 30);
    }
  }

  rt::ContainerPtr container = std::make_shared<rt::Sprite>();
  std::unique_ptr<engine::Engine> engine;
  std::shared_ptr<game::states::BaseLevelState> state;
};

}  // namespace testsupport
