#pragma once
// The help pictures of a level: one image for each child of the level's help
// layout whose name contains "help", placed at the child's registration point
// in the container.
#include <memory>
#include <vector>

#include "games/structure/LevelStructure.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"

namespace forms {

class GameHelp {
 public:
  // Builds the pictures at once; a level without help makes none.
  GameHelp(rt::ContainerPtr container, const games::structure::LevelStructure& level);
  ~GameHelp();
  GameHelp(const GameHelp&) = delete;
  GameHelp& operator=(const GameHelp&) = delete;

  const std::vector<rt::ImagePtr>& images() const { return _images; }
  // Stops the pictures' tweens, takes them off and disposes them.
  void dispose();

 private:
  rt::ContainerPtr _container;
  games::structure::LevelStructure _level;
  std::vector<rt::ImagePtr> _images;
};

}  // namespace forms
