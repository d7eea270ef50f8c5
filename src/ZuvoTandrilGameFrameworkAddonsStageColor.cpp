// The platform layer's stepwise change of the background colour.
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/native/NativeStage.h"
#include "runtime/render/Renderer.h"

// Shared by the successive delayed steps of one change; `id` is compared with `_nColorChange` to
// see whether the change is still the current one.
struct ZuvoTandrilGameFrameworkAddons::ColorChange {
  std::uint64_t id;
  addons::Rgb from, to;
  int frames;
  int done = 0;
  std::function<void()> complete;
};

// Raising `_nColorChange` ends a running change at its next step, and that change's `complete` is
// not called. A frame count below 1 becomes 1, which keeps the division in the steps valid.
void ZuvoTandrilGameFrameworkAddons::changeStageColor(std::uint32_t from, std::uint32_t to, int frames,
                                                       std::function<void()> complete) {
  rt::native::NativeStage* stage = _stage ? _stage.get() : _tandril ? &_tandril->nativeStage() : nullptr;
  if (stage) stage->setColor(from);
  auto change = std::make_shared<ColorChange>(
      ColorChange{++_nColorChange, hexToRgb(from), hexToRgb(to), frames < 1 ? 1 : frames, 0, std::move(complete)});
  stepStageColor(std::move(change));
}

void ZuvoTandrilGameFrameworkAddons::stepStageColor(std::shared_ptr<ColorChange> change) {
  delay(
      [this, change] {
        if (change->id != _nColorChange) return;  // a later change took over
        ++change->done;
        // Each channel at step k of n is from + (to - from) * k / n, truncated.
        auto channel = [&](std::uint32_t a, std::uint32_t b) {
          // Doubles keep a falling channel from wrapping below zero as unsigned. From 200 to 100
          // in 3 steps gives 166, 133 and 100, the last step landing exactly on the target.
          double v = a + (double(b) - double(a)) * change->done / change->frames;
          return static_cast<std::uint32_t>(v);
        };
        if (_tandril)
          _tandril->stage().setColor(combineRGB(channel(change->from.r, change->to.r),
                                                channel(change->from.g, change->to.g),
                                                channel(change->from.b, change->to.b)));
        if (change->done < change->frames) {
          stepStageColor(change);
          return;
        }
        if (!change->complete) return;
        // An exception from the callback ends here and does not reach the delay queue.
        try {
          change->complete();
        } catch (...) {
        }
      },
      1, _life.token());
}
