/*
 * Holds the table of rock members and turns one row into a level object. The constructor lets the
 * row adjust the layout's parameters and sets the sensor flag; init() later fetches the picture
 * from the source the row names. A piece keeps only a reference to its row, so the row must
 * outlive it, as those of the static table do.
 */
#include "game/rockItems/RockPiece.h"

#include <stdexcept>

#include "GameQor.h"
#include "depositary/GameDepositary.h"
#include "runtime/display/Image.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"

namespace game::rockItems {

namespace {

using Lookup = PlatformRow::Lookup;
using Shape = PlatformRow::Shape;

}  // namespace

// Built on the first call and shared afterwards. A row lists class name, texture name and lookup,
// then optionally shape and sensor flag; shorter rows take the defaults of PlatformRow. The
// texture name need not follow the class name: TransparentNarrowRect200 uses
// TransparentNarrowRockRect200Clip.
const std::vector<PlatformRow>& RockPiece::rows() {
  static const std::vector<PlatformRow> table = {
      {"RockRect40", "RockRect40Clip", Lookup::Depositary},
      {"RockRect80", "RockRect80Clip", Lookup::Depositary},
      {"RockRect2x80", "RockRect2x80Clip", Lookup::Depositary},
      {"RockRect3x80", "RockRect3x80Clip", Lookup::Depositary},
      {"RockRect4x80", "RockRect4x80Clip", Lookup::Depositary},
      {"RockRect10x80", "RockRect10x80Clip", Lookup::Depositary},
      {"RockRect320", "RockRect320Clip", Lookup::AssetManager},
      {"RockSquare20", "RockSquare20Clip", Lookup::AssetManager},
      {"RockSquare40", "RockSquare40Clip", Lookup::AssetManager},
      {"RockSquare100", "RockSquare100Clip", Lookup::AssetManager},
      {"RockCircle40", "RockCircle40Clip", Lookup::AssetManager, Shape::Circle},
      {"RockCircle80", "RockCircle80Clip", Lookup::AssetManager, Shape::Circle},
      {"SolidRockRect2x80", "SolidRockRect2x80Clip", Lookup::Depositary},
      {"SolidRockRect3x80", "SolidRockRect3x80Clip", Lookup::Depositary},
      {"SolidRockRect4x80", "SolidRockRect4x80Clip", Lookup::AssetManager},
      {"SolidRockRect6x80", "SolidRockRect6x80Clip", Lookup::Depositary},
      {"SolidRockRect8x80", "SolidRockRect8x80Clip", Lookup::Depositary},
      {"InvisRect", "", Lookup::None, Shape::Box, true},
      {"TransparentRect80", "TransparentRect80Clip", Lookup::AssetManager, Shape::Box, true},
      {"TransparentNarrowRect200", "TransparentNarrowRockRect200Clip", Lookup::AssetManager, Shape::Box, true},
  };
  return table;
}

// The base is built before _row is bound, so its arguments must use the row parameter and not the
// member.
RockPiece::RockPiece(const PlatformRow& row, std::string name, rt::Record params)
    : BaseRockPlatform(std::move(name), row.shapeParams(std::move(params))), _row(row) {
  setSensorPiece(row.sensor);
}

void RockPiece::init() {
  BaseRockPlatform::init();
  std::vector<rt::TexturePtr> textures;
  switch (_row.lookup) {
    case Lookup::Depositary:
      // Only a run without the game store (a bare test engine) meets the
      // manager's error for an unknown store; the piece then has an empty picture.
      try {
        textures = tandril::depositary::ZuvoTandrilGameFrameworkDepositaryManager::instance().getTextures(
            ::depositary::GameDepositary::NAME, _row.texture);
      } catch (const std::invalid_argument& error) {
        tandril::ZuvoTandrilGameFramework::instance().log(error.what());
      }
      break;
    case Lookup::AssetManager:
      textures = GameQor::assetManager().getTextures(_row.texture);
      break;
    case Lookup::None:
      // Leaves before setView(), so a row without a lookup gets no image at all, not even an empty
      // one.
      return;
  }
  // When the name yields several textures the last one is shown; when it yields none the image is
  // made with a null texture.
  setView(std::make_shared<rt::Image>(textures.empty() ? nullptr : textures.back()));
}

}  // namespace game::rockItems
