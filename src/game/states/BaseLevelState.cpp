#include "game/states/BaseLevelState.h"

#include "engine/core/Engine.h"
#include "engine/core/Physics.h"
#include "runtime/display/Quad.h"

namespace game::states {

BaseLevelState::BaseLevelState(rt::ContainerPtr container) : _container(std::move(container)) {
  if (auto* engine = engine::Engine::instance()) engine->setRunning(true);
}

void BaseLevelState::initialize() {
  createView(_container);
  display()->addChild(std::make_shared<rt::Quad>(BACKDROP_WIDTH, BACKDROP_HEIGHT, BACKDROP_COLOR));
  engine::physics::WorldSettings settings;
  settings.stepSeconds = 0.04;
  settings.velocityIterations = 10;
  settings.positionIterations = 10;
  add(std::make_shared<engine::Physics>(settings));
  _framesCount = 0;
}

void BaseLevelState::update(double dt) {
  engine::State::update(dt);
  ++_framesCount;
}

void BaseLevelState::destroy() {
  if (destroyed()) return;
  victorySignal.removeAll();
  failSignal.removeAll();
  _container.reset();
  if (auto* world = physics()) world->setKill(true);
  engine::State::destroy();
}

}  // namespace game::states
