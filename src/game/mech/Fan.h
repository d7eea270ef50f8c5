#pragma once
// The fan: each tap switches it on or off; while on it pushes every object
// in the zone in front of it, harder the nearer and the larger the object
// (the same acceleration for equal densities). Its zone is in the world only
// while it blows; the contact rules keep the zone's list.
#include "engine/view/AnimatedView.h"
#include "game/mech/BaseMech.h"

namespace game::mech {

class FanSensor;

class Fan : public BaseMech {
 public:
  static constexpr const char* REGULAR = "regular";
  static constexpr const char* ACTIVE = "active";
  static constexpr const char* REGULAR_CLIP = "FanRightRegularClip";
  static constexpr const char* ACTIVE_CLIP = "FanRightActiveClip";
  static constexpr double RADIUS = 38;
  static constexpr double ANIMATION_FPS = 24;

  Fan(const std::string& name, rt::Record params);

  void pushPower(double power) { _pushPower = power; }
  void isTurnOn(bool on) { isStartTurnOn = on; }
  bool setProperty(const std::string& key, const rt::Record& value) override;

  const std::string& actionState() const { return _actionState; }
  void actionState(const std::string& state);
  void addFoodToPush(const std::shared_ptr<engine::physics::Owner>& item) { addItem(item); }
  void removeFoodToPush(const std::shared_ptr<engine::physics::Owner>& item) { removeItem(item); }

  void update(double dt) override;

  bool isStartTurnOn = false;
  bool isInverted() const { return _inverted; }
  const std::shared_ptr<FanSensor>& fanSensor() const { return _fanSensor; }

 protected:
  void init() override;
  void setUpPhysics() override;
  void destroy() override;
  void touchHandler() override { actionState(_actionState == REGULAR ? ACTIVE : REGULAR); }
  std::pair<int, int> touchAreaSize() const override;

 private:
  double _pushPower = 1280;
  bool _inverted = false;
  std::string _actionState = REGULAR;
  double _sensorWidth = 220;
  double _layoutHeight = 0;
  std::shared_ptr<FanSensor> _fanSensor;
  std::shared_ptr<engine::AnimatedView> _view;
};

}  // namespace game::mech
