/*
 * Owns the Box2D world and turns its contacts, which come per fixture, into notices per body pair.
 * In a step the solver's callbacks feed the tracker, scanOverlaps adds the sensor pairs the solver
 * does not report, and deliver then calls the begin and end listeners. Pre listeners are the
 * exception: they run inside the solver step, where bodies can be neither created nor destroyed.
 * Bodies and shapes are matched by id, and the static body is held apart from the map of the
 * others.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <set>

#include "engine/physics/PulleyConstraint.h"
#include "engine/physics/detail/JointKinds.h"
#include "engine/physics/detail/WorldImpl.h"
#include "runtime/core/Log.h"

namespace engine::physics {

using detail::Access;
using detail::bodyOf;
using detail::fromB2;
using detail::shapeOf;
using detail::toB2;

PhysicsWorld::Impl::Impl(PhysicsWorld* self, WorldSettings s)
    : self(self), settings(s), world(toB2(s.gravity)) {
  // Without sleep, resting contacts keep reaching PreSolve each step, so a changed material takes
  // effect on them too.
  world.SetAllowSleeping(false);
  world.SetContactListener(this);
  world.SetDestructionListener(this);
}

// Turns a solver body back into its shared pointer. The static body is checked first because it is
// not in the map; null means the body is not registered here.
std::shared_ptr<Body> PhysicsWorld::Impl::find(b2Body* b) const {
  Body* body = bodyOf(b);
  if (!body) return nullptr;
  if (body == staticBody.get()) return staticBody;
  auto it = bodies.find(body->id());
  return it == bodies.end() ? nullptr : it->second;
}

std::shared_ptr<Body> PhysicsWorld::Impl::makeBody(BodyType type, Vec2 position, double angle) {
  std::uint64_t id = nextBodyId++;
  // The Body is made before its solver body because its address goes into the definition's user
  // data; native_ is filled in once the solver body exists.
  auto body = std::shared_ptr<Body>(new Body(self, id, nullptr));
  b2BodyDef def;
  def.type = type == BodyType::Static ? b2_staticBody
             : type == BodyType::Kinematic ? b2_kinematicBody
                                           : b2_dynamicBody;
  def.position = toB2(position);
  def.angle = float(angle);
  def.userData.pointer = reinterpret_cast<uintptr_t>(body.get());
  b2Body* native = world.CreateBody(&def);
  body->native_ = native;
  return body;
}

void PhysicsWorld::Impl::addConstraint(const std::shared_ptr<Constraint>& c) {
  constraints.push_back(c);
  // inWorld_ must be set before refresh, which builds no joint for a constraint outside the world.
  c->inWorld_ = true;
  c->attachToBodies();
  c->refresh();
}

void PhysicsWorld::Impl::eraseConstraint(const Constraint* c) {
  std::erase_if(constraints, [c](const std::shared_ptr<Constraint>& x) { return x.get() == c; });
}

// Ends raised while action runs are marked as forced if they involve this body, since EndContact
// compares against forcedBody. Overlaps from the scan are ended by hand first, as Box2D knows
// nothing of them. The previous value is restored so that calls can nest.
void PhysicsWorld::Impl::forceEnds(const Body& body, const std::function<void()>& action) {
  const Body* previous = forcedBody;
  forcedBody = &body;
  dropOverlaps(nullptr, &body, true);
  action();
  forcedBody = previous;
}

// Ends the scanned overlaps of one shape or, when shape is null, of one body. Erasing keeps the
// rest of the list sorted, which the binary search in scanOverlaps relies on.
void PhysicsWorld::Impl::dropOverlaps(const Shape* shape, const Body* body, bool forced) {
  for (auto it = overlaps.begin(); it != overlaps.end();) {
    auto [shapes, ids] = *it;
    bool hit = shape ? (shapes.first == shape->id() || shapes.second == shape->id())
                     : (ids.first == body->id() || ids.second == body->id());
    if (!hit) {
      ++it;
      continue;
    }
    auto a = bodies.find(ids.first), b = bodies.find(ids.second);
    if (a != bodies.end() && b != bodies.end()) tracker.ended(a->second, b->second, forced);
    it = overlaps.erase(it);
  }
}

// Box2D makes no contacts between two bodies that are not dynamic, so sensor overlaps of kinematic
// bodies are looked for here. The result is compared with the previous step's list to find what
// began and what ended.
void PhysicsWorld::Impl::scanOverlaps() {
  // A solid kinematic shape counts only against a sensor of a static or kinematic body: with no such
  // sensor anywhere, only the kinematic sensors need a query.
  bool anySensor = false;
  for (b2Body* b = world.GetBodyList(); b && !anySensor; b = b->GetNext()) {
    if (b->GetType() == b2_dynamicBody || !b->IsEnabled()) continue;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
      if (f->IsSensor()) {
        anySensor = true;
        break;
      }
  }
  struct Query : b2QueryCallback {
    std::vector<b2Fixture*>& found;
    explicit Query(std::vector<b2Fixture*>& found) : found(found) {}
    bool ReportFixture(b2Fixture* g) override {
      found.push_back(g);
      return true;
    }
  } query(found);
  scanned.clear();
  for (b2Body* k = world.GetBodyList(); k; k = k->GetNext()) {
    if (k->GetType() != b2_kinematicBody || !k->IsEnabled()) continue;
    Body* kb = bodyOf(k);
    for (b2Fixture* f = k->GetFixtureList(); f; f = f->GetNext()) {
      if (!anySensor && !f->IsSensor()) continue;
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, k->GetTransform(), 0);
      found.clear();
      // The query works on enlarged bounding boxes and may report fixtures that do not touch;
      // b2TestOverlap below gives the exact answer.
      world.QueryAABB(&query, box);
      for (b2Fixture* g : found) {
        b2Body* o = g->GetBody();
        if (o == k || !o->IsEnabled()) continue;
        Body* ob = bodyOf(o);
        bool staticOther = o->GetType() == b2_staticBody;
        // Two kinematic bodies would find each other twice. Only the one with the lower id reports
        // the pair: of 3 and 7, body 3 does. Pairs with a dynamic body are left to the solver's
        // contacts.
        bool laterKinematic = o->GetType() == b2_kinematicBody && ob->id() > kb->id();
        if (!staticOther && !laterKinematic) continue;
        if (!f->IsSensor() && !g->IsSensor()) continue;
        if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, k->GetTransform(), o->GetTransform()))
          continue;
        std::uint64_t sa = shapeOf(f)->id(), sb = shapeOf(g)->id();
        // The smaller shape id goes first so that a pair has a single key: shapes 9 and 4 are
        // stored as 4, 9. The body ids are not reordered.
        scanned.push_back({{std::min(sa, sb), std::max(sa, sb)}, {kb->id(), ob->id()}});
      }
    }
  }
  auto byShapes = [](const Overlap& x, const Overlap& y) { return x.first < y.first; };
  std::sort(scanned.begin(), scanned.end(), byShapes);  // equal shape pairs hold equal bodies
  // A polygon held as several convex pieces has several fixtures, so the same shape pair can turn
  // up repeatedly; one entry is kept.
  scanned.erase(std::unique(scanned.begin(), scanned.end(),
                            [](const Overlap& x, const Overlap& y) { return x.first == y.first; }),
                scanned.end());
  auto has = [&](const std::vector<Overlap>& list, const IdPair& shapes) {
    return std::binary_search(list.begin(), list.end(), Overlap{shapes, {}}, byShapes);
  };
  // With pairs (1,4) and (2,5) before and (2,5) and (3,6) now, (1,4) ends, (3,6) begins and (2,5)
  // gives no notice. The last argument is "forced" for ended but "solid" for began.
  for (auto& [shapes, ids] : overlaps)
    if (!has(scanned, shapes)) tracker.ended(bodies.at(ids.first), bodies.at(ids.second), false);
  for (auto& [shapes, ids] : scanned)
    if (!has(overlaps, shapes)) tracker.began(bodies.at(ids.first), bodies.at(ids.second), false);
  // The new list becomes the reference for the next step, and the old one's storage is reused for
  // the next scan.
  overlaps.swap(scanned);
}

// Runs after the solver has finished, so listeners may create and destroy bodies. The notices are
// held in a local, apart from whatever the listeners cause.
void PhysicsWorld::Impl::deliver() {
  auto notices = tracker.collect(steps);
  for (auto& i : notices.ends) endSignal.dispatch(i);
  for (auto& i : notices.begins) beginSignal.dispatch(i);
  for (auto& i : notices.lateEnds) endSignal.dispatch(i);
}

// Called per fixture pair, so two bodies may begin several contacts; the tracker gets each of
// them. One sensor fixture is enough to make the contact not solid.
void PhysicsWorld::Impl::BeginContact(b2Contact* c) {
  auto a = find(c->GetFixtureA()->GetBody()), b = find(c->GetFixtureB()->GetBody());
  if (!a || !b) return;
  bool solid = !c->GetFixtureA()->IsSensor() && !c->GetFixtureB()->IsSensor();
  tracker.began(a, b, solid);
}

void PhysicsWorld::Impl::EndContact(b2Contact* c) {
  auto a = find(c->GetFixtureA()->GetBody()), b = find(c->GetFixtureB()->GetBody());
  if (!a || !b) return;
  bool forced = forcedBody && (forcedBody == a.get() || forcedBody == b.get());
  tracker.ended(a, b, forced);
}

// Box2D calls this for touching solid contacts before solving them. The material mix is set first,
// so it applies even when no pre listener exists.
void PhysicsWorld::Impl::PreSolve(b2Contact* c, const b2Manifold*) {
  Shape* sa = shapeOf(c->GetFixtureA());
  Shape* sb = shapeOf(c->GetFixtureB());
  c->SetFriction(float(mixFriction(sa->material(), sb->material())));
  c->SetRestitution(float(mixElasticity(sa->material(), sb->material())));
  if (pre.empty()) return;
  auto a = find(c->GetFixtureA()->GetBody()), b = find(c->GetFixtureB()->GetBody());
  if (!a || !b) return;
  PreVerdict verdict = PreVerdict::Accept;
  // Two bodies can touch through several fixtures. The verdict is cached per body pair and step,
  // so the listeners are asked once and all contacts of the pair get the same answer.
  if (auto cached = tracker.cachedVerdict(a->id(), b->id(), steps)) {
    verdict = *cached;
  } else {
    Interaction i;
    i.first = a->id() < b->id() ? a : b;
    i.second = a->id() < b->id() ? b : a;
    i.collision = true;
    // A listener may add or remove listeners; the copy keeps the loop valid, and its shared
    // pointers keep the running function alive.
    auto snapshot = pre;
    // One Ignore decides the verdict, but the remaining listeners are still called.
    for (auto& e : snapshot)
      if ((*e.fn)(i) == PreVerdict::Ignore) verdict = PreVerdict::Ignore;
    tracker.cacheVerdict(a->id(), b->id(), steps, verdict);
  }
  // Box2D enables the contact again at its next update, so ignoring a pair for longer takes a new
  // Ignore each step.
  if (verdict == PreVerdict::Ignore) c->SetEnabled(false);
}

// Adds up the impulse over the contact points as a world vector. With normal (0,1) the tangent is
// (1,0), so a normal impulse of 3 and a tangent impulse of 2 give (2,3) before conversion to game
// units.
void PhysicsWorld::Impl::PostSolve(b2Contact* c, const b2ContactImpulse* impulse) {
  b2WorldManifold wm;
  c->GetWorldManifold(&wm);
  b2Vec2 n = wm.normal, t = b2Cross(n, 1.0f);
  b2Vec2 p(0, 0);
  for (int i = 0; i < impulse->count; ++i) p += impulse->normalImpulses[i] * n + impulse->tangentImpulses[i] * t;
  Body* a = bodyOf(c->GetFixtureA()->GetBody());
  Body* b = bodyOf(c->GetFixtureB()->GetBody());
  tracker.addImpulse(a->id(), b->id(), fromB2(p), steps);
}

// Box2D has already decided to destroy this joint, so the constraint must only forget it; a later
// disengage would otherwise destroy it twice.
void PhysicsWorld::Impl::SayGoodbye(b2Joint* joint) {
  if (auto* c = reinterpret_cast<Constraint*>(joint->GetUserData().pointer)) Access::forgetNative(*c);
}

PhysicsWorld::PhysicsWorld(WorldSettings settings) : impl_(std::make_unique<Impl>(this, settings)) {
  // Made before any other body so that it gets the first id.
  impl_->staticBody = impl_->makeBody(BodyType::Static, {}, 0);
}

// Bodies and constraints may outlive the world through shared pointers held elsewhere. Clearing
// their solver pointers makes alive and engaged return false and keeps them from reaching into
// freed memory. The listeners come off first so that no callback arrives during teardown.
PhysicsWorld::~PhysicsWorld() {
  impl_->world.SetContactListener(nullptr);
  impl_->world.SetDestructionListener(nullptr);
  for (auto& c : impl_->constraints) {
    Access::forgetNative(*c);
    c->inWorld_ = false;
    c->world_ = nullptr;
  }
  auto forget = [](Body& b) {
    for (auto& s : b.shapes_) Access::fixtures(*s).clear();
    b.native_ = nullptr;
  };
  for (auto& [id, b] : impl_->bodies) forget(*b);
  forget(*impl_->staticBody);
}

const WorldSettings& PhysicsWorld::settings() const { return impl_->settings; }
Vec2 PhysicsWorld::gravity() const { return fromB2(impl_->world.GetGravity()); }
void PhysicsWorld::setGravity(Vec2 g) {
  impl_->settings.gravity = g;
  impl_->world.SetGravity(toB2(g));
}

// Returns null while the world steps, so code called from a pre listener must check the result.
std::shared_ptr<Body> PhysicsWorld::createBody(BodyType type, Vec2 position, double angle) {
  if (impl_->world.IsLocked()) {
    rt::log("physics: createBody refused while the world steps");
    return nullptr;
  }
  auto body = impl_->makeBody(type, position, angle);
  impl_->bodies[body->id()] = body;
  return body;
}

void PhysicsWorld::destroyBody(const std::shared_ptr<Body>& body) {
  if (!body || !body->alive() || body->world_ != this || body == impl_->staticBody) return;
  if (impl_->world.IsLocked()) {
    rt::log("physics: destroyBody refused while the world steps");
    return;
  }
  // removeFromWorld takes the constraint off this body's own list, so the loop needs a copy.
  auto constraints = body->constraints_;
  for (auto& c : constraints) c->removeFromWorld();
  b2Body* native = Access::native(*body);
  // DestroyBody raises EndContact for the contacts still open, and find must still see the body in
  // the map then. That is why it is erased from the map only at the end.
  impl_->forceEnds(*body, [&] { impl_->world.DestroyBody(native); });
  // The fixtures were freed with the solver body; only the stale pointers are left to clear.
  for (auto& s : body->shapes_) Access::fixtures(*s).clear();
  body->native_ = nullptr;
  impl_->bodies.erase(body->id());
}

const std::shared_ptr<Body>& PhysicsWorld::staticBody() const { return impl_->staticBody; }

std::vector<std::shared_ptr<Body>> PhysicsWorld::bodies() const {
  std::vector<std::shared_ptr<Body>> out;
  for (auto& [id, b] : impl_->bodies) out.push_back(b);
  return out;
}

// Converts the point into each body's coordinates at their present positions, so the two anchors
// start out together. Neither body may be null.
std::shared_ptr<Constraint> PhysicsWorld::createPivot(const std::shared_ptr<Body>& a,
                                                      const std::shared_ptr<Body>& b, Vec2 worldPoint,
                                                      bool collide) {
  return createPivot(a, b, a->toLocal(worldPoint), b->toLocal(worldPoint), collide);
}

std::shared_ptr<Constraint> PhysicsWorld::createPivot(const std::shared_ptr<Body>& a,
                                                      const std::shared_ptr<Body>& b, Vec2 localA,
                                                      Vec2 localB, bool collide) {
  std::shared_ptr<Constraint> c(new detail::PivotConstraint(*this, a, b, localA, localB, collide));
  impl_->addConstraint(c);
  return c;
}

std::shared_ptr<Constraint> PhysicsWorld::createWeld(const std::shared_ptr<Body>& a,
                                                     const std::shared_ptr<Body>& b, Vec2 worldPoint) {
  // The angle of b relative to a is taken at this moment: 0.2 and 0.5 radians give 0.3.
  std::shared_ptr<Constraint> c(new detail::WeldConstraint(*this, a, b, a->toLocal(worldPoint),
                                                           b->toLocal(worldPoint), b->angle() - a->angle()));
  impl_->addConstraint(c);
  return c;
}

std::shared_ptr<Constraint> PhysicsWorld::createSoftPivot(const std::shared_ptr<Body>& a,
                                                          const std::shared_ptr<Body>& b, Vec2 worldPoint,
                                                          double frequency, double damping) {
  std::shared_ptr<Constraint> c(new detail::SoftPivotConstraint(*this, a, b, a->toLocal(worldPoint),
                                                                b->toLocal(worldPoint), frequency, damping));
  impl_->addConstraint(c);
  return c;
}

std::shared_ptr<PulleyConstraint> PhysicsWorld::createPulley(const std::shared_ptr<Body>& a, Vec2 localA,
                                                             const std::shared_ptr<Body>& wa,
                                                             const std::shared_ptr<Body>& wb,
                                                             const std::shared_ptr<Body>& b, Vec2 localB,
                                                             double maxLength, double ratio) {
  // The loads come first and last, so bodyA and bodyB return them and not the bodies between. A
  // ratio of zero or less becomes 1.
  std::shared_ptr<PulleyConstraint> c(
      new PulleyConstraint(*this, {a, wa, wb, b}, localA, localB, maxLength, ratio > 0 ? ratio : 1.0));
  impl_->addConstraint(c);
  return c;
}

void PhysicsWorld::step() {
  Impl& m = *impl_;
  // Counted before the solver runs because verdicts, impulses and notices of this step are all
  // stamped with the new number.
  ++m.steps;
  // A copy, so the hooks can remove constraints without upsetting the loops, and both loops see
  // the same set.
  auto constraints = m.constraints;
  for (auto& c : constraints) Access::beforeStep(*c);
  m.world.Step(float(m.settings.stepSeconds), m.settings.velocityIterations, m.settings.positionIterations);
  for (auto& c : constraints) Access::afterStep(*c);
  // Must follow the solver step, when kinematic bodies have moved, and precede deliver so that its
  // notices go out in the same step.
  m.scanOverlaps();
  m.deliver();
}

std::uint64_t PhysicsWorld::stepCount() const { return impl_->steps; }

// The three kinds of listener share one id sequence; the map records the kind and the signal's own
// slot, so removeListener needs only the id.
PhysicsWorld::ListenerId PhysicsWorld::addBeginListener(Listener fn) {
  ListenerId id = ++impl_->nextListener;
  impl_->listeners[id] = {Impl::Phase::Begin, impl_->beginSignal.add(std::move(fn))};
  return id;
}

PhysicsWorld::ListenerId PhysicsWorld::addEndListener(Listener fn) {
  ListenerId id = ++impl_->nextListener;
  impl_->listeners[id] = {Impl::Phase::End, impl_->endSignal.add(std::move(fn))};
  return id;
}

PhysicsWorld::ListenerId PhysicsWorld::addPreListener(PreListener fn) {
  ListenerId id = ++impl_->nextListener;
  impl_->pre.push_back({id, std::make_shared<PreListener>(std::move(fn))});
  // Pre listeners are not in a signal, so the slot is unused and removal goes by id.
  impl_->listeners[id] = {Impl::Phase::Pre, 0};
  return id;
}

// An unknown or already removed id is ignored.
void PhysicsWorld::removeListener(ListenerId id) {
  auto it = impl_->listeners.find(id);
  if (it == impl_->listeners.end()) return;
  auto [phase, slot] = it->second;
  if (phase == Impl::Phase::Begin) impl_->beginSignal.remove(slot);
  if (phase == Impl::Phase::End) impl_->endSignal.remove(slot);
  if (phase == Impl::Phase::Pre) std::erase_if(impl_->pre, [id](const Impl::PreEntry& e) { return e.id == id; });
  impl_->listeners.erase(it);
}

void PhysicsWorld::removeAllListeners() {
  impl_->beginSignal.removeAll();
  impl_->endSignal.removeAll();
  impl_->pre.clear();
  impl_->listeners.clear();
}

std::size_t PhysicsWorld::listenerCount() const { return impl_->listeners.size(); }

// Finds bodies with a fixture containing the point, sensors included. The tiny box only picks
// candidates and TestPoint decides. The set lists a body with several hit fixtures once and yields
// creation order; the static body is left out because it is not in the map.
std::vector<std::shared_ptr<Body>> PhysicsWorld::bodiesAt(Vec2 point) const {
  b2Vec2 p = toB2(point);
  struct Query : b2QueryCallback {
    b2Vec2 p;
    std::set<std::uint64_t> ids;
    bool ReportFixture(b2Fixture* f) override {
      if (f->TestPoint(p)) ids.insert(bodyOf(f->GetBody())->id());
      return true;
    }
  } query;
  query.p = p;
  b2AABB box;
  box.lowerBound = p - b2Vec2(0.001f, 0.001f);
  box.upperBound = p + b2Vec2(0.001f, 0.001f);
  impl_->world.QueryAABB(&query, box);
  std::vector<std::shared_ptr<Body>> out;
  for (auto id : query.ids)
    if (auto it = impl_->bodies.find(id); it != impl_->bodies.end()) out.push_back(it->second);
  return out;
}

}  // namespace engine::physics
