/*
 * Checks how typed contact rules are matched and run, in two ways: some tests pass hand-built
 * interactions straight to the begin, end and pre handlers, others step a real world through the
 * engine and wait for its notices. A test first builds a level state from layout children, then
 * adds rules to the map of that state's listener. The rules write strings into a vector local to
 * the test, so one comparison checks which rules ran and in what order. A state must be started
 * before a listener or a record is asked for, since both are reached through it.
 */
#include "game/ContactsListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "support/TestLevelObjects.h"

namespace {

using engine::physics::Interaction;
using engine::physics::PreVerdict;
using game::contactType;
using game::ContactRule;
using game::ContactType;
using testsupport::Ball;
using testsupport::BigBall;
using testsupport::Floor;
using testsupport::Zone;

// A level state with two balls, a big ball, a floor and a zone, each apart.
class ContactsListenerTest : public ::testing::Test {
 protected:
  // Runtime, log and class registry outlive a single test, so each is put into a known condition
  // here. The test classes must be registered before a layout is started, because its children
  // name them as strings such as "test.Ball".
  void SetUp() override {
    rt::Runtime::reset();
    rt::Log::instance().setCapture(true);
    rt::Log::instance().setSink([](const std::string&) {});
    games::LevelObjectClasses::instance().clear();
    testsupport::registerTestLevelClasses();
    engine = std::make_unique<engine::Engine>();
    engine->setRunning(true);
  }
  // The engine goes first, while the silent sink is still in place for whatever it logs on its way
  // out. The fixture keeps its own reference to the state until it is destroyed itself, after this
  // method.
  void TearDown() override {
    engine.reset();
    games::LevelObjectClasses::instance().clear();
    rt::Log::instance().setSink(nullptr);
    rt::Log::instance().setCapture(false);
  }

  // Until this has run, state is null, and listener() and record() would dereference it.
  void start(rt::Record children) {
    state = std::make_shared<testsupport::LayoutLevelState>(std::make_shared<rt::Sprite>(),
                                                            testsupport::layoutTree(std::move(children)));
    engine->setState(state);
  }
  // The positions are centres. The closest neighbours are floor (x 650 to 750) and zone (850 to
  // 950), still 100 apart, so nothing touches by itself and the notices in a test come from its
  // own handler calls.
  void startApart() {
    rt::Record children = rt::Record::array();
    children.push_back(testsupport::layoutChild("ball", "test.Ball", 100, 100, 0, 0, {{"radius", 10}}));
    children.push_back(testsupport::layoutChild("ball2", "test.Ball", 300, 100, 0, 0, {{"radius", 10}}));
    children.push_back(testsupport::layoutChild("big", "test.BigBall", 500, 100, 0, 0, {{"radius", 20}}));
    children.push_back(testsupport::layoutChild("floor", "test.Floor", 700, 100, 100, 20));
    children.push_back(testsupport::layoutChild("zone", "test.Zone", 900, 100, 100, 100));
    start(std::move(children));
  }
  game::ContactsListener& listener() { return *state->contactsListener(); }
  // Sets just the two bodies, in the order of the names, so a test can turn a pair round by
  // swapping its arguments. A rule that reads other values, such as the impulse, needs a real step
  // instead.
  Interaction record(const std::string& first, const std::string& second) {
    Interaction r;
    r.first = state->object<engine::PhysicsObject>(first)->body();
    r.second = state->object<engine::PhysicsObject>(second)->body();
    return r;
  }
  // A rule on the two types that notes each phase it was called in.
  ContactRule noting(ContactType a, ContactType b, std::vector<std::string>& calls, const std::string& tag) {
    // The tag is copied into the lambdas but the vector is held by reference, so it must outlive
    // each notice the rule may still get. The pre phase stays empty: such a rule gives no verdict.
    ContactRule rule{a, b, {}, {}, {}};
    rule.beginContact = [&calls, tag](const Interaction&) { calls.push_back(tag + " begin"); };
    rule.endContact = [&calls, tag](const Interaction&) { calls.push_back(tag + " end"); };
    return rule;
  }

