/*
 * Reads the children of one item element through the FormNumber helpers, afresh on each call. Font
 * values sit one level deeper; without a font element pugixml hands back a null node, whose
 * children are null too, so they come out as not given.
 */
#include "tandril/structure/FormItem.h"

#include <cmath>

#include "tandril/structure/FormNumber.h"

namespace tandril::structure {

std::string FormItem::name() const { return formText(_xml, "name").value_or(""); }
bool FormItem::below() const { return formFlag(_xml, "below"); }
std::optional<std::string> FormItem::sound() const { return formText(_xml, "sound"); }
std::optional<std::string> FormItem::caption() const { return formText(_xml, "caption"); }

std::optional<std::string> FormItem::fontName() const { return formText(_xml.child("font"), "name"); }
std::optional<std::string> FormItem::fontAlign() const { return formText(_xml.child("font"), "align"); }

// Folds the NaN of an unreadable number into nullopt, so fontSize() and fontColor() have a single
// missing case to handle.
std::optional<double> FormItem::fontNumber(const char* child) const {
  auto v = formNumber(_xml.child("font"), child);
  if (!v || std::isnan(*v)) return std::nullopt;
  return v;
}

std::optional<double> FormItem::fontSize() const { return fontNumber("size"); }

std::optional<std::uint32_t> FormItem::fontColor() const {
  auto v = fontNumber("color");
  if (!v) return std::nullopt;
  return formColor(*v);
}

bool FormItem::uppercase() const { return formFlag(_xml.child("font"), "uppercase"); }

double FormItem::framerate() const {
  auto v = formNumber(_xml, "framerate");
  // Zero and negative rates fall back as well: "24" gives 24, while "0" and "-5" give 12.
  return v && !std::isnan(*v) && *v > 0 ? *v : 12;
}

std::optional<double> FormItem::anchor(const char* edge) const {
  auto v = formNumber(_xml, edge);
  if (!v || std::isnan(*v)) return std::nullopt;
  return v;
}

}  // namespace tandril::structure
