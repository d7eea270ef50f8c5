#pragma once
// Native extensions for outside services, looked up by name. None exists on
// this platform; tests register fakes.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Record.h"

namespace tandril::extensions {

class NativeExtension : public rt::EventDispatcher {
 public:
  ~NativeExtension() override = default;
  // Whether the service works on this device.
  virtual bool isSupported() const { return true; }
  // One call into the extension; the answer is null when it gives none.
  virtual rt::Record call(const std::string& method, const rt::Record& args = nullptr) = 0;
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

 private:
  static std::map<std::string, Factory>& table() {
    static std::map<std::string, Factory> t;
    return t;
  }
};

}  // namespace tandril::extensions
