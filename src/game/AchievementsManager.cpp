/*
 * Turns game events into medal progress. A fixed table gives each medal its target and counting
 * rule, and checkCommonAchievement applies the row to the AchievementObject with the same key,
 * which stores the result in the player's data. Once the stored count reaches the target, the key
 * goes to the GameEngine to be unlocked.
 */
#include "game/AchievementsManager.h"

#include <limits>

#include "games/GameEngine.h"

namespace game {

namespace {

struct Medal {
  const char* key;
  std::int32_t target;
  // Selects the counting rule: true keeps the highest count reported, false adds each count to the
  // stored one.
  bool maximum;
  const char* portalName;
  const char* description;
};

// In list order: the number of each is its place here.
const Medal kMedals[] = {
    {AchievementsManager::EAT_PEPPER, 1, false, "Hot Chilli", "Eat the pepper"},
    {AchievementsManager::BEAR_ON_TRAMPLIN, 1, false, "Flying Bear", "Bounce the bear on a trampoline"},
    {AchievementsManager::FEED_PIG, 1, false, "Feed the Pig", "Let a pig eat"},
    {AchievementsManager::EAT_50_FOOD, 50, false, "Glutton", "Eat 50 good foods"},
    {AchievementsManager::EAT_100_FOOD, 100, false, "Big Glutton", "Eat 100 good foods"},
    {AchievementsManager::CANNON_5, 5, false, "Shooter", "Fire a cannon 5 times"},
    {AchievementsManager::GET_60_STARS, 60, true, "Star Collector", "Collect 60 stars"},
    {AchievementsManager::PASS_HALF_LEVELS, 20, true, "Half", "Win level 20"},
    {AchievementsManager::PASS_ALL_LEVELS, 40, true, "Winner", "Win level 40"},
    {AchievementsManager::ALL_STARS, 120, true, "Hero", "Collect all 120 stars"},
};

const Medal* medalOf(const std::string& key) {
  for (const auto& m : kMedals)
    if (key == m.key) return &m;
  return nullptr;
}

}  // namespace

AchievementsManager::AchievementsManager(Player& player) {
  // The list is filled here and not changed later, so the pointers that getAchievementByKey
  // returns into it stay valid while the manager keeps it.
  achievements_.reserve(std::size(kMedals));
  for (const auto& m : kMedals) achievements_.emplace_back(player, m.key, m.portalName, m.description, m.target);
}

AchievementObject* AchievementsManager::getAchievementByKey(const std::string& key) {
  for (auto& a : achievements_)
    if (a.key() == key) return &a;
  return nullptr;
}

void AchievementsManager::checkCommonAchievement(const std::string& key, std::int32_t count) {
  AchievementObject* achievement = getAchievementByKey(key);
  const Medal* medal = medalOf(key);
  if (!achievement || !medal) return;
  std::int64_t current = achievement->currentCount();
  // A report of 12 against a stored 15 leaves a maximum medal alone. An adding medal such as
  // eat50food goes from 49 to 50 with the default count of 1 and so reaches its target.
  if (medal->maximum) {
    if (count > current) achievement->currentCount(count);
  } else {
    // Added in 64 bits because the 32-bit sum could overflow: 2147483647 plus 1 is stored as
    // 2147483647.
    std::int64_t sum = current + count;  // kept within 32 bits
    sum = std::min<std::int64_t>(std::max<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min()),
                                 std::numeric_limits<std::int32_t>::max());
    achievement->currentCount(static_cast<std::int32_t>(sum));
  }
  // Runs on every call, also after completion; unlocking again does nothing.
  if (achievement->currentCount() >= achievement->maxCount()) completeAchievement(key);
}

void AchievementsManager::completeAchievement(const std::string& key) {
  if (AchievementObject* achievement = getAchievementByKey(key))
    games::GameEngine::instance().unlockMedal(achievement->key());
}

std::string AchievementsManager::portalName(const std::string& key) {
  const Medal* m = medalOf(key);
  return m ? m->portalName : "";
}

}  // namespace game