  std::unique_ptr<engine::Engine> engine;
  std::shared_ptr<testsupport::LayoutLevelState> state;
};

// The rows cover both orders of a pair, a subclass standing in for its base (big for Ball, zone
// for Fixed) and the reverse, which must not match (ball for BigBall). Ball-Ball with two balls
// fits both ways round and still has to run once.
TEST_F(ContactsListenerTest, MatchesTheTwoOwnersByClassInEitherOrderOnceAndCoversSubclasses) {
  struct Case {
    const char* rule;
    ContactType a, b;
    const char* first;
    const char* second;
    int calls;
  };
  const Case cases[] = {
      {"Ball-Floor", contactType<Ball>(), contactType<Floor>(), "ball", "floor", 1},
      {"Ball-Floor", contactType<Ball>(), contactType<Floor>(), "floor", "ball", 1},
      {"Ball-Floor", contactType<Ball>(), contactType<Floor>(), "big", "floor", 1},
      {"Ball-Fixed", contactType<Ball>(), contactType<testsupport::Fixed>(), "zone", "big", 1},
      {"Ball-Floor", contactType<Ball>(), contactType<Floor>(), "zone", "big", 0},
      {"Ball-Floor", contactType<Ball>(), contactType<Floor>(), "ball", "ball2", 0},
      {"Ball-Floor", contactType<Ball>(), contactType<Floor>(), "floor", "zone", 0},
      {"BigBall-Floor", contactType<BigBall>(), contactType<Floor>(), "ball", "floor", 0},
      {"BigBall-Floor", contactType<BigBall>(), contactType<Floor>(), "floor", "big", 1},
      {"Zone-Ball", contactType<Zone>(), contactType<Ball>(), "floor", "ball", 0},
      {"Ball-Ball", contactType<Ball>(), contactType<Ball>(), "big", "ball", 1},
      {"Ball-Ball", contactType<Ball>(), contactType<Ball>(), "ball2", "ball", 1},
  };
  startApart();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.rule) + " with " + c.first + ", " + c.second);
    std::vector<std::string> calls;
    // The id is kept so that the rule can be taken out at the end of the pass. Otherwise the rules
    // of earlier rows would add their calls to the counts of later ones.
    auto id = listener().typedContactsMap().push_back(noting(c.a, c.b, calls, "rule"));
    listener().interactionBeginHandler(record(c.first, c.second));
    EXPECT_EQ(calls.size(), std::size_t(c.calls));
    calls.clear();
    listener().interactionEndHandler(record(c.first, c.second));
    // Builds the expected list by repeating "rule end" as often as the row says, so a row with 0
    // expects an empty vector.
    EXPECT_EQ(calls, std::vector<std::string>(c.calls, "rule end"));
    listener().typedContactsMap().remove(id);
  }
}

// The three rules fit the pair of zone and big in different ways: as Ball and Zone, as Zone and
// Ball, and as BigBall and Fixed. A rule without a function for the current phase is passed over
// without disturbing the order of the others.
TEST_F(ContactsListenerTest, RunsEveryMatchingRuleInRegistrationOrderAndOnlyItsPhase) {
  startApart();
  std::vector<std::string> calls;
  auto& rules = listener().typedContactsMap();
  ContactRule beginOnly{contactType<Ball>(), contactType<Zone>(), {}, {}, {}};
  beginOnly.beginContact = [&](const Interaction&) { calls.push_back("first begin"); };
  ContactRule endOnly{contactType<Zone>(), contactType<Ball>(), {}, {}, {}};
  endOnly.endContact = [&](const Interaction&) { calls.push_back("second end"); };
  rules.push_back(beginOnly);
  rules.push_back(endOnly);
  rules.push_back(noting(contactType<BigBall>(), contactType<testsupport::Fixed>(), calls, "third"));

  listener().interactionBeginHandler(record("zone", "big"));
  EXPECT_EQ(calls, (std::vector<std::string>{"first begin", "third begin"}));
  calls.clear();
  listener().interactionEndHandler(record("big", "zone"));
  EXPECT_EQ(calls, (std::vector<std::string>{"second end", "third end"}));
}

