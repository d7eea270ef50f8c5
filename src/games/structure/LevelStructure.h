#pragma once
// One level record of the pack table: its values are the texts of its child
// elements, read by name; a missing element reads as "" or 0.
#include <string>

#include <pugixml.hpp>

namespace games::structure {

class LevelStructure {
 public:
  explicit LevelStructure(pugi::xml_node record) : record_(record) {}

  std::string id() const;
  // 0: always open; otherwise open once one of the |open| levels before it is complete.
  double open() const;
  double time() const;
  std::string bg() const;
  // The puzzle level's layout name; empty for a diving level.
  std::string level() const;
  // A help layout shown over the level; empty when there is none.
  std::string help() const;

 private:
  pugi::xml_node record_;
};

// The text of the named child element ("" when absent), and the same as a number (0 when absent or not a number).
std::string childText(pugi::xml_node node, const char* name);
double childNumber(pugi::xml_node node, const char* name);

}  // namespace games::structure
