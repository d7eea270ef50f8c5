#pragma once
// The ten medals, counted by level objects and by the level screen. Rule
// "add" medals grow by the count given, rule "maximum" medals keep the
// highest value given; reaching the target unlocks the medal.
#include <cstdint>
#include <string>
#include <vector>

#include "game/AchievementObject.h"

namespace game {

class Player;

class AchievementsManager {
 public:
  static constexpr const char* EAT_PEPPER = "eatPepper";
  static constexpr const char* BEAR_ON_TRAMPLIN = "bearOnTramplin";
  static constexpr const char* FEED_PIG = "feedPig";
  static constexpr const char* EAT_50_FOOD = "eat50food";
  static constexpr const char* EAT_100_FOOD = "eat100food";
  static constexpr const char* CANNON_5 = "cannon5";
  static constexpr const char* GET_60_STARS = "get60Stars";
  static constexpr const char* PASS_HALF_LEVELS = "passHalfLevels";
  static constexpr const char* PASS_ALL_LEVELS = "passAllLevels";
  static constexpr const char* ALL_STARS = "allStars";

  // Makes the ten medals; entries the player's data lacks are added zeroed.
  explicit AchievementsManager(Player& player);

  const std::vector<AchievementObject>& achievements() const { return achievements_; }
  // The first medal with the key, or null.
  AchievementObject* getAchievementByKey(const std::string& key);
  // Counts toward the medal; an unknown key does nothing.
  void checkCommonAchievement(const std::string& key, std::int32_t count = 1);
  // Unlocks the medal through the game shell.
  void completeAchievement(const std::string& key);

  // The name the portal shows for the medal; empty for an unknown key.
  static std::string portalName(const std::string& key);

 private:
  std::vector<AchievementObject> achievements_;
};

}  // namespace game
