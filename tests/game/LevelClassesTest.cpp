#include "game/LevelClasses.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/State.h"
#include "games/LevelObjectClasses.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"

namespace {

// Every name that the level-play packages register builds an object of that
// name from a layout-style record, and the object joins a state.
TEST(LevelClasses, EveryRegisteredNameConstructs) {
  rt::Runtime::reset();
  rt::Log::instance().setSink([](const std::string&) {});
  auto& classes = games::LevelObjectClasses::instance();
  classes.clear();
  game::registerLevelClasses();
  engine::Engine engine;
  auto state = std::make_shared<engine::State>();
  engine.setState(state);
  for (const auto& className : classes.names()) {
    SCOPED_TRACE(className);
    EXPECT_EQ(className.rfind("game.", 0), 0u);
    rt::Record params = {{"x", 200}, {"y", 300}, {"width", 80}, {"height", 40}, {"rotation", 0}};
    auto object = classes.create(className, "instance1", params);
    ASSERT_NE(object, nullptr);
    // Food is named by its class and a pulley wheel "pulleyLink", whatever name the builder passes.
    bool food = className.rfind("game.food.", 0) == 0;
    std::string expected = food ? className.substr(10) : className == "game.joints.PulleyLink" ? "pulleyLink" : "instance1";
    EXPECT_EQ(object->name(), expected);
    state->add(object);
  }
  engine.clearState();
  classes.clear();
  rt::Log::instance().setSink(nullptr);
}

}  // namespace
