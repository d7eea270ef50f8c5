/*
 * Pins down the life of states and their objects, mostly by the exact order of journal entries.
 * The engine initialises a state once it is current, updates it while running and destroys it when
 * it is cleared or replaced; the state in turn adds, updates, removes and tears down its objects.
 * Further tests cover how records set properties, when a physics object gets its body and where a
 * state's display sits. Where only later entries matter, the journal is cleared after set-up.
 */
#include <gtest/gtest.h>

#include "Journal.h"
#include "engine/core/Engine.h"
#include "engine/core/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "runtime/core/Runtime.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Logged;
using enginetest::LoggedBody;

namespace {

class LoggedState : public State {
 public:
  LoggedState(std::string name, Journal& j) : name_(std::move(name)), j_(j) {}
  void initialize() override {
    // The suffix shows that the engine already reports this state as current while initialising
    // it.
    j_.push_back("init " + name_ + (Engine::instance()->state() == this ? " (current)" : ""));
  }
  void update(double dt) override {
    j_.push_back("state update " + name_);
    State::update(dt);
  }
  void destroy() override {
    // Checked before the base call, so a repeated destroy() adds no second entry.
    if (!destroyed()) j_.push_back("destroy " + name_);
    State::destroy();
  }

 private:
  std::string name_;
  Journal& j_;
};

}  // namespace

TEST(EngineStates, HandoverInitialisesWhileCurrentAndDestroysOnce) {
  rt::Runtime::reset();
  Journal j;
  Engine engine;
  EXPECT_EQ(Engine::instance(), &engine);
  engine.setRunning(true);
  auto first = std::make_shared<LoggedState>("first", j);
  engine.setState(first);
  // Reaches the engine through the runtime's phase signal instead of a direct call; the single
  // update entry of the first state comes from here.
  rt::Runtime::instance().gpuPhase(rt::GpuPhase::Engine).dispatch(1.0 / 30);
  engine.clearState();
  auto second = std::make_shared<LoggedState>("second", j);
  engine.setState(second);
  // Setting the state that is already current changes nothing: the journal has one init for it and
  // no destroy in between.
  engine.setState(second);
  engine.update(1.0 / 30);
  engine.setRunning(false);
  // The engine is not running, so this update leaves no entry.
  engine.update(1.0 / 30);
  first->destroy();
  engine.clearState();
  engine.update(1.0 / 30);
  EXPECT_EQ(j, (Journal{"init first (current)", "state update first", "destroy first", "init second (current)",
                        "state update second", "destroy second"}));
}

TEST(EngineStates, HandoverAskedDuringAnUpdateWaitsForItsEnd) {
  Journal j;
  Engine engine;
  engine.setRunning(true);
  auto first = std::make_shared<LoggedState>("first", j);
  engine.setState(first);
  // Asks for another state in the middle of the object loop. The object behind it still gets its
  // update; only then is the first state destroyed and the second initialised.
  struct Switcher : GameObject {
    Switcher(Engine& e, StatePtr next) : e(e), next(std::move(next)) { setUpdateCallEnabled(true); }
    void update(double) override { e.setState(next); }
    Engine& e;
    StatePtr next;
  };
  first->add(GameObject::create<Switcher>(engine, std::make_shared<LoggedState>("second", j)));
  first->add(GameObject::create<Logged>("after", j));
  engine.update(0.1);
  EXPECT_EQ(j, (Journal{"init first (current)", "added after", "state update first", "update after", "destroy first",
                        "torn down after", "init second (current)"}));
}

