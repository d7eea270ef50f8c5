#pragma once
// A star that stays where it is placed.
#include "game/stars/BaseStar.h"

namespace game::stars {

class StandingStar : public BaseStar {
 public:
  using BaseStar::BaseStar;
};

}  // namespace game::stars
