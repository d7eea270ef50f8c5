// Cost of the tween engine and the particle systems per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/core/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/render/NullRenderBackend.h"
#include "runtime/render/Painter.h"
#include "runtime/tween/TweenEngine.h"

namespace {

constexpr double kFrame = 1.0 / 30;

// Frames of an engine running N endless yoyo tweens of display objects.
void BM_TweenFrame(benchmark::State& state) {
  // The benchmark advances this engine itself, one kFrame per iteration, so the tweens and quads
  // made before the loop stay out of the timing.
  rt::TweenEngine engine(rt::TweenEngine::Drive::Manual);
  std::vector<std::shared_ptr<rt::Quad>> quads;
  for (int i = 0; i < state.range(0); ++i) {
    quads.push_back(std::make_shared<rt::Quad>(10, 10));
    // Endless repeats keep all N tweens running, so a late iteration does as much work as an early
    // one. The quads vector keeps the targets alive meanwhile.
    engine.to(*quads.back(), 30, {{"x", 100}, {"alpha", 0}},
              rt::TweenOptions().ease("easeInOutQuad").repeat(-1).yoyo(true));
  }
  for (auto _ : state) engine.advance(kFrame);
  // One item is one tween for one frame: 100 tweens over 1000 iterations count as 100,000 items,
  // which makes the rates of the three sizes comparable.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenFrame)->Arg(10)->Arg(100)->Arg(1000);

// Making and finishing short tweens, as screens do.
void BM_TweenChurn(benchmark::State& state) {
  rt::TweenEngine engine(rt::TweenEngine::Drive::Manual);
  auto quad = std::make_shared<rt::Quad>(10, 10);
  for (auto _ : state) {
    engine.to(*quad, 2, {{"y", 10}});
    // Two advances follow each new tween of duration 2. A tween outliving its iteration would pile
    // up on the same quad and slow the later ones.
    engine.advance(kFrame);
    engine.advance(kFrame);
  }
}
BENCHMARK(BM_TweenChurn);

rt::ParticleConfig fullConfig(int maxParticles) {
  rt::ParticleConfig c;
  c.maxParticles = maxParticles;
  c.lifespan = 1;
  c.lifespanVariance = 0.3;
  c.speed = 120;
  c.speedVariance = 40;
  c.emitAngleVariance = 3.14;
  c.gravityY = 300;
  c.radialAcceleration = 20;
  c.tangentialAcceleration = 30;
  c.startSize = 12;
  c.endSize = 4;
  c.startColor = {1, 0.8, 0.5, 1};
  c.endColor = {1, 0.5, 0.2, 0};
  return c;
}

// One frame of a saturated endless system: move, emit and draw.
void BM_ParticleFrame(benchmark::State& state) {
  rt::Runtime::reset();
  auto texture = rt::Texture::fromBitmapData(std::make_shared<rt::BitmapData>(16, 16, true, 0xFFFFFFFF));
  auto system = std::make_shared<rt::ParticleSystem>(fullConfig(static_cast<int>(state.range(0))), texture);
  system->start();
  // Warms up for 60 / 30 = 2 seconds, longer than the lifespan plus its variance (1 + 0.3), so the
  // timed frames see particles expire as well as appear.
  for (int i = 0; i < 60; ++i) system->advanceTime(kFrame);
  // Declared before the painter, which is given its address, so it is destroyed after it.
  rt::NullRenderBackend backend(1364, 768);
  rt::Painter painter(&backend);
  for (auto _ : state) {
    system->advanceTime(kFrame);
    painter.begin(rt::Matrix{});
    system->render(painter);
    painter.finish();
  }
  // The live count after the last frame stands in for every frame, so the rate relies on a steady
  // population.
  state.SetItemsProcessed(state.iterations() * system->numParticles());
}
BENCHMARK(BM_ParticleFrame)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
