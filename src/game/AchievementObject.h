#pragma once
// One medal. Its count and completion live in the player's achievement data
// under its key; the object keeps no copy. A field of the wrong type reads as
// 0 or false.
#include <cstdint>
#include <string>

namespace game {

class Player;

class AchievementObject {
 public:
  // Adds {currentCount 0, isComplete false} when the data has no entry for the key.
  AchievementObject(Player& player, std::string key, std::string title, std::string description,
                    std::int32_t maxCount = 1);

  const std::string& key() const { return key_; }
  const std::string& title() const { return title_; }
  const std::string& description() const { return description_; }
  std::int32_t maxCount() const { return maxCount_; }

  std::int32_t currentCount() const;
  void currentCount(std::int32_t count);
  bool isComplete() const;
  void isComplete(bool complete);

 private:
  Player& player_;
  std::string key_;
  std::string title_;
  std::string description_;
  std::int32_t maxCount_;
};

}  // namespace game
