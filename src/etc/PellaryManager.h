#pragma once
// Keeps the player's medal progress in the framework store under
// "achievementsData"; each save writes the file at once.
#include <memory>
#include <optional>

#include "runtime/core/Record.h"
#include "runtime/io/LocalStore.h"

namespace game {
class Player;
}

namespace etc {

class PellaryManager {
 public:
  static constexpr const char* ACHIEVEMENTS_DATA = "achievementsData";

  explicit PellaryManager(std::shared_ptr<rt::LocalStore> frameworkStore);

  // The stored record; none before the first save or when it is not a record.
  std::optional<rt::Record> getAchievementsData() const;
  void saveAchievementsData(const game::Player& player);

 private:
  std::shared_ptr<rt::LocalStore> store_;
};

}  // namespace etc
