#include "GameSettings.h"

#include "EmbeddedData.h"
#include "runtime/core/Log.h"

const rt::Record& GameSettings::all() {
  static const rt::Record settings = [] {
    auto file = embeddedFile("settings.json");
    rt::Record parsed = file ? rt::Record::parse(file->begin(), file->end(), nullptr, false) : rt::Record();
    if (parsed.is_discarded() || !parsed.is_object()) {
      rt::log("Error: settings.json is missing or not a JSON object; using no settings");
      return rt::Record::object();
    }
    return parsed;
  }();
  return settings;
}

std::string GameSettings::text(const std::string& key) {
  auto it = all().find(key);
  return it != all().end() && it->is_string() ? it->get<std::string>() : std::string();
}
