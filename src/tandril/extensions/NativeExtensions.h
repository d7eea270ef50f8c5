#pragma once
// Native extensions for outside services, looked up by name at run time. None
// exists on this platform; tests register fakes. Each service has its own
// interface (beside its module) deriving from NativeExtension.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Record.h"

namespace tandril::extensions {

class NativeExtension : public rt::EventDispatcher {
 public:
  ~NativeExtension() override = default;
  // Whether the service works on this device.
  virtual bool isSupported() const { return true; }
  // A generic call, for the stand-ins that have no interface of their own yet.
  virtual rt::Record call(const std::string& /*method*/, const rt::Record& /*args*/ = nullptr) { return nullptr; }
};

class NativeExtensions {
 public:
  using Factory = std::function<std::shared_ptr<NativeExtension>()>;

  static void add(const std::string& name, Factory factory) { table()[name] = std::move(factory); }
  static void remove(const std::string& name) { table().erase(name); }
  // A new instance of the named extension, or null.
  static std::shared_ptr<NativeExtension> find(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : it->second();
  }
  // The named extension as its interface; null when missing or of another kind.
  template <typename T>
  static std::shared_ptr<T> find(const std::string& name) {
    return std::dynamic_pointer_cast<T>(find(name));
  }
  // The same, but a missing extension throws (the modules log the error).
  template <typename T>
  static std::shared_ptr<T> require(const std::string& name) {
    auto it = table().find(name);
    if (it == table().end()) throw std::runtime_error("Error: native extension '" + name + "' is not defined");
    auto made = std::dynamic_pointer_cast<T>(it->second());
    if (!made) throw std::runtime_error("Error: native extension '" + name + "' could not be created");
    return made;
  }

 private:
  static std::map<std::string, Factory>& table() {
    static std::map<std::string, Factory> t;
    return t;
  }
};

}  // namespace tandril::extensions
