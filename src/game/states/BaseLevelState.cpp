#include "game/states/BaseLevelState.h"

#include "engine/core/Engine.h"
#include "engine/core/Physics.h"
#include "game/ContactsListener.h"
#include "game/ContactsProcessor.h"
#include "game/Settings.h"
#include "runtime/display/Quad.h"

namespace game::states {

BaseLevelState::BaseLevelState(rt::ContainerPtr container) : _container(std::move(container)) {
  if (auto* engine = engine::Engine::instance()) engine->setRunning(true);
}

BaseLevelState::~BaseLevelState() = default;

BaseLevelState* BaseLevelState::current() {
  auto* engine = engine::Engine::instance();
  return engine ? dynamic_cast<BaseLevelState*>(engine->state()) : nullptr;
}

void BaseLevelState::initialize() {
  createView(_container);
  display()->addChild(std::make_shared<rt::Quad>(Settings::width, Settings::height, BACKDROP_COLOR));
  engine::physics::WorldSettings settings;
  settings.stepSeconds = 0.04;
  settings.velocityIterations = 10;
  settings.positionIterations = 10;
  add(std::make_shared<engine::Physics>(settings));
  // Both before any level object, so every body is heard from its first contact.
  _contactsListener = std::make_unique<ContactsListener>();
  _contactsProcessor = std::make_unique<ContactsProcessor>(*_contactsListener);
  _framesCount = 0;
}

void BaseLevelState::update(double dt) {
  engine::State::update(dt);
  ++_framesCount;
}

void BaseLevelState::dispatchVictory(unsigned stars, bool isBonusLevel, unsigned score) {
  if (_bOutcomeReported) return;
  _bOutcomeReported = true;
  victorySignal.dispatch(_framesCount, stars, isBonusLevel, score);
}

void BaseLevelState::dispatchFail(double value) {
  if (_bOutcomeReported) return;
  _bOutcomeReported = true;
  failSignal.dispatch(value);
}

void BaseLevelState::destroy() {
  if (destroyed()) return;
  victorySignal.removeAll();
  failSignal.removeAll();
  _container.reset();
  if (auto* world = physics()) world->setKill(true);
  if (_contactsListener) _contactsListener->destroy();
  if (_heroObject) _heroObject->setKill(true);
  // The engine's removal takes every object out, the physics object last, so
  // no body outlives its world's use.
  engine::State::destroy();
  // The listener and the processor stay until the state itself goes: the
  // removal may be asked for from inside one of their handlers.
  _hero.reset();
  _heroObject.reset();
}

}  // namespace game::states
