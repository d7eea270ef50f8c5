#pragma once
// The endless water behind a diving level: tiles of "AssetsGameBg4" stacked
// upwards with one pixel of overlap, scrolling at 0.7 of the camera, added
// above and dropped below the hero's place in that slower layer, from a pool.
#include <deque>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/SpriteObject.h"

namespace game::diving {

class FallBackground : public engine::GameObject {
 public:
  static constexpr const char* TEXTURE = "AssetsGameBg4";
  static constexpr double PARALLAX = 0.7;
  static constexpr double REMOVE_DISTANCE = 768;
  static constexpr std::size_t PREFILL = 3;

  explicit FallBackground(std::string name = "bg", rt::Record params = rt::Record::object());

  void update(double dt) override;
  // Lowest first.
  const std::deque<std::shared_ptr<engine::SpriteObject>>& tiles() const { return _tiles; }
  const engine::ObjectPool* pool() const { return _pool.get(); }

 protected:
  void addedToState() override;
  void destroy() override;

 private:
  std::shared_ptr<engine::SpriteObject> takeTile(double y);

  std::shared_ptr<engine::ObjectPool> _pool;
  std::deque<std::shared_ptr<engine::SpriteObject>> _tiles;
};

}  // namespace game::diving
