/*
 * Steps particle systems by hand, with no renderer loop, and checks births, deaths, motion,
 * drawing and the COMPLETE event. Most expected numbers follow from one emission rate,
 * maxParticles divided by lifespan, which the shared settings put at 80 a second; each test then
 * alters those settings for its own case. A helper advances a system frame by frame and records
 * counts and completions. Drawing is checked through a backend that records batches instead of
 * pixels. Each test resets the runtime before it builds a system.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "runtime/core/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/render/Painter.h"
#include "runtime/render/RenderBackend.h"

namespace {

constexpr double kFrame = 1.0 / 30;
constexpr double kPi = std::numbers::pi;

rt::TexturePtr texture(int size = 8) {
  return rt::Texture::fromBitmapData(std::make_shared<rt::BitmapData>(size, size, true, 0xFFFFFFFF));
}

// 40 particles of 0.5 s: 80 born a second.
rt::ParticleConfig burst() {
  // Fields not set here keep their defaults. Size and alpha both change over a life, so a particle
  // at half its age must show size 6 and alpha 0.5.
  rt::ParticleConfig c;
  c.maxParticles = 40;
  c.lifespan = 0.5;
  c.speed = 100;
  c.startSize = 8;
  c.endSize = 4;
  c.startColor = {1, 1, 1, 1};
  c.endColor = {1, 1, 1, 0};
  return c;
}

struct Trace {
  // Index 0 holds frame 1, so counts[7] is the state after frame 8.
  std::vector<int> counts;  // particles after each frame
  std::vector<int> completedAt;
};

// The listener holds references to the local trace and frame number, so it must be removed before
// this returns; a later COMPLETE would otherwise write to dead variables.
Trace run(rt::ParticleSystem& system, int frames) {
  Trace r;
  int frame = 0;
  auto id = system.addEventListener(rt::ParticleSystem::COMPLETE, [&](rt::Event&) { r.completedAt.push_back(frame); });
  // Counts in the outer variable, because the listener reads it to note the frame in which
  // COMPLETE arrives.
  for (frame = 1; frame <= frames; ++frame) {
    system.advanceTime(kFrame);
    r.counts.push_back(system.numParticles());
  }
  system.removeEventListener(rt::ParticleSystem::COMPLETE, id);
  return r;
}

TEST(ParticleSystem, ABurstEmitsItsShareAndCompletesOnceTheLastParticleDies) {
  rt::Runtime::reset();
  auto system = std::make_shared<rt::ParticleSystem>(burst(), texture());
  // 0.25 s is 7.5 frames, so emission ends inside frame 8 with 0.25 * 80 = 20 births.
  system->start(0.25);
  Trace r = run(*system, 40);
  // 0.25 s at 80 a second; none dies before 0.5 s.
  EXPECT_EQ(r.counts[7], 20);
  EXPECT_EQ(*std::max_element(r.counts.begin(), r.counts.end()), 20);
  EXPECT_FALSE(system->emitting());
  // The last ones are born in frame 8 and live 0.5 s: gone in frame 23.
  EXPECT_GT(r.counts[21], 0);
  EXPECT_EQ(r.counts[22], 0);
  EXPECT_EQ(r.completedAt, (std::vector<int>{23}));

  // A new start arms a new completion.
  int again = 0;
  system->addEventListener(rt::ParticleSystem::COMPLETE, [&](rt::Event&) { ++again; });
  // Advancing a finished, empty system must not raise COMPLETE a second time.
  system->advanceTime(kFrame);
  EXPECT_EQ(again, 0);
  system->start(kFrame);
  system->advanceTime(kFrame);
  EXPECT_GT(system->numParticles(), 0);
  // Particles are still alive here, so the completion counted below comes from this stop and the
  // advance after it, not from the emission time running out.
  system->stop(true);
  system->advanceTime(kFrame);
  EXPECT_EQ(again, 1);
}

TEST(ParticleSystem, AnEndlessEmitterFillsItsStorageAndStopsOnRequest) {
  rt::Runtime::reset();
  auto config = burst();
  // Lives now range from 0.3 s to 0.7 s, so the live count varies and the checks below use bounds
  // rather than exact numbers.
  config.lifespanVariance = 0.2;
  config.duration = -1;
  auto system = std::make_shared<rt::ParticleSystem>(config, texture());
  system->start();
  Trace r = run(*system, 90);
  EXPECT_TRUE(system->emitting());
  EXPECT_TRUE(r.completedAt.empty());
  EXPECT_LE(*std::max_element(r.counts.begin(), r.counts.end()), 40);
  EXPECT_GE(r.counts.back(), 25);
  EXPECT_EQ(system->capacity(), 40);
  // Kept to show that the particles stay at the same address through filling and draining. Index 0
  // is read again below when no particle is alive, so it must stay addressable then.
  const rt::Particle* storage = &system->particleAt(0);

  system->stop();
  int frames = 0;
  // The limit of 100 frames keeps the test from hanging if particles stop dying.
  while (system->numParticles() > 0 && frames < 100) {
    system->advanceTime(kFrame);
    ++frames;
  }
  // 0.7 s is 21 frames; the extra one leaves room for rounding.
  EXPECT_LE(frames, 22);  // the longest life is 0.7 s
  system->advanceTime(kFrame);
  EXPECT_EQ(&system->particleAt(0), storage);
  EXPECT_EQ(system->capacity(), 40);
}

TEST(ParticleSystem, AVeryShortLifeSpanBoundsTheBirthsOfAFrame) {
  rt::Runtime::reset();
  // The plain rate would be 40 / 1e-12 = 4e13 births a second, and for 5e-324, the smallest
  // positive double, the division overflows to infinity. A loop over all those births would not
  // end in useful time.
  for (double life : {1e-12, 1e-300, 5e-324}) {
    rt::ParticleConfig c = burst();
    c.lifespan = life;
    c.lifespanVariance = 1;  // some births live, most do not
    auto system = std::make_shared<rt::ParticleSystem>(c, texture());
    system->start();
    Trace r = run(*system, 3);
    for (int count : r.counts) EXPECT_LE(count, 40) << life;
  }
}

TEST(ParticleSystem, TheSettingsDurationIsTheDefaultEmissionTime) {
  rt::Runtime::reset();
  auto config = burst();
  config.duration = 0.1;
  auto system = std::make_shared<rt::ParticleSystem>(config, texture());
  system->start();
  // Three frames cover the 0.1 s of emission: 0.1 * 80 = 8 births, and none is old enough to die.
  for (int i = 0; i < 3; ++i) system->advanceTime(kFrame);
  EXPECT_EQ(system->numParticles(), 8);
  EXPECT_FALSE(system->emitting());
}

TEST(ParticleSystem, GravityAndRadialEmittersMoveTheirParticles) {
  rt::Runtime::reset();
  auto gravity = burst();
  gravity.lifespan = 2;
  gravity.maxParticles = 2;  // one a second
  gravity.speed = 100;
  gravity.gravityY = 100;
  gravity.emitterX = 50;
  auto g = std::make_shared<rt::ParticleSystem>(gravity, texture());
  g->start(1);
  g->advanceTime(1);  // born at (50, 0), moving right
  ASSERT_EQ(g->numParticles(), 1);
  // 30 frames make one second, half of the 2 s life: x = 50 + 100 = 150, size is midway between 8
  // and 4, and y is near 100 / 2 = 50. Stepwise integration is off by up to 100 / 60, about 1.67,
  // hence the wider tolerance for y.
  for (int i = 0; i < 30; ++i) g->advanceTime(kFrame);
  const rt::Particle& p = g->particleAt(0);
  EXPECT_NEAR(p.x, 150, 1e-9);
  EXPECT_NEAR(p.y, 50, 2);  // half g t², to the step's error
  EXPECT_NEAR(p.size, 6, 1e-9);
  EXPECT_NEAR(p.alpha, 0.5, 1e-9);

  auto radial = burst();
  radial.emitterType = rt::EmitterType::Radial;
  radial.lifespan = 2;
  radial.maxParticles = 2;
  radial.maxRadius = 100;
  radial.minRadius = 0;
  radial.rotatePerSecond = kPi / 2;
  auto r = std::make_shared<rt::ParticleSystem>(radial, texture());
  r->start(1);
  // The first second brings the single birth, the next one ages it to half its life.
  r->advanceTime(1);
  r->advanceTime(1);
  const rt::Particle& q = r->particleAt(0);
  EXPECT_NEAR(std::hypot(q.x, q.y), 50, 1e-9);  // halfway from max to min radius
  EXPECT_NEAR(q.x, 0, 1e-9);                    // a quarter turn from angle 0
  EXPECT_NEAR(q.y, -50, 1e-9);
}

TEST(ParticleSystem, RuntimeChangesShapeTheParticlesBornAfterwards) {
  rt::Runtime::reset();
  auto config = burst();
  config.emitAngleVariance = 0;
  auto system = std::make_shared<rt::ParticleSystem>(config, texture());
  // Must be a reference: the edits below have to reach the system's own settings, not a copy.
  auto& c = system->config();
  // A platform turned upright: its width lies along y.
  c.emitterX = 300;
  c.emitterY = 200;
  c.emitterXVariance = 50;
  c.emitterYVariance = 0;
  // The quarter turn maps the x spread of 50 onto y, giving x = 300 and y from 150 to 250, and
  // turns the velocity (100, 0) into (0, 100).
  system->setEmitterRotation(kPi / 2);
  c.startColor.alpha = 0;
  c.startColorVariance.alpha = 1;
  c.startRotation = kPi / 2;
  c.endRotation = 0;
  c.tangentialAcceleration = 0;
  system->start(0.5);
  // One step of 0.5 s yields all 40 births. The checks below expect birth values, such as a
  // rotation still equal to startRotation, so particles must not age in the step that creates
  // them.
  system->advanceTime(0.5);
  ASSERT_EQ(system->numParticles(), 40);
  bool someBelowZero = false;
  for (int i = 0; i < system->numParticles(); ++i) {
    const rt::Particle& p = system->particleAt(i);
    EXPECT_NEAR(p.x, 300, 1e-9);
    EXPECT_LE(std::abs(p.y - 200), 50);
    EXPECT_NEAR(p.velocityX, 0, 1e-9);  // the emission angle turned with the emitter
    EXPECT_NEAR(p.velocityY, 100, 1e-9);
    // A start alpha of 0 with a variance of 1 reaches below zero, and the negative values must be
    // kept rather than clamped.
    EXPECT_GE(p.alpha, -1);
    EXPECT_LE(p.alpha, 1);
    someBelowZero |= p.alpha < 0;
    EXPECT_DOUBLE_EQ(p.rotation, kPi / 2);
    EXPECT_DOUBLE_EQ(p.rotationDelta, -kPi / 2 / 0.5);
  }
  EXPECT_TRUE(someBelowZero);
}

// Counts the batches a painter sends.
class CountingBackend : public rt::RenderBackend {
 public:
  struct Batch {
    rt::BlendMode blend;
    int quads;
  };
  std::vector<Batch> batches;
  bool valid() const override { return true; }
  int outputWidth() const override { return 1364; }
  int outputHeight() const override { return 768; }
  void clear(std::uint32_t) override {}
  void drawTriangles(rt::TextureSource*, rt::BlendMode blend, bool, const rt::Vertex*, int vertexCount, const int*,
                     int) override {
    // Each quad brings four vertices, so 80 vertices count as 20 quads.
    batches.push_back({blend, vertexCount / 4});
  }
  void present() override {}
  std::shared_ptr<rt::BitmapData> readPixels() override { return nullptr; }
};

TEST(ParticleSystem, SystemsSharingATextureDrawInOneBatchWithTheirBlendMode) {
  rt::Runtime::reset();
  auto shared = texture();
  auto config = burst();
  config.blendFuncDestination = 1;  // additive
  auto layer = std::make_shared<rt::Sprite>();
  auto a = std::make_shared<rt::ParticleSystem>(config, shared);
  auto b = std::make_shared<rt::ParticleSystem>(config, shared);
  layer->addChild(a);
  layer->addChild(b);
  for (auto& s : {a, b}) {
    // 0.125 s at 80 a second gives 10 particles in each system.
    s->start(0.125);
    s->advanceTime(0.125);
  }
  ASSERT_EQ(a->numParticles() + b->numParticles(), 20);
  EXPECT_EQ(layer->hitTest({0, 0}), nullptr) << "effects take no touches";

  CountingBackend backend;
  rt::Painter painter(&backend);
  painter.begin(rt::Matrix{});
  layer->render(painter);
  painter.finish();
  ASSERT_EQ(backend.batches.size(), 1u);
  EXPECT_EQ(backend.batches[0].quads, 20);
  EXPECT_EQ(backend.batches[0].blend, rt::BlendMode::Add);
}

TEST(ParticleSystem, ACompletionListenerMayReleaseTheSystem) {
  rt::Runtime::reset();
  auto layer = std::make_shared<rt::Sprite>();
  auto system = std::make_shared<rt::ParticleSystem>(burst(), texture());
  layer->addChild(system);
  std::weak_ptr<rt::ParticleSystem> weak = system;
  // The listener uses a raw pointer because a captured shared_ptr would make the system own itself
  // and keep it alive.
  rt::ParticleSystem* raw = system.get();
  system->addEventListener(rt::ParticleSystem::COMPLETE, [&](rt::Event&) { raw->removeFromParent(true); });
  system->start(kFrame);
  system.reset();  // the layer holds the only reference
  // The listener drops the last reference during advanceTime, so the weak pointer is tested before
  // each use of the raw one. 30 frames are ample for a life of 0.5 s.
  for (int i = 0; i < 30 && !weak.expired(); ++i) raw->advanceTime(kFrame);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(layer->numChildren(), 0);
}

}  // namespace
