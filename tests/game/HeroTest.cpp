// The bear in a level: its body and mouth zone, the state table of eating and
// the mouth, its idle animations, and a small level in which a tap drops an
// apple into its mouth.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/Constraint.h"
#include "game/BasePlatform.h"
#include "game/Hero.h"
#include "game/LevelObjectsHarness.h"
#include "game/food/BaseBadFood.h"
#include "game/food/BaseGoodFood.h"
#include "games/GameEngine.h"
#include "runtime/core/Runtime.h"

namespace {

using engine::physics::BodyType;
using game::Hero;
using game::food::BaseFood;
using leveltest::LevelObjects;

// The food particle store is not set up in these tests, so a request for particles leaves this
// line in the log. Counting the lines shows how often particles were asked for, which is why the
// text must match exactly.
const std::string kFoodParticles =
    "system Error: ZuvoTandrilGameFrameworkDepositaryManager.getParticle: no particle store 'food'";

// A level around one puzzle state, which the tests also hold themselves so that they can switch
// its waiting flag while the level runs.
class HeroTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite. The picture store is shared, so it is emptied first and then
  // given the clips that the bear, the plank and the foods look up by name.
  static void SetUpTestSuite() {
    auto& pictures = leveltest::storePictures();
    pictures.clear();
    struct Clip {
      const char* name;
      int frames;
    } clips[] = {{"HamsterStandClip", 2},  {"HamsterEatClip", 2},       {"HamsterDeathClip", 3},
                 {"HamsterSadClip", 3},    {"HamsterOpenMouthClip", 4}, {"HamsterBreatheClip", 2},
                 {"HamsterDanceClip", 2},  {"HamsterYawnClip", 3},      {"HamsterHungryClip", 3}};
    // Frames are numbered from 1 with four digits, as in HamsterEatClip0001 and
    // HamsterEatClip0002. The fixed "000" prefix holds for clips of up to nine frames.
    for (auto& c : clips)
      for (int i = 1; i <= c.frames; ++i) pictures.push_back({std::string(c.name) + "000" + std::to_string(i), 90, 90});
    pictures.push_back({"WoodRect80Clip", 102.4, 25.6});
    pictures.push_back({"AppleClip", 52, 52});
  }

  HeroTest()
      : level([this](const rt::ContainerPtr& container) {
          return puzzle = std::make_shared<leveltest::PuzzleTestState>(container);
        }) {}

  std::shared_ptr<Hero> bear(rt::Record params = {{"x", 600}, {"y", 500}}) {
    return level.build<Hero>("game.Hero", std::move(params));
  }
  // The default place is about 640 px from the default bear, far outside its mouth zone of radius
  // 120. Food built there meets the bear only when a test calls eat or the sensor methods itself.
  std::shared_ptr<BaseFood> food(const char* cls, double x = 100, double y = 100) {
    return level.build<BaseFood>(std::string("game.food.") + cls, {{"x", x}, {"y", y}});
  }
  // The counts belong to the shared player and may already be above zero, so callers compare with
  // a value read beforehand.
  int medal(const std::string& key) {
    return GameQor::instance()->player().achievementsData[key]["currentCount"].get<int>();
  }

  // Must stay declared before level: the constructor of level runs the lambda that assigns this
  // pointer, and members are built in the order of their declaration.
  std::shared_ptr<leveltest::PuzzleTestState> puzzle;
  LevelObjects level;
};

TEST_F(HeroTest, TheBearAndItsMouthZoneAreBuiltFromTheLayoutLeaf) {
  // Group, radius, touchable and width are given values that the bear must override. The checks
  // below expect its own group 7, no touch and a radius of 45 instead.
  auto hero = bear({{"x", 600}, {"y", 500}, {"group", 0}, {"radius", 10}, {"touchable", true}, {"width", 300}});
  EXPECT_EQ(hero->group(), 7u);
  EXPECT_FALSE(hero->touchable());
  auto& body = hero->body();
  ASSERT_EQ(body->shapes().size(), 1u);
  EXPECT_DOUBLE_EQ(body->shapes().front()->radius(), 45);
  EXPECT_TRUE(body->shapes().front()->isSensor());
  EXPECT_EQ(body->type(), BodyType::Static);
  EXPECT_EQ(body->shapes().front()->material().dynamicFriction, 0.5);

  auto sensor = hero->foodSensor();
  ASSERT_NE(sensor, nullptr);
  EXPECT_EQ(sensor->name(), "foodSensor");
  auto& objects = level.state->objects();
  auto at = std::find(objects.begin(), objects.end(), hero);
  // Makes sure that there is an object in front of the bear before the iterator is stepped back.
  ASSERT_NE(at, objects.begin());
  EXPECT_EQ(*(at - 1), sensor) << "the mouth zone stands just before the bear";
  EXPECT_EQ(sensor->body()->type(), BodyType::Kinematic);
  EXPECT_TRUE(sensor->body()->shapes().front()->isSensor());
  EXPECT_DOUBLE_EQ(sensor->body()->shapes().front()->radius(), 120);
  EXPECT_TRUE(sensor->body()->rotationLocked());
  level.frames(1);
  EXPECT_NEAR(sensor->x(), 600, 1e-3);
  EXPECT_NEAR(sensor->y(), 500, 1e-3);
  EXPECT_EQ(hero->currentAnimation(), Hero::STAND_CLIP);
  EXPECT_EQ(hero->animatedView()->currentAnimation(), Hero::STAND_CLIP);
}

