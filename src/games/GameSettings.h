#pragma once
// The game shell's ids and addresses, read from the settings file
// (game_settings.json in the data folder).
#include <map>
#include <string>

#include "runtime/core/Record.h"

namespace games {

struct GameSettings {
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
  static GameSettings fromRecord(const rt::Record& settings, const std::string& edition);
  // Reads the file of the data folder; empty settings, with a logged line, when it cannot.
  static GameSettings load(const std::string& edition, const std::string& path = "game_settings.json");
};

}  // namespace games
