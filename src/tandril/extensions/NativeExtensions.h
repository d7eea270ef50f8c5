#pragma once
// Native extensions for outside services, looked up by qualified class name at
// run time. Each service has its own interface (AdMobExtension, ...) deriving
// from NativeExtension; the names are settings ("extensions" in
// settings.json). The desktop build registers none, so every module stays
// inert; tests register fakes.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "GameSettings.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Record.h"

namespace tandril::extensions {

class NativeExtension : public rt::EventDispatcher {
 public:
  ~NativeExtension() override = default;
  // Whether the service works on this device.
  virtual bool isSupported() const { return true; }
  // An untyped call, for the modules that have no interface of their own yet.
  virtual rt::Record call(const std::string& /*method*/, const rt::Record& /*args*/ = nullptr) { return nullptr; }
};

class NativeExtensions {
 public:
  using Factory = std::function<std::shared_ptr<NativeExtension>()>;

  static void add(const std::string& name, Factory factory) { table()[name] = std::move(factory); }
  static void remove(const std::string& name) { table().erase(name); }
  // A new instance of the extension of that class name, or null.
  static std::shared_ptr<NativeExtension> find(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : it->second();
  }
  static bool has(const std::string& name) { return table().count(name) > 0; }
  // The class name that the settings give the extension of a service ("admob").
  static std::string className(const std::string& key) { return GameSettings::text("extensions", key); }
  // The extension of a service with its interface; null when the settings name
  // none, none is registered under that name, or it has another interface.
  template <typename Interface>
  static std::shared_ptr<Interface> find(const std::string& key, std::string* why = nullptr) {
    std::string name = className(key);
    auto found = name.empty() ? nullptr : find(name);
    auto typed = std::dynamic_pointer_cast<Interface>(found);
    if (!typed && why) {
      *why = name.empty() ? "Error: no extension class is set for " + key : "Error: class " + name + " is not exist";
    }
    return typed;
  }
  // The same, but a missing extension throws with the reason (the modules
  // whose start is a guarded block log it).
  template <typename Interface>
  static std::shared_ptr<Interface> require(const std::string& key) {
    std::string why;
    auto typed = find<Interface>(key, &why);
    if (!typed) throw std::runtime_error(why);
    return typed;
  }

 private:
  static std::map<std::string, Factory>& table() {
    static std::map<std::string, Factory> t;
    return t;
  }
};

}  // namespace tandril::extensions
