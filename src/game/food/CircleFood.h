#pragma once
// The round foods, one row each: class name, texture sequence and radius. The
// radius replaces any radius of the layout; the picture is the sequence's last
// texture, centred on the body.
#include "game/food/BaseBadFood.h"
#include "game/food/BaseGoodFood.h"

namespace game::food {

struct CircleFoodRow {
  const char* className;
  const char* texture;
  double radius;
};

template <class Kind, const CircleFoodRow& Row>
class CircleFood : public Kind {
 public:
  CircleFood(const std::string& /*name*/, rt::Record params) : Kind(Row.className, withRadius(std::move(params))) {}

 protected:
  void init() override {
    Kind::init();
    this->setView(BaseFood::stillImage(Row.texture));
  }

 private:
  static rt::Record withRadius(rt::Record params) {
    if (!params.is_object()) params = rt::Record::object();
    params["radius"] = Row.radius;
    return params;
  }
};

inline constexpr CircleFoodRow kApple{"Apple", "AppleClip", 26};
inline constexpr CircleFoodRow kApr{"Apr", "AprClip", 13};
inline constexpr CircleFoodRow kCoconut{"Coconut", "CoconutClip", 32};
inline constexpr CircleFoodRow kMelon{"Melon", "MelonClip", 38};
inline constexpr CircleFoodRow kGrape{"Grape", "GrapeClip", 9};
inline constexpr CircleFoodRow kPepper{"Pepper", "PepperClip", 26};

using Apple = CircleFood<BaseGoodFood, kApple>;
using Apr = CircleFood<BaseGoodFood, kApr>;
using Coconut = CircleFood<BaseGoodFood, kCoconut>;
// A hard landing of the melon sounds heavier than that of other food.
using Melon = CircleFood<BaseGoodFood, kMelon>;
using Grape = CircleFood<BaseGoodFood, kGrape>;
using Pepper = CircleFood<BaseBadFood, kPepper>;

}  // namespace game::food
