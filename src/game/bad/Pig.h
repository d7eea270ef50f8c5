#pragma once
// A pig of the puzzle levels: a box body on a driven wheel that stands still
// or walks back and forth, turning at obstacles its front sensor meets, and
// eats every food that touches it (a good food eaten loses the level). The
// contact rules call `turnAround` and `eat`; the crazy pig builds on it.
#include <memory>
#include <string>

#include "engine/physics/Constraint.h"
#include "engine/view/AnimatedView.h"
#include "game/bad/BaseBadItem.h"
#include "runtime/core/Lifetime.h"

namespace game::food {
class BaseFood;
}

namespace game::bad {

class WalkPigSensor;

class Pig : public BaseBadItem {
 public:
  static constexpr const char* STAND = "stand";
  static constexpr const char* WALK = "walk";
  static constexpr const char* EAT = "eat";
  static constexpr const char* LEFT = "left";
  static constexpr const char* RIGHT = "right";
  static constexpr double WIDTH = 78;
  static constexpr double HEIGHT = 39;
  static constexpr double WHEEL_RADIUS = WIDTH / 2;
  static constexpr double ANIMATION_FPS = 24;
  static constexpr double EAT_SLIDE_SECONDS = 0.5;

  Pig(const std::string& name, rt::Record params);

  bool isStanding() const { return _isStanding; }
  void isStanding(bool on) { _isStanding = on; }
  bool setProperty(const std::string& key, const rt::Record& value) override;

  const std::string& actionState() const { return _actionState; }
  // Enters a state: its clip, its timer and what it does to the wheel.
  virtual void actionState(const std::string& state);
  // "stand" or "walk", by isStanding.
  const char* restingState() const { return _isStanding ? STAND : WALK; }

  const std::string& direction() const { return _direction; }
  // Ignored while the turn lock holds (it is set again by every change).
  void direction(const std::string& direction);
  void turnAround();

  void eat(const std::shared_ptr<food::BaseFood>& food);

  void update(double dt) override;

  double pigAngularVelocity = 2;
  const std::shared_ptr<engine::PhysicsObject>& legs() const { return _legs; }
  const std::shared_ptr<WalkPigSensor>& walkSensor() const { return _walkSensor; }
  const std::shared_ptr<engine::AnimatedView>& animatedView() const { return _view; }
  double totalTime() const { return _totalTime; }
  double directionDelayTime() const { return _directionDelayTime; }

 protected:
  struct Clip {
    const char* name;
    bool loop;
  };
  void init() override;
  // The picture: every clip of the table, the first one shown.
  virtual void createView();
  virtual std::vector<Clip> clips() const;
  void setUpPhysics() override;
  void destroy() override;

  void showClip(const std::string& name);
  // The wheel no longer turns from contacts; a set speed still turns it.
  void lockWheel(bool stop);
  void driveWheel(double angularVelocity);
  double directionSign() const { return _direction == RIGHT ? 1 : -1; }

  std::string _actionState = WALK;
  double _totalTime = 0;
  double _eatTime = 1;

 private:
  bool _isStanding = false;
  std::string _direction;
  double _directionDelayInit = 0.3;
  double _directionDelayTime = 0;
  std::shared_ptr<engine::PhysicsObject> _legs;
  std::shared_ptr<engine::physics::Constraint> _legsJoint;
  std::shared_ptr<WalkPigSensor> _walkSensor;
  std::shared_ptr<engine::AnimatedView> _view;
  rt::Lifetime _life;
};

}  // namespace game::bad