TEST(EngineStates, MarkedObjectsLeaveAtTheNextUpdateAndStayFoundUntilThen) {
  Journal j;
  State state;
  state.add(std::make_shared<Physics>());
  auto a = state.add(GameObject::create<Logged>("a", j));
  auto b = state.add(GameObject::create<Logged>("b", j));
  j.clear();
  a->setKill(true);
  EXPECT_EQ(state.getObjectsByType<Logged>().size(), 2u) << "still there until the update";
  // The mark takes effect here, before the objects are updated: a leaves without another update,
  // then b gets its own.
  state.update(0.1);
  EXPECT_EQ(j, (Journal{"removed a", "update b"}));
  EXPECT_EQ(state.getObjectsByType<Logged>(), (std::vector<std::shared_ptr<Logged>>{
                                                   std::static_pointer_cast<Logged>(b)}));
  EXPECT_TRUE(a->removed());
  EXPECT_EQ(a->state(), nullptr);
}

TEST(EngineStates, UpdatesRunInAddOrderWithThePhysicsObjectFirst) {
  Journal j;
  State state;
  auto early = state.add(GameObject::create<Logged>("early", j));
  auto physics = std::make_shared<Physics>();
  // Added after "early", yet its step runs first, so the contact is journalled ahead of the object
  // updates.
  state.add(physics);
  physics->world().addBeginListener([&](const physics::Interaction&) { j.push_back("contact"); });
  // Sensor and ball are both made at the default place and overlap from the start, so the contact
  // begins in the first step and is reported once over the two updates.
  auto zone = physics->world().createBody(physics::BodyType::Static);
  zone->addBox(50, 50)->setSensor(true);
  physics->world().createBody(physics::BodyType::Dynamic)->addCircle(5);
  state.add(GameObject::create<Logged>("late", j));
  struct Adder : GameObject {
    Adder(State& s, Journal& j) : s(s), j(j) { setUpdateCallEnabled(true); }
    void update(double) override {
      // Adding during the loop takes effect at once, as the "added" entry shows, but the
      // newcomer's first update comes only with the next state update.
      if (!done) s.add(GameObject::create<Logged>("newcomer", j));
      done = true;
    }
    State& s;
    Journal& j;
    bool done = false;
  };
  state.add(GameObject::create<Adder>(state, j));
  j.clear();
  state.update(0.04);
  state.update(0.04);
  EXPECT_EQ(j, (Journal{"contact", "update early", "update late", "added newcomer", "update early", "update late",
                        "update newcomer"}));
}

TEST(EngineStates, TeardownRemovesEveryObjectUnmarkedAndThePhysicsLast) {
  Journal j;
  auto state = std::make_shared<State>();
  auto physics = std::make_shared<Physics>();
  state->add(physics);
  auto body = GameObject::create<LoggedBody>("body", j, rt::Record{{"x", 10}, {"y", 20}, {"radius", 5}});
  state->add(body);
  state->add(GameObject::create<Logged>("plain", j));
  body->setKill(true);  // marked but not yet taken out: torn down like the rest
  j.clear();
  physics->world().addEndListener([&](const physics::Interaction&) { j.push_back("end notice"); });
  state->destroy();
  // The body reads "removed" because its kill mark was set, although it was the teardown that took
  // it.
  EXPECT_EQ(j, (Journal{"removed body", "torn down plain"}));
  EXPECT_FALSE(physics->hasWorld()) << "the world goes last";
  EXPECT_FALSE(body->body()->alive());
  EXPECT_NEAR(body->x(), 10, 1e-4) << "the last place stays readable";
  EXPECT_TRUE(state->objects().empty());
}

