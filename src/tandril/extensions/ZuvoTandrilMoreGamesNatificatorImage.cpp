/*
 * Shows the number of news items as a small image placed relative to another display object. It
 * listens to the more-games module and redraws when a merge is done or news is posted. Each redraw
 * turns a library symbol with the count in it into a texture, swaps that in and recomputes place
 * and visibility. The target is held weakly, so the badge does not keep it alive.
 */
#include "tandril/extensions/ZuvoTandrilMoreGamesNatificatorImage.h"

#include "AddonsDepositary.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Texture.h"
#include "tandril/extensions/ZuvoTandrilMoreGamesModule.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace tandril::extensions {

namespace {
using Events = ZuvoTandrilGameFrameworkAddonsEvents;

// The base image needs a texture at construction, before a count may be known; one pixel serves
// until the first draw().
rt::TexturePtr emptyTexture() { return rt::Texture::fromBitmapData(std::make_shared<rt::BitmapData>(1, 1)); }
}  // namespace

ZuvoTandrilMoreGamesNatificatorImage::ZuvoTandrilMoreGamesNatificatorImage(std::weak_ptr<rt::DisplayObject> target,
                                                                           double dx, double dy)
    : rt::Image(emptyTexture()), _target(std::move(target)), _nDx(dx), _nDy(dy) {
  setTouchable(false);
  auto& module = ZuvoTandrilMoreGamesModule::instance();
  // The module can outlive this image, so each listener checks the token before it touches `this`.
  rt::LifeToken token = lifeToken();
  _idNotifications = module.addEventListener(Events::NOTIFICATION, [this, token](rt::Event&) {
    if (!token.expired()) updateNotification();
  });
  _idInitialized = module.addEventListener(Events::MODULE_MOREGAMES_INITIALIZED, [this, token](rt::Event&) {
    if (!token.expired()) draw();
  });
  // Draws at once if the list is ready; otherwise the initialised event brings the first drawing.
  updateNotification();
}

void ZuvoTandrilMoreGamesNatificatorImage::updateNotification() {
  if (ZuvoTandrilMoreGamesModule::instance().initialized()) draw();
}

void ZuvoTandrilMoreGamesNatificatorImage::draw() {
  unsigned count = ZuvoTandrilMoreGamesModule::instance().amount_notifications();
  ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM, "N ", count);
  AddonsDepositary& depositary = ZuvoTandrilGameFrameworkAddons::instance().depositary();
  rt::DisplayObjectPtr symbol = depositary.getDisplayObjectByName("AssetNotification");
  // Without the symbol the old texture, position and visibility all stay.
  if (!symbol) return;
  if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(symbol.get()))
    if (auto txt = std::dynamic_pointer_cast<rt::TextField>(container->getChildByName("txt")))
      txt->setText(std::to_string(count));
  // The old texture is released only after the new one is set, so the image never holds a disposed
  // one. A failure to release it does not stop the placement below.
  rt::TexturePtr previous = texture();
  setTexture(depositary.getTextureByDisplayObject(*symbol));
  symbol->dispose();
  if (previous) {
    try {
      previous->dispose();
    } catch (...) {
    }
  }
  setPivotX(width() / 2);
  setPivotY(height() / 2);
  if (auto target = _target.lock()) {
    // The offsets are fractions of the target's size: x 100, width 80 and _nDx 0.5 put the centre
    // at 140.
    setX(target->x() + target->width() * _nDx);
    setY(target->y() + target->height() * _nDy);
  }
  // A count of 0 is drawn too, but hidden.
  setVisible(count > 0);
}

void ZuvoTandrilMoreGamesNatificatorImage::stopListening() {
  auto& module = ZuvoTandrilMoreGamesModule::instance();
  module.removeEventListener(Events::NOTIFICATION, _idNotifications);
  module.removeEventListener(Events::MODULE_MOREGAMES_INITIALIZED, _idInitialized);
}

// Listening ends here and is not resumed, so an image added again no longer follows the module's
// events.
void ZuvoTandrilMoreGamesNatificatorImage::removeFromParent(bool dispose) {
  stopListening();
  rt::Image::removeFromParent(dispose);
}

void ZuvoTandrilMoreGamesNatificatorImage::onDispose() {
  stopListening();
  rt::Image::onDispose();
}

}  // namespace tandril::extensions
