#pragma once
// The bear's submarine, the hero of a diving level: it climbs at a speed that
// the diving state ramps per region, is steered left and right by tilt or
// towards the pointer, eats the food it touches, and is slowed down by pig
// bathyscaphes (a crazy one also makes it throw out three foods and lose their
// points). Bubbles rise below it for its whole life.
#include <memory>

#include "engine/core/Signal.h"
#include "game/BaseHero.h"
#include "runtime/core/Lifetime.h"
#include "runtime/display/MovieClip.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/tween/Tweenable.h"

namespace engine {
class AnimatedView;
}
namespace rt {
class Stage;
}

namespace game::diving {

class FallPig;
class CrazyFallPig;

class DiveHero : public BaseHero, public rt::Tweenable {
 public:
  static constexpr double RADIUS = 55;
  static constexpr double SPEED_SCALE = 450;
  static constexpr double ROTATION_SMOOTHING = 0.2;
  static constexpr double STEER_DISTANCE = 240;
  static constexpr double TILT_SCALE = 2.25;
  static constexpr double WALL = 200;
  static constexpr double RECOVERY_SECONDS = 3;
  static constexpr double BUBBLES_Y = 700;
  static constexpr double BOOM_Y = 550;
  static constexpr double ANIMATION_FPS = 24;
  static constexpr const char* BASE_CLIP = "HeroSubmatineBaseClip";
  static constexpr const char* ENGINE_CLIP = "HeroSubmarineEngineClip";

  DiveHero(std::string name, rt::Record params);

  // Moves the climbing speed to maxSpeed over changeTime seconds; the final one
  // cancels every other speed change and raises levelCompleteSignal when done.
  void changeMaxSpeed(double maxSpeed, double changeTime = 3, bool isFinal = false);
  void touchFallPig(const std::shared_ptr<FallPig>& pig);
  void touchCrazyFallPig(const std::shared_ptr<FallPig>& pig);

  double heroSpeed() const { return _heroSpeed; }
  void heroSpeed(double v) { _heroSpeed = v; }
  double targetSpeed() const { return _targetSpeed; }
  // The steering value for the hero's place: from tilt where an accelerometer
  // exists, else towards the pointer; clamped, and zero outwards past the walls.
  double steering() const;
  double shownAngle() const { return _prevAngle; }
  const rt::ParticleSystemPtr& bubbles() const { return _bubbles; }

  void update(double dt) override;

  rt::TweenAccessor tweenAccessor(std::string_view name) override;
  rt::LifeToken tweenLife() const override { return _life.token(); }

  engine::Signal<std::shared_ptr<CrazyFallPig>, int> touchCrazyFallPigSignal;
  engine::Signal<> levelCompleteSignal;

 protected:
  void init() override;
  void createView() override;
  void destroy() override;

 private:
  void hitSlowdown(double divisor);
  bool levelEnds() const;
  void throwFood(int& droppedPoints);

  double _targetSpeed = 0;
  double _heroSpeed = 0;
  double _prevAngle = 0;
  std::shared_ptr<engine::AnimatedView> _picture;
  rt::MovieClipPtr _engines[2];
  rt::ParticleSystemPtr _bubbles;
  std::weak_ptr<rt::Stage> _stage;
  rt::Lifetime _life;
};

}  // namespace game::diving
