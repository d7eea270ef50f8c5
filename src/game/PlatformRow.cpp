/*
 * Fits a layout record to the row's shape; boxes keep their values unchanged.
 */
#include "game/PlatformRow.h"

#include "engine/core/GameObject.h"

namespace game {

rt::Record PlatformRow::shapeParams(rt::Record params) const {
  if (!params.is_object()) params = rt::Record::object();
  // A width of 90 gives a radius of 45, a missing width gives 0.
  if (shape == Shape::Circle) params["radius"] = params.contains("width") ? engine::toNumber(params["width"]) / 2 : 0;
  return params;
}

}  // namespace game
