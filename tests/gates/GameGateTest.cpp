// The curtain over real screen changes: the frame at which the next screen is
// built and the one at which the curtain is gone, at 30 and 60 frames a second.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "gates/GameGate.h"
#include "support/ScreensHarness.h"
#include "tandril/ScreenTweens.h"

namespace {

using testsupport::ScreensHarness;
using Strings = std::vector<std::string>;

// All four forms name the gate, so what sets "pop" apart is its popup flag.
constexpr const char* kForms = R"(<forms>
  <form><name>one</name><class>test.JournalForm</class><popup>0</popup><gate>gate</gate></form>
  <form><name>two</name><class>test.JournalForm</class><popup>0</popup><gate>gate</gate></form>
  <form><name>greedy</name><class>test.GreedyForm</class><popup>0</popup><gate>gate</gate></form>
  <form><name>pop</name><class>test.JournalForm</class><popup>1</popup><gate>gate</gate></form>
</forms>)";

// Stops every screen tween when it closes, as the main menu does.
class GreedyForm : public testsupport::JournalForm {
 protected:
  // The close is noted first, then every screen tween is stopped. This happens in the middle of a
  // curtain run, just when the lift is due.
  void formClosed() override {
    JournalForm::formClosed();
    tandril::screenTweens().killAll();
  }
};

// The screen store with only the curtain picture (or nothing).
class CurtainStore : public tandril::depositary::ZuvoTandrilGameFrameworkAbstractAtlasDepositary {
 public:
  // Static because the constructor reads it while preparing the base class arguments. It has to be
  // set before the store is created.
  static inline bool withPicture = true;
  CurtainStore()
      : ZuvoTandrilGameFrameworkAbstractAtlasDepositary(
            "depositary",
            {tandril::depositary::AtlasDescription::embedded(
                withPicture ? R"(<TextureAtlas><SubTexture name="AssetGatePart10001" x="0" y="0" width="1364" height="512"/></TextureAtlas>)"
                            : R"(<TextureAtlas/>)")},
            tandril::depositary::AtlasPages{
                {tandril::depositary::AtlasPage::embedded(std::make_shared<rt::BitmapData>(1364, 512, true, 0xFFE07B00))},
                std::nullopt}) {}
};

class GameGateTest : public ::testing::Test {
 protected:
  // SetUp runs after construction, so a derived fixture's override is already in force when it is
  // asked.
  virtual bool withPicture() const { return true; }
  void SetUp() override {
    // The order matters: the picture flag comes before the store that reads it, and the frames
    // give that store time to load before a gate is used.
    CurtainStore::withPicture = withPicture();
    tandril::depositary::DepositaryClasses::instance().add<CurtainStore>("test.CurtainStore");
    tandril::depositary::ZuvoTandrilGameFrameworkDepositaryManager::instance().add("test.CurtainStore");
    s.frames(3);
    tandril::forms::ZuvoTandrilGameFrameworkFormClasses::instance().add<GreedyForm>("test.GreedyForm");
    s.gates().add(tandril::gate::ZuvoTandrilGameFrameworkGateClass::of<gates::GameGate>("GameGate"));
    auto doc = std::make_shared<pugi::xml_document>();
    doc->load_string(kForms);
    s.manager().ini(s.formLayer, doc);
    auto& hub = tandril::ZuvoTandrilGameFramework::instance();
    // Both listeners store frame numbers counted from the latest go(), so the tests can compare
    // them with fixed values.
    hub.addEventListener(tandril::ZuvoTandrilGameFrameworkEvent::FORM_OPEN,
                         [this](rt::Event&) { builtAt.push_back(frame()); });
    hub.addEventListener(tandril::ZuvoTandrilGameFrameworkEvent::GATE_FINISH,
                         [this](rt::Event&) { finishedAt.push_back(frame()); });
  }

  std::uint64_t frame() const { return rt::Runtime::instance().gpuFrames() - start; }
  // The start frame is taken and the lists emptied before the call, so that an event raised during
  // go() itself is still recorded, as frame 0.
  void go(const std::string& name) {
    start = rt::Runtime::instance().gpuFrames();
    builtAt.clear();
    finishedAt.clear();
    s.manager().go(name);
  }
  // Null when no curtain is up, or when the layer's first child is something else.
  std::shared_ptr<gates::GameGate> curtain() const {
    return s.gateLayer->numChildren() ? std::dynamic_pointer_cast<gates::GameGate>(s.gateLayer->getChildAt(0))
                                      : nullptr;
  }

  ScreensHarness s;
  std::uint64_t start = 0;
  std::vector<std::uint64_t> builtAt, finishedAt;
};

// `built` and `finished` are frame counts from go() at the given rate.
struct Timing {
  const char* name;
  double fps;
  std::uint64_t built;
  std::uint64_t finished;
};

// GoogleTest prints the parameter through this; without it a failure would show the struct's raw
// bytes.
void PrintTo(const Timing& t, std::ostream* os) { *os << t.name; }

class GameGateTimings : public GameGateTest, public ::testing::WithParamInterface<Timing> {};

