/*
 * Steps small physics worlds and checks which overlapping body pairs are told to listeners, when,
 * and as what. In the tests that use it, the Recorder turns begins and ends into lines, and each
 * take() empties them, so a check sees just what came since the one before. Where lines are
 * compared by text, the bodies are named before the first step, because names are looked up as a
 * notice arrives. The later tests add their own listeners to change the world, to give verdicts
 * before contact or to read the impulse of a hit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Recorder.h"
#include "engine/physics/PhysicsWorld.h"
#include "runtime/core/Log.h"

using namespace engine::physics;
using enginetest::Recorder;
using Lines = std::vector<std::string>;

namespace {

// Without gravity a body moves only by its set position, its velocity or a push from contact, so
// the overlaps follow from the numbers in the test.
WorldSettings noGravity() {
  WorldSettings s;
  s.gravity = {0, 0};
  return s;
}

const char* typeName(BodyType t) {
  return t == BodyType::Static ? "static" : t == BodyType::Kinematic ? "kinematic" : "dynamic";
}

}  // namespace

// Every pairing of body types and sensor flags: which overlaps are told, and as what.
TEST(Interactions, TableOfBodyTypesAndSensors) {
  // One row of the table. `told` covers both the begin and the end; `collision` is compared only
  // for told pairs.
  struct Case {
    BodyType a;
    bool sensorA;
    BodyType b;
    bool sensorB;
    bool told;
    bool collision;
  };
  const auto S = BodyType::Static, K = BodyType::Kinematic, D = BodyType::Dynamic;
  // The rows follow two rules. A pair with a dynamic body is told in every row, while without one
  // it takes a sensor and a kinematic body, so two static sensors stay silent. A told pair is a
  // collision only when neither side is a sensor.
  const Case cases[] = {
      {S, false, S, false, false, false}, {S, true, S, true, false, false},
      {S, false, K, false, false, false}, {S, true, K, false, true, false},
      {S, false, K, true, true, false},   {K, false, K, false, false, false},
      {K, true, K, false, true, false},   {K, true, K, true, true, false},
      {S, false, D, false, true, true},   {S, true, D, false, true, false},
      {K, false, D, false, true, true},   {K, true, D, true, true, false},
      {D, false, D, false, true, true},   {D, true, D, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(typeName(c.a)) + (c.sensorA ? " sensor" : "") + " with " + typeName(c.b) +
                 (c.sensorB ? " sensor" : ""));
    PhysicsWorld w(noGravity());
    Recorder r(w);
    // The box spans x 80 to 120 and the circle 95 to 125, so the two overlap from the first step.
    auto a = w.createBody(c.a, {100, 100});
    a->addBox(40, 40)->setSensor(c.sensorA);
    auto b = w.createBody(c.b, {110, 100});
    b->addCircle(15)->setSensor(c.sensorB);
    r.name(a, "a");
    r.name(b, "b");
    w.step();
    EXPECT_EQ(r.take(), c.told ? Lines{"begin a-b"} : Lines{});
    if (c.told) {
      EXPECT_EQ(r.last.collision, c.collision);
    }
    // The circle now spans 385 to 415, well clear of the box. A pair that never began must not
    // report an end either.
    b->setPosition({400, 100});
    w.step();
    EXPECT_EQ(r.take(), c.told ? Lines{"end a-b"} : Lines{});
  }
}

TEST(Interactions, OneNoticePerBodyPairWhateverTheNumberOfShapes) {
  PhysicsWorld w(noGravity());
  Recorder r(w);
  auto zone = w.createBody(BodyType::Static, {0, 0});
  // Boxes 40 wide at offsets 0, 10 and 20 span -20 to 20, -10 to 30 and 0 to 40. The mover's
  // circles span 0 to 20 and 5 to 25, so every circle overlaps every box, yet one begin is due.
  for (int i = 0; i < 3; ++i) zone->addBox(40, 40, {double(i * 10), 0})->setSensor(true);
  auto mover = w.createBody(BodyType::Dynamic, {10, 0});
  mover->addCircle(10);
  mover->addCircle(10, {5, 0});
  r.name(zone, "zone");
  r.name(mover, "mover");
  w.step();
  EXPECT_EQ(r.take(), (Lines{"begin zone-mover"}));
  mover->setPosition({35, 0});  // leaves two of the three boxes only
  // The circles now span 25 to 45 and 30 to 50. The box ending at 20 is left, but those ending at
  // 30 and 40 are still touched, so the pair of bodies goes on without a notice.
  w.step();
  EXPECT_EQ(r.take(), Lines{});
  mover->setPosition({500, 0});
  w.step();
  EXPECT_EQ(r.take(), (Lines{"end zone-mover"}));
}

TEST(Interactions, TakingOutEndsAfterTheStepAndPuttingBackBeginsAnew) {
  PhysicsWorld w(noGravity());
  Recorder r(w);
  auto zone = w.createBody(BodyType::Static, {0, 0});
  zone->addBox(100, 100)->setSensor(true);
  auto food = w.createBody(BodyType::Dynamic, {0, 0});
  food->addCircle(10);
  r.name(zone, "zone");
  r.name(food, "food");
  w.step();
  ASSERT_EQ(r.take(), (Lines{"begin zone-food"}));

  zone->takeOutOfWorld();
  EXPECT_EQ(r.take(), Lines{}) << "ends wait for the step";
  EXPECT_FALSE(zone->inWorld());
  w.step();
  EXPECT_EQ(r.take(), (Lines{"end zone-food"}));
  // Another step with the zone still out shows that the end is told once and not repeated.
  w.step();
  EXPECT_EQ(r.take(), Lines{});

  zone->putBackIntoWorld();
  w.step();
  EXPECT_EQ(r.take(), (Lines{"begin zone-food"}));

  // Out and back before one step: the end comes first, then the new begin.
  zone->takeOutOfWorld();
  zone->putBackIntoWorld();
  w.step();
  EXPECT_EQ(r.take(), (Lines{"end zone-food", "begin zone-food"}));
}

TEST(Interactions, KinematicSensorMovedOutOfAndBackIntoAStaticBodyFromAHandler) {
  PhysicsWorld w(noGravity());
  Recorder r(w);
  auto wall = w.createBody(BodyType::Static, {0, 0});
  wall->addBox(20, 100);
  auto sensor = w.createBody(BodyType::Kinematic, {60, 0});
  sensor->addBox(10, 10)->setSensor(true);
  r.name(wall, "wall");
  r.name(sensor, "sensor");
  // The wall spans -10 to 10. The sensor spans 15 to 25 after step 4 and 5 to 15 after step 5,
  // which begins the pair; it spans -15 to -5 after step 7 and -25 to -15 after step 8, which ends
  // it.
  sensor->setVelocity({-250, 0});  // 10 px a step
  std::vector<int> beginSteps, endSteps;
  w.addBeginListener([&](const Interaction&) { beginSteps.push_back(int(w.stepCount())); });
  w.addEndListener([&](const Interaction&) { endSteps.push_back(int(w.stepCount())); });
  // Twelve steps run past the expected end at step 8, so a repeated notice would show up too.
  for (int i = 0; i < 12; ++i) w.step();
  EXPECT_EQ(r.take(), (Lines{"begin wall-sensor", "end wall-sensor"}));
  // Faces meet after 45 px (step 5); the sensor has left after 75 px (step 8).
  EXPECT_EQ(beginSteps, std::vector<int>{5});
  EXPECT_EQ(endSteps, std::vector<int>{8});
}

TEST(Interactions, HandlersMayChangeTheWorld) {
  PhysicsWorld w;
  Recorder r(w);
  // The ground's top is at 90, exactly where both circles have their lowest point, so both pairs
  // can begin in the same step.
  auto ground = w.createBody(BodyType::Static, {0, 100});
  ground->addBox(400, 20);
  auto a = w.createBody(BodyType::Dynamic, {-50, 80});
  a->addCircle(10);
  auto b = w.createBody(BodyType::Dynamic, {50, 80});
  b->addCircle(10);
  r.name(ground, "ground");
  r.name(a, "a");
  r.name(b, "b");
  // Unlike a pre listener, a begin listener may change types, flags and bodies on the spot.
  w.addBeginListener([&](const Interaction& i) {
    if (i.second == a) {
      a->shapes().front()->setSensor(true);
      a->setType(BodyType::Kinematic);
      w.destroyBody(b);
    }
  });
  for (int i = 0; i < 5; ++i) w.step();
  // b's begin was gathered in the same step and is still told; its end follows.
  // a, now a kinematic sensor, still overlaps the ground: no end for it.
  auto lines = r.take();
  // Sorting makes the check independent of which ball's begin is told first.
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (Lines{"begin ground-a", "begin ground-b", "end ground-b"}));
  // The test's own shared pointer keeps the object readable after the world has destroyed the
  // body.
  EXPECT_FALSE(b->alive());
  EXPECT_EQ(a->type(), BodyType::Kinematic);
}

TEST(Interactions, ACollisionBeginCarriesItsTotalImpulse) {
  PhysicsWorld w;
  // The negative impulse means that no begin has arrived yet; a length cannot be negative, so the
  // loop below can use it as its stop sign.
  double impulse = -1, mass = 0, speed = 0;
  bool collision = false;
  auto ground = w.createBody(BodyType::Static, {0, 200});
  ground->addBox(400, 20);
  auto ball = w.createBody(BodyType::Dynamic, {0, 0});
  ball->addCircle(10, {}, {0, 0.5, 0.5, 1});
  w.addBeginListener([&](const Interaction& i) {
    impulse = i.impulseLength();
    collision = i.collision;
    mass = ball->mass();
  });
  while (impulse < 0 && w.stepCount() < 100) {
    // The speed is read before each step, because the step that reports the hit also stops the
    // ball. The last value kept is therefore the speed just before the hit.
    speed = ball->velocity().y;
    w.step();
  }
  ASSERT_TRUE(collision);
  // An inelastic stop: the impulse takes away (about) the momentum of the fall.
  EXPECT_NEAR(impulse / mass, speed, speed * 0.2);
}

TEST(Interactions, PreVerdictHoldsForOneStepAndIsAskedOncePerPair) {
  PhysicsWorld w;
  auto ground = w.createBody(BodyType::Static, {0, 100});
  ground->addBox(400, 20);
  // This second box, 5 px lower, gives the pair a second shape to touch. The listener must still
  // be asked once per step for the two bodies.
  ground->addBox(400, 20, {0, 5});
  auto box = w.createBody(BodyType::Dynamic, {0, 70});
  box->addBox(40, 40);
  int asked = 0;
  std::map<std::uint64_t, int> askedPerStep;
  bool ignore = true;
  // `ignore` is captured by reference, so clearing it later changes the answer from the next
  // question on without a new listener.
  w.addPreListener([&](const Interaction&) {
    ++askedPerStep[w.stepCount()];
    ++asked;
    return ignore ? PreVerdict::Ignore : PreVerdict::Accept;
  });
  for (int i = 0; i < 5; ++i) w.step();
  for (auto& [step, n] : askedPerStep) EXPECT_EQ(n, 1) << "step " << step;
  EXPECT_GT(box->velocity().y, 100) << "ignored contacts do not hold the box";
  ignore = false;
  for (int i = 0; i < 30; ++i) w.step();
  EXPECT_NEAR(box->velocity().y, 0, 1) << "accepted again from the next step on";
}

TEST(Interactions, NoNoticesAfterAllListenersAreRemoved) {
  PhysicsWorld w(noGravity());
  Recorder r(w);
  w.addPreListener([](const Interaction&) { return PreVerdict::Accept; });
  auto a = w.createBody(BodyType::Static, {0, 0});
  a->addBox(50, 50)->setSensor(true);
  auto b = w.createBody(BodyType::Dynamic, {0, 0});
  b->addCircle(10);
  w.step();
  ASSERT_EQ(r.take().size(), 1u);
  // Three listeners: the Recorder's begin and end, and the pre listener added above.
  EXPECT_EQ(w.listenerCount(), 3u);
  w.removeAllListeners();
  EXPECT_EQ(w.listenerCount(), 0u);
  // Destroying a body in an open pair would bring an end with the next step, so the silence
  // afterwards comes from the removed listeners.
  w.destroyBody(b);
  w.step();
  EXPECT_EQ(r.take(), Lines{});
}

TEST(Interactions, ChangesAskedForDuringTheStepAreRefused) {
  PhysicsWorld w;
  // Capture makes the log searchable for the refusal. The log is one shared instance, so the test
  // switches capture off again at the end.
  rt::Log::instance().setCapture(true);
  auto ground = w.createBody(BodyType::Static, {0, 100});
  ground->addBox(400, 20);
  auto box = w.createBody(BodyType::Dynamic, {0, 80});
  box->addBox(20, 20);
  auto pin = w.createPivot(box, w.staticBody(), Vec2{0, 80});
  // A pre listener runs in the middle of the step. Each request in it is refused: the setters
  // leave things as they were and createBody returns null.
  w.addPreListener([&](const Interaction&) {
    box->setType(BodyType::Static);
    box->takeOutOfWorld();
    pin->removeFromWorld();
    w.destroyBody(box);
    EXPECT_EQ(w.createBody(BodyType::Dynamic), nullptr);
    return PreVerdict::Accept;
  });
  for (int i = 0; i < 3; ++i) w.step();
  EXPECT_TRUE(box->alive());
  EXPECT_TRUE(box->inWorld());
  EXPECT_EQ(box->type(), BodyType::Dynamic);
  EXPECT_TRUE(pin->inWorld());
  // This also proves that the listener ran; without a contact the checks above would hold with
  // nothing refused.
  EXPECT_TRUE(rt::Log::instance().contains("refused while the world steps"));
  rt::Log::instance().setCapture(false);
}
