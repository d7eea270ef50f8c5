#pragma once
// Registering fake native extensions and changing settings in tests.
#include <memory>
#include <string>
#include <vector>

#include "GameSettings.h"
#include "tandril/extensions/NativeExtensions.h"

namespace testsupport {

// Registers the fake under the class name that the settings give the service;
// every lookup answers with this same object.
template <typename Fake>
std::shared_ptr<Fake> installExtension(const std::string& key, std::shared_ptr<Fake> fake = std::make_shared<Fake>()) {
  tandril::extensions::NativeExtensions::add(tandril::extensions::NativeExtensions::className(key),
                                             [fake] { return fake; });
  return fake;
}

// The built-in settings with these values merged over them (a JSON merge patch).
inline void changeSettings(const rt::Record& changes) {
  rt::Record settings = GameSettings::all();
  settings.merge_patch(changes);
  GameSettings::replace(settings);
}

// What a fake was asked, one line per call.
struct CallLog {
  std::vector<std::string> calls;
  void record(const std::string& call) { calls.push_back(call); }
  void clear() { calls.clear(); }
};

}  // namespace testsupport
