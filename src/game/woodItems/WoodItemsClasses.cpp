/*
 * Makes each row of the wood table creatable by name; the factories keep a reference to their row,
 * which stays valid because the table is a function-local static.
 */
#include "game/woodItems/WoodItemsClasses.h"

#include "engine/core/GameObject.h"
#include "game/woodItems/WoodPiece.h"
#include "games/LevelObjectClasses.h"

namespace game::woodItems {

void registerWoodItemsClasses() {
  for (auto& row : WoodPiece::rows())
    games::LevelObjectClasses::instance().add(
        std::string("game.woodItems.") + row.className, [&row](const std::string& name, rt::Record params) {
          return engine::GameObject::create<WoodPiece>(row, name, std::move(params));
        });
}

}  // namespace game::woodItems
