#pragma once
// A star of a level: an animated picture on a kinematic circular sensor of
// radius 30 that nothing collides with. The contact rules call touchHandler()
// when a collector begins to overlap it; the first call collects it (sound,
// particles, one more star for the level) and fades it out, after which it
// leaves the level. Its tweens end with it.
#include "engine/core/PhysicsObject.h"
#include "runtime/core/Lifetime.h"
#include "runtime/tween/Tweenable.h"

namespace game::stars {

class BaseStar : public engine::PhysicsObject, public rt::Tweenable {
 public:
  static constexpr double RADIUS = 30;
  static constexpr double FADE_SECONDS = 0.3;
  static constexpr const char* TEXTURE = "AssetStarCollect";
  static constexpr double CLIP_FPS = 24;

  BaseStar(std::string name, rt::Record params);

  // The opacity of the picture.
  double alpha() const;
  void setAlpha(double value);

  bool isTouched() const { return _isTouched; }
  // Collects the star the first time; later calls do nothing.
  virtual void touchHandler();

  rt::TweenAccessor tweenAccessor(std::string_view name) override;
  rt::LifeToken tweenLife() const override { return _life.token(); }

 protected:
  void init() override;
  void setUpPhysics() override;
  void destroy() override;

  bool _isTouched = false;

 private:
  rt::Lifetime _life;
};

}  // namespace game::stars
