/*
 * Maps names to functions that build shared objects of a common base, so callers can create a type
 * known only by its name.
 */
#pragma once
// Factories by qualified class name, filled by explicit registration tables.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {

template <typename Base, typename... Args>
class ClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Base>(Args...)>;

  // Adding a name again replaces its earlier factory.
  void add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

  // T must convert to Base and be constructible from Args; the arguments reach it as lvalues, so
  // move-only ones need a factory of their own.
  template <typename T>
  void add(const std::string& name) {
    factories_[name] = [](Args... args) { return std::make_shared<T>(args...); };
  }

  bool has(const std::string& name) const { return factories_.count(name) != 0; }

  // Null when the name was never registered.
  std::shared_ptr<Base> create(const std::string& name, Args... args) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    return it->second(args...);
  }

  // Sorted by name, since the map is ordered.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (auto& [n, f] : factories_) out.push_back(n);
    return out;
  }

  void clear() { factories_.clear(); }

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace rt
