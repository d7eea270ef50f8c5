// The intro screen over a small template: its picture, 800 x 1600, scrolls up
// by itself, follows a drag within the screen's edges and glides on when flung.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "forms/GameIntroForm.h"
#include "support/ScreensHarness.h"

namespace {

using testsupport::ScreensHarness;
using Strings = std::vector<std::string>;

// The asset name must match the key in IntroStore's dictionary. The two other forms are where the
// intro's buttons lead; the tests look just at their names in the stack.
constexpr const char* kForms = R"(<forms>
  <form><name>intro</name><class>forms.GameIntroForm</class><asset>TestFormIntro</asset><popup>0</popup>
    <gate>slow</gate>
    <structure><item><name>bg</name><below>1</below></item><item><name>continue_btn</name></item>
      <item><name>back_btn</name></item></structure></form>
  <form><name>select_level</name><class>test.JournalForm</class><popup>0</popup><gate>slow</gate></form>
  <form><name>main_menu</name><class>test.JournalForm</class><popup>0</popup><gate>slow</gate></form>
</forms>)";

// Makes one layout record with the same scale on both axes; w and h are the sizes after scaling.
// bg shows the 100 by 200 IntroTall at scale 8, which gives 800 by 1600.
rt::Record node(int kind, const std::string& name, const std::string& cl, double x, double y, double w, double h,
                double scale = 1) {
  return {{"t", kind}, {"n", name}, {"cl", cl}, {"x", x}, {"y", y}, {"dxX", x}, {"dyY", y}, {"w", w},
          {"h", h},    {"sx", scale}, {"sy", scale}, {"r", 0}, {"nf", 1}, {"pr", rt::Record::object()}};
}

class IntroStore : public tandril::depositary::ZuvoTandrilGameFrameworkAbstractAtlasDepositary {
 public:
  IntroStore()
      : ZuvoTandrilGameFrameworkAbstractAtlasDepositary(
            "intro_test",
            {tandril::depositary::AtlasDescription::embedded(
                R"(<TextureAtlas><SubTexture name="IntroTall" x="0" y="0" width="100" height="200"/>)"
                R"(<SubTexture name="IntroBtn" x="100" y="0" width="40" height="20"/></TextureAtlas>)")},
            tandril::depositary::AtlasPages{
                {tandril::depositary::AtlasPage::embedded(std::make_shared<rt::BitmapData>(140, 200, true, 0xFF8FD3F5))},
                std::nullopt},
            {}, dictionary()) {}

 private:
  // Static because the base class constructor takes its result, before this object's own part
  // exists.
  static tandril::depositary::LayoutDictionary dictionary() {
    rt::Record form = node(0, "form", "flash.display.MovieClip", 0, 0, 1364, 768);
    // The button centres follow from these boxes: 1300 + 40 / 2 = 1320 and 700 + 20 / 2 = 710, the
    // point the first Way row taps.
    form["ch"] = {node(0, "bg", "IntroTall", 0, 0, 800, 1600, 8), node(1, "continue_btn", "IntroBtn", 1300, 700, 40, 20),
                  node(1, "back_btn", "IntroBtn", 20, 700, 40, 20)};
    rt::Record root = node(0, "instance1", "TestFormIntro", 0, 0, 1364, 768);
    root["ch"] = {form};
    return std::make_shared<const rt::Record>(rt::Record{{"TestFormIntro", root}});
  }
};

class IntroFormTest : public ::testing::Test {
 protected:
  IntroFormTest() {
    // The form and store classes are registered first, because the form list and the depositary
    // manager refer to them by these names.
    tandril::forms::ZuvoTandrilGameFrameworkFormClasses::instance().add<forms::GameIntroForm>("forms.GameIntroForm");
    tandril::depositary::DepositaryClasses::instance().add<IntroStore>("test.IntroStore");
    tandril::depositary::ZuvoTandrilGameFrameworkDepositaryManager::instance().add("test.IntroStore");
    s.frames(3);
    auto doc = std::make_shared<pugi::xml_document>();
    doc->load_string(kForms);
    s.manager().ini(s.formLayer, doc);
    s.manager().go("intro");
    s.frames(3);  // the gate closes: the intro opens
    intro = std::dynamic_pointer_cast<forms::GameIntroForm>(s.manager().forms().back());
    s.frames(2);  // the gate is gone
  }
  double pictureY() const { return intro->introPicture()->y(); }
  // Goes straight to the touch processor, so no frame passes and the picture moves by the drag
  // alone. x = 600 lies clear of both buttons.
  void touch(rt::TouchPhase phase, double y) {
    s.renderer->stage().touchProcessor().processNow(0, phase, 600, y);
  }
  // A drag from y0 through the given points, ended at the last one.
  void drag(double y0, const std::vector<double>& moves) {
    touch(rt::TouchPhase::Began, y0);
    double last = y0;
    // Keeps the latest point in last as it goes, so that the touch ends there and adds no step of
    // its own to the fling.
    for (double y : moves) touch(rt::TouchPhase::Moved, last = y);
    touch(rt::TouchPhase::Ended, last);
  }

