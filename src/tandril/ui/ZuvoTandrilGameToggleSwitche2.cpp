/*
 * Shows one of two picture buttons and swaps them on a press. The constructor stores the textures
 * and asks for build() two frames later; build() makes both buttons and hooks up their events.
 * Either button leads to handlerTriggered(), which flips the state, updates visibility and then
 * raises CHANGE. Disposal undoes this, listeners first, then buttons.
 */
#include "tandril/ui/ZuvoTandrilGameToggleSwitche2.h"

#include "tandril/ZuvoTandrilGameFramework.h"

namespace tandril::ui {

ZuvoTandrilGameToggleSwitche2::ZuvoTandrilGameToggleSwitche2(rt::TexturePtr on, rt::TexturePtr off, bool selected)
    : _bSelected(selected), _txOn(std::move(on)), _txOff(std::move(off)) {
  // The token ends with the switch (disposal or destruction), so a late build is skipped.
  rt::LifeToken token = lifeToken();
  ZuvoTandrilGameFramework::instance().delay(
      [this, token] {
        if (!token.expired()) build();
      },
      2, token);
}

void ZuvoTandrilGameToggleSwitche2::build() {
  auto make = [](const rt::TexturePtr& texture) {
    auto button = std::make_shared<rt::Button>(texture);
    button->setUseHandCursor(true);
    button->setScaleWhenDown(1);
    return button;
  };
  _btnOn = make(_txOn);
  _btnOff = make(_txOff);
  addChild(_btnOn);
  addChild(_btnOff);
  _btnOn->setVisible(_bSelected);
  _btnOff->setVisible(!_bSelected);
  iniEvents();
}

void ZuvoTandrilGameToggleSwitche2::iniEvents() {
  // Before build() there is nothing to listen to, and build() calls this method itself.
  if (!_btnOn || !_btnOff) return;
  // Drops earlier listeners, since two on one button would flip the state twice per press.
  clearEvents();
  rt::LifeToken token = lifeToken();
  auto listener = [this, token](rt::Event&) {
    if (!token.expired()) handlerTriggered();
  };
  _btnOn->setTouchable(true);
  _btnOff->setTouchable(true);
  _onListener = _btnOn->addEventListener(rt::Button::TRIGGERED, listener);
  _offListener = _btnOff->addEventListener(rt::Button::TRIGGERED, listener);
}

void ZuvoTandrilGameToggleSwitche2::clearEvents() {
  if (_btnOn && _onListener) _btnOn->removeEventListener(rt::Button::TRIGGERED, _onListener);
  if (_btnOff && _offListener) _btnOff->removeEventListener(rt::Button::TRIGGERED, _offListener);
  _onListener = _offListener = 0;
}

void ZuvoTandrilGameToggleSwitche2::handlerTriggered() {
  _bSelected = !_bSelected;
  _btnOn->setVisible(_bSelected);
  _btnOff->setVisible(!_bSelected);
  // Raised last, so a listener that asks selected() gets the new state.
  dispatchEventWith(CHANGE);
}

void ZuvoTandrilGameToggleSwitche2::removeFromParent(bool) {
  dispose();
  rt::Sprite::removeFromParent();
}

void ZuvoTandrilGameToggleSwitche2::onDispose() {
  clearEvents();
  for (auto* button : {&_btnOn, &_btnOff}) {
    // A switch disposed before build() has no buttons yet.
    if (!*button) continue;
    (*button)->removeFromParent(true);
    button->reset();
  }
  rt::Sprite::onDispose();
}

}  // namespace tandril::ui
