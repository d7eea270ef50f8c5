#pragma once
// The diving clock's read-out: shows the level screen's time field, fixed on
// the screen above the level, for the level's lifetime. The field stays the
// level screen's: the read-out only shows it and lets go of it at its removal.
#include <string>

#include "engine/core/SpriteObject.h"
#include "runtime/display/TextField.h"

namespace game::diving {

class DivingUI : public engine::SpriteObject {
 public:
  explicit DivingUI(rt::TextFieldPtr timeField);

  // "ss:hh" of the seconds left; below 0 reads as 0.
  static std::string timeText(double levelTime);
  void updateTimeTF(double levelTime);
  const rt::TextFieldPtr& timeField() const { return _timeField; }

 protected:
  void init() override;
  void destroy() override;

 private:
  rt::TextFieldPtr _timeField;
};

}  // namespace game::diving
