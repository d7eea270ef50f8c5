/*
 * Turns one row of a fixed table into a wood piece: the constructor lets the row complete the
 * params, and init() fetches the row's picture into the picture holder.
 */
#include "game/woodItems/WoodPiece.h"

#include "GameQor.h"
#include "runtime/display/Image.h"

namespace game::woodItems {

namespace {

using Lookup = PlatformRow::Lookup;
using Shape = PlatformRow::Shape;

}  // namespace

const std::vector<PlatformRow>& WoodPiece::rows() {
  static const std::vector<PlatformRow> table = {
      {"WoodRect80", "Rect80Clip", Lookup::AssetManager, Shape::Box, false, true},
      {"WoodRect320", "Rect320Clip", Lookup::AssetManager, Shape::Box, false, true},
      {"WoodSquare20", "Square20Clip", Lookup::AssetManager, Shape::Box, false, true},
      {"WoodSquare40", "Square40Clip", Lookup::AssetManager, Shape::Box, false, true},
      {"WoodCircle40", "Circle40Clip", Lookup::AssetManager, Shape::Circle, false, true},
      {"WoodCircle80", "Circle80Clip", Lookup::AssetManager, Shape::Circle, false, true},
      {"SolidWoodRect2x80", "SolidWoodRect2x80Clip", Lookup::AssetManager},
      {"SolidWoodRect4x80", "SolidWoodRect4x80Clip", Lookup::AssetManager},
      {"SolidWoodRect8x80", "SolidWoodRect8x80Clip", Lookup::AssetManager},
      {"SolidWoodRect10x80", "SolidWoodRect10x80Clip", Lookup::AssetManager},
  };
  return table;
}

// Keeps a reference to the row, not a copy, so the row must outlive the piece.
WoodPiece::WoodPiece(const PlatformRow& row, std::string name, rt::Record params)
    : BaseWoodPlatform(std::move(name), row.shapeParams(std::move(params))), _row(row) {}

// A prefixed row turns "Rect80Clip" into "WoodRect80Clip". The prefix is set in the base init(),
// so call this after it.
std::string WoodPiece::textureName() const { return _row.prefixed ? prefix() + _row.texture : _row.texture; }

void WoodPiece::init() {
  // Must run first: it creates the picture holder and sets the prefix used below.
  BaseWoodPlatform::init();
  auto textures = GameQor::assetManager().getTextures(textureName());
  // Of several textures the last is shown; with none, the image is made with a null texture.
  viewClip()->addChild(std::make_shared<rt::Image>(textures.empty() ? nullptr : textures.back()));
}

}  // namespace game::woodItems
