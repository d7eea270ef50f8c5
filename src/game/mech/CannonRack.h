#pragma once
// The cannon's rack: a solid 52 x 52 box just below the cannon's point on
// which food lands and is caught, with an icon of what the cannon holds.
#include "game/mech/BaseCannonPart.h"
#include "runtime/core/Lifetime.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"

namespace game::mech {

class CannonRack : public BaseCannonPart {
 public:
  static constexpr double SIZE = 52;
  static constexpr double BOX_DROP = 20;
  static constexpr double ICON_Y = -4;
  static constexpr double ICON_FADE_SECONDS = 0.5;

  CannonRack(const std::shared_ptr<Cannon>& cannon, rt::Record params);

  // The icon of the cannon's food (the empty icon for none), fading in.
  void updateIcon();
  void hideIcon();
  const rt::ImagePtr& icon() const { return _icon; }
  const rt::SpritePtr& iconHolder() const { return _iconHolder; }

  // The icon texture for a food class name.
  static const char* iconName(const std::string& foodClass);

 protected:
  void init() override;
  void setUpPhysics() override;
  void destroy() override;

 private:
  rt::SpritePtr _container;
  rt::SpritePtr _iconHolder;
  rt::ImagePtr _icon;
  rt::Lifetime _life;
};

}  // namespace game::mech
