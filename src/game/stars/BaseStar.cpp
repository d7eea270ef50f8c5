/*
 * Gives a star its picture, its sensor body and its one-time collection. Once touched, it plays
 * the sound, shows particles, tells the current level to count it and starts a fade whose end
 * flags the object for removal. The tweens reach position and opacity through tweenAccessor() and
 * are tied to _life, which destroy() ends.
 */
#include "game/stars/BaseStar.h"

#include <cmath>

#include "GameQor.h"
#include "engine/core/Engine.h"
#include "game/LevelTweens.h"
#include "game/Settings.h"
#include "game/Sounds.h"
#include "game/states/BaseLevelState.h"
#include "games/GameEngine.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

namespace game::stars {

namespace {
// Radius and drawing group overwrite whatever the layout gives, so all stars have the same size
// and layer.
rt::Record forced(rt::Record params) {
  if (!params.is_object()) params = rt::Record::object();
  params["radius"] = BaseStar::RADIUS;
  params["group"] = states::BaseLevelState::STARS_ZGROUP;
  return params;
}
}  // namespace

BaseStar::BaseStar(std::string name, rt::Record params) : engine::PhysicsObject(std::move(name), forced(std::move(params))) {}

void BaseStar::init() {
  engine::PhysicsObject::init();
  auto frames = GameQor::assetManager().getTextures(TEXTURE);
  if (frames.empty()) {
    // An empty sprite still gives the star a view, so setAlpha() and the fade work without
    // textures.
    setView(std::make_shared<rt::Sprite>());
    return;
  }
  auto clip = std::make_shared<rt::MovieClip>(frames, CLIP_FPS);
  // Starts the clip on a random frame, so stars need not animate in step: with 10 frames, a draw
  // of 0.37 gives floor(3.7) = frame 3.
  clip->setCurrentFrame(static_cast<int>(std::floor(rt::Runtime::instance().random().next() * clip->numFrames())));
  setView(clip);
}

void BaseStar::setUpPhysics() {
  engine::PhysicsObject::setUpPhysics();
  if (!body()) return;
  body()->setType(engine::physics::BodyType::Kinematic);
  for (const auto& shape : body()->shapes()) shape->setSensor(true);
}

double BaseStar::alpha() const { return view() ? view()->alpha() : 1; }

void BaseStar::setAlpha(double value) {
  if (view()) view()->setAlpha(value);
}

rt::TweenAccessor BaseStar::tweenAccessor(std::string_view name) {
  if (name == "alpha") return {[this] { return alpha(); }, [this](double v) { setAlpha(v); }};
  if (name == "x") return {[this] { return x(); }, [this](double v) { setX(v); }};
  if (name == "y") return {[this] { return y(); }, [this](double v) { setY(v); }};
  return {};
}

void BaseStar::touchHandler() {
  if (_isTouched) return;
  // Set before anything else happens, because the star stays in the level while it fades and may
  // be touched again.
  _isTouched = true;
  Sounds::play(Sounds::STAR);
  games::GameEngine::instance().showStarParticles(*this);
  if (auto* engine = engine::Engine::instance())
    if (auto* level = dynamic_cast<states::BaseLevelState*>(engine->state())) level->catchStarHandler();
  std::weak_ptr<engine::GameObject> self = weak_from_this();
  // The duration is passed in frames: at 60 frames per second, 0.3 seconds is 18. The callback
  // holds a weak pointer, so the tween does not keep the star alive.
  levelTweens().to(*this, FADE_SECONDS * Settings::fps(), {{"alpha", 0}},
                   rt::TweenOptions().ease("easeOutQuad").owner(_life.token()).onComplete([self] {
                     if (auto star = self.lock()) star->setKill(true);
                   }));
}

void BaseStar::destroy() {
  // Ends the motion and the fade with the star. The tween engine itself is not
  // asked: a level still open at exit is torn down after it is gone.
  _life.end();
  engine::PhysicsObject::destroy();
}

}  // namespace game::stars
