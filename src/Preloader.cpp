/*
 * Starts the game by one of two routes once the Preloader reaches the stage. On the desktop player
 * it compares loaded and total bytes on each native frame; elsewhere it looks up the portal
 * classes, initialises the portal API and waits for its ready event, falling back to the byte
 * check if a step throws. Both routes end in `ini`, which creates the main class at most once, so
 * it does not matter if both fire.
 */
#include "Preloader.h"

#include <exception>

#include "NativeClasses.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/core/Runtime.h"
#include "runtime/platform/Platform.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

using tandril::extensions::ZuvoTandrilTraceModule;

std::shared_ptr<PortalApiClass> Preloader::_TelvassoApi;
std::shared_ptr<PortalClass> Preloader::_TelvassoApiEvent;
std::shared_ptr<PortalClass> Preloader::_TelvassoApiPortals;
std::shared_ptr<PortalClass> Preloader::_NumberCrypto;
std::shared_ptr<PortalClass> Preloader::_TelvassoApiLinks;

std::shared_ptr<Preloader> Preloader::create() {
  auto preloader = std::make_shared<Preloader>();
  // The listener is kept by the preloader itself, so a strong pointer in the lambda would form a
  // cycle and the object would never be freed.
  std::weak_ptr<Preloader> weak = preloader;
  preloader->addEventListener(ADDED_TO_STAGE, [weak](rt::Event&) {
    if (auto p = weak.lock()) p->iniP();
  });
  return preloader;
}

Preloader::~Preloader() { stopCheckingFile(); }

void Preloader::iniP() {
  ZuvoTandrilTraceModule::instance().enableCategory(ZuvoTandrilTraceModule::SYSTEM);
  removeEventListeners(ADDED_TO_STAGE);
  loaderZ();
}

void Preloader::loaderZ() {
  if (ZuvoTandrilGameFrameworkAddons::instance().isNool()) {
    loaderDef();
    return;
  }
  try {
    auto& classes = portalClasses();
    auto need = [&classes](const char* name) {
      auto c = classes.create(name);
      if (!c) throw std::runtime_error(std::string("no class ") + name);
      return c;
    };
    auto api = std::dynamic_pointer_cast<PortalApiClass>(need(API));
    if (!api) throw std::runtime_error("the portal API class has the wrong kind");
    // The static fields fill in order. If a later lookup throws, the earlier ones stay set while
    // `loaderDef` takes over, so a set `_TelvassoApi` does not prove that the portal route
    // succeeded.
    _TelvassoApi = api;
    _TelvassoApiEvent = need(API_EVENT);
    _TelvassoApiPortals = need(API_PORTALS);
    _NumberCrypto = need(NUMBER_CRYPTO);
    _TelvassoApiLinks = need(API_LINKS);
    _TelvassoApi->ini(nativeStageOf(*this), _TelvassoApiPortals->constant("QUORVANE"), "", "pogglewood", false, true,
                      false);
    std::weak_ptr<Preloader> weak = std::static_pointer_cast<Preloader>(shared_from_this());
    _onApiReady = std::make_shared<rt::Listener>([weak](rt::Event&) {
      if (auto p = weak.lock()) p->ini();
    });
    _TelvassoApi->addEventListener(_TelvassoApiEvent->constant("API_INITIALISED"), _onApiReady);
  } catch (const std::exception&) {
    loaderDef();
  }
}

void Preloader::loaderDef() {
  if (_frameSlot) return;
  auto& runtime = rt::Runtime::instance();
  rt::LifeToken token = lifeToken();
  _frameSlot = runtime.nativeEnterFrame().add([this, token] {
    if (token.expired()) return;
    const rt::Platform& p = rt::Runtime::instance().platform();
    // 500 of 800 bytes means wait for the next frame; 800 of 800 goes on. When both counts are 0
    // the game starts on the first frame.
    if (p.bytesLoaded() < p.bytesTotal()) return;
    stopCheckingFile();
    ini();
  });
}

void Preloader::stopCheckingFile() {
  if (!_frameSlot) return;
  rt::Runtime::instance().nativeEnterFrame().remove(_frameSlot);
  _frameSlot = 0;
}

void Preloader::ini() {
  // The portal may announce itself more than once; the game starts once.
  if (_mainCreated || !nativeClasses().has(MAIN_CLASS)) return;
  // Set before the creation, so a call to `ini` made while the main class is being built returns
  // at the test above. An unregistered main class leaves the flag false, and a later call can
  // still start the game.
  _mainCreated = true;
  auto main = nativeClasses().create(MAIN_CLASS);
  if (main) placeOnNativeStage(*this, main);
}
