/*
 * Covers a target with a dark rectangle and a rotating picture, both faded in by tweens. create()
 * turns a standard exception from build() into an empty overlay, so callers get an object either
 * way. build() also starts the tweens and subscribes to the frame signal, and onDispose() ends
 * both before the base class disposes of the rest.
 */
#include "tandril/ui/ZuvoTandrilBusySprite.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "AddonsDepositary.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/core/Runtime.h"
#include "runtime/render/Renderer.h"
#include "tandril/ScreenTweens.h"

namespace tandril::ui {

std::shared_ptr<ZuvoTandrilBusySprite> ZuvoTandrilBusySprite::create(rt::DisplayObjectContainer* target) {
  auto overlay = std::make_shared<ZuvoTandrilBusySprite>();
  try {
    overlay->build(target);
  } catch (const std::exception&) {
    // Nothing is attached before the last step, so the overlay just stays empty.
    overlay->removeChildren(0, -1, true);
    overlay->_bg.reset();
    overlay->_image.reset();
  }
  return overlay;
}

void ZuvoTandrilBusySprite::build(rt::DisplayObjectContainer* target) {
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  if (!target) {
    rt::Renderer* renderer = addons.tandril();
    if (!renderer) throw std::runtime_error("no display stage");
    target = &renderer->stage();
  }
  const rt::Rectangle& resolution = addons.resolution();
  std::vector<rt::TexturePtr> pictures = addons.depositary().getTexturesByDisplayObject("AssetPreloader");
  if (pictures.empty()) throw std::runtime_error("no picture 'AssetPreloader'");

  auto bg = std::make_shared<rt::Quad>(resolution.width, resolution.height, 0x000000);
  auto image = std::make_shared<rt::Image>(pictures.front());
  // The pivot is the picture's middle, so it turns about its own centre. Flooring keeps pivot and
  // position whole: a width of 65 gives 32.
  image->setPivotX(std::floor(image->width() / 2));
  image->setPivotY(std::floor(image->height() / 2));
  image->setPosition(std::floor(resolution.width / 2), std::floor(resolution.height / 2));
  image->setTouchable(false);
  // Both start invisible, as the tweens below raise alpha from its current value after their
  // delay.
  bg->setAlpha(0);
  image->setAlpha(0);
  // The rectangle is added first so that the picture is drawn over it.
  addChild(bg);
  addChild(image);
  _bg = bg;
  _image = image;
  target->addChild(self());

  rt::TweenEngine& tweens = screenTweens();
  tweens.to(*bg, 10, {{"alpha", 0.5}}, rt::TweenOptions().delay(5));
  tweens.to(*image, 10, {{"alpha", 0.9}}, rt::TweenOptions().delay(5));

  rt::LifeToken token = lifeToken();
  // The handler holds a bare `this`, so the token is checked before any member is touched. The
  // slot is kept for onDispose() to unsubscribe.
  _frameSlot = rt::Runtime::instance().gpuPhase(rt::GpuPhase::EnterFrame).add([this, token](double) {
    if (!token.expired() && _image) _image->setRotation(_image->rotation() + TURN);
  });
}

void ZuvoTandrilBusySprite::onDispose() {
  // The parent may hold the last reference.
  auto keep = weak_from_this().lock();
  rt::TweenEngine& tweens = screenTweens();
  // The tweens refer to these objects, so they are killed before the base class disposes of the
  // children. After a failed build the pointers are null and the slot is 0, and these steps are
  // skipped.
  if (_bg) tweens.killTweensOf(*_bg);
  if (_image) tweens.killTweensOf(*_image);
  if (_frameSlot) rt::Runtime::instance().gpuPhase(rt::GpuPhase::EnterFrame).remove(_frameSlot);
  _frameSlot = 0;
  try {
    if (parent()) rt::Sprite::removeFromParent();
  } catch (const std::exception&) {
  }
  rt::Sprite::onDispose();
}

}  // namespace tandril::ui
