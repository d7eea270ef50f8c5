#pragma once
// One platform member of the rock or wood family: its class name, its texture
// and how it is looked up, its shape and whether it is a sensor.
#include "runtime/core/Record.h"

namespace game {

struct PlatformRow {
  enum class Lookup { Depositary, AssetManager, None };
  enum class Shape { Box, Circle };

  const char* className;
  // The full texture name; for wood pieces marked `prefixed`, the part after the family's prefix.
  const char* texture;
  Lookup lookup;
  Shape shape = Shape::Box;
  bool sensor = false;
  bool prefixed = false;

  // The layout record with this row's shape: a circle takes half the width as its radius.
  rt::Record shapeParams(rt::Record params) const;
};

}  // namespace game
