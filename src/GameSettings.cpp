/*
 * Keeps one settings record, parsed from the embedded JSON on first use and blanked where the HTTP
 * client refuses an address. The readers look values up in that record and answer with an empty
 * string for a missing or non-text value, so callers need no error path. A replacement passes the
 * same check before it takes the record's place.
 */
#include "GameSettings.h"

#include "EmbeddedData.h"
#include "runtime/core/Log.h"
#include "runtime/net/HttpClient.h"
#include "runtime/io/JsonReader.h"

namespace {

// The initialiser hands its own parsed record to check, which must not read through all(): that
// would enter this static again while it is being made.
rt::Record& current() {
  static rt::Record settings = [] {
    auto file = embeddedFile("settings.json");
    rt::Record parsed = file ? rt::parseJson(*file) : rt::Record();
    // A missing file leaves a null record, which is no object either, so it ends here like
    // malformed JSON.
    if (parsed.is_discarded() || !parsed.is_object()) {
      rt::log("Error: settings.json is missing or not a JSON object; using no settings");
      return rt::Record(rt::Record::object());
    }
    for (const std::string& line : GameSettings::check(parsed)) rt::log(line);
    return parsed;
  }();
  return settings;
}

// Walks objects and arrays depth first, adding a dot and the key or index at each level: the
// second entry of a list "hosts" has the path ".hosts.1" and is reported as "hosts.1".
void checkValue(rt::Record& value, const std::string& path, bool allowLoopback, std::vector<std::string>& problems) {
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) checkValue(*it, path + "." + it.key(), allowLoopback, problems);
    return;
  }
  if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) checkValue(value[i], path + "." + std::to_string(i), allowLoopback, problems);
    return;
  }
  if (!value.is_string()) return;
  const std::string text = value.get<std::string>();
  // Text without "://" is left alone, so ids and bare host names are not judged here.
  if (text.find("://") == std::string::npos) return;
  if (auto why = rt::HttpClient::refusal(text, allowLoopback)) {
    problems.push_back("Error: setting \"" + path.substr(1) + "\" is refused (" + *why + "): " + text);
    value = "";
  }
}

}  // namespace

const rt::Record& GameSettings::all() { return current(); }

std::string GameSettings::text(const std::string& key) {
  auto it = all().find(key);
  return it != all().end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string GameSettings::text(const std::string& group, const std::string& key) {
  auto g = all().find(group);
  if (g == all().end() || !g->is_object()) return {};
  auto it = g->find(key);
  return it != g->end() && it->is_string() ? it->get<std::string>() : std::string();
}

void GameSettings::replace(rt::Record settings) {
  if (!settings.is_object()) settings = rt::Record::object();
  for (const std::string& line : check(settings)) rt::log(line);
  // Assigns into the same static record, so a reference from all() stays valid and shows the new
  // settings, while iterators into the old content do not survive.
  current() = std::move(settings);
}

std::vector<std::string> GameSettings::check(rt::Record& settings) {
  std::vector<std::string> problems;
  // The client's own rule, with these settings' loopback switch.
  checkValue(settings, "", rt::HttpSettings::fromRecord(settings, &problems).allowLoopbackHttp, problems);
  return problems;
}
