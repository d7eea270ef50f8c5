/*
 * Reads a level's values from its XML node on each call and caches nothing. The node is only a
 * handle, so the document must outlive the object.
 */
#include "games/structure/LevelStructure.h"

#include <cmath>
#include <cstdlib>

namespace games::structure {

std::string childText(pugi::xml_node node, const char* name) { return node.child(name).text().get(); }

double childNumber(pugi::xml_node node, const char* name) {
  // The local copy keeps the characters alive while begin and end point into them.
  std::string text = childText(node, name);
  const char* begin = text.c_str();
  char* end = nullptr;
  double value = std::strtod(begin, &end);
  // An unmoved end means no number was read. "12abc" gives 12, while "abc" and "inf" give 0.
  if (end == begin || !std::isfinite(value)) return 0;
  return value;
}

std::string LevelStructure::id() const { return childText(record_, "id"); }
double LevelStructure::open() const { return childNumber(record_, "open"); }
double LevelStructure::time() const { return childNumber(record_, "time"); }
std::string LevelStructure::bg() const { return childText(record_, "bg"); }
std::string LevelStructure::level() const { return childText(record_, "level"); }
std::string LevelStructure::help() const { return childText(record_, "help"); }

}  // namespace games::structure
