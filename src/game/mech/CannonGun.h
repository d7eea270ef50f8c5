#pragma once
// The cannon's barrel: a sensor box of the layout's size and rotation, so
// nothing collides with it, showing the idle clip or the shot clip.
#include "engine/view/AnimatedView.h"
#include "game/mech/BaseCannonPart.h"

namespace game::mech {

class CannonGun : public BaseCannonPart {
 public:
  static constexpr const char* IDLE_CLIP = "CannonMouthClip";
  static constexpr const char* SHOT_CLIP = "CannonMouthBoomClip";
  static constexpr double ANIMATION_FPS = 24;

  using BaseCannonPart::BaseCannonPart;

  // Plays the shot clip; the idle clip comes back when it has played.
  void makeShot();
  const std::shared_ptr<engine::AnimatedView>& animatedView() const { return _view; }

 protected:
  void init() override;
  void setUpPhysics() override;
  void destroy() override;

 private:
  std::shared_ptr<engine::AnimatedView> _view;
};

}  // namespace game::mech
