#include "game/LevelTweens.h"

#include <memory>

#include "runtime/core/Runtime.h"

namespace game {

rt::TweenEngine& levelTweens() {
  static rt::TweenEngine engine(rt::TweenEngine::Drive::Manual);
  // Driven from the runtime's Tweens phase; the slot's capture dies with the
  // runtime's phases, so a fresh runtime gets a fresh slot at the next use.
  static std::weak_ptr<char> attached;
  if (attached.expired()) {
    auto attachment = std::make_shared<char>(0);
    attached = attachment;
    rt::Runtime::instance().gpuPhase(rt::GpuPhase::Tweens).add([attachment](double dt) { engine.advance(dt); });
  }
  return engine;
}

}  // namespace game
