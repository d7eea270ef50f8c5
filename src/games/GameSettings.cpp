/*
 * Turns the JSON settings file into a GameSettings in two stages. load finds, reads and parses the
 * file, then hands the record to fromRecord, which picks out the values. The small lookup helpers
 * answer a missing or mistyped entry with an empty one, so a partly filled file still fills the
 * fields it can.
 */
#include "games/GameSettings.h"

#include "runtime/core/Log.h"
#include "runtime/io/AtomicFile.h"
#include "runtime/io/DataPath.h"

namespace games {

namespace {

// Returns a reference into r or to one shared empty record, so r must outlive the result. Looking
// up a key in that empty record gives it back again, which lets callers chain lookups through
// absent sections without checks.
const rt::Record& member(const rt::Record& r, const char* key) {
  static const rt::Record none;
  if (!r.is_object()) return none;
  auto it = r.find(key);
  return it == r.end() ? none : *it;
}

std::string text(const rt::Record& r, const char* key) {
  const rt::Record& v = member(r, key);
  return v.is_string() ? v.get<std::string>() : std::string();
}

// Entries that are not strings are dropped: "a": "1" and "b": 2 give a map holding just a.
std::map<std::string, std::string> texts(const rt::Record& r) {
  std::map<std::string, std::string> out;
  if (!r.is_object()) return out;
  for (auto it = r.begin(); it != r.end(); ++it)
    if (it->is_string()) out[it.key()] = it->get<std::string>();
  return out;
}

}  // namespace

GameSettings GameSettings::fromRecord(const rt::Record& settings, const std::string& edition) {
  GameSettings s;
  const rt::Record& gameCenter = member(settings, "gameCenter");
  s.SCORE = text(gameCenter, "leaderboard");
  s.gameCenterMedals = texts(member(gameCenter, "medals"));
  const rt::Record& portal = member(settings, "portal");
  s.SCORE_WEB = text(portal, "leaderboard");
  s.portalMedals = texts(member(portal, "medals"));
  const rt::Record& links = member(settings, "links");
  s.FULL_IOS_APP_URL = text(links, "FULL_IOS_APP_URL");
  s.FULL_AND_APP_URL = text(links, "FULL_AND_APP_URL");
  // The edition name is itself a key under links; an unknown edition leaves both store addresses
  // empty.
  const rt::Record& byEdition = member(links, edition.c_str());
  s.IOS_STORE_URL = text(byEdition, "IOS_STORE_URL");
  s.ANDROID_STORE_URL = text(byEdition, "ANDROID_STORE_URL");
  return s;
}

GameSettings GameSettings::load(const std::string& edition, const std::string& path) {
  std::string content;
  auto file = rt::resolveDataPath(path);
  if (!file || !rt::readFile(*file, content)) {
    rt::log("GameSettings: cannot read " + path);
    return {};
  }
  // The last argument turns parse exceptions off, so malformed JSON comes back as a discarded
  // value to be tested below.
  rt::Record parsed = rt::Record::parse(content, nullptr, false);
  if (parsed.is_discarded()) {
    rt::log("GameSettings: " + path + " is not valid JSON");
    return {};
  }
  return fromRecord(parsed, edition);
}

}  // namespace games
