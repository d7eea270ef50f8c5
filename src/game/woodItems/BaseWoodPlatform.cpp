/*
 * Gives a wood piece a view that can be tapped and turns a finished tap into its removal. init()
 * nests the picture holder in the listening sprite, and setUpPhysics() widens the touch area of
 * thin pieces. A tap then runs from touchHandler() to killWidthJoints(), and destroy() takes the
 * listener off.
 */
#include "game/woodItems/BaseWoodPlatform.h"

#include "game/Sounds.h"
#include "games/GameEngine.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TouchEvent.h"

namespace game::woodItems {

namespace {

// Overwrites a "touchable" value from the layout, and replaces params that are not an object with
// an empty one.
rt::Record touchableRecord(rt::Record params) {
  if (!params.is_object()) params = rt::Record::object();
  params["touchable"] = true;
  return params;
}

}  // namespace

BaseWoodPlatform::BaseWoodPlatform(std::string name, rt::Record params)
    : BasePlatform(std::move(name), touchableRecord(std::move(params))) {}

void BaseWoodPlatform::init() {
  BasePlatform::init();
  _prefix = "Wood";
  _touchView = std::make_shared<rt::Sprite>();
  _viewClip = std::make_shared<rt::Sprite>();
  _touchView->addChild(_viewClip);
  std::weak_ptr<GameObject> self = weak_from_this();
  _touchListener = _touchView->addEventListener(rt::TouchEvent::TOUCH, [this, self](rt::Event& e) {
    if (self.lock()) touchHandler(e);
  });
  _touchView->setUseHandCursor(true);
  setView(_touchView);
}

void BaseWoodPlatform::setUpPhysics() {
  BasePlatform::setUpPhysics();
  if (height() <= STRIP_MAX_HEIGHT) addTouchStrip();
}

void BaseWoodPlatform::addTouchStrip() {
  // In the holder's own (the picture's unscaled) units; the strip is scaled
  // with the picture, since the view was already stretched to the body.
  double h = height();
  // Measured before the strip is added, so that the strip does not count towards the width.
  double holderWidth = _viewClip->getBounds(_viewClip.get()).width;
  // Pieces at least 51.2 wide keep 25.6 free at each end: a holder 80 wide gets a strip of 28.8.
  bool inset = width() >= 2 * defaultPlatformHeight;
  double stripWidth = inset ? holderWidth - 2 * defaultPlatformHeight : holderWidth;
  auto strip = std::make_shared<rt::Quad>(std::max(0.0, stripWidth), 3 * h, 0x000000);
  strip->setAlpha(0);
  // For h = 25.6 the strip is 76.8 high and starts 25.6 above the holder's origin; the holder then
  // moves down by the same 25.6.
  strip->setPosition(inset ? defaultPlatformHeight : 0, -(3 * h - h) / 2);
  _viewClip->addChild(strip);
  _viewClip->setY(_viewClip->y() + (3 * h - h) / 2);
  _strip = strip;
}

void BaseWoodPlatform::touchHandler(rt::Event& event) {
  auto* touch = rt::TouchEvent::from(event);
  if (!touch || !touch->getTouch(_touchView.get(), rt::TouchPhase::Ended)) return;
  games::GameEngine::instance().showHideParticles(*this);
  killWidthJoints();
}

void BaseWoodPlatform::killWidthJoints() {
  Sounds::play(Sounds::REMOVE_PLATFORM);
  BasePlatform::killWidthJoints();
}

void BaseWoodPlatform::destroy() {
  if (_touchView && _touchListener) _touchView->removeEventListener(rt::TouchEvent::TOUCH, _touchListener);
  _touchListener = 0;
  BasePlatform::destroy();
}

}  // namespace game::woodItems
