/*
 * Reads and writes a medal's progress directly in the player's achievement record. The constructor
 * and the setters go through entryOf, which creates or repairs the entry first; the getters go
 * through fieldOf, which changes nothing and yields a null record for whatever is absent.
 */
#include "game/AchievementObject.h"

#include <limits>

#include "game/Player.h"

namespace game {

namespace {
rt::Record& entryOf(Player& player, const std::string& key) {
  rt::Record& data = player.achievementsData;
  if (!data.is_object()) data = rt::Record::object();
  // Indexing inserts null for a missing key, so the one test below covers both a new and a
  // malformed entry.
  rt::Record& entry = data[key];
  if (!entry.is_object()) entry = {{"currentCount", 0}, {"isComplete", false}};
  return entry;
}
const rt::Record& fieldOf(const Player& player, const std::string& key, const char* field) {
  // Static because the function returns a reference, which must outlive the call.
  static const rt::Record none;
  const rt::Record& data = player.achievementsData;
  if (!data.is_object()) return none;
  auto entry = data.find(key);
  if (entry == data.end() || !entry->is_object()) return none;
  auto value = entry->find(field);
  return value == entry->end() ? none : *value;
}
}  // namespace

AchievementObject::AchievementObject(Player& player, std::string key, std::string title, std::string description,
                                     std::int32_t maxCount)
    : player_(player),
      key_(std::move(key)),
      title_(std::move(title)),
      description_(std::move(description)),
      maxCount_(maxCount) {
  entryOf(player_, key_);
}

std::int32_t AchievementObject::currentCount() const {
  const rt::Record& count = fieldOf(player_, key_, "currentCount");
  if (!count.is_number()) return 0;
  double v = count.get<double>();
  // The range is checked before the cast, since converting an out-of-range double is undefined:
  // 3e9 reads as 2147483647, -3e9 as 0.
  if (!(v >= std::numeric_limits<std::int32_t>::min())) return 0;  // also NaN
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v);
}

void AchievementObject::currentCount(std::int32_t count) { entryOf(player_, key_)["currentCount"] = count; }

bool AchievementObject::isComplete() const {
  const rt::Record& complete = fieldOf(player_, key_, "isComplete");
  return complete.is_boolean() && complete.get<bool>();
}

void AchievementObject::isComplete(bool complete) { entryOf(player_, key_)["isComplete"] = complete; }

}  // namespace game
