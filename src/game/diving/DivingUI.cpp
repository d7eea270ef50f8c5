/*
 * Wraps a borrowed text field in a sprite of its own, writes the formatted time into it and
 * detaches it at removal. A null field is accepted throughout and shows nothing.
 */
#include "game/diving/DivingUI.h"

#include <cmath>

#include "game/states/BaseLevelState.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace game::diving {

DivingUI::DivingUI(rt::TextFieldPtr timeField) : engine::SpriteObject("FallUI"), _timeField(std::move(timeField)) {}

void DivingUI::init() {
  engine::SpriteObject::init();
  setGroup(states::BaseLevelState::UI_ZGROUP);
  setRegistration("topLeft");
  setParallaxX(0);
  setParallaxY(0);
  auto holder = std::make_shared<rt::Sprite>();
  if (_timeField) holder->addChild(_timeField);
  setView(holder);
}

// Rounds down, and seconds are not split into minutes: 7.5 gives "07:50" and 75.25 gives "75:25".
std::string DivingUI::timeText(double t) {
  if (t < 0) t = 0;
  std::string seconds = std::to_string(static_cast<long long>(std::floor(t)));
  if (seconds.size() == 1) seconds = "0" + seconds;
  std::string hundredths = std::to_string(static_cast<long long>(std::floor(t * 100)));
  // Keeps the last two digits, dropping the whole seconds: 750 becomes "50".
  if (hundredths.size() > 2) hundredths = hundredths.substr(hundredths.size() - 2);
  if (hundredths.size() == 1) hundredths = "0" + hundredths;
  return seconds + ":" + hundredths;
}

void DivingUI::updateTimeTF(double levelTime) {
  if (_timeField) _timeField->setText(timeText(levelTime));
}

void DivingUI::destroy() {
  // Detached, not destroyed: the field belongs to the level screen.
  if (_timeField) _timeField->removeFromParent();
  // Later updateTimeTF() calls then do nothing.
  _timeField.reset();
  engine::SpriteObject::destroy();
}

}  // namespace game::diving