TEST_F(HeroTest, ADynamicBearFallsUprightWithItsMouthZone) {
  auto hero = bear({{"x", 600}, {"y", 300}, {"isDynamic", true}});
  EXPECT_EQ(hero->body()->type(), BodyType::Dynamic);
  EXPECT_FALSE(hero->body()->shapes().front()->isSensor());
  EXPECT_TRUE(hero->body()->rotationLocked());
  // The impulse acts 40 px above the centre, which would set a free body spinning. The rotation
  // lock must turn it into plain movement.
  hero->body()->applyImpulse({50, 0}, hero->body()->toWorld({0, -40}));
  level.frames(10);
  EXPECT_GT(hero->y(), 320);
  EXPECT_NEAR(hero->rotation(), 0, 1e-6);
  EXPECT_NEAR(hero->foodSensor()->y(), hero->y(), 30) << "moved onto the bear every frame";
  level.frames(1);
  auto sensorAt = hero->foodSensor()->body()->position();
  auto bearBefore = hero->body()->position();
  EXPECT_NEAR(sensorAt.y, bearBefore.y, 1e-3);
}

// Each row gets a fresh bear, is brought into its starting state, receives one event and is then
// compared in state, clip, sounds, signals and food. State and clip are checked apart because they
// can differ: food near an eating bear opens the mouth while the state stays "eat".
TEST_F(HeroTest, StateTable) {
  struct Row {
    const char* what;
    std::function<void(Hero&)> before;
    const char* food;  // eaten, when given
    // Gets a null food when the row names none, so only events that ignore their second argument
    // may go with a null food name.
    std::function<void(Hero&, const std::shared_ptr<BaseFood>&)> event;
    const char* state;
    const char* clip;
    std::vector<std::string> sounds;
    int goodSignals, badSignals;
    bool foodEaten;
  };
  auto eatIt = [](Hero& h, const std::shared_ptr<BaseFood>& f) { h.eat(f); };
  auto none = [](Hero&) {};
  Row rows[] = {
      {"stand, eats an apple", none, "Apple", eatIt, "eat", Hero::EAT_CLIP, {"HamsterEat"}, 1, 0, true},
      {"eat, eats another", [](Hero& h) { h.actionState(Hero::EAT); }, "Apr", eatIt, "eat", Hero::EAT_CLIP,
       {"HamsterEat"}, 1, 0, true},
      {"stand, eats the pepper", none, "Pepper", eatIt, "death", Hero::DEATH_CLIP, {"HamsterDeath"}, 0, 1, true},
      {"eat, eats the pepper", [](Hero& h) { h.actionState(Hero::EAT); }, "Pepper", eatIt, "death",
       Hero::DEATH_CLIP, {"HamsterDeath"}, 0, 1, true},
      {"dead, refuses an apple", [](Hero& h) { h.actionState(Hero::DEATH); }, "Apple", eatIt, "death",
       Hero::DEATH_CLIP, {}, 0, 0, false},
      {"sad, refuses an apple", [](Hero& h) { h.actionState(Hero::SAD_DEATH); }, "Apple", eatIt, "sad",
       Hero::SAD_CLIP, {}, 0, 0, false},
      {"stand, made sad", none, nullptr,
       [](Hero& h, const std::shared_ptr<BaseFood>&) { h.actionState(Hero::SAD_DEATH); }, "sad", Hero::SAD_CLIP,
       {"HamsterSad"}, 0, 0, false},
      {"stand, food comes near", none, "Apple",
       [](Hero& h, const std::shared_ptr<BaseFood>& f) { h.addFoodSensorItem(f); }, "stand", Hero::OPEN_MOUTH_CLIP,
       {"HamsterOpenMouth"}, 0, 0, false},
      {"eat, the pepper comes near", [](Hero& h) { h.actionState(Hero::EAT); }, "Pepper",
       [](Hero& h, const std::shared_ptr<BaseFood>& f) { h.addFoodSensorItem(f); }, "eat", Hero::OPEN_MOUTH_CLIP,
       {"HamsterOpenMouth"}, 0, 0, false},
      {"dead, food comes near", [](Hero& h) { h.actionState(Hero::DEATH); }, "Apple",
       [](Hero& h, const std::shared_ptr<BaseFood>& f) { h.addFoodSensorItem(f); }, "death", Hero::DEATH_CLIP, {},
       0, 0, false},
      {"sad, asked for fun", [](Hero& h) { h.actionState(Hero::SAD_DEATH); }, nullptr,
       [](Hero& h, const std::shared_ptr<BaseFood>&) { h.makeSomeFun(); }, "sad", Hero::SAD_CLIP, {}, 0, 0, false},
  };
  for (auto& row : rows) {
    SCOPED_TRACE(row.what);
    auto hero = bear();
    auto f = row.food ? food(row.food) : nullptr;
    row.before(*hero);
    int good = 0, bad = 0;
    // Compares with the row's own food, so a signal that carried another object would not be
    // counted.
    hero->eatGoodFoodSignal.add([&](std::shared_ptr<game::food::BaseGoodFood> g) { good += g == f; });
    hero->eatBadFoodSignal.add([&](std::shared_ptr<game::food::BaseBadFood> b) { bad += b == f; });
    // Reading the sounds also empties the list. This drops what building the bear and entering the
    // starting state have played, leaving just the sounds of the event.
    level.sounds();
    row.event(*hero, f);
    EXPECT_EQ(hero->actionState(), row.state);
    EXPECT_EQ(hero->currentAnimation(), row.clip);
    EXPECT_EQ(level.sounds(), row.sounds);
    EXPECT_EQ(good, row.goodSignals);
    EXPECT_EQ(bad, row.badSignals);
    // A refused food has to keep both its state and its group, so that it goes on as an ordinary
    // food in the level.
    if (f) {
      EXPECT_EQ(f->actionState(), row.foodEaten ? BaseFood::DESTROING : BaseFood::REGULAR);
      EXPECT_EQ(f->group(), row.foodEaten ? 8u : 5u);
    }
    // Bear and food are taken out before the next row, which builds its own bear at the same
    // place.
    hero->setKill(true);
    if (f) f->setKill(true);
    level.frames(1);
  }
}