TEST_F(ContactsListenerTest, RulesRemovedOrAddedWhileANoticeIsHandled) {
  startApart();
  auto& rules = listener().typedContactsMap();
  const std::size_t gameRules = rules.size();  // the contact processor's
  std::vector<std::string> calls;
  // Declared ahead of the lambda, which captures them by reference. They get their real values
  // below, before the first notice calls it.
  game::ContactRules::RuleId second = 0, self = 0;
  ContactRule remover{contactType<Ball>(), contactType<Floor>(), {}, {}, {}};
  remover.beginContact = [&](const Interaction&) {
    calls.push_back("remover");
    rules.remove(second);
    // The rule removes itself while it is running, and the next statement still uses the lambda's
    // captures. The listener therefore has to keep the function alive until the call returns.
    rules.remove(self);
    rules.push_back(noting(contactType<Ball>(), contactType<Floor>(), calls, "added"));
  };
  self = rules.push_back(remover);
  second = rules.push_back(noting(contactType<Ball>(), contactType<Floor>(), calls, "removed"));
  rules.push_back(noting(contactType<Ball>(), contactType<Floor>(), calls, "kept"));

  listener().interactionBeginHandler(record("ball", "floor"));
  // A rule removed during a notice is skipped in that same notice, and one added during it waits
  // for the next.
  EXPECT_EQ(calls, (std::vector<std::string>{"remover", "kept begin"}));
  // Three rules were added from outside and one from within, and two were removed: 3 + 1 - 2 = 2
  // more than at the start.
  EXPECT_EQ(rules.size(), gameRules + 2);

  calls.clear();
  listener().interactionBeginHandler(record("ball", "floor"));
  EXPECT_EQ(calls, (std::vector<std::string>{"kept begin", "added begin"}));
}

TEST_F(ContactsListenerTest, ThePreVerdictIsTheFirstMatchingPreRulesAndAcceptsWithoutOne) {
  startApart();
  auto& rules = listener().typedContactsMap();
  std::vector<std::string> calls;
  rules.push_back(noting(contactType<Ball>(), contactType<Floor>(), calls, "no pre"));
  EXPECT_EQ(listener().preContactHandler(record("floor", "ball")), PreVerdict::Accept);

  int asked = 0;
  ContactRule ignoring{contactType<Ball>(), contactType<Floor>(), {}, {}, {}};
  ignoring.preContact = [&](const Interaction&) {
    ++asked;
    return PreVerdict::Ignore;
  };
  // Copied to get the same pair of types. Its own pre function then fails the test if it is
  // reached, which proves that the search stops at the first verdict.
  ContactRule accepting = ignoring;
  accepting.preContact = [&](const Interaction&) {
    ADD_FAILURE() << "a later pre rule was asked";
    return PreVerdict::Accept;
  };
  rules.push_back(ignoring);
  rules.push_back(accepting);
  EXPECT_EQ(listener().preContactHandler(record("floor", "big")), PreVerdict::Ignore);
  EXPECT_EQ(listener().preContactHandler(record("ball", "ball2")), PreVerdict::Accept);
  // Just the floor and big query reached the ignoring rule. Two balls match none of the added
  // rules and fall back to Accept.
  EXPECT_EQ(asked, 1);
}

