/*
 * Keeps a list of named accessors that `add` fills and tweens look up by name.
 */
#include "runtime/tween/TweenFields.h"

namespace rt {

// The field is held by bare pointer and must outlive its use by tweens.
TweenFields& TweenFields::add(std::string name, double* field) {
  return add(
      std::move(name), [field] { return *field; }, [field](double v) { *field = v; });
}

TweenFields& TweenFields::add(std::string name, std::function<double()> get, std::function<void(double)> set) {
  for (auto& [n, a] : properties_)
    if (n == name) {
      // A repeated name replaces its accessor.
      a = {std::move(get), std::move(set)};
      return *this;
    }
  properties_.emplace_back(std::move(name), TweenAccessor{std::move(get), std::move(set)});
  return *this;
}

TweenAccessor TweenFields::tweenAccessor(std::string_view name) {
  for (auto& [n, a] : properties_)
    if (n == name) return a;
  return {};
}

}  // namespace rt
