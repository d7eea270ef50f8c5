/*
 * Keeps the best results in a local store as two nested lists, which the constructor makes sure
 * exist. A pack needs addPack before its results can be written; otherwise the setters log the
 * refused value. Reads go through stored, which checks each step of the nesting and gives no value
 * for anything unusable, so the getters fall back to 0. A write copies the whole list, changes one
 * entry, puts the list back and saves.
 */
#include "games/ProgressStore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/core/Log.h"

namespace games {

ProgressStore::ProgressStore(const std::string& name, bool saveAtOpen) : store_(rt::LocalStore::open(name)) {
  bool copied = false;
  for (const char* key : {SO_TIME, SO_STARS}) {
    if (store_->get(key).is_array()) continue;
    // An absent key is simply a store without results yet, so it gets its list without a copy or a
    // log line.
    if (store_->has(key)) {
      // A value of the wrong kind is replaced, but never without a copy and a line.
      std::optional<std::string> copy;
      // Taken before the value is replaced below. If both keys are mistyped the file is copied
      // once, and the second log line names no copy.
      if (!copied) copy = store_->keepCopy();
      copied = true;
      rt::log("Store " + store_->name() + ": " + key + " is not a list; it starts empty" +
              (copy ? " (the file is copied to " + *copy + ")" : ""));
    }
    store_->set(key, rt::Record::array());
  }
  if (saveAtOpen) store_->save();
}

void ProgressStore::addPack(std::uint32_t pack) {
  for (const char* key : {SO_TIME, SO_STARS}) {
    rt::Record list = store_->get(key);
    if (!list.is_array()) list = rt::Record::array();
    // A pack that already has its list keeps it, so repeated calls lose no results.
    if (pack < list.size() && list[pack].is_array()) continue;
    // Indexing past the end fills the gap with nulls: pack 2 in an empty list gives null, null and
    // then the new list.
    list[pack] = rt::Record::array();
    store_->set(key, std::move(list));
    store_->save();
  }
}

std::optional<double> ProgressStore::stored(const char* key, std::uint32_t pack, std::uint32_t level) const {
  const rt::Record& all = store_->data();
  auto list = all.find(key);
  // The range is checked before indexing, since reading past the end of a const record is
  // undefined.
  if (list == all.end() || !list->is_array() || pack >= list->size()) return std::nullopt;
  const rt::Record& levels = (*list)[pack];
  if (!levels.is_array() || level >= levels.size()) return std::nullopt;
  const rt::Record& value = levels[level];
  if (!value.is_number()) return std::nullopt;
  double v = value.get<double>();
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

bool ProgressStore::store(const char* key, std::uint32_t pack, std::uint32_t level, std::uint32_t value) {
  rt::Record list = store_->get(key);
  if (!list.is_array() || pack >= list.size() || !list[pack].is_array()) return false;
  list[pack][level] = value;  // earlier missing levels become null: a sparse list
  store_->set(key, std::move(list));
  store_->save();
  return true;
}

namespace {

// Clamped because stored numbers may not fit the cast: -5 reads as 0 and 1e12 as 4294967295.
std::uint32_t toUnsigned(double v) {
  return static_cast<std::uint32_t>(std::clamp(v, 0.0, double(std::numeric_limits<std::uint32_t>::max())));
}

}  // namespace

// A stored time is what marks completion, so a time of 0 counts and stars alone do not. The nulls
// that fill a sparse list are not numbers and read as incomplete.
bool ProgressStore::isLevelComplete(std::uint32_t pack, std::uint32_t level) const {
  return stored(SO_TIME, pack, level).has_value();
}

std::uint32_t ProgressStore::getLevelStars(std::uint32_t pack, std::uint32_t level) const {
  return toUnsigned(stored(SO_STARS, pack, level).value_or(0));
}

std::uint32_t ProgressStore::getLevelTime(std::uint32_t pack, std::uint32_t level) const {
  return toUnsigned(stored(SO_TIME, pack, level).value_or(0));
}

void ProgressStore::setLevelStars(std::uint32_t pack, std::uint32_t level, std::uint32_t stars) {
  // Compared before the cap: 5 over a stored 3 writes 3 again.
  if (stars < stored(SO_STARS, pack, level).value_or(0)) return;
  if (!store(SO_STARS, pack, level, std::min<std::uint32_t>(stars, 3)))
    rt::log("Error setLevelStars " + std::to_string(pack) + " " + std::to_string(level) + " " +
            std::to_string(stars));
}

void ProgressStore::setLevelTime(std::uint32_t pack, std::uint32_t level, std::uint32_t time) {
  // Kept as an optional instead of defaulting to 0, because no time is shorter than 0 and a first
  // result would be refused.
  auto best = stored(SO_TIME, pack, level);
  if (best && !(time < *best)) return;
  if (!store(SO_TIME, pack, level, time))
    rt::log("Error setLevelTime " + std::to_string(pack) + " " + std::to_string(level) + " " +
            std::to_string(time));
}

}  // namespace games
