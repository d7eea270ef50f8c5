#include "game/LevelTweens.h"

#include <cstdlib>
#include <memory>

#include "runtime/core/Runtime.h"

namespace game {

namespace {
bool exiting = false;
}  // namespace

rt::TweenEngine& levelTweens() {
  // Never destroyed: level objects kill their tweens when a level is torn down, which can happen while static
  // objects are destroyed at exit (a game singleton made before the first use of this engine).
  static rt::TweenEngine& engine = *[] {
    auto* made = new rt::TweenEngine(rt::TweenEngine::Drive::Manual);
    // From exit on the runtime may be gone: objects torn down then only kill their tweens.
    std::atexit([] { exiting = true; });
    return made;
  }();
  if (exiting) return engine;
  // Driven from the runtime's Tweens phase; the slot's capture dies with the
  // runtime's phases, so a fresh runtime gets a fresh slot at the next use.
  // Never destroyed either: objects torn down at exit still come through here.
  static std::weak_ptr<char>& attached = *new std::weak_ptr<char>();
  if (attached.expired()) {
    auto attachment = std::make_shared<char>(0);
    attached = attachment;
    rt::Runtime::instance().gpuPhase(rt::GpuPhase::Tweens).add([attachment](double dt) { engine.advance(dt); });
  }
  return engine;
}

}  // namespace game
