#pragma once
// One pack of the pack table with its levels in document order.
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "games/structure/LevelStructure.h"

namespace games::structure {

class PackStructure {
 public:
  explicit PackStructure(pugi::xml_node pack);

  std::string id() const;
  std::string name() const;
  double locked() const;
  std::string icon_asset() const;
  std::string ios_medal() const;
  std::string ios_leaderboard() const;
  // Rewrites the element's text (adding the element when it is missing).
  void ios_leaderboard(const std::string& value);
  const std::vector<LevelStructure>& levels() const { return levels_; }

 private:
  pugi::xml_node pack_;
  std::vector<LevelStructure> levels_;
};

}  // namespace games::structure
