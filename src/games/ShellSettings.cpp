/*
 * Builds the shell's settings from a record already in memory. forEdition passes the game's
 * built-in settings to fromRecord, which reads the sections through small lookup helpers. Absent
 * or mistyped entries become empty without a log line, so callers must expect empty ids.
 */
#include "games/ShellSettings.h"

#include "GameSettings.h"

namespace games {

namespace {

// The result refers into r or to a shared empty record, so r must stay alive while it is used.
const rt::Record& member(const rt::Record& r, const char* key) {
  static const rt::Record none;
  if (!r.is_object()) return none;
  auto it = r.find(key);
  return it == r.end() ? none : *it;
}

// Numbers are not converted: an id written as 42 without quotes reads as empty.
std::string text(const rt::Record& r, const char* key) {
  const rt::Record& v = member(r, key);
  return v.is_string() ? v.get<std::string>() : std::string();
}

std::map<std::string, std::string> texts(const rt::Record& r) {
  std::map<std::string, std::string> out;
  if (!r.is_object()) return out;
  for (auto it = r.begin(); it != r.end(); ++it)
    if (it->is_string()) out[it.key()] = it->get<std::string>();
  return out;
}

}  // namespace

ShellSettings ShellSettings::fromRecord(const rt::Record& settings, const std::string& edition) {
  ShellSettings s;
  const rt::Record& gameCenter = member(settings, "gameCenter");
  s.SCORE = text(gameCenter, "leaderboard");
  s.gameCenterMedals = texts(member(gameCenter, "medals"));
  const rt::Record& portal = member(settings, "portal");
  s.SCORE_WEB = text(portal, "leaderboard");
  s.portalMedals = texts(member(portal, "medals"));
  const rt::Record& links = member(settings, "links");
  s.FULL_IOS_APP_URL = text(links, "FULL_IOS_APP_URL");
  s.FULL_AND_APP_URL = text(links, "FULL_AND_APP_URL");
  const rt::Record& byEdition = member(links, edition.c_str());
  s.IOS_STORE_URL = text(byEdition, "IOS_STORE_URL");
  s.ANDROID_STORE_URL = text(byEdition, "ANDROID_STORE_URL");
  return s;
}

ShellSettings ShellSettings::forEdition(const std::string& edition) {
  // The leading :: picks the GameSettings outside this namespace, not the struct
  // games::GameSettings, which has no all().
  return fromRecord(::GameSettings::all(), edition);
}

}  // namespace games
