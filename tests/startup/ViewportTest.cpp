/*
 * Covers how the game's 1364 by 768 area is fitted to a screen and how the renderer follows
 * activation, resizing and a failed context. A fixture sets the screen size, starts the layer with
 * a scale mode and aspect, and records the layer's events in order; its start step then hands the
 * renderer over and runs the frame that creates the context. Table tests check viewport and device
 * numbers, while single tests change the screen or send application signals and look at the
 * renderer again. Asset scale, renderer set-up and stage colour changes are checked at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "runtime/app/Application.h"
#include "runtime/native/NativeStage.h"
#include "support/Descriptors.h"
#include "support/StartupHarness.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace {

using Addons = ZuvoTandrilGameFrameworkAddons;
using Events = ZuvoTandrilGameFrameworkAddonsEvents;

// The game's own size; the expected viewports and visible edges below are all worked out from it.
const rt::Rectangle kGame{0, 0, 1364, 768};

// The platform layer started in one runtime kind and scale mode on a screen of
// w by h, with its renderer handed over and its context created.
struct ViewportRun {
  ViewportRun(const std::string& playerType, const std::string& scaleMode, int w, int h,
              const std::string& aspect = "landscape")
      : h(playerType) {
    // The constructor's height parameter is also called h and hides the harness member, hence the
    // explicit this.
    this->h.platform->screen = {w, h};
    auto& addons = Addons::instance();
    addons.resolution(kGame);
    addons.ini(nullptr, "1", std::nullopt, std::nullopt, descriptorFor(aspect), "ENG", 0, false, scaleMode);
    // The context error is left out of this list, so a test that expects it has to add its own
    // listener.
    for (const char* type : {Events::TANDRIL_ACTIVE, Events::TANDRIL_DIACTIVATE, Events::TANDRIL_PLENTH_CREATE})
      addons.addEventListener(type, [this, type](rt::Event&) { events.push_back(type); });
  }
  // Built by hand because the aspect has to vary. load_string parses a copy of its input, so the
  // local text may go away while the document lives on.
  static std::shared_ptr<const pugi::xml_document> descriptorFor(const std::string& aspect) {
    auto doc = std::make_shared<pugi::xml_document>();
    std::string text = "<application xmlns=\"urn:test\"><id>V</id><versionNumber>1</versionNumber><initialWindow>"
                       "<aspectRatio>" + aspect + "</aspectRatio></initialWindow></application>";
    doc->load_string(text.c_str());
    return doc;
  }
  // Kept apart from the constructor so that a test can look at the layer, or add listeners, before
  // the context exists. The one frame is what creates the context.
  rt::Renderer& start() {
    rt::Renderer& r = h.makeRenderer();
    Addons::instance().tandril(&r);
    h.frames(1);
    return r;
  }

  // The listeners hold a pointer to this object, so it must not be copied or moved after
  // construction.
  testsupport::StartupHarness h;
  std::vector<std::string> events;
};

// The expected rectangle is in screen pixels; the four edges are in game units and tell which part
// of the game is visible.
struct ViewportCase {
  const char* mode;
  int w, h;
  rt::Rectangle expected;
  double top, bottom, left, right;
};

class ViewportTable : public ::testing::TestWithParam<ViewportCase> {};

// The viewport of a w by h screen, then the visible edges once the renderer uses it.
TEST_P(ViewportTable, FitsTheGameRoundsHalfUpAndGivesTheVisibleEdges) {
  const ViewportCase& c = GetParam();
  ViewportRun run("Desktop", c.mode, c.w, c.h);
  auto& addons = Addons::instance();
  // Asked before a renderer exists: the fit needs just the screen size, the game size and the
  // mode.
  EXPECT_EQ(addons.transformViewPort(c.w, c.h), c.expected);
  rt::Renderer& r = run.start();
  EXPECT_EQ(r.viewPort(), c.expected);
  // Edges come from the rounded viewport. For 812x375 without borders, 41 hidden pixels of 457
  // give 41 * 768 / 457 = 68.90 at the top, and the bottom mirrors it: 768 - 68.90 = 699.10.
  EXPECT_NEAR(addons.top(), c.top, 0.005);
  EXPECT_NEAR(addons.bottom(), c.bottom, 0.005);
  EXPECT_NEAR(addons.left(), c.left, 0.005);
  EXPECT_NEAR(addons.right(), c.right, 0.005);
}

// Mode "all" takes the smaller of the two scales, "no_border" the larger. For 1024x768 these are
// 1024 / 1364 = 0.7507 and 768 / 768 = 1. "all" gives a height of 576.56 and equal bars,
// "no_border" keeps the width of 1364 and starts at (1024 - 1364) / 2 = -170. Halves round up:
// 800x480 gives a width of 852.5, which becomes 853.
INSTANTIATE_TEST_SUITE_P(
    Screens, ViewportTable,
    ::testing::Values(ViewportCase{"no_border", 1024, 768, {-170, 0, 1364, 768}, 0, 768, 170, 1194},
                      ViewportCase{"all", 1024, 768, {0, 96, 1024, 577}, 0, 768, 0, 1364},  // y 95.72, h 576.56
                      ViewportCase{"all", 812, 375, {73, 0, 666, 375}, 0, 768, 0, 1364},
                      ViewportCase{"no_border", 812, 375, {0, -41, 812, 457}, 68.90, 699.10, 0, 1364},
                      ViewportCase{"no_border", 800, 480, {-26, 0, 853, 480}, 0, 768, 41.576, 1322.424},
                      ViewportCase{"all", 1364, 768, {0, 0, 1364, 768}, 0, 768, 0, 1364},
                      // Any other mode acts as "all".
                      ViewportCase{"stretch", 1024, 768, {0, 96, 1024, 577}, 0, 768, 0, 1364}),
    [](const auto& info) {
      // Mode and size together keep the generated names unique, which GoogleTest requires.
      const ViewportCase& c = info.param;
      return std::string(c.mode) + "_" + std::to_string(c.w) + "x" + std::to_string(c.h);
    });

// The screen reports 375 by 812, yet the landscape game is fitted to 812 by 375, the same result
// as in the table. The stage keeps the game's size whatever the viewport is.
TEST(Viewport, TheFullScreenViewportDoesNotDependOnHowTheDeviceIsHeld) {
  ViewportRun run("Desktop", "no_border", 375, 812);
  rt::Renderer& r = run.start();
  EXPECT_EQ(r.viewPort(), (rt::Rectangle{0, -41, 812, 457}));
  EXPECT_EQ(Addons::instance().lastViewPortFillScreen(), r.viewPort());
  EXPECT_EQ(r.stage().stageWidth(), 1364);
  EXPECT_EQ(r.stage().stageHeight(), 768);
}

TEST(Viewport, APortraitDescriptorPutsTheShorterSideAcross) {
  // The screen reports its longer side across, but the portrait descriptor decides, so the fit is
  // made for 375 by 812.
  ViewportRun run("Desktop", "all", 812, 375, "portrait");
  EXPECT_TRUE(Addons::instance().portrait());
  EXPECT_EQ(Addons::instance().viewPortFillScreen(), Addons::instance().transformViewPort(375, 812));
}

TEST(Viewport, InTheInstalledApplicationDeactivationStopsAndActivationRefitsAndRestarts) {
  // Declared before the run, so the application exists while the layer is being set up and
  // outlives it at the end.
  rt::Application app(rt::Options{}, "test");
  ViewportRun run("Desktop", "all", 1364, 768);
  rt::Renderer& r = run.start();
  ASSERT_TRUE(r.isStarted());

  app.deactivated().dispatch();
  EXPECT_FALSE(r.isStarted());
  // Remembered after the stop, so that just the frames drawn while stopped count towards the
  // comparison.
  std::uint64_t drawn = r.framesDrawn();
  for (int i = 0; i < 2; ++i) {
    run.h.frames(1);
    r.endOfFrame();
  }
  EXPECT_GT(r.framesDrawn(), drawn);  // stopped, but still drawing

  // No resize is sent to the stage, so the new viewport can only come from activation reading the
  // screen size again.
  run.h.platform->screen = {1024, 768};  // the screen changed meanwhile
  drawn = r.framesDrawn();
  app.activated().dispatch();
  EXPECT_TRUE(r.isStarted());
  EXPECT_EQ(r.framesDrawn(), drawn + 1);  // one frame drawn at once
  EXPECT_EQ(r.viewPort(), (rt::Rectangle{0, 96, 1024, 577}));
  // The list is compared whole, so a repeated or misplaced event would fail as well.
  EXPECT_EQ(run.events, (std::vector<std::string>{Events::TANDRIL_PLENTH_CREATE, Events::TANDRIL_DIACTIVATE,
                                                  Events::TANDRIL_ACTIVE}));
}

TEST(Viewport, OutsideTheInstalledApplicationThereIsNoActivationButAResizeRefits) {
  rt::Application app(rt::Options{}, "test");
  ViewportRun run("PlugIn", "no_border", 1364, 768);
  rt::Renderer& r = run.start();
  app.deactivated().dispatch();
  EXPECT_TRUE(r.isStarted());

  // The platform's screen still says 1364 by 768; the expected fit for 1024 by 768 shows that here
  // the stage size is what counts.
  r.nativeStage().setStageSize(1024, 768);
  EXPECT_TRUE(r.isStarted());
  EXPECT_EQ(r.viewPort(), (rt::Rectangle{-170, 0, 1364, 768}));
  EXPECT_EQ(Addons::instance().lastViewPortStage(), r.viewPort());
  app.activated().dispatch();
  // Both application signals were sent, yet neither added an event.
  EXPECT_EQ(run.events, (std::vector<std::string>{Events::TANDRIL_PLENTH_CREATE}));
}

TEST(Viewport, ADesktopWindowResizeRefitsTheRunningRenderer) {
  ViewportRun run("Desktop", "all", 1364, 768);
  rt::Renderer& r = run.start();
  // Platform screen and stage get the same new size; the resize is then sent through the stage,
  // without any activation.
  run.h.platform->screen = {812, 375};  // the window's drawable size
  r.nativeStage().setStageSize(812, 375);
  EXPECT_TRUE(r.isStarted());
  EXPECT_EQ(r.viewPort(), (rt::Rectangle{73, 0, 666, 375}));
  // Input follows the same transform: the viewport's corners are the stage's.
  rt::Point p = r.windowToStage(73 + 666, 375);
  EXPECT_NEAR(p.x, 1364, 1e-9);
  EXPECT_NEAR(p.y, 768, 1e-9);
  EXPECT_EQ(run.events, (std::vector<std::string>{Events::TANDRIL_PLENTH_CREATE}));
}

TEST(Viewport, AContextThatCannotBeMadeRaisesOnlyTheError) {
  ViewportRun run("Desktop", "all", 1364, 768);
  std::vector<std::string> seen;
  Addons::instance().addEventListener(Events::TANDRIL_PLENTH_ERROR, [&](rt::Event&) { seen.push_back("error"); });
  // A renderer without a native stage cannot create its context. It is stored in the harness by
  // hand, in place of makeRenderer, and so still lives as long as the run.
  run.h.renderer = std::make_unique<rt::Renderer>(nullptr, 1364, 768);
  Addons::instance().tandril(run.h.renderer.get());
  run.h.frames(3);
  EXPECT_EQ(seen, std::vector<std::string>{"error"});
  EXPECT_TRUE(run.events.empty());
  EXPECT_FALSE(run.h.renderer->isStarted());
  // Border and picture have reported but the context has not, so the count stays one short of
  // three.
  EXPECT_EQ(Addons::instance().readinessCount(), 2u);
}

TEST(Viewport, AssetScaleByEditionDeviceAndForceLow) {
  struct ScaleCase {
    const char* gameType;
    const char* version;
    const char* os;
    double contentScale;
    bool forceLow;
    double scale;
    const char* path;
  };
  const ScaleCase cases[] = {
      {"game_kids", "IOS 1,0", "iPhone OS", 0.5, false, 0.5, "a/x1/bx1.png"},
      {"game_kids", "IOS 1,0", "iPhone OS", 1, false, 1, "a/x2/bx2.png"},
      {"game_kids", "LNX 1,0", "Linux", 1, true, 0.5, "a/x1/bx1.png"},
      {"game_full", "IOS 1,0", "iPhone OS", 0.5, false, 1, "a/x2/bx2.png"},
      {"game_full", "LNX 1,0", "Linux", 1, true, 1, "a/x2/bx2.png"},
  };
  // One layer serves all the rows, so edition, version, system name and viewport must be set again
  // for each before asking. No frame is run, since the answers do not need a context.
  testsupport::StartupHarness h;
  auto& addons = Addons::instance();
  addons.resolution(kGame);
  addons.tandril(&h.makeRenderer());
  for (const ScaleCase& c : cases) {
    h.platform->versionValue = c.version;
    h.platform->osValue = c.os;
    addons.game_type(c.gameType);
    // The content scale is the viewport's width over the game's.
    h.renderer->setViewPort({0, 0, 1364 * c.contentScale, 768 * c.contentScale});
    SCOPED_TRACE(std::string(c.gameType) + " " + c.version + " " + std::to_string(c.contentScale));
    EXPECT_EQ(addons.getScale(c.forceLow), c.scale);
    EXPECT_EQ(addons.getPathByScale("a/@/b@.png", c.forceLow), c.path);
  }
}

}  // namespace

namespace {

// The renderer's set-up on hand-over; the installed application alone keeps running in the background.
void expectRendererSetUp(const char* player, bool background) {
  // Needed before the run, because the background setting is read from this object afterwards.
  rt::Application app(rt::Options{}, "test");
  ViewportRun run(player, "all", 1364, 768);
  rt::Renderer& r = run.start();
  EXPECT_TRUE(r.simulateMultitouch());
  EXPECT_FALSE(r.enableErrorChecking());
  EXPECT_EQ(r.antiAliasing(), 8);
  EXPECT_EQ(app.runsInBackground(), background);
}

TEST(Viewport, TheInstalledApplicationSetsTheRendererUpAndRunsInTheBackground) { expectRendererSetUp("Desktop", true); }

TEST(Viewport, ElsewhereTheRendererIsSetUpAlikeButNothingRunsInTheBackground) { expectRendererSetUp("PlugIn", false); }

// The viewport expected here is one of two fixed sizes, 512 by 384 for an iPad and 480 by 320
// otherwise, with the sides swapped for portrait.
struct DeviceCase {
  int w, h;
  const char* aspect;
  bool iPad;
  rt::Rectangle viewPort;
};

class DeviceTests : public ::testing::TestWithParam<DeviceCase> {};

// Computed once and logged: a later change of the screen changes neither answer.
TEST_P(DeviceTests, AnIPadIsToldByItsShorterSideAndTheViewPortIsItsResolution) {
  const DeviceCase& c = GetParam();
  ViewportRun run("Desktop", "all", c.w, c.h, c.aspect);
  tandril::extensions::ZuvoTandrilTraceModule::instance().enableCategory("system");
  auto& addons = Addons::instance();
  EXPECT_EQ(addons.iPad(), c.iPad);
  EXPECT_EQ(addons.viewPort(), c.viewPort);
  // The line carries the screen size in the order the platform reported it, not turned to match
  // the aspect.
  EXPECT_TRUE(run.h.logged("system iPad " + std::to_string(c.w) + " " + std::to_string(c.h) + " 0 0"));
  // Switches to a screen of the opposite kind, so a layer that computed again would give the other
  // answer.
  run.h.platform->screen = {c.iPad ? 812 : 2048, c.iPad ? 375 : 1536};
  EXPECT_EQ(addons.iPad(), c.iPad);
  EXPECT_EQ(addons.viewPort(), c.viewPort);
}

// Both orientations are listed for a 1536 and a 375 shorter side, so the test would notice if the
// width alone decided.
INSTANTIATE_TEST_SUITE_P(Screens, DeviceTests,
                         ::testing::Values(DeviceCase{2048, 1536, "landscape", true, {0, 0, 512, 384}},
                                           DeviceCase{1536, 2048, "portrait", true, {0, 0, 384, 512}},
                                           DeviceCase{1024, 768, "landscape", true, {0, 0, 512, 384}},
                                           DeviceCase{812, 375, "landscape", false, {0, 0, 480, 320}},
                                           DeviceCase{375, 812, "portrait", false, {0, 0, 320, 480}}),
                         [](const auto& info) {
                           const DeviceCase& c = info.param;
                           return std::to_string(c.w) + "x" + std::to_string(c.h) + "_" + c.aspect;
                         });

}  // namespace

namespace {

// One step a GPU frame to the target colour, then the completion; a change
// begun meanwhile takes over and the first one's completion never comes.
TEST(Viewport, TheStageColourChangesInEqualStepsAndALaterChangeCancelsTheFirst) {
  ViewportRun run("Desktop", "all", 1364, 768);
  rt::Renderer& r = run.start();
  auto& addons = Addons::instance();
  std::vector<std::string> done;
  // Three steps from black to 1E3C5A add 0A, 14 and 1E to the channels each time: 30 / 3 = 10, 60
  // / 3 = 20 and 90 / 3 = 30.
  addons.changeStageColor(0x000000, 0x1E3C5A, 3, [&] { done.push_back("first"); });
  EXPECT_EQ(r.nativeStage().color(), 0x000000u);
  std::vector<std::uint32_t> colours;
  for (int i = 0; i < 3; ++i) {
    run.h.frames(1);
    colours.push_back(r.stage().color());
  }
  EXPECT_EQ(colours, (std::vector<std::uint32_t>{0x0A141E, 0x14283C, 0x1E3C5A}));
  // One more frame leaves room for the completion, which may come after the last colour step.
  run.h.frames(1);
  EXPECT_EQ(done, std::vector<std::string>{"first"});

  addons.changeStageColor(0xFFFFFF, 0x000000, 10, [&] { done.push_back("cancelled"); });
  // Two of ten steps are done when the next change begins, so the replaced one is truly under way.
  run.h.frames(2);
  addons.changeStageColor(0x000000, 0xFF0000, 2, [&] {
    done.push_back("last");
    // An exception from a completion must not escape from the frame loop; if it did, the test
    // would end here.
    throw std::runtime_error("ignored");
  });
  // Twelve frames outlast the eight steps the replaced change still had, so its completion would
  // have shown up by now.
  run.h.frames(12);
  EXPECT_EQ(r.stage().color(), 0xFF0000u);
  EXPECT_EQ(done, (std::vector<std::string>{"first", "last"}));
}

}  // namespace
