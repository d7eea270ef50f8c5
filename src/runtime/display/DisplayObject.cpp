/*
 * Places an object in the tree and converts coordinates between objects. Each object has a local
 * matrix built from its pivot, scale, rotation and position; chaining these up the parent pointers
 * gives the matrix to an ancestor, and inverting a second chain reaches objects elsewhere. Size,
 * global points and hit tests all rest on that conversion.
 */
#include "runtime/display/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

namespace rt {

void DisplayObject::setRotation(double radians) {
  constexpr double pi = std::numbers::pi;
  if (!std::isfinite(radians)) return;
  // The remainder keeps its sign and lies within one full turn of 0, so a single correction is
  // enough: 4 becomes 4 - 6.283 = -2.283.
  radians = std::fmod(radians, 2 * pi);
  if (radians < -pi) radians += 2 * pi;
  if (radians > pi) radians -= 2 * pi;
  rotation_ = radians;
}

double DisplayObject::width() { return getBounds(parent_).width; }

double DisplayObject::height() { return getBounds(parent_).height; }

void DisplayObject::setWidth(double w) {
  double actual = width();
  if (actual != 0) {
    // Scaling by the ratio keeps the sign, so a mirrored object stays mirrored: scale -1 and width
    // 100, set to 50, gives -0.5.
    scaleX_ *= w / actual;
  } else {
    // A zero scale: measure the unscaled size and start from there.
    double sx = scaleX_;
    scaleX_ = 1;
    actual = width();
    // An object with no width even at scale 1 gets its old scale back, which avoids a division by
    // zero.
    scaleX_ = actual != 0 ? w / actual : sx;
  }
}

void DisplayObject::setHeight(double h) {
  double actual = height();
  if (actual != 0) {
    scaleY_ *= h / actual;
  } else {
    double sy = scaleY_;
    scaleY_ = 1;
    actual = height();
    scaleY_ = actual != 0 ? h / actual : sy;
  }
}

Stage* DisplayObject::stage() { return dynamic_cast<Stage*>(root()); }

DisplayObject* DisplayObject::root() {
  DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

Matrix DisplayObject::transformationMatrix() const {
  // The pivot goes to the origin first, so scale and rotation act around it and it ends up at (x,
  // y). With pivot 10, scale 2 and x 100, local 10 maps to 100 and local 15 to 110.
  Matrix m = Matrix::translation(-pivotX_, -pivotY_);
  if (scaleX_ != 1 || scaleY_ != 1) m = m.then(Matrix::scaling(scaleX_, scaleY_));
  if (rotation_ != 0) m = m.then(Matrix::rotation(rotation_));
  return m.then(Matrix::translation(x_, y_));
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* target) const {
  if (target == this) return {};
  // Up to the top (or to the target when it is an ancestor).
  Matrix up;
  const DisplayObject* o = this;
  for (; o && o != target; o = o->parent_) up = up.then(o->transformationMatrix());
  // A null target also returns here, because the walk then ends with o null.
  if (o == target) return up;
  // The target is elsewhere: go up from it too and invert.
  Matrix targetUp;
  for (const DisplayObject* t = target; t; t = t->parent_) targetUp = targetUp.then(t->transformationMatrix());
  return up.then(targetUp.inverted());
}

Point DisplayObject::localToGlobal(Point local) const { return getTransformationMatrix(nullptr).transform(local); }

Point DisplayObject::globalToLocal(Point global) const {
  return getTransformationMatrix(nullptr).inverted().transform(global);
}

DisplayObject* DisplayObject::hitTest(Point local) {
  if (!visible_ || !touchable_ || disposed_) return nullptr;
  return getBounds(this).contains(local) ? this : nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
  if (parent_) {
    parent_->removeChild(this, dispose);
  } else if (dispose) {
    this->dispose();
  }
}

void DisplayObject::dispose() {
  if (disposed_) return;
  // Set before the clean-up, so a nested call from onDispose() returns at once. The parent pointer
  // is left alone; removeFromParent(true) does both.
  disposed_ = true;
  life_.end();
  onDispose();
  removeAllEventListeners();
}

EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

}  // namespace rt
