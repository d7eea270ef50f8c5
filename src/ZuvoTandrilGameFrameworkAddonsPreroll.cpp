// The platform layer's loading screen: reading its picture and border, the
// two readiness counts, the bar's progress and the clearing. Outside the
// installed application there is none and both counts are given at once. A
// picture that cannot be read skips the loading screen and still counts; one
// that arrives after the clearing is dropped, so it never covers the game.
#include "AddonsPreroll.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/native/NativeStage.h"
#include "runtime/render/Renderer.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

using tandril::depositary::ZuvoTandrilGameFrameworkDepositaryManager;
using tandril::extensions::ZuvoTandrilTraceModule;

void ZuvoTandrilGameFrameworkAddons::setupPreroll() {
  if (!isNool()) {
    addReadiness(Readiness::PrerollImage);
    addReadiness(Readiness::PrerollBorder);
    return;
  }
  _prerollRect = viewPortFillScreen();
  loadPrerollPart(_prerollImage, Readiness::PrerollImage);
  loadPrerollPart(_prerollBorder, Readiness::PrerollBorder);
}

void ZuvoTandrilGameFrameworkAddons::loadPrerollPart(const PrerollSource& source, Readiness count) {
  if (source.image) {
    prerollArrived(count, source.image);
    return;
  }
  if (!source.path) {
    addReadiness(count);
    return;
  }
  rt::LifeToken token = _life.token();
  std::string path = *source.path;
  asyncLoadImage(path, [this, token, count, path](rt::SurfacePtr surface) {
    if (token.expired()) return;
    // The loader releases its pixels after this call: keep a copy.
    std::shared_ptr<rt::BitmapData> copy = surface ? rt::BitmapData::fromSurface(surface.get()) : nullptr;
    if (!copy) ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM, "Loading screen skipped: no picture", path);
    prerollArrived(count, std::move(copy));
  });
}

void ZuvoTandrilGameFrameworkAddons::prerollArrived(Readiness count, std::shared_ptr<rt::BitmapData> image) {
  bool picture = count == Readiness::PrerollImage;
  // Only a picture covers the game; the border strips lie beside it.
  if (image && (!_stage || (picture && _bPrerollCleared))) {
    ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM, "Loading screen dropped: the game has started");
    image->dispose();
    image.reset();
  }
  if (!image) {
    addReadiness(count);
    return;
  }
  if (!picture) {
    _preroll->layoutBorder(*_stage, image, _prerollRect);
    addReadiness(count);
    return;
  }
  auto& manager = ZuvoTandrilGameFrameworkDepositaryManager::instance();
  _preroll->place(*_stage, image, _prerollRect, _sScaleMode == SCALE_NO_BORDER, _resolution, manager.amount() > 0);
  addReadiness(count);
  rt::LifeToken token = _life.token();
  _progressListener = manager.addEventListener(
      ZuvoTandrilGameFrameworkDepositaryManager::DEPOSITARY_PROGRESS, [this, token](rt::Event& e) {
        if (token.expired()) return;
        const rt::Record& data = e.data;
        double share = data.is_object() && data.contains("progress") && data["progress"].is_number()
                           ? data["progress"].get<double>()
                           : 0;
        ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM, share);
        _preroll->progress(share);
      });
}

void ZuvoTandrilGameFrameworkAddons::clearPreroll() {
  _bPrerollCleared = true;
  if (!_preroll->placed()) return;
  ZuvoTandrilGameFrameworkDepositaryManager::instance().removeEventListener(
      ZuvoTandrilGameFrameworkDepositaryManager::DEPOSITARY_PROGRESS, _progressListener);
  _preroll->clear(_tandril ? &_tandril->stage() : nullptr, _resolution);
}

void ZuvoTandrilGameFrameworkAddons::dropPrerollBackdrop() { _preroll->dropBackdrop(); }
