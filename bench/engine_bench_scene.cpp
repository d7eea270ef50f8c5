/*
 * Builds one scene plan twice, as game objects in an engine state and as plain Box2D bodies, so
 * that the cost of the engine layer can be compared with the solver alone. Each constructor walks
 * scenePlan() and picks body type, shape and sensor flag from the kind. After that frame() or
 * step() moves the scene on by one step, including its three sine-driven movers. A change to the
 * shapes or movement on one side needs the same change on the other, or the comparison loses its
 * meaning.
 */
#include "engine_bench_scene.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Physics.h"
#include "engine/core/PhysicsObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "runtime/display/Quad.h"

namespace bench {

namespace {

// A body object that, like a level object, has a per-frame update.
class Item : public engine::PhysicsObject {
 public:
  using PhysicsObject::PhysicsObject;
  void update(double) override { spin *= 0.99; }
  double spin = 1;
};

class Mover : public engine::PhysicsObject {
 public:
  using PhysicsObject::PhysicsObject;
  void update(double) override {
    phase += 0.05;
    // Swings up to 200 px to either side of baseX and keeps the current height.
    body()->setPosition({baseX + 200 * std::sin(phase), y()});
  }
  double baseX = 0, phase = 0;
};

}  // namespace

std::vector<BodyPlan> scenePlan() {
  std::vector<BodyPlan> s{
      {0, 682, 740, 1300, 25.6}, {0, 20, 400, 25.6, 700}, {0, 1344, 400, 25.6, 700}, {0, 682, 450, 400, 25.6},
      {3, 300, 650, 192, 92},    {3, 1000, 650, 192, 92}, {3, 682, 380, 220, 108},
      {4, 400, 600, 10, 10},     {4, 900, 600, 10, 10},   {4, 682, 690, 768, 51},
  };
  // Lays out five rows of ten, circles and boxes in turn: i = 23 gives kind 2 at x = 500, y = 170.
  for (int i = 0; i < 50; ++i)
    s.push_back({1 + i % 2, 200.0 + (i % 10) * 100, 50.0 + (i / 10) * 60, 40, 26});
  return s;
}

EngineScene::EngineScene() : engine(std::make_unique<engine::Engine>()), state(std::make_shared<engine::State>()) {
  engine->setRunning(true);
  engine->setState(state);
  state->createView(std::make_shared<rt::Sprite>());
  auto physics = std::make_shared<engine::Physics>();
  state->add(physics);
  auto& world = physics->world();
  // A contact listener like the game's: the owners of both bodies by class.
  auto count = [this](const engine::physics::Interaction& i) {
    auto a = i.first->owner(), b = i.second->owner();
    if (dynamic_cast<Item*>(a.get()) || dynamic_cast<Item*>(b.get())) ++notices;
  };
  world.addBeginListener(count);
  world.addEndListener(count);
  world.addPreListener([](const engine::physics::Interaction&) { return engine::physics::PreVerdict::Accept; });
  for (const BodyPlan& b : scenePlan()) {
    rt::Record p{{"x", b.x}, {"y", b.y}};
    if (b.kind == 1) p["radius"] = b.h / 2;
    else p["width"] = b.w, p["height"] = b.h;
    std::shared_ptr<engine::PhysicsObject> o;
    if (b.kind == 4) {
      auto m = engine::GameObject::create<Mover>("mover", p);
      m->baseX = b.x;
      o = m;
    } else {
      o = engine::GameObject::create<Item>("item", p);
    }
    o->setUpdateCallEnabled(true);
    o->setView(std::make_shared<rt::Quad>(b.w, b.h));
    state->add(o);
    // The body is used right after the object joins the state, so this must not move above the
    // add.
    auto& body = *o->body();
    using engine::physics::BodyType;
    body.setType(b.kind == 0 || b.kind == 3 ? BodyType::Static : b.kind == 4 ? BodyType::Kinematic : BodyType::Dynamic);
    body.setMaterial({0, 0.5, 0.5, 1});
    if (b.kind >= 3) body.shapes().front()->setSensor(true);
    if (b.kind == 1) body.setBullet(true);
  }
}

// Clears the state while the engine and the counter used by the contact listener still exist.
EngineScene::~EngineScene() { engine->clearState(); }

void EngineScene::frame() {
  engine->update(1.0 / 30);
  ++frames;
}

// Gravity in metres: 12 m/s^2 at 50 px per metre is 600 px/s^2.
BareScene::BareScene() : world(std::make_unique<b2World>(b2Vec2(0, 12))) {
  // Without sleeping, bodies that have come to rest still cost solver time in each step.
  world->SetAllowSleeping(false);
  std::vector<std::pair<b2Body*, double>> movers;
  for (const BodyPlan& b : scenePlan()) {
    b2BodyDef def;
    def.type = b.kind == 0 || b.kind == 3 ? b2_staticBody : b.kind == 4 ? b2_kinematicBody : b2_dynamicBody;
    def.position.Set(float(b.x / 50), float(b.y / 50));
    def.bullet = b.kind == 1;
    b2Body* body = world->CreateBody(&def);
    b2FixtureDef f;
    b2CircleShape circle;
    b2PolygonShape box;
    if (b.kind == 1) {
      // Dividing by 100 halves the size and converts it to metres: a height of 26 px gives a
      // radius of 0.26 m, or 13 px.
      circle.m_radius = float(b.h / 100);
      f.shape = &circle;
    } else {
      box.SetAsBox(float(b.w / 100), float(b.h / 100));
      f.shape = &box;
    }
    f.density = 2.5f;
    f.friction = 0.5f;
    f.restitution = 0;
    f.isSensor = b.kind >= 3;
    // Box2D clones the shape here, so the local circle and box may go out of scope.
    body->CreateFixture(&f);
    if (b.kind == 4) movers.push_back({body, b.x});
  }
  movers_ = std::move(movers);
}

// Defined here because the header only forward-declares b2World, and unique_ptr needs the full
// type to delete it.
BareScene::~BareScene() = default;

void BareScene::step() {
  world->Step(0.04f, 10, 10);
  // The same moves as the engine scene's movers make in their updates.
  phase_ += 0.05;
  // Runs after Step has returned, since Box2D does not allow SetTransform during a step.
  for (auto& [body, x] : movers_)
    body->SetTransform(b2Vec2(float((x + 200 * std::sin(phase_)) / 50), body->GetPosition().y), 0);
  ++frames;
}

}  // namespace bench
