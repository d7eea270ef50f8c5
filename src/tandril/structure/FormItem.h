#pragma once
// One `item` of a screen definition: an element to build from the template,
// read on demand. Values that are absent or empty are not given.
#include <cstdint>
#include <optional>
#include <string>

#include <pugixml.hpp>

namespace tandril::structure {

class FormItem {
 public:
  explicit FormItem(pugi::xml_node node) : _xml(node) {}

  std::string name() const;
  bool below() const;
  std::optional<std::string> sound() const;
  std::optional<std::string> caption() const;
  // The `font` children; each not given when absent or empty.
  std::optional<std::string> fontName() const;
  std::optional<double> fontSize() const;
  std::optional<std::uint32_t> fontColor() const;
  std::optional<std::string> fontAlign() const;
  bool uppercase() const;
  // Frames a second of an animated clip (12 when not given or not a number).
  double framerate() const;
  // Distances from the visible edges; not given when absent, empty or not a number.
  std::optional<double> top() const { return anchor("top"); }
  std::optional<double> bottom() const { return anchor("bottom"); }
  std::optional<double> left() const { return anchor("left"); }
  std::optional<double> right() const { return anchor("right"); }

  pugi::xml_node xml() const { return _xml; }

 private:
  std::optional<double> anchor(const char* edge) const;
  std::optional<double> fontNumber(const char* child) const;

  pugi::xml_node _xml;
};

}  // namespace tandril::structure
