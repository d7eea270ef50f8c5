/*
 * Wraps a stored record, and the records nested in its "ch" list, in a tree of nodes whose getters
 * look their keys up again on each call. cloneByObject() and object() call each other, so the
 * whole subtree stands before the outer call returns. number() and textOf() carry the shared
 * fallback: no record, no key or a value of another type gives NaN or empty text. Child nodes
 * point into the parent's record, so it must stay unmodified while they exist.
 */
#include "tandril/depositary/virtual/VirtualDisplayObject.h"

#include <limits>
#include <stdexcept>

namespace tandril::depositary::virtual_ {

namespace {

// Copies a key only when its name and its value's type both match; otherwise the filter keeps what
// its factory set. A glow ignores distance, angle and hideObject.
void copyFilterKey(rt::TextFilter& f, const std::string& key, const rt::Record& v) {
  bool glow = f.kind == rt::TextFilter::Kind::Glow;
  if (v.is_number()) {
    // Color keeps its low 24 bits, so 0xFF112233 becomes 0x112233; quality drops its fraction, so
    // 2.7 becomes 2.
    double d = v.get<double>();
    if (key == "distance" && !glow) f.distance = d;
    else if (key == "angle" && !glow) f.angle = d;
    else if (key == "color") f.color = static_cast<std::uint32_t>(d) & 0xFFFFFF;
    else if (key == "alpha") f.alpha = d;
    else if (key == "blurX") f.blurX = d;
    else if (key == "blurY") f.blurY = d;
    else if (key == "strength") f.strength = d;
    else if (key == "quality") f.quality = static_cast<int>(d);
  } else if (v.is_boolean()) {
    bool b = v.get<bool>();
    if (key == "inner") f.inner = b;
    else if (key == "knockout") f.knockout = b;
    else if (key == "hideObject" && !glow) f.hideObject = b;
  }
}

}  // namespace

VirtualDisplayObjectPtr VirtualDisplayObject::cloneByObject(StoredRecord record) {
  auto node = std::make_shared<VirtualDisplayObject>();
  node->object(std::move(record));
  return node;
}

void VirtualDisplayObject::object(StoredRecord record) {
  // Checked before any member changes, so a rejected record leaves this node as it was.
  if (!record || !record->is_object()) throw std::runtime_error("a layout record is not an object");
  _object = std::move(record);
  _arrChildren.clear();
  _objChildren.clear();
  // A record without "t" has type 0, so it counts as a CLIP and gets its children wrapped.
  if (type() != CLIP) return;
  auto ch = _object->find("ch");
  if (ch == _object->end() || !ch->is_array()) return;
  for (const rt::Record& child : *ch) {
    // The child shares ownership of the dictionary through the aliasing constructor.
    auto node = cloneByObject(StoredRecord(_object, &child));
    _arrChildren.push_back(node);
    // Of two equal names the map keeps the later, while _arrChildren holds both; a child without a
    // name is filed under empty text.
    _objChildren[node->name()] = node;
  }
}

double VirtualDisplayObject::number(const char* key) const {
  if (!_object) return std::numeric_limits<double>::quiet_NaN();
  auto it = _object->find(key);
  if (it == _object->end() || !it->is_number()) return std::numeric_limits<double>::quiet_NaN();
  return it->get<double>();
}

std::string VirtualDisplayObject::textOf(const char* key) const {
  if (!_object) return "";
  auto it = _object->find(key);
  return it != _object->end() && it->is_string() ? it->get<std::string>() : std::string();
}

unsigned VirtualDisplayObject::type() const {
  double t = number("t");
  // The self-comparison fails only for NaN, so a missing "t" gives 0, as do zero and negatives;
  // 1.9 gives 1.
  return t == t && t > 0 ? static_cast<unsigned>(t) : 0;
}

std::string VirtualDisplayObject::name() const { return textOf("n"); }
std::string VirtualDisplayObject::className() const { return textOf("cl"); }
double VirtualDisplayObject::x() const { return number("x"); }
double VirtualDisplayObject::y() const { return number("y"); }
double VirtualDisplayObject::dxX() const { return number("dxX"); }
double VirtualDisplayObject::dyY() const { return number("dyY"); }
double VirtualDisplayObject::width() const { return number("w"); }
double VirtualDisplayObject::height() const { return number("h"); }
double VirtualDisplayObject::scaleX() const { return number("sx"); }
double VirtualDisplayObject::scaleY() const { return number("sy"); }
double VirtualDisplayObject::rotation() const { return number("r"); }
double VirtualDisplayObject::totalFrames() const { return number("nf"); }
std::string VirtualDisplayObject::fontName() const { return textOf("fn"); }
std::string VirtualDisplayObject::fontAlign() const { return textOf("fa"); }
double VirtualDisplayObject::fontSize() const { return number("fs"); }
double VirtualDisplayObject::fontColor() const { return number("fc"); }

const rt::Record* VirtualDisplayObject::params() const {
  if (!_object) return nullptr;
  auto it = _object->find("pr");
  // Points into the record, so it stays valid only while something keeps the dictionary alive; a
  // stored null still gives a non-null pointer.
  return it == _object->end() ? nullptr : &*it;
}

std::optional<std::string> VirtualDisplayObject::text() const {
  if (!_object) return std::nullopt;
  auto it = _object->find("txt");
  if (it == _object->end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::vector<rt::TextFilter> VirtualDisplayObject::fontFilters() const {
  std::vector<rt::TextFilter> out;
  if (!_object) return out;
  auto ff = _object->find("ff");
  if (ff == _object->end() || !ff->is_array()) return out;
  for (const rt::Record& rec : *ff) {
    if (!rec.is_object()) continue;
    auto cls = rec.find("class");
    if (cls == rec.end() || !cls->is_string()) continue;
    rt::TextFilter filter;
    if (*cls == "DropShadowFilter") filter = rt::TextFilter::dropShadow();
    else if (*cls == "GlowFilter") filter = rt::TextFilter::glow();
    else continue;
    // Runs after the factory call so that stored keys override its defaults; "class" holds a
    // string, which copyFilterKey() passes over.
    for (auto it = rec.begin(); it != rec.end(); ++it) copyFilterKey(filter, it.key(), it.value());
    out.push_back(filter);
  }
  return out;
}

VirtualDisplayObjectPtr VirtualDisplayObject::getChildrenByName(const std::string& name) const {
  auto it = _objChildren.find(name);
  return it == _objChildren.end() ? nullptr : it->second;
}

}  // namespace tandril::depositary::virtual_
