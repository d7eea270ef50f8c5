/*
 * Keeps an ordered, owning list of children and passes bounds, hits, drawing and disposal down to
 * them. Additions and removals go through one attach and one detach step, which keep the list and
 * the child's parent pointer in agreement and send the notices. Listeners run in the middle of
 * these steps and may change the tree, so the code holds references, works on copies or looks
 * positions up again.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Painter.h"

namespace rt {

DisplayObjectContainer::~DisplayObjectContainer() {
  // A child held elsewhere would otherwise keep a pointer to a destroyed parent.
  for (auto& child : children_)
    if (child->parent_ == this) child->parent_ = nullptr;
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
  return addChildAt(std::move(child), numChildren());
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
  if (!child) return child;
  // Adding an ancestor would close a loop, and walks up the parents such as root() would never
  // end.
  if (child.get() == this || (dynamic_cast<DisplayObjectContainer*>(child.get()) &&
                              static_cast<DisplayObjectContainer*>(child.get())->contains(this))) {
    log("Error: a display object cannot be added to itself or to one of its descendants");
    return child;
  }
  // A child already here is only reordered; no removed or added notices are sent.
  if (child->parent_ == this) {
    setChildIndex(child.get(), index);
    return child;
  }
  if (child->parent_) child->parent_->removeChild(child.get());
  // Clamped after the removal, since its listeners may have changed this list too.
  index = std::clamp(index, 0, numChildren());
  attach(child, index);
  return child;
}

void DisplayObjectContainer::attach(const DisplayObjectPtr& child, int index) {
  children_.insert(children_.begin() + index, child);
  // List and parent are both set before the notices, so listeners find the child in place.
  child->parent_ = this;
  child->dispatchEventWith("added");
  if (stage()) broadcastEvent(*child, "addedToStage");
}

void DisplayObjectContainer::removeChild(const DisplayObject* child, bool dispose) {
  int i = getChildIndex(child);
  if (i >= 0) detach(i, dispose);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index, bool dispose) {
  if (index < 0 || index >= numChildren()) return nullptr;
  DisplayObjectPtr child = children_[index];
  detach(index, dispose);
  return child;
}

void DisplayObjectContainer::detach(int index, bool dispose) {
  DisplayObjectPtr child = children_[index];  // keeps it alive through the notices
  // Sent while the child is still attached, so listeners can still reach its parent and stage.
  child->dispatchEventWith("removed");
  if (stage()) broadcastEvent(*child, "removedFromStage");
  // A listener may have moved it meanwhile.
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) {
    children_.erase(it);
    child->parent_ = nullptr;
  }
  if (dispose) child->dispose();
}

void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
  if (end < 0 || end >= numChildren()) end = numChildren() - 1;
  // Detaches at begin every time because later children move down. With five children, begin 1 and
  // end 3, three passes at index 1 leave the first and the last. The check on numChildren() stops
  // early if listeners removed more.
  for (int i = begin; i <= end && begin < numChildren(); ++i) detach(begin, dispose);
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& name) const {
  for (auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
  int old = getChildIndex(child);
  if (old < 0) return;
  // Holds the child while it is out of the list, which may own the last reference.
  DisplayObjectPtr keep = children_[old];
  children_.erase(children_.begin() + old);
  // The index counts positions after the removal: moving A in A B C to 2 gives B C A.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, keep);
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
  int ia = getChildIndex(a), ib = getChildIndex(b);
  if (ia >= 0 && ib >= 0) std::swap(children_[ia], children_[ib]);
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
  for (const DisplayObject* o = object; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* target) {
  bool any = false;
  Rectangle r;
  for (auto& c : children_) {
    Rectangle b = c->getBounds(target);
    // Starts from the first child's bounds, so a default rectangle never enters the union.
    // Invisible children count as well.
    r = any ? r.united(b) : b;
    any = true;
  }
  if (!any) {
    // An empty container is a point at its origin.
    Point p = getTransformationMatrix(target).transform(0, 0);
    return {p.x, p.y, 0, 0};
  }
  return r;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
  if (!visible() || !touchable() || disposed()) return nullptr;
  // Runs from the top child down, the reverse of drawing order. The container never returns
  // itself, so a point in a gap between children hits nothing.
  for (int i = numChildren() - 1; i >= 0; --i) {
    DisplayObject* c = children_[i].get();
    Point p = c->transformationMatrix().inverted().transform(local);
    if (DisplayObject* hit = c->hitTest(p)) return hit;
  }
  return nullptr;
}

void DisplayObjectContainer::render(Painter& painter) {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    DisplayObject* c = children_[i].get();
    // A zero scale leaves no area to draw.
    if (!c->visible() || c->alpha() <= 0 || c->disposed() || c->scaleX() == 0 || c->scaleY() == 0) continue;
    painter.pushState(c->transformationMatrix(), c->alpha(), c->blendMode());
    c->render(painter);
    painter.popState();
  }
}

// Children stay in the list with their parent pointer set; only their own dispose() runs.
void DisplayObjectContainer::onDispose() {
  // Children are disposed once each; the list is kept so a dispatch in flight stays valid.
  auto children = children_;
  for (auto& c : children) c->dispose();
}

void broadcastEvent(DisplayObject& root, const std::string& type) {
  // Keeps the object alive if a listener drops the last owner. Unlike shared_from_this(), this
  // gives null instead of throwing for an object no shared_ptr owns.
  auto keep = root.weak_from_this().lock();
  root.dispatchEventWith(type);
  if (auto* c = dynamic_cast<DisplayObjectContainer*>(&root)) {
    // Copied after the object's own event, so children its listener added are included, while
    // later changes do not disturb the loop.
    auto children = c->children();
    for (auto& child : children) broadcastEvent(*child, type);
  }
}

}  // namespace rt
