/*
 * Exercises the small built-in engine and the loader that picks it by name from a package. The
 * engine is driven directly, with listeners on its root recording what it dispatches. The loader
 * is given several packages and must report through its callback on a later frame, with an engine
 * or with null.
 */
#include "api/classes/PortalEngine.h"

#include <gtest/gtest.h>

#include "api/classes/EngineCodeLoader.h"
#include "support/StartupHarness.h"

namespace {

using api::Value;
using api::classes::PortalEngineEvent;
using api::classes::TelvassoMinimalEngine;

TEST(TelvassoMinimalEngine, AcceptsTheStartCallAnnouncesItselfUncoversAndAnswersNothingElse) {
  TelvassoMinimalEngine engine;
  ASSERT_NE(engine.root(), nullptr);
  std::vector<std::string> heard;
  for (const char* type : {"api_engine_message", "api_engine_modal", "api_external_display_object"})
    engine.root()->addEventListener(type, [&heard](rt::Event& e) {
      // The cast is to a reference, so an event of another class throws instead of being read
      // wrongly.
      auto& ev = dynamic_cast<PortalEngineEvent&>(e);
      heard.push_back(e.type + " " + ev.message["event"].toText() + " " + ev.message["error_id"].toText() + " " +
                      ev.value.toText());
    });
  EXPECT_TRUE(engine.action("action_get_sound", {}).isUndefined());
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(engine.action("action_ini", {nullptr}).isUndefined());
  // The events are dispatched during the action call: first the announcement, then the modal event
  // with 0 that uncovers the game. The second has no message, hence its two undefined parts.
  EXPECT_EQ(heard, (std::vector<std::string>{"api_engine_message event_api_initialised -1 undefined",
                                             "api_engine_modal undefined undefined 0"}));
  EXPECT_TRUE(engine.action("action_navigate", {"game"}).isUndefined());
  EXPECT_EQ(heard.size(), 2u);
}

TEST(BuiltInEngineLoader, LoadsOnlyAPackageNamingABuiltInEngineOnALaterFrame) {
  testsupport::StartupHarness h;
  api::classes::BuiltInEngineLoader loader;
  struct Case {
    std::string bytes;
    bool loads;
  } cases[] = {{api::classes::BuiltInEngineLoader::manifest(TelvassoMinimalEngine::NAME), true},
               {api::classes::BuiltInEngineLoader::manifest("SomethingElse"), false},
               {R"({"format":"other","engine":"TelvassoMinimalEngine"})", false},
               {"\x7f" "ELF binary code", false}};
  for (auto& c : cases) {
    int calls = 0;
    std::shared_ptr<api::classes::PortalEngine> got;
    loader.load(c.bytes, [&](std::shared_ptr<api::classes::PortalEngine> e) {
      ++calls;
      got = std::move(e);
    });
    // Even a refused package must not call back from inside load(); callers can rely on the same
    // order for success and failure.
    EXPECT_EQ(calls, 0);
    // The callback refers to this round's locals, so it has to run before the round ends.
    h.frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got != nullptr, c.loads) << c.bytes;
  }
}

}  // namespace
