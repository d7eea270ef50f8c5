/*
 * Registers one factory per row of the rock table; they all create RockPiece and differ only in
 * the row, captured by reference, which stays valid because the table is static.
 */
#include "game/rockItems/RockItemsClasses.h"

#include "engine/core/GameObject.h"
#include "game/rockItems/RockPiece.h"
#include "games/LevelObjectClasses.h"

namespace game::rockItems {

void registerRockItemsClasses() {
  for (auto& row : RockPiece::rows())
    games::LevelObjectClasses::instance().add(
        std::string("game.rockItems.") + row.className, [&row](const std::string& name, rt::Record params) {
          return engine::GameObject::create<RockPiece>(row, name, std::move(params));
        });
}

}  // namespace game::rockItems
