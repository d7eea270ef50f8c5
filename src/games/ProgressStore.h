#pragma once
// The progress store: best time (ms) and best stars of each level, as lists
// indexed by pack and then by level ("so_times", "so_stars"). Inner lists are
// sparse; a value of the wrong type reads as absent. Every write is saved at once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/io/LocalStore.h"

namespace games {

class ProgressStore {
 public:
  static constexpr const char* SO_TIME = "so_times";
  static constexpr const char* SO_STARS = "so_stars";

  // Opens the store; an absent or mistyped key becomes an empty list. The
  // installed application then saves it once.
  ProgressStore(const std::string& name, bool saveAtOpen);

  // Gives the pack its two lists when it has none (saving after each).
  void addPack(std::uint32_t pack);

  bool isLevelComplete(std::uint32_t pack, std::uint32_t level) const;
  std::uint32_t getLevelStars(std::uint32_t pack, std::uint32_t level) const;
  std::uint32_t getLevelTime(std::uint32_t pack, std::uint32_t level) const;
  // Keeps the best: more or equal stars (capped at 3), a strictly shorter time.
  void setLevelStars(std::uint32_t pack, std::uint32_t level, std::uint32_t stars);
  void setLevelTime(std::uint32_t pack, std::uint32_t level, std::uint32_t time);

  const std::shared_ptr<rt::LocalStore>& store() const { return store_; }

 private:
  std::optional<double> stored(const char* key, std::uint32_t pack, std::uint32_t level) const;
  // False when the pack has no list to write into.
  bool store(const char* key, std::uint32_t pack, std::uint32_t level, std::uint32_t value);

  std::shared_ptr<rt::LocalStore> store_;
};

}  // namespace games
