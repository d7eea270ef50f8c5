/*
 * Keeps a display tree in step with sprite objects. Each group has a layer node, lower groups
 * behind higher ones, and within a layer views follow the order in which objects were added.
 * Adding, removing, a new view and a group change all move entries through take and insert, with
 * groupOf_ telling which layer holds an object; draw then places the views and runs their
 * animations. Objects are kept as plain pointers, so they must be removed, or the view cleared,
 * before they are destroyed.
 */
#include "engine/view/StateView.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/SpriteObject.h"
#include "engine/physics/Units.h"
#include "runtime/display/Animatable.h"
#include "runtime/display/Image.h"

namespace engine {

StateView::StateView(rt::ContainerPtr container) : container_(std::move(container)) {}

StateView::~StateView() { clear(); }

StateView::Layer& StateView::layerFor(unsigned group) {
  auto it = layers_.find(group);
  if (it != layers_.end()) return it->second;
  Layer layer;
  layer.node = std::make_shared<rt::Sprite>();
  layer.node->setName("zgroup" + std::to_string(group));
  // A new layer goes in at the place of the next higher group: with 1 and 5 present, 3 takes the
  // child index of 5 and pushes it up.
  auto higher = layers_.upper_bound(group);
  if (container_) {
    if (higher != layers_.end() && higher->second.node->parent() == container_.get())
      container_->addChildAt(layer.node, container_->getChildIndex(higher->second.node.get()));
    else
      container_->addChild(layer.node);
  }
  return layers_.emplace(group, std::move(layer)).first->second;
}

void StateView::insert(unsigned group, Entry entry) {
  Layer& layer = layerFor(group);
  auto pos = std::find_if(layer.entries.begin(), layer.entries.end(),
                          [&](const Entry& e) { return e.order > entry.order; });
  // Entries without a view have no child, so list position and child index differ: after three
  // entries, one of them without a view, a new last entry has position 3 but child index 2.
  int childIndex = static_cast<int>(
      std::count_if(layer.entries.begin(), pos, [](const Entry& e) { return e.view != nullptr; }));
  // The casts are done once here so that draw needs none per frame.
  entry.animated = entry.view ? dynamic_cast<rt::Animatable*>(entry.view.get()) : nullptr;
  entry.image = entry.view ? dynamic_cast<rt::Image*>(entry.view.get()) : nullptr;
  if (entry.view) layer.node->addChildAt(entry.view, childIndex);
  layer.entries.insert(pos, std::move(entry));
}

StateView::Entry StateView::take(SpriteObject& object, unsigned group) {
  Layer& layer = layerFor(group);
  auto it = std::find_if(layer.entries.begin(), layer.entries.end(),
                         [&](const Entry& e) { return e.object == &object; });
  // The null object marks "not found"; the group handler and viewChanged stop on it.
  if (it == layer.entries.end()) return {0, nullptr, nullptr, 0};
  Entry e = std::move(*it);
  layer.entries.erase(it);
  if (e.view) layer.node->removeChild(e.view.get());
  return e;
}

void StateView::add(SpriteObject& object) {
  if (groupOf_.count(&object)) return;
  // The order number stays with the entry through changes of group or view, so it always sorts
  // back to the same relative place.
  Entry e{nextOrder_++, &object, object.view(), 0};
  SpriteObject* target = &object;
  // The signal passes the old group, where the entry still is, while the object already reports
  // the new one.
  e.groupSlot = object.groupChanged().add([this, target](unsigned old) {
    Entry moved = take(*target, old);
    if (!moved.object) return;
    groupOf_[target] = target->group();
    insert(target->group(), std::move(moved));
  });
  groupOf_[&object] = object.group();
  insert(object.group(), std::move(e));
}

void StateView::remove(SpriteObject& object) {
  auto it = groupOf_.find(&object);
  if (it == groupOf_.end()) return;
  Entry e = take(object, it->second);
  // The handler captures this view and the object by pointer, so it must not outlive the entry.
  object.groupChanged().remove(e.groupSlot);
  groupOf_.erase(it);
}

void StateView::viewChanged(SpriteObject& object, const rt::DisplayObjectPtr& old) {
  auto it = groupOf_.find(&object);
  if (it == groupOf_.end()) return;
  if (old) old->removeFromParent();
  Entry e = take(object, it->second);
  if (!e.object) return;
  // Taking the entry out and inserting it again, instead of swapping the view in place, renews the
  // cached casts and finds the right child index.
  e.view = object.view();
  insert(it->second, std::move(e));
}

void StateView::place(Entry& e, const Camera& camera) {
  if (!e.view) return;
  SpriteObject& o = *e.object;
  rt::DisplayObject& v = *e.view;
  auto origin = camera.viewOrigin();
  double offsetX = o.inverted() ? -o.offsetX() : o.offsetX();
  // Parallax scales the camera's pull: x 500, origin 200, parallax 0.5 and offset 10 give 410, or
  // 390 when inverted.
  v.setPosition(o.x() - origin.x * o.parallaxX() + offsetX, o.y() - origin.y * o.parallaxY() + o.offsetY());
  v.setRotation(physics::degToRad(o.rotation()));
  // The scale may still be negative from an earlier draw; without the absolute value an inverted
  // object would flip back and forth each time.
  double scale = std::abs(v.scaleX());
  v.setScaleX(o.inverted() ? -scale : scale);
  if (o.registration() != "center") {
    v.setPivotX(0);
    v.setPivotY(0);
  } else if (e.image) {
    // A picture's own bounds are its texture's size at the origin: no bounds pass.
    v.setPivotX(e.image->ownWidth() / 2);
    v.setPivotY(e.image->ownHeight() / 2);
  } else {
    // Bounds in the view's own space may not start at zero, so their corner counts towards the
    // centre.
    rt::Rectangle b = v.getBounds(&v);
    v.setPivotX(b.x + b.width / 2);
    v.setPivotY(b.y + b.height / 2);
  }
}

void StateView::draw(const Camera& camera, double dt) {
  // Each animated view is held, since completion handlers may change views; advance after placing.
  animated_.clear();
  for (auto& [group, layer] : layers_)
    for (auto& e : layer.entries) {
      place(e, camera);
      if (e.animated) animated_.emplace_back(e.view, e.animated);
    }
  std::vector<std::pair<rt::DisplayObjectPtr, rt::Animatable*>> run;
  run.swap(animated_);  // a handler may draw again
  for (auto& [view, a] : run) a->advanceTime(dt);
  // Clearing lets go of the held views first; the larger buffer is then kept for the next draw.
  run.clear();
  if (animated_.capacity() < run.capacity()) animated_.swap(run);
}

rt::DisplayObjectContainer* StateView::layer(unsigned group) const {
  auto it = layers_.find(group);
  return it == layers_.end() ? nullptr : it->second.node.get();
}

void StateView::clear() {
  // The slot ids live in the entries, so the handlers are detached before the layers go.
  for (auto& [object, group] : groupOf_) {
    auto& entries = layers_[group].entries;
    for (auto& e : entries)
      if (e.object == object) const_cast<SpriteObject*>(object)->groupChanged().remove(e.groupSlot);
  }
  groupOf_.clear();
  for (auto& [group, layer] : layers_) layer.node->removeFromParent();
  layers_.clear();
}

}  // namespace engine
