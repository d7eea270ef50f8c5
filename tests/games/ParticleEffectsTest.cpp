/*
 * Calls GameEngine's particle effects for plain boxes and inspects the emitters that appear on the
 * stage: their place, angle, texture, emission time and removal. Tests that expect particles first
 * load the five stores, since an effect takes its texture and settings from its store. New
 * emitters are found by noting the stage's child count before a call and reading the children from
 * that index on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "depositary/GameDepositaryClasses.h"
#include "games/GameEngine.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "tandril/depositary/DepositaryFixtures.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"

namespace {

using games::GameEngine;
using Manager = tandril::depositary::ZuvoTandrilGameFrameworkDepositaryManager;
constexpr double kPi = std::numbers::pi;

// A level object whose width and height are those of its turned bounds, as a
// display object's are.
class TurnedBox : public engine::GameObject {
 public:
  // `w` and `h` are the unturned sizes; width() and height() change as soon as a rotation is set.
  TurnedBox(double x, double y, double w, double h, double degrees) : w_(w), h_(h) {
    setX(x);
    setY(y);
    setRotation(degrees);
  }
  // The 409.6 by 25.6 plank turned by 90 degrees reports a width of 25.6 and a height of 409.6. An
  // effect that needs the unturned size can't simply read these while the box is turned.
  double width() const override { return std::abs(w_ * cosine()) + std::abs(h_ * sine()); }
  double height() const override { return std::abs(w_ * sine()) + std::abs(h_ * cosine()); }

 private:
  double cosine() const { return std::cos(rotation() * kPi / 180); }
  double sine() const { return std::sin(rotation() * kPi / 180); }
  double w_, h_;
};

class ParticleEffects : public ::testing::Test {
 protected:
  // The framework is handed the renderer before it starts. `renderer` only points at the object
  // that makeRenderer returns by reference, so the fixture never deletes it.
  ParticleEffects() {
    rt::Runtime::instance().setDataDir(POGGLEWOOD_DATA_DIR);
    renderer = &r.h.makeRenderer();
    ZuvoTandrilGameFrameworkAddons::instance().tandril(renderer);
    renderer->start();
  }
  // The classes are registered before the stores are added by name.
  void loadStores() {
    registerDepositaryClasses();
    for (const char* store : {"GameParticleFoodDepositary", "GameParticleHideDepositary", "GameParticleStarDepositary",
                              "GameParticleBoomDepositary", "GameParticleBoom2Depositary"})
      Manager::instance().add(store);
    // Runs frames until loading ends, ten at most, so a store that never finishes leads to failed
    // checks instead of an endless loop.
    for (int i = 0; i < 10 && Manager::instance().busy(); ++i) r.frames(1);
    r.frames(1);
  }
  rt::Stage& stage() { return renderer->stage(); }
  // The emitters the last effect put on the stage, bottom first.
  std::vector<rt::ParticleSystemPtr> added(int before) {
    // A new child that isn't a particle system comes back as null rather than being left out, so
    // the size still counts every added child.
    std::vector<rt::ParticleSystemPtr> out;
    for (int i = before; i < stage().numChildren(); ++i)
      out.push_back(std::dynamic_pointer_cast<rt::ParticleSystem>(stage().getChildAt(i)));
    return out;
  }
  static rt::TexturePtr textureOf(const char* store) { return Manager::instance().getParticle(store)->texture(); }

  depositarytest::StoreRuntime r;
  rt::Renderer* renderer = nullptr;
};

TEST_F(ParticleEffects, EachBurstStandsWhereItsObjectIsForItsEmissionTime) {
  loadStores();
  auto& shell = GameEngine::instance();
  TurnedBox plank(877.55, 135.15, 409.6, 25.6, 90);
  TurnedBox diver(300, 900, 60, 40, 0);
  TurnedBox gun(100, 200, 80, 30, 30);
  TurnedBox star(50, 60, 40, 40, 15);

  struct Case {
    const char* what;
    std::function<void()> effect;
    const char* store;
    double x, y, rotation, seconds;
  };
  // Offset of 70 along a barrel turned by 30 degrees: about 60.62 across and 35 down. From the gun
  // at (100, 200) the burst stands near (160.62, 235).
  const double c30 = 70 * std::cos(kPi / 6), s30 = 70 * std::sin(kPi / 6);
  // A coordinate of 0 means "not given" and falls back to the object's own. Boom adds 30 to x
  // either way: 300 gives 330, a given 10 gives 40. The star is turned by 15 but its emitter stays
  // at 0, whereas hide and boom2 take over the object's angle.
  const Case cases[] = {
      {"hide on a plank turned by 90", [&] { shell.showHideParticles(plank); }, "hide", 877.55, 135.15, kPi / 2, 0.2},
      {"star", [&] { shell.showStarParticles(star); }, "star", 50, 60, 0, 0.35},
      {"boom at a given height", [&] { shell.showBoomParticles(diver, 0, 550); }, "boom", 330, 550, 0, 0.4},
      {"boom at the object", [&] { shell.showBoomParticles(diver); }, "boom", 330, 900, 0, 0.4},
      {"boom at a given x", [&] { shell.showBoomParticles(diver, 10, 0); }, "boom", 40, 900, 0, 0.4},
      {"boom2 along a barrel at 30", [&] { shell.showBoom2Particles(gun); }, "boom2", 100 + c30, 200 + s30, kPi / 6,
       0.1},
      {"boom2 from a given point", [&] { shell.showBoom2Particles(gun, 400, 500); }, "boom2", 400 + c30, 500 + s30,
       kPi / 6, 0.1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int before = stage().numChildren();
    c.effect();
    auto systems = added(before);
    ASSERT_EQ(systems.size(), 1u);
    auto& s = systems[0];
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(stage().getChildAt(stage().numChildren() - 1), s) << "topmost";
    EXPECT_TRUE(stage().animationClock().contains(s.get()));
    EXPECT_EQ(s->texture(), textureOf(c.store));
    EXPECT_NEAR(s->config().emitterX, c.x, 1e-9);
    EXPECT_NEAR(s->config().emitterY, c.y, 1e-9);
    EXPECT_NEAR(s->emitterRotation(), c.rotation, 1e-12);
    // Two steps straddle the end of emission. For hide, 0.2 seconds long, the emitter is still
    // active at 0.18 and has stopped at 0.22.
    s->advanceTime(c.seconds - 0.02);
    EXPECT_TRUE(s->emitting());
    s->advanceTime(0.04);
    EXPECT_FALSE(s->emitting());
  }

  // The plank's variances are half its unturned size, cut to whole numbers; it stays turned.
  int before = stage().numChildren();
  shell.showHideParticles(plank);
  auto hide = added(before).at(0);
  // 409.6 / 2 = 204.8 is cut to 204 and 25.6 / 2 = 12.8 to 12. Using the turned bounds would swap
  // the two.
  EXPECT_EQ(hide->config().emitterXVariance, 204);
  EXPECT_EQ(hide->config().emitterYVariance, 12);
  EXPECT_DOUBLE_EQ(plank.rotation(), 90);
  // The other effects keep their store's source area.
  before = stage().numChildren();
  shell.showStarParticles(plank);
  auto plain = Manager::instance().getParticle("star");
  EXPECT_EQ(added(before).at(0)->config().emitterXVariance, plain->config().emitterXVariance);
}

TEST_F(ParticleEffects, FoodCrumbsComeFromBothSidesOfTheMouth) {
  loadStores();
  // Turned by 45 degrees to show that neither the offsets nor the emitters follow the object's
  // rotation.
  TurnedBox pig(400, 300, 60, 60, 45);
  auto plain = Manager::instance().getParticle("food");
  int before = stage().numChildren();
  GameEngine::instance().showFoodParticles(pig);
  auto systems = added(before);
  ASSERT_EQ(systems.size(), 2u);
  // The mouth lies 20 to each side of x = 400 and 5 below y = 300; the right side comes first.
  const double sides[] = {420, 380};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const auto& config = systems[i]->config();
    EXPECT_EQ(systems[i]->texture(), plain->texture());
    EXPECT_DOUBLE_EQ(config.emitterX, sides[i]);
    EXPECT_DOUBLE_EQ(config.emitterY, 305);
    EXPECT_EQ(config.tangentialAcceleration, 0);
    EXPECT_EQ(config.startColor.alpha, 0);
    EXPECT_EQ(config.startColorVariance.alpha, 1);
    EXPECT_EQ(systems[i]->emitterRotation(), 0);
    EXPECT_TRUE(systems[i]->emitting());
  }
  // The right burst keeps the store's angles, while the left one is given its own so that it
  // sprays the other way.
  EXPECT_EQ(systems[0]->config().emitAngle, plain->config().emitAngle);
  EXPECT_EQ(systems[0]->config().startRotation, plain->config().startRotation);
  EXPECT_DOUBLE_EQ(systems[1]->config().emitAngle, kPi);
  EXPECT_DOUBLE_EQ(systems[1]->config().startRotation, kPi / 2);
  EXPECT_EQ(systems[1]->config().endRotation, 0);

  before = stage().numChildren();
  GameEngine::instance().showFoodParticles(pig, 10, 20);
  systems = added(before);
  ASSERT_EQ(systems.size(), 2u);
  // A given point replaces the object's position but keeps the offsets: 10 + 20 = 30, 10 - 20 =
  // -10 and 20 + 5 = 25.
  EXPECT_DOUBLE_EQ(systems[0]->config().emitterX, 30);
  EXPECT_DOUBLE_EQ(systems[1]->config().emitterX, -10);
  EXPECT_DOUBLE_EQ(systems[1]->config().emitterY, 25);
}

TEST_F(ParticleEffects, FinishedBurstsLeaveTheStageAndTheClock) {
  loadStores();
  auto& shell = GameEngine::instance();
  TurnedBox box(200, 200, 100, 20, 60);
  int children = stage().numChildren();
  std::size_t clocked = stage().animationClock().size();
  for (int i = 0; i < 20; ++i) {
    shell.showHideParticles(box);
    shell.showStarParticles(box);
    shell.showBoomParticles(box);
    shell.showBoom2Particles(box);
    shell.showFoodParticles(box);
  }
  // Each round adds six emitters, one for each of the first four effects and two for food, so 120
  // in all.
  EXPECT_EQ(stage().numChildren(), children + 20 * 6);
  // A weak pointer watches the first emitter without keeping it alive. A strong one would make the
  // expiry check below fail.
  std::weak_ptr<rt::DisplayObject> first = stage().getChildAt(children);
  // Long enough for all the bursts to end and their last particles to die.
  r.frames(150);
  EXPECT_EQ(stage().numChildren(), children);
  EXPECT_EQ(stage().animationClock().size(), clocked);
  EXPECT_TRUE(first.expired()) << "released once complete";
}

// loadStores is deliberately not called. Each effect must then give up without adding a child, and
// hide must leave the box at its 60 degrees.
TEST_F(ParticleEffects, WithoutItsStoreAnEffectShowsNothing) {
  TurnedBox box(200, 200, 100, 20, 60);
  int children = stage().numChildren();
  GameEngine::instance().showHideParticles(box);
  GameEngine::instance().showFoodParticles(box);
  EXPECT_EQ(stage().numChildren(), children);
  EXPECT_DOUBLE_EQ(box.rotation(), 60);
  EXPECT_TRUE(
      r.logged("system Error: ZuvoTandrilGameFrameworkDepositaryManager.getParticle: no particle store 'hide'"));
}

}  // namespace