TEST_F(HeroTest, EatingCountsTheBearsMedalsAndShowsParticlesEvenWhenRefused) {
  auto hero = bear();
  // The pepper has its own medal and leaves the two food medals alone, so after an apple, a pepper
  // and a refused apple these have risen by one.
  int before50 = medal("eat50food"), before100 = medal("eat100food"), pepper = medal("eatPepper");
  hero->eat(food("Apple"));
  EXPECT_EQ(medal("eat50food"), before50 + 1);
  EXPECT_EQ(medal("eat100food"), before100 + 1);
  EXPECT_EQ(medal("eatPepper"), pepper);
  // Two bursts each time.
  auto particles = [&] { return std::count(level.h.lines().begin(), level.h.lines().end(), kFoodParticles) / 2; };
  // Each call of eat leaves two log lines, so halving the count gives the number of calls: 2 lines
  // here, 6 after the third food.
  EXPECT_EQ(particles(), 1);
  hero->eat(food("Pepper"));
  EXPECT_EQ(medal("eatPepper"), pepper + 1);
  auto late = food("Apple");
  hero->eat(late);
  EXPECT_EQ(particles(), 3) << "a dead bear still shows the particles";
  EXPECT_EQ(late->actionState(), BaseFood::REGULAR);
  EXPECT_EQ(medal("eat50food"), before50 + 1);
}

