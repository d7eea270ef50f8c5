#pragma once
// A rock member: one row of the rock table gives its picture (a single image,
// the view itself), its shape and its sensor flag. InvisRect has no picture.
#include <vector>

#include "game/PlatformRow.h"
#include "game/rockItems/BaseRockPlatform.h"

namespace game::rockItems {

class RockPiece : public BaseRockPlatform {
 public:
  RockPiece(const PlatformRow& row, std::string name, rt::Record params);
  const PlatformRow& row() const { return _row; }

  // The twenty rock members, each a class that a layout may name.
  static const std::vector<PlatformRow>& rows();

 protected:
  void init() override;

 private:
  const PlatformRow& _row;
};

}  // namespace game::rockItems
