/*
 * Drives an object pool through a state with physics, from handing out to taking back to
 * destroying. Ball journals its initialisation and set-up while PoolScene counts constructions, so
 * reuse shows as an entry without a higher count. Marked balls return to the pool when the state
 * updates, which is why the tests update the state between marking and checking.
 */
#include <gtest/gtest.h>

#include "Journal.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "runtime/display/Quad.h"

using namespace engine;
using enginetest::Journal;

namespace {

struct Ball : PhysicsObject {
  Ball(int& made, Journal& j) : PhysicsObject("ball", rt::Record{{"radius", 10}}), j(j) { ++made; }
  void initialize(const rt::Record& p) override {
    PhysicsObject::initialize(p);
    j.push_back("init " + std::to_string(int(x())));
  }
  void addedToState() override {
    j.push_back("set-up");
    PhysicsObject::addedToState();
  }
  Journal& j;
};

struct PoolScene {
  PoolScene() {
    state.add(std::make_shared<Physics>());
    // The factory captures this and passes references to made and j, so a PoolScene must stay
    // where it was built.
    pool = std::make_shared<Pool<Ball>>(state, [this] {
      auto b = GameObject::create<Ball>(made, j);
      b->setView(std::make_shared<rt::Quad>(20, 20));
      return b;
    });
  }
  physics::PhysicsWorld& world() { return state.physics()->world(); }
  State state;
  int made = 0;
  Journal j;
  std::shared_ptr<Pool<Ball>> pool;
};

}  // namespace

TEST(Pools, PrefillGrowAndHandOutWithParameters) {
  PoolScene s;
  s.pool->prefill(2);
  EXPECT_EQ(s.made, 2);
  // Drops whatever prefilling wrote, leaving only the three hand-outs for the comparison.
  s.j.clear();
  auto a = s.pool->get({{"x", 100}, {"y", 0}});
  auto b = s.pool->get({{"x", 200}});
  // The first two calls used up the prefilled balls, so this one takes made from 2 to 3.
  auto c = s.pool->get({{"x", 300}});
  EXPECT_EQ(s.made, 3) << "grows by one when empty";
  EXPECT_EQ(s.j, (Journal{"init 100", "set-up", "init 200", "set-up", "init 300", "set-up"}));
  EXPECT_EQ(s.pool->inPlayCount(), 3u);
  EXPECT_EQ(s.state.getObjectsByType<Ball>().size(), 3u);
  EXPECT_NEAR(c->body()->position().x, 300, 1e-3);
}

TEST(Pools, MarkedObjectsComeBackWithANoticeAndOutOfTheWorld) {
  PoolScene s;
  std::vector<GameObject*> returned, tweensKilled;
  s.pool->disposed().add([&](const GameObjectPtr& o) { returned.push_back(o.get()); });
  s.pool->setTweenKiller([&](GameObject& o) { tweensKilled.push_back(&o); });
  // Centred on x 100 the sensor spans 50 to 150, so a ball of radius 10 overlaps it at 100 and
  // later again at 120.
  auto zone = s.world().createBody(physics::BodyType::Static, {100, 0});
  zone->addBox(100, 100)->setSensor(true);
  int ends = 0, begins = 0;
  s.world().addEndListener([&](const physics::Interaction&) { ++ends; });
  s.world().addBeginListener([&](const physics::Interaction&) { ++begins; });
  auto ball = s.pool->get({{"x", 100}, {"y", 0}});
  s.state.update(0.04);
  ASSERT_EQ(begins, 1);

  ball->setKill(true);
  s.state.update(0.04);
  EXPECT_EQ(returned, std::vector<GameObject*>{ball.get()});
  EXPECT_EQ(tweensKilled, std::vector<GameObject*>{ball.get()});
  EXPECT_FALSE(ball->body()->inWorld());
  EXPECT_FALSE(ball->view()->visible());
  EXPECT_FALSE(ball->removed()) << "it waits in the pool";
  EXPECT_TRUE(s.state.getObjectsByType<Ball>().empty());
  // One more step, by which time the ball's departure must have been reported to the end listener
  // exactly once.
  s.state.update(0.04);
  EXPECT_EQ(ends, 1);

  s.j.clear();
  auto again = s.pool->get({{"x", 120}, {"y", 0}});
  EXPECT_EQ(again, ball);
  EXPECT_EQ(s.j, Journal{"init 120"}) << "no second set-up";
  EXPECT_FALSE(again->kill());
  EXPECT_TRUE(again->body()->inWorld());
  EXPECT_TRUE(again->view()->visible());
  s.state.update(0.04);
  EXPECT_EQ(begins, 2) << "back in the world, it interacts anew";
}

TEST(Pools, DestroyRemovesObjectsInPlayAndWaiting) {
  PoolScene s;
  auto playing = s.pool->get();
  auto waiting = s.pool->get();
  // Marking plus one update sends this ball back to wait while the other stays in play, so
  // destroy() has to reach both groups.
  waiting->setKill(true);
  s.state.update(0.04);
  s.pool->destroy();
  EXPECT_TRUE(playing->removed());
  EXPECT_TRUE(waiting->removed());
  EXPECT_FALSE(playing->body()->alive());
  EXPECT_FALSE(waiting->body()->alive());
  EXPECT_EQ(s.pool->freeCount() + s.pool->inPlayCount(), 0u);
  EXPECT_TRUE(s.state.getObjectsByType<Ball>().empty());
}
