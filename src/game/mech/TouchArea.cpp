/*
 * Builds a fully transparent sprite of the given size and turns a touch that begins on it into a
 * touchSignal dispatch; destroy() takes the listener off before the base class removes the object.
 */
#include "game/mech/TouchArea.h"

#include "runtime/display/Quad.h"
#include "runtime/display/TouchEvent.h"

namespace game::mech {

TouchArea::TouchArea(int areaWidth, int areaHeight)
    : SpriteObject("touchArea"), _areaWidth(areaWidth), _areaHeight(areaHeight) {}

void TouchArea::init() {
  SpriteObject::init();
  _area = std::make_shared<rt::Sprite>();
  auto fill = std::make_shared<rt::Quad>(_areaWidth, _areaHeight, COLOR);
  fill->setAlpha(0);
  _area->addChild(fill);
  _area->setUseHandCursor(true);
  // The listener captures a raw this, so it checks this weak pointer first and gives up once the
  // object is gone.
  std::weak_ptr<GameObject> self = weak_from_this();
  _touchListener = _area->addEventListener(rt::TouchEvent::TOUCH, [this, self](rt::Event& e) {
    if (!self.lock()) return;
    auto* touch = rt::TouchEvent::from(e);
    if (touch && touch->getTouch(_area.get(), rt::TouchPhase::Began)) touchSignal.dispatch();
  });
  setView(_area);
  setTouchable(true);
}

void TouchArea::destroy() {
  if (_area && _touchListener) _area->removeEventListener(rt::TouchEvent::TOUCH, _touchListener);
  _touchListener = 0;
  touchSignal.removeAll();
  SpriteObject::destroy();
}

}  // namespace game::mech
