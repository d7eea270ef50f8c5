/*
 * Turns touches into a pressed look and a triggered event. One touch listener drives a single
 * pressed flag, and a change of that flag swaps the background texture and scales an inner sprite
 * that holds background and label. The label setters store their value and then run one shared
 * refresh, which creates, updates or drops the text field.
 */
#include "runtime/display/Button.h"

#include "runtime/display/TouchEvent.h"

namespace rt {

Button::Button(TexturePtr upState, std::string text, TexturePtr downState)
    : up_(std::move(upState)),
      down_(downState ? std::move(downState) : up_),
      scaleWhenDown_(down_ != up_ ? 1.0 : 0.9),
      text_(std::move(text)) {
  contents_ = std::make_shared<Sprite>();
  background_ = std::make_shared<Image>(up_);
  textBounds_ = {0, 0, up_ ? up_->width() : 0, up_ ? up_->height() : 0};
  contents_->addChild(background_);
  setUseHandCursor(true);
  refreshLabel();
  addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(e); });
}

void Button::setUpState(TexturePtr t) {
  up_ = std::move(t);
  if (!pressed_) background_->setTexture(up_);
}

void Button::setDownState(TexturePtr t) {
  down_ = std::move(t);
  if (pressed_) background_->setTexture(down_);
}

void Button::setText(std::string text) {
  text_ = std::move(text);
  refreshLabel();
}
void Button::setFontName(std::string name) {
  fontName_ = std::move(name);
  refreshLabel();
}
void Button::setFontSize(double size) {
  fontSize_ = size;
  refreshLabel();
}
void Button::setFontColor(std::uint32_t rgb) {
  fontColor_ = rgb & 0xFFFFFF;
  refreshLabel();
}
void Button::setTextHAlign(HAlign a) {
  hAlign_ = a;
  refreshLabel();
}
void Button::setTextBounds(const Rectangle& r) {
  textBounds_ = r;
  refreshLabel();
}

void Button::refreshLabel() {
  if (numChildren() == 0) addChild(contents_);
  if (text_.empty()) {
    // The label is disposed here, so a later non-empty text builds a new one.
    if (label_) label_->removeFromParent(true);
    label_.reset();
    return;
  }
  if (!label_) {
    label_ = std::make_shared<TextField>(textBounds_.width, textBounds_.height, text_, fontName_, fontSize_, fontColor_);
    // Hit tests pass through the text to the background beneath it.
    label_->setTouchable(false);
    contents_->addChild(label_);
  }
  label_->setBoxSize(textBounds_.width, textBounds_.height);
  label_->setPosition(textBounds_.x, textBounds_.y);
  label_->setText(text_);
  label_->setFontName(fontName_);
  label_->setFontSize(fontSize_);
  label_->setColor(fontColor_);
  label_->setHAlign(hAlign_);
}

void Button::setDown(bool down) {
  if (down == pressed_) return;
  pressed_ = down;
  background_->setTexture(down ? down_ : up_);
  double s = down ? scaleWhenDown_ : 1.0;
  double w = up_ ? up_->width() : 0, h = up_ ? up_->height() : 0;
  // Only the inner sprite is scaled; the button's own scale stays free for its user. With a width
  // of 100 and a scale of 0.9 the sprite moves by 0.1 * 100 / 2 = 5, leaving 5 free on both sides.
  contents_->setScale(s);
  // Shrinks around the centre.
  contents_->setPosition((1 - s) * w / 2, (1 - s) * h / 2);
}

void Button::onTouch(Event& e) {
  auto* te = TouchEvent::from(e);
  if (!te || disposed()) return;
  // The press on this button, if any (a hovering mouse is not one).
  const Touch* touch = nullptr;
  for (const Touch* t : te->getTouches(this))
    if (t->phase != TouchPhase::Hover) {
      touch = t;
      break;
    }
  if (!touch) {
    setDown(false);
    return;
  }
  // Is the touch over the button (in its unscaled up-state box)?
  Point p = touch->getLocation(*this);
  // The press scale sits on contents_, so this box does not shrink with the picture and a finger
  // near the edge stays inside it.
  Rectangle box{0, 0, up_ ? up_->width() : 0, up_ ? up_->height() : 0};
  bool over = box.contains(p);
  if (touch->phase == TouchPhase::Began) {
    setDown(true);
  } else if (touch->phase == TouchPhase::Moved) {
    setDown(over);
  } else if (touch->phase == TouchPhase::Ended) {
    // Released before the event goes out, so a listener already sees the button up.
    setDown(false);
    if (over) dispatchEventWith(TRIGGERED, true);
  }
}

}  // namespace rt