// The apple hangs on two pivots, one owned by a game object and one without an owner. Eating must
// release both, and the owner has to be marked for removal too, or it would stay in the level
// without its joint.
TEST_F(HeroTest, EatingFreesTheFoodOfItsJoints) {
  auto hero = bear();
  auto apple = food("Apple", 300, 300);
  struct Joint : engine::GameObject {
    using GameObject::GameObject;
  };
  auto owner = engine::GameObject::create<Joint>("pin");
  level.state->add(owner);
  auto owned = level.world().createPivot(apple->body(), level.world().staticBody(), {300, 290});
  owned->setOwner(owner);
  auto bare = level.world().createPivot(apple->body(), level.world().staticBody(), {300, 310});
  hero->eat(apple);
  EXPECT_FALSE(owned->active());
  EXPECT_FALSE(bare->active());
  EXPECT_TRUE(owner->kill());
  EXPECT_EQ(apple->body()->type(), BodyType::Kinematic);
  EXPECT_TRUE(apple->body()->shapes().front()->isSensor());
}

TEST_F(HeroTest, TheEatStateEndsInThe31stUpdateUnlessTheLevelWaitsForItsVictory) {
  auto hero = bear();
  level.frames(1);
  hero->eat(food("Apple"));
  level.frames(30);
  // The count starts with the call of eat: after 30 frames the bear is still eating and the next
  // one ends it.
  EXPECT_EQ(hero->actionState(), "eat");
  level.frames(1);
  EXPECT_EQ(hero->actionState(), "stand");
  EXPECT_EQ(hero->currentAnimation(), Hero::STAND_CLIP);

  puzzle->waiting = true;
  hero->eat(food("Apple"));
  // More than three times the usual length, so the state can last this long only because the level
  // is waiting.
  level.frames(100);
  EXPECT_EQ(hero->actionState(), "eat") << "the bear goes on eating until the level ends";

  puzzle->waiting = false;
  level.frames(20);
  hero->eat(food("Apr"));  // a second food restarts the countdown
  // Counted from the second food, not from the end of the waiting: 20 + 30 = 50 frames after the
  // flag was cleared the bear still eats, and the 31st after the food ends it.
  level.frames(30);
  EXPECT_EQ(hero->actionState(), "eat");
  level.frames(1);
  EXPECT_EQ(hero->actionState(), "stand");
}

TEST_F(HeroTest, TheMouthClosesOnlyWhenTheLastFoodHasLeft) {
  auto hero = bear();
  auto a = food("Apple"), b = food("Apr");
  level.frames(1);
  hero->addFoodSensorItem(a);
  hero->addFoodSensorItem(b);
  level.sounds();
  hero->addFoodSensorItem(a);  // already open: no new sound
  EXPECT_TRUE(level.sounds().empty());
  // Although this food was added twice, one removal is enough. The two calls that follow, for a
  // food that never entered and for one already gone, must not close the mouth while the other
  // food is still near.
  hero->removeFoodSensorItem(a);
  hero->removeFoodSensorItem(food("Coconut"));  // never entered
  hero->removeFoodSensorItem(a);
  EXPECT_EQ(hero->currentAnimation(), Hero::OPEN_MOUTH_CLIP);
  hero->removeFoodSensorItem(b);
  EXPECT_EQ(hero->currentAnimation(), Hero::CLOSE_MOUTH_CLIP);
  EXPECT_EQ(hero->animatedView()->currentAnimation(), Hero::CLOSE_MOUTH_CLIP);
  auto closing = hero->animatedView()->clip(Hero::CLOSE_MOUTH_CLIP);
  auto opening = hero->animatedView()->clip(Hero::OPEN_MOUTH_CLIP);
  // No pictures are stored for a closing clip. Its four frames are those of the opening clip in
  // reverse order.
  ASSERT_EQ(closing->numFrames(), 4);
  EXPECT_EQ(closing->frames().front(), opening->frames().back()) << "the opening played backwards";
  // Four frames at 24 a second last 1/6 s, which is 5 updates at 30 a second, so 8 leave some room
  // before the stand clip is expected.
  level.frames(8);  // four frames at 24 a second
  EXPECT_EQ(hero->currentAnimation(), Hero::STAND_CLIP);
  EXPECT_TRUE(hero->itemsInFoodSensor().empty());
}

