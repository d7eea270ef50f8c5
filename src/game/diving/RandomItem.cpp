/*
 * Picks a class name by scaling a random draw to the length of the list.
 */
#include "game/diving/RandomItem.h"

#include <cmath>

#include "runtime/core/Runtime.h"

namespace game::diving {

std::string RandomItem::getFoodClass(const std::vector<std::string>* foodClasses) {
  static const std::vector<std::string> kApple{"game.food.Apple"};
  const auto& list = foodClasses && !foodClasses->empty() ? *foodClasses : kApple;
  auto index = static_cast<std::size_t>(std::floor(rt::Runtime::instance().random().next() * list.size()));
  // The clamp keeps the index valid even for a draw of exactly 1.
  return list[std::min(index, list.size() - 1)];
}

}  // namespace game::diving
