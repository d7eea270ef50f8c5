/*
 * Wraps one pack element: the level records are collected once at construction, while the other
 * values are read from the XML on each call. Levels added to the document later do not appear in
 * levels_. The document must stay alive as long as the pack.
 */
#include "games/structure/PackStructure.h"

namespace games::structure {

PackStructure::PackStructure(pugi::xml_node pack) : pack_(pack) {
  // Only the direct children of `levels` are level records; their own `level`
  // child holds the layout name.
  for (pugi::xml_node record : pack_.child("levels").children("level")) levels_.emplace_back(record);
}

std::string PackStructure::id() const { return childText(pack_, "id"); }
std::string PackStructure::name() const { return childText(pack_, "name"); }
double PackStructure::locked() const { return childNumber(pack_, "locked"); }
std::string PackStructure::icon_asset() const { return childText(pack_, "icon_asset"); }
std::string PackStructure::ios_medal() const { return childText(pack_, "ios_medal"); }
std::string PackStructure::ios_leaderboard() const { return childText(pack_, "ios_leaderboard"); }

void PackStructure::ios_leaderboard(const std::string& value) {
  pugi::xml_node element = pack_.child("ios_leaderboard");
  // The element is created when absent, because pugixml ignores text set on an empty node. The
  // change goes into the document itself, so the getter returns it afterwards.
  if (!element) element = pack_.append_child("ios_leaderboard");
  element.text().set(value.c_str());
}

}  // namespace games::structure