TEST_P(GameGateTimings, TheNextScreenIsBuiltWhenTheDropAndPauseEndAndTheCurtainGoesAfterTheLift) {
  const Timing& t = GetParam();
  rt::Runtime::instance().setFrameRate(t.fps);
  go("one");
  auto gate = curtain();
  ASSERT_NE(gate, nullptr);
  // The local `gate` pointer keeps the curtain alive after it leaves the layer, which lets the
  // checks at the end still read its picture.
  const rt::ImagePtr& picture = gate->gatePicture();
  EXPECT_DOUBLE_EQ(picture->y(), -512);  // lower edge on the top edge of the screen
  EXPECT_TRUE(picture->touchable());
  EXPECT_TRUE(s.gates().active());

  // At 30 frames a second this is frame 20, two before the build, so the pause is still running.
  s.frames(static_cast<int>(t.built) - 2);  // the drop has ended: the screen is covered
  EXPECT_DOUBLE_EQ(picture->y(), 0);
  // The picture is 512 high and stretched by 1.5, giving the 768 that covers the screen.
  EXPECT_DOUBLE_EQ(picture->scaleY(), 1.5);
  EXPECT_GE(picture->height(), 768);
  EXPECT_TRUE(builtAt.empty());

  // Brings the total to exactly `finished`: 20 + 17 = 37 at 30 frames a second, 41 + 32 = 73 at
  // 60.
  s.frames(static_cast<int>(t.finished - t.built) + 2);
  EXPECT_EQ(builtAt, std::vector<std::uint64_t>{t.built});
  EXPECT_EQ(finishedAt, std::vector<std::uint64_t>{t.finished});
  EXPECT_DOUBLE_EQ(picture->y(), -768);  // half a texture height above the screen
  EXPECT_DOUBLE_EQ(picture->scaleY(), 1);
  EXPECT_FALSE(s.gates().active());
  EXPECT_EQ(s.gateLayer->numChildren(), 0);
  EXPECT_TRUE(gate->disposed());
  EXPECT_EQ(s.stack(), Strings{"one*"});
  EXPECT_EQ(s.noted("game_gate"), (Strings{"game_gate_close", "game_gate_finish"}));
}

// The lift lasts 15 frames at 30 and 30 frames at 60, half a second in both cases.
INSTANTIATE_TEST_SUITE_P(Rates, GameGateTimings,
                         ::testing::Values(Timing{"Thirty", 30, 22, 37}, Timing{"Sixty", 60, 43, 73}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameGateTest, LiftsEvenWhenTheClosingScreenStopsEveryScreenTween) {
  go("greedy");
  // The first change ends at frame 37, so after 40 the gate is free again and the next go() is
  // accepted.
  s.frames(40);
  ASSERT_EQ(s.stack(), Strings{"greedy*"});
  go("one");
  // At frame 22 "greedy" closes and kills the screen tweens. The curtain must still finish at 37,
  // so its lift may not depend on them.
  s.frames(22);
  EXPECT_EQ(s.noted("formClosed"), Strings{"formClosed greedy"});
  EXPECT_EQ(builtAt, std::vector<std::uint64_t>{22});
  s.frames(15);
  EXPECT_EQ(finishedAt, std::vector<std::uint64_t>{37});
  EXPECT_FALSE(s.gates().active());
}

TEST_F(GameGateTest, RefusesOtherScreensWhileDownOrLiftingAndFinishesNormally) {
  go("one");
  s.frames(21);  // down, the pause under way
  s.manager().go("two");
  // 21 + 5 = 26 lies between the build at 22 and the finish at 37.
  s.frames(5);  // lifting
  s.manager().go("two");
  s.frames(20);
  std::size_t refusals = 0;
  for (auto& line : s.h.lines())
    if (line == "system Warnign ini Form 'two' - Becouse gate is active") ++refusals;
  EXPECT_EQ(refusals, 2u);
  EXPECT_EQ(finishedAt, std::vector<std::uint64_t>{37});
  // Refused requests are dropped rather than queued: "two" never opens, even once the gate is
  // free.
  EXPECT_EQ(s.stack(), Strings{"one*"});
}

TEST_F(GameGateTest, APopupOpensAtOnceWithoutTheCurtain) {
  go("one");
  s.frames(40);
  // No frames run between this call and the checks, so the popup has to be on the stack at once,
  // above "one".
  s.manager().go("pop");
  EXPECT_EQ(s.stack(), (Strings{"one", "pop*"}));
  EXPECT_EQ(s.gateLayer->numChildren(), 0);
  EXPECT_FALSE(s.gates().active());
}

class GameGateWithoutPicture : public GameGateTest {
 protected:
  bool withPicture() const override { return false; }
};

// Missing artwork must not stall a screen change: the build and finish frames match those with a
// picture.
TEST_F(GameGateWithoutPicture, KeepsItsTimingsWithAnEmptyCurtain) {
  go("one");
  s.frames(40);
  EXPECT_EQ(builtAt, std::vector<std::uint64_t>{22});
  EXPECT_EQ(finishedAt, std::vector<std::uint64_t>{37});
  EXPECT_EQ(s.stack(), Strings{"one*"});
}

}  // namespace
