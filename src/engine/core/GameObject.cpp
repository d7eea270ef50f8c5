/*
 * Applies parameter records to an object and runs its one-time removal. construct() runs once the
 * whole object exists, so the virtual setProperty and init calls reach the subclass, which they
 * could not do from a constructor. Records pass key by key through setProperty, whose subclasses
 * try their own names first and hand the rest down to this one.
 */
#include "engine/core/GameObject.h"

namespace engine {

GameObject::GameObject(std::string name, rt::Record params) : name_(std::move(name)), params_(std::move(params)) {
  if (!params_.is_object()) params_ = rt::Record::object();
}

GameObject::~GameObject() = default;

void GameObject::construct() {
  applyProperties(params_);
  init();
}

void GameObject::initialize(const rt::Record& params) { applyProperties(params); }

void GameObject::applyProperties(const rt::Record& params) {
  if (!params.is_object()) return;
  for (auto& [key, value] : params.items()) {
    // A null value means "leave as it is", so a record can name a key without changing the
    // property.
    if (value.is_null()) continue;
    setProperty(key, value);
  }
}

// The current value is the fallback, so a value of the wrong kind changes nothing: with x at 5, a
// text for "x" sets 5 again.
bool GameObject::setProperty(const std::string& key, const rt::Record& v) {
  if (key == "x") setX(toNumber(v, x()));
  else if (key == "y") setY(toNumber(v, y()));
  else if (key == "rotation") setRotation(toNumber(v, rotation()));
  else if (key == "width") setWidth(toNumber(v, width()));
  else if (key == "height") setHeight(toNumber(v, height()));
  else if (key == "group") setGroup(static_cast<unsigned>(toNumber(v, group_)));
  else if (key == "name") setName(toText(v, name_));
  else if (key == "updateCallEnabled") setUpdateCallEnabled(toFlag(v, updateCallEnabled_));
  else return false;
  return true;
}

void GameObject::setGroup(unsigned g) {
  if (g == group_) return;
  unsigned old = group_;
  // Stored before the dispatch, so listeners read the new group from the object and get the old
  // one as the argument.
  group_ = g;
  groupChanged_.dispatch(old);
}

void GameObject::runRemoval() {
  if (removed_) return;
  // Set before destroy() so that a removal asked for from inside it returns at once.
  removed_ = true;
  destroy();
}

void GameObject::destroy() {
  groupChanged_.removeAll();
  state_ = nullptr;
}

double toNumber(const rt::Record& v, double fallback) {
  if (v.is_number()) return v.get<double>();
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  return fallback;
}

bool toFlag(const rt::Record& v, bool fallback) {
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) return v.get<double>() != 0;
  // Any text other than exactly "true" gives false, not the fallback.
  if (v.is_string()) return v.get<std::string>() == "true";
  return fallback;
}

std::string toText(const rt::Record& v, const std::string& fallback) {
  if (v.is_string()) return v.get<std::string>();
  return fallback;
}

}  // namespace engine