TEST_F(HeroTest, IdleAnimationsComeOnlyWhileNothingHappens) {
  auto hero = bear();
  auto isIdle = [&] {
    auto& c = hero->currentAnimation();
    return c == Hero::BREATHE_CLIP || c == Hero::YAWN_CLIP || c == Hero::DANCE_CLIP || c == Hero::HUNGRY_CLIP;
  };
  // Nothing happens: after 5 s of the stand picture an idle animation runs for 2 s.
  level.frames(148);
  // 5 s are 150 updates. The check comes two before that, and the loop below allows up to four
  // more, so rounding in the summed time cannot break the test.
  EXPECT_FALSE(isIdle());
  int started = 0;
  for (int i = 0; i < 4 && !isIdle(); ++i, ++started) level.frames(1);
  ASSERT_TRUE(isIdle());
  std::string idle = hero->currentAnimation();
  // The same margin around 2 s, or 60 updates: still idle after 58, back to standing after four
  // more.
  level.frames(58);
  EXPECT_EQ(hero->currentAnimation(), idle) << "held until its 2 s are over";
  level.frames(4);
  EXPECT_EQ(hero->currentAnimation(), Hero::STAND_CLIP);

  // Food coming and going keeps the bear busy.
  auto apple = food("Apple");
  // The longest quiet stretch is 100 frames, short of the 150 that an idle animation needs. Over
  // all ten rounds more than 1000 frames pass, so a timer that was not restarted by food would
  // show.
  for (int i = 0; i < 10; ++i) {
    level.frames(100);
    hero->addFoodSensorItem(apple);
    level.frames(10);
    hero->removeFoodSensorItem(apple);
    EXPECT_FALSE(isIdle()) << i;
  }
  // Eating keeps it busy while the level waits for its victory; death for good.
  puzzle->waiting = true;
  hero->eat(food("Apr"));
  // 400 frames are over 13 s, more than twice the quiet time after which a standing bear would
  // start an idle animation.
  level.frames(400);
  EXPECT_FALSE(isIdle());
  hero->actionState(Hero::DEATH);
  // With the waiting over, the death state alone must keep the idle animations away.
  puzzle->waiting = false;
  level.frames(400);
  EXPECT_FALSE(isIdle());
  EXPECT_EQ(hero->currentAnimation(), Hero::DEATH_CLIP);
}

TEST_F(HeroTest, AnIdleAnimationPlaysItsSoundAndGivesWayToTheOpenMouth) {
  // The idle animation is picked at random, so several seeds are tried and the check does not name
  // a clip. It derives the expected sound from whichever one came by cutting the last four
  // letters, "Clip".
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    rt::Runtime::instance().random().seed(seed);
    auto hero = bear();
    level.frames(1);
    level.sounds();
    hero->makeSomeFun();
    std::string clip = hero->currentAnimation(), sound = clip.substr(0, clip.size() - 4);  // "HamsterYawn"
    EXPECT_EQ(level.sounds(), std::vector<std::string>{sound});
    EXPECT_DOUBLE_EQ(hero->funTime(), 2);
    auto apple = food("Apple");
    hero->addFoodSensorItem(apple);
    EXPECT_EQ(hero->currentAnimation(), Hero::OPEN_MOUTH_CLIP);
    // One frame more than the 2 s of idle time. That time goes on running under the open mouth,
    // and its end brings back the stand clip.
    level.frames(61);
    EXPECT_EQ(hero->currentAnimation(), Hero::STAND_CLIP) << "the idle time ran out with the food still near";
    hero->setKill(true);
    apple->setKill(true);
    level.frames(1);
  }
}

TEST_F(HeroTest, TheRemovedBearTakesItsMouthZoneAndListenersAlong) {
  auto hero = bear();
  hero->eatGoodFoodSignal.add([](std::shared_ptr<game::food::BaseGoodFood>) {});
  hero->addFoodSensorItem(food("Apple"));
  hero->setKill(true);
  // The frame that removes the bear just marks the mouth zone, which leaves the level in the frame
  // after. Signals and noted foods are already cleared here.
  level.frames(1);
  EXPECT_TRUE(hero->removed());
  EXPECT_TRUE(hero->foodSensor()->kill());
  EXPECT_EQ(hero->eatGoodFoodSignal.numListeners(), 0u);
  EXPECT_TRUE(hero->itemsInFoodSensor().empty());
  level.frames(1);
  EXPECT_TRUE(hero->foodSensor()->removed());
}

