/*
 * Builds the cover from a quad and an indicator and re-centres it from a native enter-frame slot.
 * create starts that slot before the cover is on a stage; active then adds or removes the cover
 * and starts or stops the slot. The slot id doubles as the running flag.
 */
#include "api/classes/Background.h"

#include "api/assets/TelvassoApiLibrary.h"
#include "api/classes/TelvassoApiGlobal.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Quad.h"
#include "runtime/native/NativeStage.h"

namespace api::classes {

std::shared_ptr<Background> Background::create(const std::shared_ptr<rt::native::NativeStage>& stage) {
  auto bg = std::make_shared<Background>();
  bg->stage_ = stage ? stage : TelvassoApiGlobal::stage();
  bg->addChild(std::make_shared<rt::Quad>(SIZE, SIZE, 0x000000));
  bg->indicator_ = assets::TelvassoApiLibrary::create(INDICATOR);
  bg->addChild(bg->indicator_);
  bg->handlerResize();
  bg->startPlacing();
  return bg;
}

void Background::handlerResize() {
  auto stage = stage_.lock();
  if (!stage) return;
  // On a stage 1024 wide x is (1024 - 4096) / 2 = -1536, which puts the cover's centre at 512.
  setX((stage->stageWidth() - SIZE) / 2);
  setY((stage->stageHeight() - SIZE) / 2);
  if (indicator_) indicator_->setPosition(SIZE / 2, SIZE / 2);
}

void Background::startPlacing() {
  if (placing_) return;
  // The slot holds a weak pointer so that it does not keep the cover alive.
  std::weak_ptr<Background> weak = std::static_pointer_cast<Background>(shared_from_this());
  placing_ = rt::Runtime::instance().nativeEnterFrame().add([weak] {
    if (auto bg = weak.lock()) bg->handlerResize();
  });
}

void Background::stopPlacing() {
  if (!placing_) return;
  rt::Runtime::instance().nativeEnterFrame().remove(placing_);
  placing_ = 0;
}

void Background::active(bool on) {
  auto stage = stage_.lock();
  if (on) {
    if (stage) {
      // Taking it off and adding it again brings a cover already shown back to the top.
      if (parent()) removeFromParent();
      stage->addChild(shared_from_this());
    }
    handlerResize();
    startPlacing();
  } else {
    if (parent()) removeFromParent();
    stopPlacing();
  }
}

}  // namespace api::classes
