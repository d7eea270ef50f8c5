/*
 * Strings a rope between two hooks over two wheels. build() finds the hook's body; on the main
 * hook it also builds the other hook, creates the constraint and adds three line objects to the
 * state. update() moves each hook with its body, and the hook holding the constraint redraws the
 * two outer lines, while the middle one is placed once. Partners and lines are held weakly, and
 * destroy() marks those that still exist for removal.
 */
#include "game/joints/PulleyHook.h"

#include <cmath>
#include <numbers>

#include "engine/core/State.h"
#include "game/BasePlatform.h"
#include "game/joints/PulleyLink.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"

namespace game::joints {

using engine::physics::Vec2;

namespace {
double lineLength(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }
}  // namespace

void PulleyHook::init() {
  BaseJoint::init();
  setView(picture("PulleyHookClip"));
  setUpdateCallEnabled(true);
}

bool PulleyHook::findBody() {
  if (_body) return true;
  auto bodies = bodiesUnderPoint();
  if (bodies.empty()) return false;
  // A platform under the hook wins over anything else there (a food, a sensor).
  _body = bodies.back();
  for (const auto& b : bodies)
    if (std::dynamic_pointer_cast<BasePlatform>(b->owner())) {
      _body = b;
      break;
    }
  // Stored in body coordinates, so the attachment point turns and travels with the body.
  _bodyLocalPoint = _body->toLocal({x(), y()});
  return true;
}

Vec2 PulleyHook::worldPoint() const {
  return _body && _body->alive() ? _body->toWorld(_bodyLocalPoint) : Vec2{x(), y()};
}

bool PulleyHook::build() {
  if (!findBody()) return false;
  // A demoted hook stops here with just its body found, and a main hook that has its constraint
  // makes no second one.
  if (!_isMain || _constraint) return true;
  auto* w = world();
  if (!w || !state()) return false;
  auto hooks = state()->getObjectsByType<PulleyHook>();
  auto links = state()->getObjectsByType<PulleyLink>();
  if (hooks.size() < 2 || links.size() < 2) return false;
  auto other = hooks[0].get() == this ? hooks[1] : hooks[0];
  // Must come before the other hook's build(), which would otherwise make a pulley of its own and
  // leave two.
  other->setMain(false);
  if (!other->build()) return false;
  // The nearer wheel is the one horizontally closer to this hook; the second on a tie.
  auto near = links[1], far = links[0];
  // With this hook at x 100 and the wheels at 80 and 300, 20 < 200 makes the first wheel the near
  // one.
  if (std::abs(x() - links[0]->x()) < std::abs(x() - links[1]->x())) std::swap(near, far);
  Vec2 here{x(), y()}, there{other->x(), other->y()};
  Vec2 nearAt{near->x(), near->y()}, farAt{far->x(), far->y()};
  // Only the two hanging parts count, not the stretch between the wheels: parts of 120 and 80 give
  // 200.
  double length = lineLength(here, nearAt) + lineLength(there, farAt);
  _constraint = w->createPulley(_body, _bodyLocalPoint, near->body(), far->body(), other->body(),
                                other->bodyLocalPoint(), length, 1.0);
  _constraint->setOwner(weak_from_this());
  _otherHook = other;
  _nearLink = near;
  _farLink = far;
  _lines[0] = makeLine("l1", nearAt, here);
  _lines[1] = makeLine("l2", nearAt, farAt);
  _lines[2] = makeLine("l3", farAt, there);
  return true;
}

std::shared_ptr<engine::SpriteObject> PulleyHook::makeLine(const std::string& name, Vec2 from, Vec2 to) {
  auto line = engine::GameObject::create<engine::SpriteObject>(name);
  auto holder = std::make_shared<rt::Sprite>();
  auto quad = std::make_shared<rt::Quad>(1, LINE_THICKNESS, LINE_COLOR);
  // Centred on the line.
  quad->setY(-LINE_THICKNESS / 2);
  holder->addChild(quad);
  line->setRegistration("topLeft");
  line->setView(holder);
  placeLine(*line, from, to);
  state()->add(line);
  return line;
}

void PulleyHook::placeLine(engine::SpriteObject& line, Vec2 from, Vec2 to) {
  line.setX(from.x);
  line.setY(from.y);
  // atan2 gives radians and the rotation is in degrees: a line from (0, 0) to (0, 50) gets 90, and
  // its quad becomes 50 long.
  line.setRotation(std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi);
  auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(line.view().get());
  if (!holder || holder->numChildren() == 0) return;
  if (auto* quad = dynamic_cast<rt::Quad*>(holder->getChildAt(0).get())) quad->setSize(lineLength(from, to), LINE_THICKNESS);
}

void PulleyHook::update(double dt) {
  BaseJoint::update(dt);
  if (!_body || !_body->alive()) return;
  Vec2 here = worldPoint();
  setX(here.x);
  setY(here.y);
  if (!_constraint) return;
  auto near = _nearLink.lock();
  auto far = _farLink.lock();
  auto other = _otherHook.lock();
  if (auto l1 = _lines[0].lock(); l1 && near && near->body()) placeLine(*l1, near->body()->position(), here);
  // The other hook's point is read from its body, because its x and y may not have been updated
  // yet this frame.
  if (auto l3 = _lines[2].lock(); l3 && far && far->body() && other)
    placeLine(*l3, far->body()->position(), other->worldPoint());
}

void PulleyHook::destroy() {
  // Only the hook that made the constraint takes the other hook, the wheels and the lines with it.
  if (_constraint) {
    _constraint->removeFromWorld();
    for (auto& l : _lines)
      if (auto line = l.lock()) line->setKill(true);
    if (auto other = _otherHook.lock()) other->setKill(true);
    if (auto near = _nearLink.lock()) near->setKill(true);
    if (auto far = _farLink.lock()) far->setKill(true);
  }
  _constraint.reset();
  _body.reset();
  BaseJoint::destroy();
}

}  // namespace game::joints