// The layout of a small level: the bear below a plank that holds an apple.
TEST_F(HeroTest, TappingThePlankDropsTheAppleIntoTheOpeningMouth) {
  // Builds one layout node. The class name under "pr" decides which object comes out of it, as the
  // clip name is the same for all three.
  auto leaf = [](const std::string& name, double x, double y, double w, double h, const std::string& cls) {
    return rt::Record{{"t", 0}, {"n", name}, {"cl", "Clip"}, {"x", x}, {"y", y}, {"w", w}, {"h", h}, {"r", 0},
                      {"nf", 1}, {"pr", {{"className", cls}}}, {"ch", rt::Record::array()}};
  };
  rt::Record tree = {{"t", 0}, {"n", "root"}, {"cl", "LevelTest"}, {"x", 0}, {"y", 0}, {"nf", 1},
                     {"pr", rt::Record::object()},
                     {"ch",
                      {leaf("bear", 600, 600, 100, 100, "game.Hero"),
                       leaf("plank", 600, 300, 102.4, 25.6, "game.woodItems.WoodRect80"),
                       leaf("apple", 600, 260, 52, 52, "game.food.Apple")}}};
  // The objects come back in the order of the layout's children, which the casts by index below
  // rely on.
  auto objects = games::GameEngine::instance().OrchalFromVirtualTavrel(
      *tandril::depositary::virtual_::VirtualDisplayObject::cloneByObject(
          std::make_shared<const rt::Record>(std::move(tree))));
  ASSERT_EQ(objects.size(), 3u);
  auto hero = std::dynamic_pointer_cast<Hero>(objects[0]);
  auto plank = std::dynamic_pointer_cast<game::BasePlatform>(objects[1]);
  auto apple = std::dynamic_pointer_cast<BaseFood>(objects[2]);
  ASSERT_TRUE(hero && plank && apple);
  // The food goes by its own name, not by the "apple" of its layout node.
  EXPECT_EQ(apple->name(), "Apple");

  // What the contact rules of the bear do.
  auto owners = [](const engine::physics::Interaction& i) {
    return std::pair{i.first->owner(), i.second->owner()};
  };
  // Returns whichever of the two owners is of the wanted type, or null if neither is, so the order
  // of a contact does not matter. The last argument is a null pointer that just carries the type
  // and is never dereferenced.
  auto side = [](auto a, auto b, auto* type) {
    using T = std::remove_pointer_t<decltype(type)>;
    if (auto t = std::dynamic_pointer_cast<T>(a)) return t;
    return std::dynamic_pointer_cast<T>(b);
  };
  level.world().addBeginListener([&](const engine::physics::Interaction& i) {
    auto [a, b] = owners(i);
    auto f = side(a, b, static_cast<BaseFood*>(nullptr));
    if (!f) return;
    // The mouth zone is asked about first because it merely notes the food. Touching the bear
    // itself eats the food, and only while it is still regular, so a food already being eaten is
    // not eaten again.
    if (side(a, b, static_cast<game::HeroFoodSensor*>(nullptr))) hero->addFoodSensorItem(f);
    else if (side(a, b, static_cast<Hero*>(nullptr)) && f->actionState() == BaseFood::REGULAR) hero->eat(f);
  });
  level.world().addEndListener([&](const engine::physics::Interaction& i) {
    auto [a, b] = owners(i);
    auto f = side(a, b, static_cast<BaseFood*>(nullptr));
    if (f && side(a, b, static_cast<game::HeroFoodSensor*>(nullptr))) hero->removeFoodSensorItem(f);
  });
  int eaten = 0;
  hero->eatGoodFoodSignal.add([&](std::shared_ptr<game::food::BaseGoodFood> g) { eaten += g == apple; });

  level.frames(30);
  // The plank's centre less half its height and half the apple's: 300 - 12.8 - 26 = 261.2. The
  // apple starts at 260 and so settles by about a pixel.
  EXPECT_NEAR(apple->y(), 300 - 12.8 - 26, 1.0) << "the apple rests on the plank";
  EXPECT_EQ(hero->currentAnimation(), Hero::STAND_CLIP);
  level.tap(600, 300);
  bool opened = false;
  for (int i = 0; i < 60 && !eaten; ++i) {
    level.frames(1);
    // Noted in every frame, because the eating clip replaces the open mouth as soon as the apple
    // arrives. The loop ends with the meal or after 60 frames.
    opened = opened || hero->currentAnimation() == Hero::OPEN_MOUTH_CLIP;
  }
  EXPECT_TRUE(plank->removed());
  EXPECT_TRUE(opened) << "the mouth opened as the apple came near";
  EXPECT_EQ(eaten, 1);
  EXPECT_EQ(hero->actionState(), "eat");
  // The eaten apple is still inside the mouth zone at this moment, so no end notice has taken it
  // off the list yet.
  EXPECT_EQ(hero->itemsInFoodSensor().size(), 1u);
}

}  // namespace
