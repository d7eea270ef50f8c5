#pragma once
// A wood member: one row of the wood table gives its picture (an image in the
// picture holder) and its shape.
#include <vector>

#include "game/PlatformRow.h"
#include "game/woodItems/BaseWoodPlatform.h"

namespace game::woodItems {

class WoodPiece : public BaseWoodPlatform {
 public:
  WoodPiece(const PlatformRow& row, std::string name, rt::Record params);
  const PlatformRow& row() const { return _row; }
  // The texture name: the family's prefix and the row's part, or the row's full name.
  std::string textureName() const;

  // The ten wood members, each a class that a layout may name.
  static const std::vector<PlatformRow>& rows();

 protected:
  void init() override;

 private:
  const PlatformRow& _row;
};

}  // namespace game::woodItems
