/*
 * Records where the pointer last moved or hovered on the stage, to be read whenever steering needs
 * it.
 */
#include "NonKeyboardInput.h"

#include "runtime/display/Stage.h"
#include "runtime/display/TouchEvent.h"

void NonKeyboardInput::init(rt::Stage* stage) {
  _nMx = 682;
  _nMy = 384;
  _nAccelerationX = 0;
  _nAccelerationY = 0;
  if (!stage) return;
  rt::LifeToken token = _life.token();
  stage->addEventListener(rt::TouchEvent::TOUCH, [this, token](rt::Event& e) {
    // The stage may outlive this object and still call the listener; the token stops it from
    // writing to freed members.
    if (token.expired()) return;
    auto& touch = static_cast<rt::TouchEvent&>(e);
    // A hover position wins when one event holds both.
    for (rt::TouchPhase phase : {rt::TouchPhase::Moved, rt::TouchPhase::Hover}) {
      if (const rt::Touch* t = touch.getTouch(nullptr, phase)) {
        _nMx = t->globalX;
        _nMy = t->globalY;
      }
    }
  });
}