TEST(EngineObjects, EveryRecordKeySetsItsPropertyWithClassDefaults) {
  struct Crate : PhysicsObject {
    // The defaults are written into the record before the base class receives it, so they are
    // applied like any other key.
    Crate(std::string name, rt::Record params) : PhysicsObject(std::move(name), withDefaults(std::move(params))) {}
    static rt::Record withDefaults(rt::Record p) {
      // Null counts as absent, whereas 0 is a real group and stays: the three cases give 2, 0 and
      // 2.
      if (!p.contains("group") || p["group"].is_null()) p["group"] = 2;
      p["radius"] = 0;  // forced whatever the record says
      return p;
    }
    // Has to be called once construction is over: from a base constructor the call would not reach
    // this override, and the initialiser of isDynamic would then reset the flag.
    bool setProperty(const std::string& key, const rt::Record& v) override {
      if (key == "isDynamic") isDynamic = toFlag(v);
      else return PhysicsObject::setProperty(key, v);
      return true;
    }
    // Copies the flag at this moment, so the second case sees true only if the record was applied
    // before init().
    void init() override { seenInInit = isDynamic; }
    bool isDynamic = false, seenInInit = false;
  };
  struct Case {
    rt::Record params;
    unsigned group;
    bool dynamic;
  } cases[] = {
      {{{"x", 5}, {"y", 6}, {"width", 30}, {"height", 10}, {"radius", 40}}, 2, false},
      {{{"group", 0}, {"isDynamic", true}, {"parallaxY", 0.5}, {"unknownKey", "kept"}}, 0, true},
      {{{"group", nullptr}, {"rotation", 90}, {"registration", "topLeft"}}, 2, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.params.dump());
    auto crate = GameObject::create<Crate>("crate", c.params);
    EXPECT_EQ(crate->group(), c.group);
    EXPECT_EQ(crate->isDynamic, c.dynamic);
    EXPECT_EQ(crate->seenInInit, c.dynamic) << "init sees the applied properties";
    EXPECT_EQ(crate->radius(), 0);
    EXPECT_EQ(crate->x(), c.params.value("x", 0.0));
    EXPECT_EQ(crate->rotation(), c.params.value("rotation", 0.0));
    EXPECT_EQ(crate->parallaxY(), c.params.value("parallaxY", 1.0));
    EXPECT_EQ(crate->registration(), c.params.value("registration", std::string("center")));
    // A key that sets no property is not lost; it stays readable in the object's record.
    EXPECT_EQ(crate->params().value("unknownKey", std::string()), c.params.value("unknownKey", std::string()));
  }
}

TEST(EngineObjects, PhysicsObjectsMakeTheirBodyWhenAddedAndFollowIt) {
  State state;
  state.add(std::make_shared<Physics>());
  auto box = GameObject::create<PhysicsObject>("box", rt::Record{{"x", 100}, {"y", 50}, {"width", 40},
                                                                 {"height", 20}, {"rotation", 90}});
  // There is no body until the object joins a state that has physics.
  EXPECT_FALSE(box->body());
  state.add(box);
  ASSERT_TRUE(box->body());
  EXPECT_EQ(box->body()->owner().get(), box.get());
  EXPECT_EQ(box->body()->type(), physics::BodyType::Dynamic);
  // No radius is given, so the body is a box of 40 by 20, and 800 also shows that its sides were
  // read in pixels.
  EXPECT_NEAR(box->body()->area(), 800, 1e-9);
  EXPECT_NEAR(box->rotation(), 90, 1e-4);
  state.update(0.04);
  EXPECT_GT(box->y(), 50) << "it falls, and its position is the body's";
  // With a body in place, setting the object's position moves the body too, not just a stored
  // number.
  box->setX(300);
  EXPECT_NEAR(box->body()->position().x, 300, 1e-4);
}

TEST(EngineStates, TheCurrentStatesDisplaySitsAtTheBottomOfTheRoot) {
  Engine engine;
  auto root = std::make_shared<rt::Sprite>();
  // A child that is there beforehand makes index 0 meaningful: the state's display has to slip in
  // beneath it.
  root->addChild(std::make_shared<rt::Sprite>());
  engine.setRoot(root);
  auto state = std::make_shared<State>();
  engine.setState(state);
  EXPECT_EQ(root->getChildAt(0), state->display());
  engine.clearState();
  EXPECT_EQ(root->numChildren(), 1);
  EXPECT_EQ(state->display()->parent(), nullptr);
}
