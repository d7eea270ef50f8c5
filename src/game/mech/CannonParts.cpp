/*
 * Gives the cannon's gun and rack their looks, bodies and touch handling. A press on either part
 * goes through the shared base to the owning cannon, which then calls back to play the shot clip
 * and hide the icon. The rack fades in an icon picked by the held food's name, and each destroy
 * drops its own listeners and tweens before the base cleans up.
 */
#include "GameQor.h"
#include "game/LevelTweens.h"
#include "game/Settings.h"
#include "game/food/BaseFood.h"
#include "game/mech/Cannon.h"
#include "game/mech/CannonGun.h"
#include "game/mech/CannonRack.h"
#include "game/states/BaseLevelState.h"
#include "runtime/display/TouchEvent.h"

namespace game::mech {

namespace {

struct IconRow {
  const char* foodClass;
  const char* texture;
};

// A food without a row here shows the empty icon even while it is loaded, so a new food needs its
// own row.
constexpr IconRow kIcons[] = {
    {"Apple", "AppleIconClip"}, {"Fish", "FishIconClip"}, {"Coconut", "CoconutIconClip"},
    {"Grape", "GrapeIconClip"}, {"Ham", "HamIconClip"},   {"Jelly", "JellyIconClip"},
    {"Melon", "MelonIconClip"}, {"Apr", "AprIconClip"},   {"Pepper", "PepperIconClip"},
};
constexpr const char* kEmptyIcon = "EmptyIconClip";

}  // namespace

BaseCannonPart::BaseCannonPart(const std::shared_ptr<Cannon>& cannon, std::string name, rt::Record params)
    : PhysicsObject(std::move(name), std::move(params)), _cannon(cannon) {}

void BaseCannonPart::setUpPhysics() {
  PhysicsObject::setUpPhysics();
  if (view()) {
    // The listener holds the part weakly: a shared pointer would form a ring of part, view and
    // listener that keeps itself alive.
    std::weak_ptr<GameObject> self = weak_from_this();
    _touchListener = view()->addEventListener(rt::TouchEvent::TOUCH, [this, self](rt::Event& e) {
      if (self.lock()) touchHandler(e);
    });
    view()->setUseHandCursor(true);
  }
  setTouchable(true);
  if (body()) body()->setType(engine::physics::BodyType::Static);
}

void BaseCannonPart::touchHandler(rt::Event& event) {
  auto* touch = rt::TouchEvent::from(event);
  // Only the start of a touch counts, so holding or dragging a finger does not fire again.
  if (!touch || !touch->getTouch(view().get(), rt::TouchPhase::Began)) return;
  auto owner = cannon();
  // A press while the cannon is empty or already firing does nothing. This is the check that
  // guards the shot, as Cannon::makeShot has none.
  if (owner && owner->actionState == Cannon::CHARGED_STATE) owner->makeShot();
}

void BaseCannonPart::destroy() {
  if (view() && _touchListener) view()->removeEventListener(rt::TouchEvent::TOUCH, _touchListener);
  _touchListener = 0;
  _cannon.reset();
  PhysicsObject::destroy();
}

void CannonGun::init() {
  BaseCannonPart::init();
  _view = std::make_shared<engine::AnimatedView>();
  auto& textures = GameQor::assetManager();
  _view->addAnimation(IDLE_CLIP, textures.getTextures(IDLE_CLIP), ANIMATION_FPS, false);
  _view->addAnimation(SHOT_CLIP, textures.getTextures(SHOT_CLIP), ANIMATION_FPS, false);
  _view->playAnimation(IDLE_CLIP);
  std::weak_ptr<GameObject> self = weak_from_this();
  _view->animationComplete().add([this, self](const std::string& name) {
    // Without the name check the end of the idle clip would start it over each time.
    if (self.lock() && name == SHOT_CLIP) _view->playAnimation(IDLE_CLIP);
  });
  setView(_view);
}

void CannonGun::setUpPhysics() {
  BaseCannonPart::setUpPhysics();
  if (body())
    for (auto& shape : body()->shapes()) shape->setSensor(true);
}

void CannonGun::makeShot() { _view->playAnimation(SHOT_CLIP); }

void CannonGun::destroy() {
  if (_view) _view->animationComplete().removeAll();
  BaseCannonPart::destroy();
}

CannonRack::CannonRack(const std::shared_ptr<Cannon>& cannon, rt::Record params)
    : BaseCannonPart(cannon, "rack", std::move(params)) {}

const char* CannonRack::iconName(const std::string& foodClass) {
  for (auto& row : kIcons)
    if (foodClass == row.foodClass) return row.texture;
  return kEmptyIcon;
}

void CannonRack::init() {
  BaseCannonPart::init();
  _container = std::make_shared<rt::Sprite>();
  _iconHolder = std::make_shared<rt::Sprite>();
  _iconHolder->setPosition(0, ICON_Y);
  _container->addChild(_iconHolder);
  // The holder sits at the cannon's point, whatever icon it shows.
  setRegistration("topLeft");
  setView(_container);
}

void CannonRack::setUpPhysics() {
  BaseCannonPart::setUpPhysics();
  // Only the shapes move, so the rack's own position stays the point a caught food slides to. A 52
  // high box centred there would then reach from 6 above it to 46 below.
  if (body()) body()->translateShapes({0, BOX_DROP});
}

void CannonRack::updateIcon() {
  // Must run before _icon is replaced, because it finds the old fade through that pointer.
  hideIcon();
  auto owner = cannon();
  auto textures =
      GameQor::assetManager().getTextures(iconName(owner && owner->chargeItem ? owner->chargeItem->name() : ""));
  // The last texture of the clip is used, and a clip without textures gives an image with none.
  _icon = std::make_shared<rt::Image>(textures.empty() ? nullptr : textures.back());
  // A centred pivot keeps icons of different sizes on the same spot.
  _icon->setPivotX(_icon->width() / 2);
  _icon->setPivotY(_icon->height() / 2);
  _icon->setAlpha(0);
  levelTweens().to(*_icon, ICON_FADE_SECONDS * Settings::fps(), {{"alpha", 1}},
                   rt::TweenOptions().owner(_life.token()));
  _iconHolder->addChild(_icon);
}

// Can be called repeatedly: _icon still points at the removed image until the next updateIcon.
void CannonRack::hideIcon() {
  if (_icon) levelTweens().killTweensOf(*_icon);
  if (_iconHolder) _iconHolder->removeChildren();
}

void CannonRack::destroy() {
  _life.end();
  // Needs _icon and _iconHolder, so it comes before they are reset.
  hideIcon();
  if (_container && _iconHolder) _container->removeChild(_iconHolder.get(), true);
  _iconHolder.reset();
  _icon.reset();
  BaseCannonPart::destroy();
}

}  // namespace game::mech
