/*
 * Builds a cell from a plain button, a shadow and a turning spinner, then looks for the game's
 * picture. A built-in picture is composed at once; a downloaded one is decoded and composed after
 * a short delay. Composing draws picture and badges into one texture, which replaces the button's
 * face. Frame, button and download callbacks hold a life token, since they can fire after the cell
 * is gone. Removal and disposal both stop the spinner and cancel the download.
 */
#include "tandril/extensions/ZuvoTandrilGameItemSprite.h"

#include <cmath>

#include "AddonsDepositary.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Matrix.h"
#include "runtime/display/Texture.h"
#include "runtime/io/ImageDecoder.h"
#include "runtime/net/HttpClient.h"
#include "tandril/extensions/TraceText.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace tandril::extensions {

namespace {

template <typename... Values>
void logSystem(const Values&... values) {
  ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM, values...);
}

// A symbol without textures gives null, which `ini` allows for when it measures the face.
rt::TexturePtr firstTexture(AddonsDepositary& depositary, const std::string& symbol) {
  auto textures = depositary.getTexturesByDisplayObject(symbol);
  return textures.empty() ? nullptr : textures.front();
}

}  // namespace

ZuvoTandrilGameItemSprite::ZuvoTandrilGameItemSprite(std::weak_ptr<rt::DisplayObjectContainer> parentContent,
                                                     ZuvoTandrilGameStructure entry, bool landscape, bool update)
    : _parent(std::move(parentContent)), _entry(std::move(entry)), _bLandscape(landscape), _bUpdate(update) {}

void ZuvoTandrilGameItemSprite::ini() {
  AddonsDepositary& depositary = ZuvoTandrilGameFrameworkAddons::instance().depositary();
  rt::TexturePtr face = firstTexture(depositary, "AssetItem");
  rt::TexturePtr shadow = firstTexture(depositary, "AssetShadow");
  rt::TexturePtr spinner = firstTexture(depositary, "AssetPreloader");

  _spinner = std::make_shared<rt::Image>(spinner);
  // The pivot sits at the centre so that the spinner turns in place; a width of 45 gives 22.
  _spinner->setPivotX(std::floor(_spinner->width() / 2));
  _spinner->setPivotY(std::floor(_spinner->height() / 2));
  _spinner->setTouchable(false);
  double faceWidth = face ? face->width() : 0, faceHeight = face ? face->height() : 0;
  // Centred on the face and 5 lower: a face 150 high puts the spinner at 80.
  _spinner->setPosition(std::floor(faceWidth / 2), std::floor(faceHeight / 2 + 5));

  _shadow = std::make_shared<rt::Image>(shadow);
  _shadow->setTouchable(false);
  _btn = std::make_shared<rt::Button>(face);
  _btn->setScaleWhenDown(0.95);
  if (_bLandscape) {
    // Button and shadow get the same offset and scale, or the shadow would no longer lie under the
    // button.
    for (rt::DisplayObject* o : {static_cast<rt::DisplayObject*>(_btn.get()), static_cast<rt::DisplayObject*>(_shadow.get())}) {
      o->setPosition(4, 12);
      o->setScale(0.9);
    }
  }
  // The order of adding is the order of drawing: shadow at the bottom, spinner on top. Neither
  // takes touches, so a press on the spinner still reaches the button.
  addChild(_shadow);
  addChild(_btn);
  addChild(_spinner);

  rt::LifeToken token = lifeToken();
  _btn->addEventListener(rt::Button::TRIGGERED, [this, token](rt::Event&) {
    if (!token.expired()) handlerPress();
  });
  _spinnerSlot = rt::Runtime::instance().gpuPhase(rt::GpuPhase::EnterFrame).add([this, token](double) {
    // The step is 10 degrees per call and ignores the frame time passed in, so a full turn takes
    // 36 frames.
    if (!token.expired() && _spinner) _spinner->setRotation(_spinner->rotation() + SPINNER_STEP);
  });
  getIcon();
}

void ZuvoTandrilGameItemSprite::getIcon() {
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  const std::string name = "Asset_" + _entry.id();
  std::shared_ptr<rt::BitmapData> builtIn = addons.depositary().getBitmapDataByName(name);
  logSystem(name, builtIn ? "bitmap" : "null");
  if (builtIn) {
    composeFace(builtIn);
    return;
  }
  // The random query makes the address differ from one load to the next, so a copy cached under an
  // earlier address is not used.
  const std::string url = _entry.image() + "?" + traceText(rt::Runtime::instance().random().next());
  logSystem("Load Image", url);
  rt::LifeToken token = lifeToken();
  _request = rt::HttpClient::shared().get(
      url,
      [this](const rt::HttpResponse& response) {
        // Cleared first, so `downloading` is already false in the handlers and a later cancel does
        // not touch a finished request.
        _request = 0;
        if (response.ok)
          handlerImageComplete(response.body);
        else
          handlerImageError();
      },
      token);
}

