#pragma once
// A display object holding children; child order is draw order (last on top).
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

class DisplayObjectContainer : public DisplayObject {
 public:
  // Children that live on are left without a parent.
  ~DisplayObjectContainer() override;

  // Adds on top; a child of another container leaves it first. Returns the child.
  DisplayObjectPtr addChild(DisplayObjectPtr child);
  // Adds at an index (clamped to 0..numChildren).
  DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
  // Removing an object that is not a child does nothing.
  void removeChild(const DisplayObject* child, bool dispose = false);
  DisplayObjectPtr removeChildAt(int index, bool dispose = false);
  // Removes children [begin, end] (end -1: to the last).
  void removeChildren(int begin = 0, int end = -1, bool dispose = false);

  int numChildren() const { return static_cast<int>(children_.size()); }
  // Null when out of range.
  DisplayObjectPtr getChildAt(int index) const;
  // The first child of that name, or null.
  DisplayObjectPtr getChildByName(const std::string& name) const;
  int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(const DisplayObject* child, int index);
  void swapChildren(const DisplayObject* a, const DisplayObject* b);
  // True for this object and every descendant.
  bool contains(const DisplayObject* object) const;
  const std::vector<DisplayObjectPtr>& children() const { return children_; }

  Rectangle getBounds(const DisplayObject* target) override;
  DisplayObject* hitTest(Point local) override;
  void render(Painter& painter) override;

 protected:
  void onDispose() override;

 private:
  void attach(const DisplayObjectPtr& child, int index);
  void detach(int index, bool dispose);

  std::vector<DisplayObjectPtr> children_;
};

// The plain container that screens and views build with.
class Sprite : public DisplayObjectContainer {};

using ContainerPtr = std::shared_ptr<DisplayObjectContainer>;
using SpritePtr = std::shared_ptr<Sprite>;

// Sends an event down a subtree (each object on its own, no bubbling).
void broadcastEvent(DisplayObject& root, const std::string& type);

}  // namespace rt
