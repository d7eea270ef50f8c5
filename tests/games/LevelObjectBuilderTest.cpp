/*
 * Feeds hand-written display records to GameEngine's level builder and checks which children
 * become level objects, what parameter record each one receives and when it joins the running
 * state. The fixture registers two small classes under game names and sets up an engine with an
 * empty state, which has to exist before the builder runs. Each test parses a tree, calls the
 * builder on it and compares the returned list with the state's own list.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "games/GameEngine.h"
#include "games/LevelObjectClasses.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"

namespace {

using games::GameEngine;
using games::LevelObjectClasses;
using tandril::depositary::virtual_::VirtualDisplayObject;

// A level object that notes how many objects its state held when it was made.
class Probe : public engine::GameObject {
 public:
  // Reads the state's object count while the constructor runs. A builder that added each object as
  // soon as it was made would show the second one a count of 1. A missing engine or state counts
  // as 0.
  Probe(const std::string& name, rt::Record params) : engine::GameObject(name, std::move(params)) {
    auto* engine = engine::Engine::instance();
    objectsInStateAtBirth = engine && engine->state() ? engine->state()->objects().size() : 0;
  }
  std::size_t objectsInStateAtBirth = 0;
};
// Block and Food differ only in type, so a dynamic cast tells which registered class the builder
// picked.
class Block : public Probe {
  using Probe::Probe;
};
class Food : public Probe {
  using Probe::Probe;
};

class LevelObjectBuilder : public ::testing::Test {
 protected:
  // The runtime, game engine, log and class registry are shared by the whole process, so each test
  // starts by resetting them. Clearing the registry first leaves exactly two class names known.
  // The empty sink swallows log output, while capture still keeps the lines for later checks.
  void SetUp() override {
    rt::Runtime::reset();
    GameEngine::reset();
    rt::Log::instance().setCapture(true);
    rt::Log::instance().clearCaptured();
    rt::Log::instance().setSink([](const std::string&) {});
    auto& classes = LevelObjectClasses::instance();
    classes.clear();
    classes.add<Block>("game.rockItems.RockRect80");
    classes.add<Food>("game.food.Apple");
    engine = std::make_unique<engine::Engine>();
    engine->setState(std::make_shared<engine::State>());
  }
  // Undoes the log and registry changes, which would otherwise carry over into later tests in the
  // same process.
  void TearDown() override {
    engine.reset();
    LevelObjectClasses::instance().clear();
    rt::Log::instance().setSink(nullptr);
    rt::Log::instance().setCapture(false);
  }
  // `children` is pasted between the brackets of "ch", so it must be comma-separated JSON objects.
  // An empty string is valid too and gives a root without children.
  static std::shared_ptr<VirtualDisplayObject> tree(const std::string& children) {
    return VirtualDisplayObject::cloneByObject(std::make_shared<const rt::Record>(rt::Record::parse(
        R"({"t":0,"n":"root","cl":"LevelTestClip","x":0,"y":0,"dxX":0,"dyY":0,"w":1364,"h":768,"sx":1,"sy":1,"r":0,)"
        R"("nf":1,"pr":{},"ch":[)" +
        children + "]}")));
  }
  // A placed clip; `params` is the text of its parameter record.
  static std::string clip(const std::string& name, double x, double y, double w, double h, double r,
                          const std::string& params) {
    // std::to_string writes six decimals, so 1 becomes 1.000000. The name and `params` go in
    // unescaped and must already be valid JSON text.
    return R"({"t":0,"n":")" + name + R"(","cl":"Clip","x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) +
           R"(,"dxX":0,"dyY":0,"w":)" + std::to_string(w) + R"(,"h":)" + std::to_string(h) + R"(,"sx":1,"sy":1,"r":)" +
           std::to_string(r) + R"(,"nf":1,"pr":)" + params + R"(,"ch":[]})";
  }
  std::unique_ptr<engine::Engine> engine;
};

TEST_F(LevelObjectBuilder, TheRecordHoldsThePlacementThenTheParametersWithBuilderKeysDropped) {
  // Stored numbers are kept as stored (877.55 is not exact in binary).
  auto level = VirtualDisplayObject::cloneByObject(std::make_shared<const rt::Record>(rt::Record::parse(R"({
    "t":0,"n":"root","cl":"LevelTestClip","x":0,"y":0,"dxX":0,"dyY":0,"w":1364,"h":768,"sx":1,"sy":1,"r":0,
    "nf":1,"pr":{},"ch":[
      {"t":0,"n":"plank","cl":"Clip","x":877.55,"y":135.15,"dxX":672.75,"dyY":122.35,"w":409.6,"h":25.6,
       "sx":1,"sy":1,"r":0,"nf":1,"ch":[],
       "pr":{"className":"game.rockItems.RockRect80","componentInspectorSetting":false,"group":0}},
      {"t":0,"n":"apple","cl":"Clip","x":10,"y":20,"dxX":0,"dyY":0,"w":52,"h":50,"sx":1,"sy":1,"r":-45,"nf":1,
       "ch":[],"pr":{"rotation":30,"className":"game.food.Apple","view":"AssetApple","x":15,
                     "componentInspectorSetting":{"a":1},"radius":26}}]})")));
  // Passing false keeps the objects out of the state, as only their records matter here.
  auto objects = GameEngine::instance().OrchalFromVirtualTavrel(*level, false);
  ASSERT_EQ(objects.size(), 2u);

  // Position comes from x and y, not from dxX and dyY: 877.55 stays, 672.75 appears nowhere. The
  // two builder keys are gone, although componentInspectorSetting is false here and an object in
  // the apple's record.
  rt::Record plank = rt::Record::parse(R"({"x":877.55,"y":135.15,"width":409.6,"height":25.6,"rotation":0,"group":0})");
  EXPECT_EQ(objects[0]->params(), plank) << objects[0]->params().dump();
  EXPECT_EQ(objects[0]->name(), "plank");

  // A parameter among the five replaces it in its place; the others follow in stored order.
  rt::Record apple =
      rt::Record::parse(R"({"x":15,"y":20,"width":52,"height":50,"rotation":30,"view":"AssetApple","radius":26})");
  EXPECT_EQ(objects[1]->params(), apple) << objects[1]->params().dump();
  // The parameters win in the object itself as well: x is 15 rather than the placed 10, rotation
  // 30 rather than -45.
  EXPECT_DOUBLE_EQ(objects[1]->x(), 15);
  EXPECT_DOUBLE_EQ(objects[1]->rotation(), 30);
}

TEST_F(LevelObjectBuilder, OnlyDirectChildrenNamingARegisteredClassBecomeObjects) {
  const std::string text =
      R"({"t":2,"n":"caption","cl":"TextField","x":5,"y":5,"dxX":5,"dyY":5,"w":100,"h":20,"sx":1,"sy":1,"r":0,)"
      R"("fn":"Rumpelstiltskin Regular","fs":20,"fc":16777215,"fa":"left","txt":"Hi","ff":[]})";
  // A plain container whose own child names a class: grandchildren are not visited.
  const std::string group =
      R"({"t":0,"n":"group","cl":"Clip","x":0,"y":0,"dxX":0,"dyY":0,"w":10,"h":10,"sx":1,"sy":1,"r":0,"nf":1,)"
      R"("pr":{},"ch":[)" +
      clip("deep", 1, 1, 1, 1, 0, R"({"className":"game.food.Apple"})") + "]}";
  // Eight children, of which only the first and last qualify. The others have no parameter record,
  // no class name, an empty one, a number in its place or a name that isn't registered.
  auto level = tree(clip("block", 100, 200, 80, 40, 0, R"({"className":"game.rockItems.RockRect80"})") + "," + text +
                    "," + group + "," + clip("noClass", 1, 1, 1, 1, 0, R"({"group":2})") + "," +
                    clip("emptyClass", 1, 1, 1, 1, 0, R"({"className":""})") + "," +
                    clip("numberClass", 1, 1, 1, 1, 0, R"({"className":7})") + "," +
                    clip("unknown", 1, 1, 1, 1, 0, R"({"className":"game.nowhere.Thing"})") + "," +
                    clip("food", 300, 400, 52, 50, 0, R"({"className":"game.food.Apple"})"));

  auto objects = GameEngine::instance().OrchalFromVirtualTavrel(*level);
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_NE(std::dynamic_pointer_cast<Block>(objects[0]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<Food>(objects[1]), nullptr);
  EXPECT_EQ(objects[1]->name(), "food");
  // An unregistered name is skipped without stopping the build, but it leaves a trace in the log;
  // the food after it is still made.
  EXPECT_TRUE(rt::Log::instance().contains("game.nowhere.Thing"));

  // Added in list order, and only after every object was made.
  const auto& inState = engine->state()->objects();
  ASSERT_EQ(inState.size(), 2u);
  EXPECT_EQ(inState[0], objects[0]);
  EXPECT_EQ(inState[1], objects[1]);
  for (auto& o : objects) {
    // Zero for the second object is the telling case: the first already existed by then but was
    // not yet in the state.
    EXPECT_EQ(std::static_pointer_cast<Probe>(o)->objectsInStateAtBirth, 0u);
    EXPECT_EQ(o->state(), engine->state());
  }
}

TEST_F(LevelObjectBuilder, WithoutTheAddFlagOrWithoutAStateTheObjectsAreOnlyReturned) {
  auto level = tree(clip("a", 1, 2, 3, 4, 0, R"({"className":"game.food.Apple"})") + "," +
                    clip("b", 5, 6, 7, 8, 0, R"({"className":"game.food.Apple"})"));
  // Without the flag the caller holds the objects and their state pointer stays null.
  auto kept = GameEngine::instance().OrchalFromVirtualTavrel(*level, false);
  EXPECT_EQ(kept.size(), 2u);
  EXPECT_TRUE(engine->state()->objects().empty());
  for (auto& o : kept) EXPECT_EQ(o->state(), nullptr);

  // The engine stays but has no state, so the default flag finds nowhere to add the objects. They
  // must still be built and returned.
  engine->clearState();
  auto loose = GameEngine::instance().OrchalFromVirtualTavrel(*level);
  EXPECT_EQ(loose.size(), 2u);
  for (auto& o : loose) EXPECT_EQ(o->state(), nullptr);

  EXPECT_TRUE(GameEngine::instance().OrchalFromVirtualTavrel(*tree("")).empty());
}

}  // namespace
