#pragma once
// What a body or a constraint belongs to. Game objects derive from it; rules
// find the owner's class with dynamic_cast.
namespace engine::physics {

class Owner {
 public:
  virtual ~Owner() = default;
};

}  // namespace engine::physics
