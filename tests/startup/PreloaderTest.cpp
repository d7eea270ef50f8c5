/*
 * Drives the preloader through its start-up paths: installed application, web page with or without
 * the portal classes, and an incomplete portal. Fake portal classes are registered under the names
 * the preloader looks up, then the preloader is placed on a stage and frames are run. The tests
 * watch whether the main object appears and which static portal handles were filled. Registration
 * has to come before placing, because placing already starts the portal.
 */
#include <gtest/gtest.h>

#include "support/GameBoot.h"

namespace {

// A portal API whose readiness the test announces.
class FakePortalApi : public PortalApiClass {
 public:
  // Static because the preloader makes the instance itself and the test has no pointer to it.
  // Nothing here resets these values, so a test that expects iniArgs to be empty needs a process
  // in which ini has not yet run.
  static inline std::vector<std::string> iniArgs;
  static inline rt::ListenerHandle listener;
  static inline std::string listenedType;

  // Flattens the arguments to text so that one vector comparison covers them all; the stage is
  // recorded just as present or absent.
  void ini(rt::native::NativeStage* stage, const std::string& portal, const std::string& partner,
           const std::string& game, bool multilanguage, bool playButton, bool debug) override {
    iniArgs = {stage ? "stage" : "no stage", portal, partner, game, multilanguage ? "1" : "0",
               playButton ? "1" : "0", debug ? "1" : "0"};
  }
  void addEventListener(const std::string& type, const rt::ListenerHandle& l) override {
    listenedType = type;
    listener = l;
  }
  // Leaves the stored handle alone, so the test can still call the listener after a removal.
  void removeEventListener(const std::string&, const rt::ListenerHandle&) override {}
  void navigateTo(const std::string&) override {}
  void sendTemporaryScore(const std::string&, const std::string&, const std::shared_ptr<api::ApiObject>&) override {}
  void unlockMedal(const std::string&, const std::string&) override {}
};

class FakeConstants : public PortalClass {
 public:
  // One class stands in for four portal classes; names it does not know fall through to the base
  // class.
  std::string constant(const std::string& name) const override {
    if (name == "QUORVANE") return "quorvane";
    if (name == "API_INITIALISED") return "event_api_initialised";
    return PortalClass::constant(name);
  }
};

// With complete false, the API class is found but the event class looked up after it is not.
void registerPortal(bool complete) {
  portalClasses().add<FakePortalApi>(Preloader::API);
  if (!complete) return;
  portalClasses().add<FakeConstants>(Preloader::API_EVENT);
  portalClasses().add<FakeConstants>(Preloader::API_PORTALS);
  portalClasses().add<FakeConstants>(Preloader::NUMBER_CRYPTO);
  portalClasses().add<FakeConstants>(Preloader::API_LINKS);
}

TEST(Preloader, InstalledApplicationLeavesThePortalHandlesEmpty) {
  registerPortal(true);  // present, yet never looked up on the desktop
  testsupport::GameBoot g("game_full", "Desktop");
  g.place();
  g.h.frames(1);
  EXPECT_NE(g.main(), nullptr);
  EXPECT_EQ(Preloader::_TelvassoApi, nullptr);
  EXPECT_TRUE(FakePortalApi::iniArgs.empty());
}

// With 10 of 20 bytes loaded, three frames start nothing; once the counts are equal, the next
// frame creates the main object.
TEST(Preloader, WebPageWithoutThePortalClassesWaitsForTheProgramFile) {
  testsupport::GameBoot g("game_full", "PlugIn");
  g.h.platform->loaded = 10;
  g.h.platform->total = 20;
  g.place();
  g.h.frames(3);
  EXPECT_EQ(g.main(), nullptr);
  g.h.platform->loaded = 20;
  g.h.frames(1);
  EXPECT_NE(g.main(), nullptr);
  EXPECT_EQ(Preloader::_TelvassoApi, nullptr);
}

// The game still starts, the API handle stays set, and ini is not called on a half-found portal.
TEST(Preloader, AFailedLookupKeepsTheHandlesFilledBeforeIt) {
  registerPortal(false);
  testsupport::GameBoot g("game_full", "StandAlone");
  g.place();
  g.h.frames(1);
  EXPECT_NE(g.main(), nullptr);
  EXPECT_NE(Preloader::_TelvassoApi, nullptr);
  EXPECT_EQ(Preloader::_TelvassoApiEvent, nullptr);
  EXPECT_TRUE(FakePortalApi::iniArgs.empty());
}

TEST(Preloader, WebPageWithThePortalStartsTheGameWhenThePortalIsReady) {
  registerPortal(true);
  testsupport::GameBoot g("game_kids", "PlugIn");
  g.place();
  // Checked before any frame has run: placing the preloader is enough to initialise the portal.
  EXPECT_EQ(FakePortalApi::iniArgs,
            (std::vector<std::string>{"stage", "quorvane", "", "pogglewood", "0", "1", "0"}));
  EXPECT_EQ(FakePortalApi::listenedType, "event_api_initialised");
  g.h.frames(3);
  EXPECT_EQ(g.main(), nullptr);  // the program file alone does not start it

  rt::Event ready("event_api_initialised");
  (*FakePortalApi::listener)(ready);
  ASSERT_NE(g.main(), nullptr);
  (*FakePortalApi::listener)(ready);  // a second announcement starts nothing more
  EXPECT_EQ(g.preloader->numChildren(), 1);
  EXPECT_NE(Preloader::_TelvassoApiLinks, nullptr);
  // Outside the installed application the late modules wait only for the context.
  g.h.frames(3);
  EXPECT_EQ(ZuvoTandrilGameFrameworkAddons::instance().readinessCount(), 3u);
}

// Uses the bare harness in place of GameBoot, and the preloader must stay without children instead
// of failing.
TEST(Preloader, NoMainClassByThatNameCreatesNothing) {
  testsupport::StartupHarness h;
  auto& renderer = h.makeRenderer();
  auto preloader = Preloader::create();
  placeOnNativeStage(renderer.nativeStage(), preloader);
  h.frames(2);
  EXPECT_EQ(preloader->numChildren(), 0);
}

}  // namespace
