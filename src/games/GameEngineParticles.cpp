// One-shot particle effects of level play, drawn above every screen.
#include <cmath>
#include <numbers>

#include "games/GameEngine.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"

namespace games {

namespace {

constexpr double kPi = std::numbers::pi;

double radians(double degrees) { return degrees * kPi / 180; }

// A new emitter of the store that removes itself when it has completed; null
// (the store manager logs why) when the store gives none.
rt::ParticleSystemPtr takeParticle(const char* store) {
  return tandril::ZuvoTandrilGameFramework::instance().depositary().getParticle(store, nullptr, true);
}

// Places the emitter's source, starts it and puts it on top of the stage and on
// the stage's animation clock.
void launch(const rt::ParticleSystemPtr& system, double x, double y, double seconds) {
  rt::Renderer* renderer = tandril::ZuvoTandrilGameFramework::instance().tandril();
  if (!system || !renderer) return;
  system->config().emitterX = x;
  system->config().emitterY = y;
  system->start(seconds);
  rt::Stage& stage = renderer->stage();
  stage.addChild(system);
  stage.animationClock().add(system);
}

double orOwn(double value, double own) { return value != 0 ? value : own; }

}  // namespace

void GameEngine::showHideParticles(engine::GameObject& object) {
  // The size as it stands unturned.
  double rotation = object.rotation();
  object.setRotation(0);
  double width = object.width();
  double height = object.height();
  object.setRotation(rotation);

  auto system = takeParticle("hide");
  if (!system) return;
  system->config().emitterXVariance = std::trunc(width / 2);
  system->config().emitterYVariance = std::trunc(height / 2);
  system->setEmitterRotation(radians(rotation));
  launch(system, object.x(), object.y(), 0.2);
}

void GameEngine::showStarParticles(engine::GameObject& object) {
  launch(takeParticle("star"), object.x(), object.y(), 0.35);
}

void GameEngine::showBoomParticles(engine::GameObject& object, double x, double y) {
  launch(takeParticle("boom"), orOwn(x, object.x()) + object.width() / 2, orOwn(y, object.y()), 0.4);
}

void GameEngine::showBoom2Particles(engine::GameObject& object, double x, double y) {
  auto system = takeParticle("boom2");
  if (!system) return;
  double angle = radians(object.rotation());
  system->setEmitterRotation(angle);
  launch(system, orOwn(x, object.x()) + 70 * std::cos(angle), orOwn(y, object.y()) + 70 * std::sin(angle), 0.1);
}

void GameEngine::showFoodParticles(engine::GameObject& object, double x, double y) {
  double px = orOwn(x, object.x());
  double py = orOwn(y, object.y());
  auto right = takeParticle("food");
  auto left = takeParticle("food");
  for (const auto& system : {right, left}) {
    if (!system) continue;
    auto& config = system->config();
    config.tangentialAcceleration = 0;
    config.startColor.alpha = 0;
    config.startColorVariance.alpha = 1;
  }
  if (left) {
    auto& config = left->config();
    config.emitAngle = kPi;
    config.startRotation = kPi / 2;
    config.endRotation = 0;
  }
  launch(right, px + 20, py + 5, 0.25);
  launch(left, px - 20, py + 5, 0.25);
}

}  // namespace games