  ScreensHarness s;
  std::shared_ptr<forms::GameIntroForm> intro;
};

TEST_F(IntroFormTest, ScrollsUpByItselfUntilItsLowerEdgeMeetsTheScreens) {
  ASSERT_NE(intro, nullptr);
  ASSERT_DOUBLE_EQ(intro->introPicture()->height(), 1600);
  s.frames(5);  // 7 frames after opening: the scroll waits 10
  EXPECT_DOUBLE_EQ(pictureY(), 0);
  s.frames(6);
  EXPECT_LT(pictureY(), 0);
  // By now 342 frames have passed since opening. The end is 768 - 1600 = -832, where the picture's
  // lower edge meets the bottom of the screen.
  s.frames(329);
  EXPECT_DOUBLE_EQ(pictureY(), 768 - 1600);
}

TEST_F(IntroFormTest, TheDragFollowsTheFingerAndStopsAtBothEdges) {
  touch(rt::TouchPhase::Began, 400);  // stops the waiting scroll
  touch(rt::TouchPhase::Moved, 300);
  EXPECT_DOUBLE_EQ(pictureY(), -100);
  // Unbounded, the picture would go to -100 - 2300 = -2400; it is held at -832.
  touch(rt::TouchPhase::Moved, -2000);
  EXPECT_DOUBLE_EQ(pictureY(), -832);
  touch(rt::TouchPhase::Moved, 2000);
  EXPECT_DOUBLE_EQ(pictureY(), 0);
}

struct Fling {
  const char* name;
  double start;
  std::vector<double> moves;
  double before;  // the picture's y when the finger lifts
  double after;   // where the glide ends
};

void PrintTo(const Fling& f, std::ostream* os) { *os << f.name; }

// Adds a parameter to the existing fixture through WithParamInterface, as TestWithParam would
// bring in a second Test base.
class IntroFlings : public IntroFormTest, public ::testing::WithParamInterface<Fling> {};

TEST_P(IntroFlings, TheGlideGoesOnFifteenTimesTheLastStepAndEndsAtTheEdge) {
  const Fling& f = GetParam();
  drag(f.start, f.moves);
  EXPECT_DOUBLE_EQ(pictureY(), f.before);
  s.frames(15);
  EXPECT_NE(pictureY(), f.before);
  s.frames(15);  // the glide takes 30 frames at 30 a second
  EXPECT_DOUBLE_EQ(pictureY(), f.after);
}

// Upwards ends its drag at -40 with a last step of -20, so it glides 300 further to -340.
// OvershootsTheBottom would reach -440 - 600 = -1040 and is held at -832; OvershootsTheTop would
// reach -300 + 1500 = 1200 and is held at 0.
INSTANTIATE_TEST_SUITE_P(
    Table, IntroFlings,
    ::testing::Values(Fling{"Upwards", 500, {480, 460}, -40, -40 - 20 * 15},
                      Fling{"OvershootsTheBottom", 500, {100, 60}, -440, -832},
                      Fling{"Downwards", 500, {100, 110}, -390, -390 + 10 * 15},
                      Fling{"OvershootsTheTop", 500, {100, 200}, -300, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IntroFormTest, ATouchStopsTheScrollWhereItIs) {
  s.frames(100);
  // The finger is not lifted in this test, so it covers the hold and not the glide.
  touch(rt::TouchPhase::Began, 300);
  double held = pictureY();
  EXPECT_LT(held, 0);
  s.frames(50);
  EXPECT_DOUBLE_EQ(pictureY(), held);
}

struct Way {
  const char* button;
  double x, y;  // the button's middle
  const char* screen;
};

class IntroButtons : public IntroFormTest, public ::testing::WithParamInterface<Way> {};

TEST_P(IntroButtons, LeadOnAndStopFollowingTouchesOnceClosed) {
  s.tap(GetParam().x, GetParam().y);
  s.frames(5);
  EXPECT_EQ(s.stack(), Strings{std::string(GetParam().screen) + "*"});
  // Read after closing, before a drag of 400 pixels is sent: a touch listener left behind would
  // shift the picture from this value.
  double y = intro->introPicture()->y();
  drag(500, {100});
  EXPECT_DOUBLE_EQ(intro->introPicture()->y(), y);
}

INSTANTIATE_TEST_SUITE_P(Table, IntroButtons,
                         ::testing::Values(Way{"continue_btn", 1320, 710, "select_level"}, Way{"back_btn", 40, 710, "main_menu"}),
                         [](const auto& info) { return std::string(info.param.screen); });

}  // namespace