void ZuvoTandrilGameItemSprite::handlerImageComplete(const std::string& bytes) {
  logSystem("handlerImageComplete");
  rt::SurfacePtr surface = rt::decodeImage(bytes);
  std::shared_ptr<rt::BitmapData> picture = surface ? rt::BitmapData::fromSurface(surface.get()) : nullptr;
  // An empty picture is refused here because `composeFace` divides by its width and height.
  if (!picture || picture->width() <= 0 || picture->height() <= 0) {
    handlerImageError();
    return;
  }
  rt::LifeToken token = lifeToken();
  ZuvoTandrilGameFrameworkAddons::instance().delay([this, picture] { composeFace(picture); }, 2, token);
}

void ZuvoTandrilGameItemSprite::handlerImageError() {
  // The button keeps its plain face and still opens the game's page.
  logSystem("handlerImageError");
  removeSpinner();
}

void ZuvoTandrilGameItemSprite::composeFace(const std::shared_ptr<rt::BitmapData>& source) {
  // `removeFromParent` drops the button, so a delayed call that comes after it ends here.
  if (!_btn) return;
  logSystem("ini image", source->width(), source->height());
  AddonsDepositary& depositary = ZuvoTandrilGameFrameworkAddons::instance().depositary();
  auto icon = std::make_shared<rt::BitmapData>(ICON_SIZE, ICON_SIZE, true, 0xFFFFFFFF);
  // Each axis is scaled on its own to fill the square, so proportions are not kept: a 70 by 280
  // picture is scaled by 2 and by 0.5.
  const rt::Matrix stretch = rt::Matrix::scaling(static_cast<double>(ICON_SIZE) / source->width(),
                                                 static_cast<double>(ICON_SIZE) / source->height());
  icon->draw(*source, stretch, true);
  auto iconImage = std::make_shared<rt::Image>(rt::Texture::fromBitmapData(icon));
  iconImage->setSmoothing(true);

  rt::DisplayObjectPtr foo = depositary.getDisplayObjectByName("AssetItemFoo");
  auto* fooContainer = dynamic_cast<rt::DisplayObjectContainer*>(foo.get());
  if (!fooContainer) return;
  if (auto img = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(fooContainer->getChildByName("img")))
    img->addChild(iconImage);
  if (_bUpdate) {
    if (auto badge = depositary.getDisplayObjectByName("AssetUpdateGameButton")) {
      badge->setPosition(4, 108);
      fooContainer->addChild(badge);
    }
  }
  if (!_entry.active()) {
    if (auto badge = depositary.getDisplayObjectByName("AssetNew")) fooContainer->addChild(badge);
  }
  logSystem("AssetItemFoo", foo->width(), foo->height());
  // The assembled object is flattened into one texture, which has to happen before `foo` is
  // disposed.
  rt::TexturePtr finished = depositary.getTextureByDisplayObject(*foo);
  foo->dispose();
  _btn->setUpState(finished);
  // Both states share the texture, so a press shows through the button's 0.95 scale alone.
  _btn->setDownState(finished);
  _bComposed = true;
  removeSpinner();
}

void ZuvoTandrilGameItemSprite::stopSpinner() {
  // Slot 0 means not registered, which makes repeated calls harmless; the removal paths call this
  // more than once.
  if (_spinnerSlot) rt::Runtime::instance().gpuPhase(rt::GpuPhase::EnterFrame).remove(_spinnerSlot);
  _spinnerSlot = 0;
}

void ZuvoTandrilGameItemSprite::removeSpinner() {
  stopSpinner();
  if (_spinner) _spinner->removeFromParent(true);
  _spinner.reset();
}

void ZuvoTandrilGameItemSprite::cancelDownload() {
  if (_request) rt::HttpClient::shared().cancel(_request);
  _request = 0;
}

void ZuvoTandrilGameItemSprite::handlerPress() {
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  addons.trackEvent("moregames_click_" + _entry.id());
  addons.getUrl(_entry.url());
}

void ZuvoTandrilGameItemSprite::removeFromParent(bool dispose) {
  logSystem("delete item");
  // Frame callback and download are stopped before the children they work on are taken apart.
  stopSpinner();
  cancelDownload();
  if (_btn) {
    _btn->removeEventListeners(rt::Button::TRIGGERED);
    _btn->removeFromParent(true);
    _btn.reset();
  }
  removeSpinner();
  // Comes last because leaving the parent can release the cell's last owner; members should not be
  // touched after it.
  rt::Sprite::removeFromParent(dispose);
}

void ZuvoTandrilGameItemSprite::onDispose() {
  // Repeats the clean-up for a cell that is disposed without passing through `removeFromParent`.
  stopSpinner();
  cancelDownload();
  rt::Sprite::onDispose();
}

}  // namespace tandril::extensions
