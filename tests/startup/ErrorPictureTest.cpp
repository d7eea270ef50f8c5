/*
 * Starts the full game with a renderer that has no GPU context and looks at the picture the
 * Preloader puts on the native stage. As a web plug-in the stage is stretched and the picture's
 * button leads to the game through the portal; as a desktop application no picture appears. The
 * clicks go through the stage's own mouse handling, so the tests also cover the way from output
 * pixels to the button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Preloader.h"
#include "support/GameBoot.h"
#include "tandril/depositary/SymbolLibrary.h"

namespace {

// Only navigateTo leaves a trace, in visited. The other calls are accepted and ignored.
struct FakePortal : PortalApiClass {
  void ini(rt::native::NativeStage*, const std::string&, const std::string&, const std::string&, bool, bool,
           bool) override {}
  void addEventListener(const std::string&, const rt::ListenerHandle&) override {}
  void removeEventListener(const std::string&, const rt::ListenerHandle&) override {}
  void navigateTo(const std::string& linkId) override { visited.push_back(linkId); }
  void sendTemporaryScore(const std::string&, const std::string&, const std::shared_ptr<api::ApiObject>&) override {}
  void unlockMedal(const std::string&, const std::string&) override {}
  std::vector<std::string> visited;
};

// Only TO_GAME gets a value of its own, so a visit to "game" shows that the button asked for that
// link.
struct FakeLinks : PortalClass {
  std::string constant(const std::string& name) const override {
    if (name == "TO_GAME") return "game";
    return PortalClass::constant(name);
  }
};

// The game started with a renderer whose GPU context cannot be made.
struct ErrorRun {
  // The symbol library and the failing renderer are set up before place() puts the game on the
  // stage. The harness owns the renderer, and g.renderer is a plain pointer to the same object.
  explicit ErrorRun(const std::string& playerType) : g("game_full", playerType) {
    tandril::depositary::SymbolLibrary::setEmbedded(
        tandril::depositary::SymbolLibrary::fromFile(std::string(POGGLEWOOD_DATA_DIR) + "/symbols/library.json"));
    g.h.renderer = std::make_unique<rt::Renderer>(nullptr, 1364, 768);
    g.renderer = g.h.renderer.get();
    g.place();
    g.h.frames(3);
  }
  rt::native::NativeStage& stage() { return g.renderer->nativeStage(); }
  // The picture added above the Preloader, or null.
  rt::ContainerPtr picture() {
    // The Preloader is always on the stage, so a single child means that no picture was added. The
    // last child is the topmost one.
    if (stage().numChildren() < 2) return nullptr;
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(stage().getChildAt(stage().numChildren() - 1));
  }
  testsupport::GameBoot g;
};

TEST(ErrorPicture, InAWebPageThePictureCoversTheStretchedStageAndItsButtonLeadsToTheGame) {
  ErrorRun run("PlugIn");
  auto portal = std::make_shared<FakePortal>();
  // The portal and its links are set after the picture is already up, so the button has to look
  // them up at the moment of the click.
  Preloader::_TelvassoApi = portal;
  Preloader::_TelvassoApiLinks = std::make_shared<FakeLinks>();

  EXPECT_EQ(run.stage().scaleMode(), rt::native::ScaleMode::ExactFit);
  rt::ContainerPtr picture = run.picture();
  ASSERT_TRUE(picture);
  rt::DisplayObjectPtr button = picture->getChildByName("btn");
  ASSERT_TRUE(button);
  rt::Rectangle b = button->getBounds(nullptr);
  // The bounds are in stage units while the mouse calls take output positions. On a stretched
  // stage the two differ, so the button's centre is converted first.
  rt::Point centre = run.stage().stageToOutput().transform(b.x + b.width / 2, b.y + b.height / 2);
  EXPECT_TRUE(run.stage().mouseDown(centre.x, centre.y));
  EXPECT_TRUE(run.stage().mouseUp(centre.x, centre.y));
  EXPECT_EQ(portal->visited, std::vector<std::string>{"game"});
}

// A click with the portal or its links missing changes nothing: the picture stays on top of the stretched
// stage, nothing is visited and nothing else is shown. (One game per process: a case each.)
class ErrorPictureWithout : public ::testing::TestWithParam<bool> {};

// True sets the portal and leaves out the links; false does the opposite. In both cases the click
// must arrive and have no effect.
TEST_P(ErrorPictureWithout, TheButtonDoesNothing) {
  const bool portalLoaded = GetParam();
  ErrorRun run("PlugIn");
  auto portal = std::make_shared<FakePortal>();
  Preloader::_TelvassoApi = portalLoaded ? portal : nullptr;
  Preloader::_TelvassoApiLinks = portalLoaded ? nullptr : std::make_shared<FakeLinks>();
  rt::ContainerPtr picture = run.picture();
  ASSERT_TRUE(picture);
  // Counted before the click, so that anything added or removed by it shows up afterwards.
  const int children = run.stage().numChildren();
  rt::Rectangle b = picture->getChildByName("btn")->getBounds(nullptr);
  rt::Point centre = run.stage().stageToOutput().transform(b.x + b.width / 2, b.y + b.height / 2);
  EXPECT_TRUE(run.stage().mouseDown(centre.x, centre.y));
  EXPECT_TRUE(run.stage().mouseUp(centre.x, centre.y));  // the click reached the button
  // Two more frames give a delayed reaction time to show.
  run.g.h.frames(2);

  EXPECT_TRUE(portal->visited.empty());
  EXPECT_EQ(run.stage().numChildren(), children);
  EXPECT_EQ(run.picture(), picture);
  EXPECT_TRUE(picture->visible());
  EXPECT_EQ(run.stage().scaleMode(), rt::native::ScaleMode::ExactFit);
}

INSTANTIATE_TEST_SUITE_P(PortalOrLinks, ErrorPictureWithout, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           // The name says which of the two is missing, so true, where the portal
                           // is set, is called "TheLinks".
                           return info.param ? "TheLinks" : "ThePortal";
                         });

TEST(ErrorPicture, TheInstalledApplicationShowsNone) {
  ErrorRun run("Desktop");
  EXPECT_EQ(run.picture(), nullptr);
  EXPECT_EQ(run.stage().scaleMode(), rt::native::ScaleMode::NoScale);
}

}  // namespace
