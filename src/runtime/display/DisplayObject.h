#pragma once
// The base of the display list. Objects are owned by std::shared_ptr (the
// parent holds its children); the parent pointer is plain and cleared on
// removal. dispose() is explicit and idempotent; deferred work binds to
// lifeToken(), which expires on dispose.
#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Lifetime.h"
#include "runtime/display/Matrix.h"
#include "runtime/render/BlendMode.h"

namespace rt {

class DisplayObjectContainer;
class Painter;
class Stage;

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  ~DisplayObject() override = default;

  double x() const { return x_; }
  void setX(double v) { x_ = v; }
  double y() const { return y_; }
  void setY(double v) { y_ = v; }
  void setPosition(double px, double py) { x_ = px, y_ = py; }
  double scaleX() const { return scaleX_; }
  void setScaleX(double v) { scaleX_ = v; }
  double scaleY() const { return scaleY_; }
  void setScaleY(double v) { scaleY_ = v; }
  void setScale(double v) { scaleX_ = scaleY_ = v; }
  // Radians, kept in [-pi, pi].
  double rotation() const { return rotation_; }
  void setRotation(double radians);
  double pivotX() const { return pivotX_; }
  void setPivotX(double v) { pivotX_ = v; }
  double pivotY() const { return pivotY_; }
  void setPivotY(double v) { pivotY_ = v; }
  // 0..1; a transparent object still takes touches.
  double alpha() const { return alpha_; }
  void setAlpha(double v) { alpha_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  bool touchable() const { return touchable_; }
  void setTouchable(bool v) { touchable_ = v; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  BlendMode blendMode() const { return blendMode_; }
  void setBlendMode(BlendMode m) { blendMode_ = m; }
  // Ask for a hand-shaped pointer while the mouse hovers this object.
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool v) { useHandCursor_ = v; }

  // The scaled size in the parent; setting it changes the scale.
  double width();
  void setWidth(double w);
  double height();
  void setHeight(double h);

  DisplayObjectContainer* parent() const { return parent_; }
  // The stage this object is on (null when not on one).
  Stage* stage();
  DisplayObject* root();

  // This object's matrix in its parent: pivot, scale, rotation, position.
  Matrix transformationMatrix() const;
  // From this object's space to `target`'s (null: the top of the tree).
  Matrix getTransformationMatrix(const DisplayObject* target) const;
  // The bounds in `target`'s space (null: the top of the tree; this: own space).
  virtual Rectangle getBounds(const DisplayObject* target) = 0;
  Point localToGlobal(Point local) const;
  Point globalToLocal(Point global) const;
  // The object at a point of this object's space, honouring visible and
  // touchable (not alpha); edges count as inside.
  virtual DisplayObject* hitTest(Point local);

  // Takes this object off its parent; a detached object does nothing.
  void removeFromParent(bool dispose = false);
  // Disposes once: ends the lifetime, drops listeners, disposes children.
  void dispose();
  bool disposed() const { return disposed_; }
  LifeToken lifeToken() const { return life_.token(); }

  // Draws this object in its own space (the painter holds its state).
  virtual void render(Painter& painter) = 0;

  std::shared_ptr<DisplayObject> self() { return shared_from_this(); }

 protected:
  EventDispatcher* bubbleParent() const override;
  // Kind-specific clean-up, run once by dispose().
  virtual void onDispose() {}

 private:
  friend class DisplayObjectContainer;

  double x_ = 0, y_ = 0;
  double scaleX_ = 1, scaleY_ = 1;
  double rotation_ = 0;
  double pivotX_ = 0, pivotY_ = 0;
  double alpha_ = 1;
  bool visible_ = true;
  bool touchable_ = true;
  bool useHandCursor_ = false;
  bool disposed_ = false;
  BlendMode blendMode_ = BlendMode::Auto;
  std::string name_;
  DisplayObjectContainer* parent_ = nullptr;
  Lifetime life_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace rt
