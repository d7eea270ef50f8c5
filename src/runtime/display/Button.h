#pragma once
// A button of an up and a down texture with an optional text label. While a
// touch that began on it is down over it, it shows the down texture, or (with
// one texture) scales to scaleWhenDown around its centre. Raises "triggered"
// when a touch that began on it ends on it.
#include <cstdint>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
#include "runtime/display/TextField.h"

namespace rt {

class Button : public DisplayObjectContainer {
 public:
  static constexpr const char* TRIGGERED = "triggered";

  // No down texture: the up texture again, shrinking to 0.9 while pressed.
  explicit Button(TexturePtr upState, std::string text = "", TexturePtr downState = nullptr);

  const TexturePtr& upState() const { return up_; }
  void setUpState(TexturePtr t);
  const TexturePtr& downState() const { return down_; }
  void setDownState(TexturePtr t);
  double scaleWhenDown() const { return scaleWhenDown_; }
  void setScaleWhenDown(double s) { scaleWhenDown_ = s; }
  bool isDown() const { return pressed_; }

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const std::string& fontName() const { return fontName_; }
  void setFontName(std::string name);
  double fontSize() const { return fontSize_; }
  void setFontSize(double size);
  std::uint32_t fontColor() const { return fontColor_; }
  void setFontColor(std::uint32_t rgb);
  HAlign textHAlign() const { return hAlign_; }
  void setTextHAlign(HAlign a);
  // The label's box in the button (default: the whole up texture).
  Rectangle textBounds() const { return textBounds_; }
  void setTextBounds(const Rectangle& r);
  // The label, when there is text (null otherwise).
  TextFieldPtr label() const { return label_; }

 private:
  void onTouch(Event& e);
  void setDown(bool down);
  void refreshLabel();

  TexturePtr up_;
  TexturePtr down_;
  double scaleWhenDown_;
  bool pressed_ = false;
  std::shared_ptr<Sprite> contents_;
  ImagePtr background_;
  TextFieldPtr label_;
  std::string text_;
  std::string fontName_ = FontRegistry::kDefaultFont;
  double fontSize_ = 12;
  std::uint32_t fontColor_ = 0;
  HAlign hAlign_ = HAlign::Center;
  Rectangle textBounds_;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace rt