// Real steps: a ball falls onto the floor and through a zone beneath the floor's gap.
TEST_F(ContactsListenerTest, WorldNoticesReachTheRulesAfterTheStep) {
  // With y growing downwards, the ball starts with its lower edge at 110, the zone spans 180 to
  // 220 and the floor's top is at 390. It must therefore leave the zone before it lands.
  rt::Record children = rt::Record::array();
  children.push_back(testsupport::layoutChild("ball", "test.Ball", 100, 100, 0, 0, {{"radius", 10}}));
  children.push_back(testsupport::layoutChild("zone", "test.Zone", 100, 200, 100, 40));
  children.push_back(testsupport::layoutChild("floor", "test.Floor", 100, 400, 300, 20));
  start(std::move(children));
  std::vector<std::string> calls;
  auto& rules = listener().typedContactsMap();
  rules.push_back(noting(contactType<Zone>(), contactType<Ball>(), calls, "zone"));
  ContactRule landing{contactType<Ball>(), contactType<Floor>(), {}, {}, {}};
  landing.beginContact = [&](const Interaction& r) {
    calls.push_back("floor begin");
    EXPECT_GT(r.impulseLength(), 0);
    // After the step the world may be changed at once.
    state->object<Ball>("ball")->body()->takeOutOfWorld();
  };
  rules.push_back(landing);
  // 120 updates of 1/30 s give the fall four seconds. Since the landing rule takes the ball out of
  // the world, the remaining updates add no further calls.
  for (int i = 0; i < 120; ++i) engine->update(1.0 / 30);
  EXPECT_EQ(calls, (std::vector<std::string>{"zone begin", "zone end", "floor begin"}));
  EXPECT_FALSE(state->object<Ball>("ball")->body()->inWorld());
}

TEST_F(ContactsListenerTest, AnIgnoreVerdictHoldsForOneStepAndNoVerdictAcceptsEveryStep) {
  rt::Record children = rt::Record::array();
  // The ball's lower edge is at 389 and the floor's top at 390, so it starts one pixel clear and
  // comes to rest at 380.
  children.push_back(testsupport::layoutChild("ball", "test.Ball", 100, 379, 0, 0, {{"radius", 10}}));
  children.push_back(testsupport::layoutChild("floor", "test.Floor", 100, 400, 300, 20));
  start(std::move(children));
  auto ball = state->object<Ball>("ball");
  int ignoreSteps = 0, asked = 0;
  ContactRule passing{contactType<Ball>(), contactType<Floor>(), {}, {}, {}};
  passing.preContact = [&](const Interaction&) {
    ++asked;
    // The counter goes on falling below zero while accepting, so it has to be set afresh before
    // each ignored stretch. Set to 3, it gives Ignore three times and then Accept again.
    return ignoreSteps-- > 0 ? PreVerdict::Ignore : PreVerdict::Accept;
  };
  listener().typedContactsMap().push_back(passing);

  for (int i = 0; i < 30; ++i) engine->update(1.0 / 30);
  const double resting = ball->y();
  EXPECT_NEAR(resting, 380, 1.5);
  // One of the 30 updates may pass before the first touch, hence 29.
  EXPECT_GE(asked, 29);  // asked again at every step while they touch

  ignoreSteps = 3;
  for (int i = 0; i < 3; ++i) engine->update(1.0 / 30);
  EXPECT_GT(ball->y(), resting + 3);  // sinking while ignored
  for (int i = 0; i < 30; ++i) engine->update(1.0 / 30);
  EXPECT_NEAR(ball->y(), resting, 2.0);  // held again from the next step on
}

TEST_F(ContactsListenerTest, AfterDestroyNoNoticeReachesARuleNotEvenTheEndOfARemovedBody) {
  rt::Record children = rt::Record::array();
  children.push_back(testsupport::layoutChild("ball", "test.Ball", 100, 100, 0, 0, {{"radius", 10}}));
  children.push_back(testsupport::layoutChild("zone", "test.Zone", 100, 100, 100, 100));
  start(std::move(children));
  std::vector<std::string> calls;
  listener().typedContactsMap().push_back(noting(contactType<Zone>(), contactType<Ball>(), calls, "zone"));
  engine->update(1.0 / 30);
  ASSERT_EQ(calls, std::vector<std::string>{"zone begin"});

  // Two routes are tried after this: the end notice that taking the ball out of the world would
  // cause, and a direct call of the handler. Neither may add to the calls.
  listener().destroy();
  EXPECT_EQ(state->physics()->world().listenerCount(), 0u);
  EXPECT_FALSE(listener().listening());
  state->object<Ball>("ball")->body()->takeOutOfWorld();
  engine->update(1.0 / 30);
  listener().interactionEndHandler(record("ball", "zone"));
  EXPECT_EQ(calls, std::vector<std::string>{"zone begin"});
}

}  // namespace
