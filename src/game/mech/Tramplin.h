#pragma once
// The trampoline: a solid block that throws everything lying on it straight
// up at its push speed on every tap. What lies on it is listed by the strip
// just above its top face (the contact rules keep that list).
#include "engine/view/AnimatedView.h"
#include "game/mech/BaseMech.h"

namespace game::mech {

class TramplinSensor;

class Tramplin : public BaseMech {
 public:
  static constexpr const char* REGULAR = "regular";
  static constexpr const char* ACTIVE = "active";
  static constexpr const char* REGULAR_CLIP = "TramplinRegularClip";
  static constexpr const char* ACTIVE_CLIP = "TramplinActiveClip";
  static constexpr double WIDTH = 77;
  static constexpr double HEIGHT = 50;
  static constexpr double STRIP_HEIGHT = 13;
  static constexpr double ANIMATION_FPS = 24;

  Tramplin(const std::string& name, rt::Record params);

  void pushPower(double power) { _pushPower = power; }
  bool setProperty(const std::string& key, const rt::Record& value) override;

  const std::string& actionState() const { return _actionState; }
  void actionState(const std::string& state);
  void addFoodToPush(const std::shared_ptr<engine::physics::Owner>& item) { addItem(item); }
  void removeFoodToPush(const std::shared_ptr<engine::physics::Owner>& item) { removeItem(item); }

  void update(double dt) override;

  const std::shared_ptr<TramplinSensor>& tramplinSensor() const { return _tramplinSensor; }

 protected:
  void init() override;
  void setUpPhysics() override;
  void destroy() override;
  void touchHandler() override { actionState(ACTIVE); }
  std::pair<int, int> touchAreaSize() const override;

 private:
  double _pushPower = 512;
  std::string _actionState = REGULAR;
  double _activeTime = 0.2;
  double _totalTime = 0;
  std::shared_ptr<TramplinSensor> _tramplinSensor;
  std::shared_ptr<engine::AnimatedView> _view;
};

}  // namespace game::mech
