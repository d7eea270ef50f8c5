#pragma once
// Draws a state's objects into a container: one layer per z-group, a higher
// group above a lower one, objects in the order they were added within a
// group. Re-layers an object when its group changes; advances animated views.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "runtime/core/Signal.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace engine {

class Camera;
class SpriteObject;
}  // namespace engine
namespace rt {
class Animatable;
class Image;
}  // namespace rt
namespace engine {

class StateView {
 public:
  explicit StateView(rt::ContainerPtr container);
  ~StateView();
  StateView(const StateView&) = delete;
  StateView& operator=(const StateView&) = delete;

  const rt::ContainerPtr& container() const { return container_; }

  void add(SpriteObject& object);
  void remove(SpriteObject& object);
  // The object's view was replaced.
  void viewChanged(SpriteObject& object, const rt::DisplayObjectPtr& old);

  // Places every view on its object and advances animations by dt.
  void draw(const Camera& camera, double dt);

  // The layer of a group (null when the group holds nothing yet).
  rt::DisplayObjectContainer* layer(unsigned group) const;
  // Takes the layers out of the container.
  void clear();

 private:
  struct Entry {
    std::uint64_t order;
    SpriteObject* object;
    rt::DisplayObjectPtr view;
    rt::SlotId groupSlot;
    // The view's animation and picture sides, found when the entry is inserted.
    rt::Animatable* animated = nullptr;
    rt::Image* image = nullptr;
  };
  struct Layer {
    rt::SpritePtr node;
    std::vector<Entry> entries;
  };
  Layer& layerFor(unsigned group);
  void insert(unsigned group, Entry entry);
  Entry take(SpriteObject& object, unsigned group);
  void place(Entry& e, const Camera& camera);

  rt::ContainerPtr container_;
  std::map<unsigned, Layer> layers_;
  std::map<const SpriteObject*, unsigned> groupOf_;
  std::uint64_t nextOrder_ = 0;
  std::vector<std::pair<rt::DisplayObjectPtr, rt::Animatable*>> animated_;  // draw's buffer, kept for its capacity
};

}  // namespace engine
