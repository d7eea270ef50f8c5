#pragma once
// The "any of these foods" place of a figure clip: the figure reader replaces
// it by one food class drawn at random. Registered so that clips may name it.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace game::diving {

class RandomItem : public engine::GameObject {
 public:
  static constexpr const char* CLASS_NAME = "game.diving.RandomItem";

  using engine::GameObject::GameObject;

  // One qualified class name of the list, each equally likely; without a list "game.food.Apple".
  static std::string getFoodClass(const std::vector<std::string>* foodClasses = nullptr);
};

}  // namespace game::diving
