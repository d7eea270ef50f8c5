/*
 * Shows the loading screen on stages of several sizes and checks where its picture, progress bar
 * and border strips end up. Each run initialises the addons with a picture, a border or neither,
 * then reads the results from the preroll object and the native stage. Progress notices sent
 * through the depositary manager move the bar's fill with the shared screen tweens, which the
 * tests advance by hand. A readiness count runs alongside: the picture and the border each add
 * one, even when there is nothing to show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "AddonsPreroll.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/native/NativeBitmap.h"
#include "runtime/native/NativeStage.h"
#include "support/Descriptors.h"
#include "support/Pictures.h"
#include "support/StartupHarness.h"
#include "tandril/ScreenTweens.h"
#include "tandril/depositary/SymbolLibrary.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace {

using Addons = ZuvoTandrilGameFrameworkAddons;
using Manager = tandril::depositary::ZuvoTandrilGameFrameworkDepositaryManager;
// The trace puts the category in front of the message, so "system" belongs to the line that is
// searched for.
const char* kWarning = "system Preroll screen has difference resolution by game's resolution";

// The installed application on a screen of w by h, its native stage of that
// size, and the program's symbol library.
struct LoadingRun {
  LoadingRun(int w, int h) {
    // The platform's screen and the native stage get the same size, both before ini works out any
    // placement.
    harness.platform->screen = {w, h};
    harness.makeRenderer().nativeStage().setStageSize(w, h);
    stage = std::static_pointer_cast<rt::native::NativeStage>(harness.renderer->nativeStage().self());
    tandril::depositary::SymbolLibrary::setEmbedded(
        tandril::depositary::SymbolLibrary::fromFile(std::string(POGGLEWOOD_DATA_DIR) + "/symbols/library.json"));
    Addons::instance().trace_module().enableCategory("system");
    // The game's own size. Placements scale this rectangle to the screen, and a picture of any
    // other size brings the warning.
    Addons::instance().resolution({0, 0, 1364, 768});
  }
  void ini(const PrerollSource& image, const std::string& mode, const PrerollSource& border = std::nullopt) {
    Addons::instance().ini(stage, "1", image, border, testsupport::descriptor("L"), "ENG", 0, false, mode);
  }
  const AddonsPreroll& preroll() const { return Addons::instance().preroll(); }
  // False for null too, so a picture or bar that was never made counts as absent.
  bool onStage(const rt::DisplayObjectPtr& object) const { return object && stage->contains(object.get()); }
  bool logged(const std::string& line) const { return harness.logged(line); }

  testsupport::StartupHarness harness;
  std::shared_ptr<rt::native::NativeStage> stage;
};

struct PlacementCase {
  const char* mode;
  int screenW, screenH;
  int imageW, imageH;
  // The expected rectangle in stage pixels. A negative position means that the picture reaches
  // past the edge of the screen.
  rt::Rectangle picture;
  bool warning;
  bool cornersCovered = true;  // "no_border" fits a picture of other proportions inside
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, ThePictureCoversTheGameRectangleWithTheBarAlongTheBottom) {
  const PlacementCase& c = GetParam();
  LoadingRun run(c.screenW, c.screenH);
  run.ini(testsupport::picture(c.imageW, c.imageH), c.mode);

  const auto& picture = run.preroll().picture();
  ASSERT_TRUE(run.onStage(picture));
  // The bitmap's own width and height are compared, not a scaled size, so the picture must have
  // been redrawn at its final size.
  EXPECT_EQ((rt::Rectangle{picture->x(), picture->y(), double(picture->bitmapData()->width()),
                           double(picture->bitmapData()->height())}),
            c.picture);
  const rt::BitmapData& pixels = *picture->bitmapData();
  EXPECT_EQ(pixels.getPixel32(pixels.width() / 2, pixels.height() / 2), 0xFF3080C0u);
  // The fallback value has an alpha of 0: where the picture doesn't reach, its bitmap stays
  // transparent.
  std::uint32_t corner = c.cornersCovered ? 0xFF3080C0u : 0x00FFFFFFu;
  EXPECT_EQ(pixels.getPixel32(0, 0), corner);
  EXPECT_EQ(pixels.getPixel32(pixels.width() - 1, pixels.height() - 1), corner);
  EXPECT_EQ(run.logged(kWarning), c.warning);

  const auto& bar = run.preroll().bar();
  ASSERT_TRUE(run.onStage(bar));
  // A higher child index is drawn later, so the bar lies on top of the picture.
  EXPECT_GT(run.stage->getChildIndex(bar.get()), run.stage->getChildIndex(picture.get()));
  // Both axes share one scale taken from the width: on a 1024 wide screen it is 1004 / 724, about
  // 1.39. The bar's x of 10 is half of the 20 taken off.
  double scale = (c.screenW - 20) / 724.0;
  EXPECT_DOUBLE_EQ(bar->scaleX(), scale);
  EXPECT_DOUBLE_EQ(bar->scaleY(), scale);
  EXPECT_DOUBLE_EQ(bar->x(), 10);
  EXPECT_NEAR(bar->y() + bar->height(), c.screenH - 10, 1e-9);
  // Picture placed, no border: both counts given.
  EXPECT_EQ(Addons::instance().readinessCount(), 2u);
  EXPECT_TRUE(run.preroll().strips().empty());
}

// "all" takes the smaller of the two screen ratios, "no_border" the larger. On 1024 x 768 "all"
// scales by 1024 / 1364, so 768 becomes about 577 and half of the remaining height gives y = 96.
// "no_border" keeps the scale at 1 there and centres the width: (1024 - 1364) / 2 = -170. The 682
// x 384 picture has the right proportions but still warns, because the size is what is compared.
INSTANTIATE_TEST_SUITE_P(
    Screens, Placement,
    ::testing::Values(PlacementCase{"no_border", 1024, 768, 1364, 768, {-170, 0, 1364, 768}, false},
                      PlacementCase{"all", 1024, 768, 1364, 768, {0, 96, 1024, 577}, false},
                      PlacementCase{"all", 1024, 768, 682, 384, {0, 96, 1024, 577}, true},
                      PlacementCase{"all", 812, 375, 1000, 1000, {73, 0, 666, 375}, true},
                      PlacementCase{"no_border", 812, 375, 1000, 1000, {0, -41, 812, 457}, true, false}),
    [](const auto& info) {
      const PlacementCase& c = info.param;
      // The picture's size is part of the name because two cases share both mode and screen, and
      // GoogleTest needs unique names.
      return std::string(c.mode) + "_" + std::to_string(c.screenW) + "x" + std::to_string(c.screenH) + "_image" +
             std::to_string(c.imageW) + "x" + std::to_string(c.imageH);
    });

TEST(LoadingScreen, TheBarShowsOnlyWhenTheStoresAreRegisteredFirst) {
  {
    // The inner block ends the first run before the second one sets up the shared objects again.
    LoadingRun run(1364, 768);
    run.ini(testsupport::picture(1364, 768), "all");
    EXPECT_FALSE(run.preroll().bar()->visible());
  }
  LoadingRun run(1364, 768);
  Manager::instance().add("SomeStore");
  run.ini(testsupport::picture(1364, 768), "all");
  EXPECT_TRUE(run.preroll().bar()->visible());
}

// The fill's position is 4 - w * (1 - progress): 4 when full, 4 - w / 2 at one half and 4 - w when
// empty. It is moved rather than resized.
TEST(LoadingScreen, BegunSlidesOverOneSecondPerProgressNotice) {
  LoadingRun run(1364, 768);
  run.ini(testsupport::picture(1364, 768), "all");
  rt::DisplayObjectPtr begun = run.preroll().begun();
  ASSERT_TRUE(begun);
  double w = begun->width();
  EXPECT_DOUBLE_EQ(begun->x(), 4 - w);  // empty until the first notice

  auto& tweens = tandril::screenTweens();
  auto notice = [](double share) {
    Manager::instance().dispatchEventWith(Manager::DEPOSITARY_PROGRESS, false, {{"progress", share}});
  };
  notice(1);
  EXPECT_TRUE(run.logged("system 1"));
  tweens.advance(0.5);
  double halfway = begun->x();
  EXPECT_GT(halfway, 4 - w / 2);  // an exponential ease-out is far along at half time
  EXPECT_LT(halfway, 4);
  // A new notice takes over from where the slide stands.
  notice(0.5);
  // A tiny step already moves it left of where it stood, so the new slide starts from the current
  // position. The 0.99 below completes that slide's one second.
  tweens.advance(0.01);
  EXPECT_LT(begun->x(), halfway);
  tweens.advance(0.99);
  EXPECT_NEAR(begun->x(), 4 - w / 2, 1e-9);
  notice(0);
  tweens.advance(1);
  EXPECT_NEAR(begun->x(), 4 - w, 1e-9);
}

TEST(LoadingScreen, BegunIsDrawnOnlyInsideItsTrack) {
  LoadingRun run(1364, 768);
  run.ini(testsupport::picture(1364, 768), "all");
  rt::ContainerPtr bar = run.preroll().bar();
  rt::DisplayObjectPtr begun = run.preroll().begun();
  // No store was registered, so the bar starts hidden and has to be shown for this test.
  bar->setVisible(true);
  bar->setScale(1);
  // Leaves 730 free pixels to the left of the bar, where an unclipped fill would show when it is
  // slid out.
  bar->setPosition(730, 0);
  auto draw = [&](double share) {
    // The same position that a progress notice of this share would lead to, set without a tween.
    begun->setX(4 - begun->width() * (1 - share));
    auto out = std::make_shared<rt::BitmapData>(1460, 28);
    out->draw(*run.stage);
    return out;
  };
  // The stage holds the picture below the bar: draw the bar alone.
  run.stage->removeChild(run.preroll().picture().get());
  auto empty = draw(0), full = draw(1);
  for (int x = 0; x < 730; x += 7) EXPECT_EQ(empty->getPixel32(x, 14) >> 24, 0u) << x;  // nothing left of the bar
  // Inside the track the two drawings must differ; otherwise the check above would also pass with
  // a fill that is never drawn.
  EXPECT_NE(empty->getPixel32(730 + 362, 14), full->getPixel32(730 + 362, 14));
}

// The rectangles a and b are the expected places of the first and second strip, in the order the
// preroll keeps them.
struct BandCase {
  const char* name;
  int w, h;
  int borderW, borderH;
  rt::Rectangle a, b;
};

class Border : public ::testing::TestWithParam<BandCase> {};

TEST_P(Border, StripsFillTheBandsWithTheBordersEndsAndOutliveTheClearing) {
  const BandCase& c = GetParam();
  LoadingRun run(c.w, c.h);
  // The border's first half red, its second half blue, along the bands' direction.
  auto border = testsupport::picture(c.borderW, c.borderH, 0xFFFF0000);
  // A wide border is split into an upper red and a lower blue half, a tall one into left and
  // right. The two ends can then be told apart by colour.
  bool across = c.borderW > c.borderH;
  border->fillRect(across ? rt::Rectangle{0, c.borderH / 2.0, double(c.borderW), c.borderH / 2.0}
                          : rt::Rectangle{c.borderW / 2.0, 0, c.borderW / 2.0, double(c.borderH)},
                   0xFF0000FF);
  // No picture is passed, so only the border is drawn.
  run.ini(std::nullopt, "all", border);
  ASSERT_EQ(run.preroll().strips().size(), 2u);
  auto box = [](const std::shared_ptr<rt::native::NativeBitmap>& s) {
    return rt::Rectangle{s->x(), s->y(), double(s->bitmapData()->width()), double(s->bitmapData()->height())};
  };
  const auto& a = run.preroll().strips()[0];
  const auto& b = run.preroll().strips()[1];
  EXPECT_EQ(box(a), c.a);
  EXPECT_EQ(box(b), c.b);
  // The first strip lies below or to the right of the game area, the second above or to the left.
  // So the border's start and its end are the parts that touch the game area.
  EXPECT_EQ(a->bitmapData()->getPixel32(0, 0), 0xFFFF0000u);  // the border's start
  EXPECT_EQ(b->bitmapData()->getPixel32(b->bitmapData()->width() - 1, b->bitmapData()->height() - 1),
            0xFF0000FFu);  // its end
  // The strips hold pixels of their own, and the border passed in is disposed once they are cut. A
  // caller can't use it again.
  EXPECT_TRUE(border->disposed());
  EXPECT_EQ(Addons::instance().readinessCount(), 2u);
  // Clearing takes away the picture and the bar, but the strips stay to fill the bands beside the
  // game.
  Addons::instance().clearPreroll();
  EXPECT_TRUE(run.onStage(a));
  EXPECT_TRUE(run.onStage(b));
}

// The game area is (0, 96, 1024, 577) on 1024 x 768 and (118, 0, 1364, 768) on 1600 x 768.
INSTANTIATE_TEST_SUITE_P(Bands, Border,
                         ::testing::Values(BandCase{"above_and_below", 1024, 768, 1024, 400, {0, 673, 1024, 96},
                                                    {0, 0, 1024, 96}},
                                           BandCase{"left_and_right", 1600, 768, 400, 768, {1482, 0, 118, 768},
                                                    {0, 0, 118, 768}}),
                         [](const auto& info) { return std::string(info.param.name); });

// With "no_border" the game area covers the whole screen, so there is no band to fill. The border
// still gives its count.
TEST(LoadingScreen, WithoutBandsNoStripIsDrawn) {
  LoadingRun run(1024, 768);
  run.ini(std::nullopt, "no_border", testsupport::picture(200, 768));
  EXPECT_TRUE(run.preroll().strips().empty());
  EXPECT_EQ(Addons::instance().readinessCount(), 2u);
}

TEST(LoadingScreen, ClearingRemovesThePictureAndTheBarAndStopsFollowingProgress) {
  LoadingRun run(1364, 768);
  run.ini(testsupport::picture(1364, 768), "all");
  // The shared pointers keep the objects alive past the clearing, so their state can still be
  // examined.
  auto picture = run.preroll().picture();
  auto bar = run.preroll().bar();
  rt::DisplayObjectPtr begun = run.preroll().begun();
  Manager::instance().dispatchEventWith(Manager::DEPOSITARY_PROGRESS, false, {{"progress", 1}});
  // The notice must have started a slide; otherwise the later check that clearing stops it would
  // prove nothing.
  ASSERT_TRUE(tandril::screenTweens().isTweening(*begun));

  Addons::instance().clearPreroll();
  EXPECT_FALSE(run.onStage(picture));
  EXPECT_FALSE(run.onStage(bar));
  EXPECT_FALSE(tandril::screenTweens().isTweening(*begun));
  EXPECT_TRUE(picture->bitmapData() == nullptr || picture->bitmapData()->disposed());
  EXPECT_FALSE(run.preroll().placed());
  // A followed notice would log its value, as "system 1" does in the sliding test. The missing
  // line shows that nobody is listening any more.
  Manager::instance().dispatchEventWith(Manager::DEPOSITARY_PROGRESS, false, {{"progress", 0.5}});
  EXPECT_FALSE(run.logged("system 0.5"));
}

TEST(LoadingScreen, APictureArrivingAfterTheClearingIsDroppedButStillCounts) {
  LoadingRun run(1364, 768);
  testsupport::savePicture(run.harness.userDir, "preroll/preroll.png", 1364, 768);
  run.ini(std::string("preroll/preroll.png"), "all");
  // The one count is for the border that wasn't given. The picture's count waits for the file to
  // load.
  EXPECT_EQ(Addons::instance().readinessCount(), 1u);
  Addons::instance().clearPreroll();  // nothing placed yet: nothing removed
  // Counted after the clearing, so a picture added by the late load would change the number.
  int children = run.stage->numChildren();
  run.harness.frames(3);
  EXPECT_FALSE(run.preroll().placed());
  EXPECT_EQ(run.stage->numChildren(), children);
  EXPECT_EQ(Addons::instance().readinessCount(), 2u);
}

TEST(LoadingScreen, APictureFromAFileIsPlacedOnALaterFrame) {
  LoadingRun run(1024, 768);
  testsupport::savePicture(run.harness.userDir, "preroll/preroll.png", 1364, 768);
  run.ini(std::string("preroll/preroll.png"), "no_border");
  // A picture given as a path isn't there when ini returns. It takes the same place as one given
  // as a bitmap, but only once later frames have run.
  EXPECT_FALSE(run.preroll().placed());
  run.harness.frames(3);
  ASSERT_TRUE(run.preroll().placed());
  EXPECT_EQ(run.preroll().picture()->x(), -170);
  EXPECT_EQ(Addons::instance().readinessCount(), 2u);
}

TEST(LoadingScreen, OutsideTheInstalledApplicationNothingIsShown) {
  testsupport::StartupHarness h("PlugIn");
  auto& stage = h.makeRenderer().nativeStage();
  auto stagePtr = std::static_pointer_cast<rt::native::NativeStage>(stage.self());
  Addons::instance().ini(stagePtr, "1", testsupport::picture(1364, 768), std::nullopt, testsupport::descriptor("L"));
  EXPECT_EQ(stage.numChildren(), 0);
  // Nothing is placed, yet both counts are given.
  EXPECT_EQ(Addons::instance().readinessCount(), 2u);
}

}  // namespace
