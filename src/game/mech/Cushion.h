#pragma once
// The air cushion: tapped while it rests, it blows for a fifth of a second,
// pushing every object in the zone beside it sideways, the same impulse per
// update for each whatever its size. Its zone is in the world only while it
// blows; the contact rules keep the zone's list.
#include "engine/view/AnimatedView.h"
#include "game/mech/BaseMech.h"

namespace game::mech {

class CushionSensor;

class Cushion : public BaseMech {
 public:
  static constexpr const char* REGULAR = "regular";
  static constexpr const char* ACTIVE = "active";
  static constexpr const char* REGULAR_CLIP = "CushionRightRegularClip";
  static constexpr const char* ACTIVE_CLIP = "CushionRightActiveClip";
  static constexpr double RADIUS = 51;
  static constexpr double ZONE_WIDTH = 192;
  static constexpr double VIEW_OFFSET = 75;
  static constexpr double ANIMATION_FPS = 24;

  Cushion(const std::string& name, rt::Record params);

  void pushPower(double power) { _pushPower = power; }
  bool setProperty(const std::string& key, const rt::Record& value) override;

  const std::string& actionState() const { return _actionState; }
  void actionState(const std::string& state);
  void addItemToPush(const std::shared_ptr<engine::physics::Owner>& item) { addItem(item); }
  void removeItemToPush(const std::shared_ptr<engine::physics::Owner>& item) { removeItem(item); }

  void update(double dt) override;

  bool isInverted() const { return _inverted; }
  const std::shared_ptr<CushionSensor>& cushionSensor() const { return _cushionSensor; }
  double totalTime() const { return _totalTime; }

 protected:
  void init() override;
  void setUpPhysics() override;
  void destroy() override;
  void touchHandler() override;
  std::pair<int, int> touchAreaSize() const override;

 private:
  double _pushPower = 1280;
  bool _inverted = false;
  std::string _actionState = REGULAR;
  double _blowTime = 0.2;
  double _totalTime = 0;
  double _layoutHeight = 0;
  std::shared_ptr<CushionSensor> _cushionSensor;
  std::shared_ptr<engine::AnimatedView> _view;
};

}  // namespace game::mech
