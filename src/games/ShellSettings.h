#pragma once
// The game shell's ids and addresses, taken from the game's settings
// ("gameCenter", "portal" and "links" of settings.json).
#include <map>
#include <string>

#include "runtime/core/Record.h"

namespace games {

struct ShellSettings {
  // Game Center leaderboard id and medal ids by medal key.
  std::string SCORE;
  std::map<std::string, std::string> gameCenterMedals;
  // Portal leaderboard id and medal ids by medal key.
  std::string SCORE_WEB;
  std::map<std::string, std::string> portalMedals;
  std::string FULL_IOS_APP_URL;
  std::string FULL_AND_APP_URL;
  // These two differ between the editions.
  std::string IOS_STORE_URL;
  std::string ANDROID_STORE_URL;

  // Missing or mistyped values read as empty texts.
  static ShellSettings fromRecord(const rt::Record& settings, const std::string& edition);
  // From the game's built-in settings.
  static ShellSettings forEdition(const std::string& edition);
};

}  // namespace games
