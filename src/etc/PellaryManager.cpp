/*
 * Passes one record between the player and the local store; without a store, reading gives none
 * and saving does nothing.
 */
#include "etc/PellaryManager.h"

#include "game/Player.h"

namespace etc {

PellaryManager::PellaryManager(std::shared_ptr<rt::LocalStore> frameworkStore) : store_(std::move(frameworkStore)) {}

std::optional<rt::Record> PellaryManager::getAchievementsData() const {
  if (!store_) return std::nullopt;
  rt::Record data = store_->get(ACHIEVEMENTS_DATA);
  // Callers get an object or nothing, so they need no type check of their own.
  if (!data.is_object()) return std::nullopt;
  return data;
}

void PellaryManager::saveAchievementsData(const game::Player& player) {
  if (!store_) return;
  store_->set(ACHIEVEMENTS_DATA, player.achievementsData);
  store_->save();
}

}  // namespace etc
