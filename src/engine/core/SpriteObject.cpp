/*
 * Holds a display view and the settings that place and show it. Touch and visibility are stored
 * here as well as on the view, so they can be set before a view exists and carry over when it is
 * replaced. A state with a view of its own is told of each replacement.
 */
#include "engine/core/SpriteObject.h"

#include "engine/core/State.h"
#include "engine/view/StateView.h"

namespace engine {

void SpriteObject::setView(rt::DisplayObjectPtr view) {
  if (view == view_) return;
  auto old = view_;
  view_ = std::move(view);
  if (view_) {
    view_->setTouchable(touchable_);
    view_->setVisible(visible_);
  }
  // view_ already holds the new view, so the old one is passed along for the state's view to
  // replace.
  if (state() && state()->view()) state()->view()->viewChanged(*this, old);
}

void SpriteObject::setTouchable(bool on) {
  touchable_ = on;
  if (view_) view_->setTouchable(on);
}

void SpriteObject::setVisible(bool on) {
  visible_ = on;
  if (view_) view_->setVisible(on);
}

bool SpriteObject::setProperty(const std::string& key, const rt::Record& v) {
  if (key == "registration") setRegistration(toText(v, registration_));
  else if (key == "offsetX") setOffsetX(toNumber(v, offsetX_));
  else if (key == "offsetY") setOffsetY(toNumber(v, offsetY_));
  else if (key == "parallaxX") setParallaxX(toNumber(v, parallaxX_));
  else if (key == "parallaxY") setParallaxY(toNumber(v, parallaxY_));
  else if (key == "inverted") setInverted(toFlag(v, inverted_));
  else if (key == "touchable") setTouchable(toFlag(v, touchable_));
  else if (key == "visible") setVisible(toFlag(v, visible_));
  else if (key == "view") viewName_ = toText(v, viewName_);
  else return GameObject::setProperty(key, v);
  return true;
}

void SpriteObject::destroy() {
  if (view_) view_->removeFromParent();
  GameObject::destroy();
}

void SpriteObject::leavePlay() {
  // Goes straight to the view and leaves visible_ alone, so returnToPlay can restore the wanted
  // setting: an object set invisible stays hidden when it comes back.
  if (view_) view_->setVisible(false);
}

void SpriteObject::returnToPlay() {
  if (view_) view_->setVisible(visible_);
}

}  // namespace engine
