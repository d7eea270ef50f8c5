// The platform layer's renderer: context notices, viewport fitting, and
// stopping and restarting around deactivation in the installed application.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "runtime/app/Application.h"
#include "runtime/core/Runtime.h"
#include "runtime/native/NativeStage.h"
#include "runtime/platform/Platform.h"
#include "runtime/render/Renderer.h"
#include "tandril/depositary/AssetScale.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

using tandril::extensions::ZuvoTandrilTraceModule;
using Events = ZuvoTandrilGameFrameworkAddonsEvents;

namespace {
// Half up, toward positive infinity on a tie.
double roundHalfUp(double v) { return std::floor(v + 0.5); }
}  // namespace

// Connects to a renderer's context signals once; the pointer test stops a second call from
// doubling the handlers. The handlers always record the outcome but relay it only after the
// hand-over, so a context made earlier is remembered until `tandril` picks it up. The life token
// is tested before any member is touched, because the renderer may signal after this object has
// gone.
void ZuvoTandrilGameFrameworkAddons::watchContext(rt::Renderer& renderer) {
  if (_watched == &renderer) return;
  _watched = &renderer;
  auto token = _life.token();
  renderer.contextCreated().add([this, token] {
    if (token.expired()) return;
    _context = Context::Created;
    if (_tandril) relayContext();
  });
  renderer.contextError().add([this, token] {
    if (token.expired()) return;
    _context = Context::Error;
    if (_tandril) relayContext();
  });
}

// Takes the first renderer that is not null and ignores later calls. `watchContext` may already
// have run for this renderer, in which case it returns at once and the recorded context is used
// below.
void ZuvoTandrilGameFrameworkAddons::tandril(rt::Renderer* renderer) {
  if (_tandril || !renderer) return;
  watchContext(*renderer);
  _tandril = renderer;
  renderer->setSimulateMultitouch(true);
  renderer->setEnableErrorChecking(false);
  renderer->setAntiAliasing(8);
  // Both handlers are connected before the delayed relay is asked for, since the relay dispatches
  // only once and a handler added afterwards would miss it.
  _contextError.add([this] { dispatchEventWith(Events::TANDRIL_PLENTH_ERROR); });
  _contextCreated.add([this] { handlerContext(); });
  // A context made before the hand-over is reported on the next frame.
  if (_context != Context::Unknown) delayNative([this] { relayContext(); }, 1, _life.token());
}

// The signal and the delayed call can both arrive here, and the flag lets only the first through.
// A context created again later therefore does not rerun `handlerContext`, which would connect the
// application and resize listeners twice. The flag is set before the dispatch, so a nested call
// returns too.
void ZuvoTandrilGameFrameworkAddons::relayContext() {
  if (_bContextRelayed || _context == Context::Unknown) return;
  _bContextRelayed = true;
  if (_context == Context::Created)
    _contextCreated.dispatch();
  else
    _contextError.dispatch();
}

void ZuvoTandrilGameFrameworkAddons::handlerContext() {
  // The delay carriers are the runtime's queues: `delay` counts from the renderer's first frame.
  trackEvent("initialized");
  // The viewport is fitted before `start()`, so the renderer does not begin with an unfitted one.
  updateViewPort();
  if (isNool()) {
    if (auto* app = rt::Application::current()) {
      app->setRunInBackground(true);
      auto token = _life.token();
      // These listeners come on top of those from `registerRuntimeHandlers`; `true` selects the
      // other branch of `onDeactivate` and `onActivate`, the one that tells the game.
      app->deactivated().add([this, token] {
        if (!token.expired()) onDeactivate(true);
      });
      app->activated().add([this, token] {
        if (!token.expired()) onActivate(true);
      });
    }
  }
  watchResize();
  _tandril->start();
  // The event goes out before the readiness count, so its listeners run with the renderer started
  // but this count not yet given.
  dispatchEventWith(Events::TANDRIL_PLENTH_CREATE);
  addReadiness(Readiness::GpuContext);
}

void ZuvoTandrilGameFrameworkAddons::watchResize() {
  auto token = _life.token();
  _tandril->nativeStage().addEventListener("resize", [this, token](rt::Event&) {
    if (token.expired() || !_tandril) return;
    // A desktop window keeps running while it is resized; elsewhere the
    // renderer stops around the refit.
    if (isNool()) {
      updateViewPort();
      return;
    }
    _tandril->stop();
    updateViewPort();
    _tandril->start();
  });
}

// Without a current application there is nothing to listen to and no handler is connected.
void ZuvoTandrilGameFrameworkAddons::registerRuntimeHandlers() {
  auto* app = rt::Application::current();
  if (!app) return;
  auto token = _life.token();
  app->deactivated().add([this, token] {
    if (!token.expired()) onDeactivate(false);
  });
  app->activated().add([this, token] {
    if (!token.expired()) onActivate(false);
  });
  app->suspended().add([token] {
    if (!token.expired()) ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM, "SUSPEND");
  });
}

// One deactivation can run both branches once the context exists in the installed application. The
// `false` branch stops the renderer and calls `natificate`; the `true` branch stops it again with
// the other argument and dispatches the event. Both work without a renderer.
void ZuvoTandrilGameFrameworkAddons::onDeactivate(bool second) {
  auto& trace = ZuvoTandrilTraceModule::instance();
  if (!second) {
    if (_tandril) _tandril->stop(true);
    natificate();
    trace.log(ZuvoTandrilTraceModule::CONSOLE, "DEACTIVATE", rt::Runtime::instance().frameRate());
    return;
  }
  if (_tandril) _tandril->stop(false);
  dispatchEventWith(Events::TANDRIL_DIACTIVATE);
}

void ZuvoTandrilGameFrameworkAddons::onActivate(bool second) {
  auto& trace = ZuvoTandrilTraceModule::instance();
  if (!second) {
    if (_tandril) _tandril->start();
    update();
    trace.log(ZuvoTandrilTraceModule::CONSOLE, "ACTIVATE", rt::Runtime::instance().frameRate());
    return;
  }
  // The screen may have changed while the application was inactive, so the viewport is fitted
  // again before the renderer starts and draws its next frame.
  updateViewPort();
  if (_tandril) {
    _tandril->start();
    _tandril->nextFrame();
  }
  dispatchEventWith(Events::TANDRIL_ACTIVE);
}

// Centres the logical area on a `w` by `h` screen, keeping its proportions; both sizes must be
// above zero because they divide. For 800 by 600 on a 1000 by 600 screen the ratios are 0.8 and 1.
// `SCALE_NO_BORDER` takes 0.8, giving 1000 by 750 at y = -75, cropped above and below. Other modes
// take 1, giving 800 by 600 at x = 100, with strips at the sides.
rt::Rectangle ZuvoTandrilGameFrameworkAddons::transformViewPort(double w, double h) const {
  double sx = _resolution.width / w, sy = _resolution.height / h;
  double s = _sScaleMode == SCALE_NO_BORDER ? std::min(sx, sy) : std::max(sx, sy);
  double vw = _resolution.width / s, vh = _resolution.height / s;
  return {roundHalfUp((w - vw) / 2), roundHalfUp((h - vh) / 2), roundHalfUp(vw), roundHalfUp(vh)};
}

// The sides are sorted first, so the orientation the platform reports does not matter: 1080 by
// 1920 is fitted as 1920 by 1080 when `landscape()` holds.
rt::Rectangle ZuvoTandrilGameFrameworkAddons::viewPortFillScreen() {
  rt::ScreenSize s = rt::Runtime::instance().platform().screenSize();
  double longer = std::max(s.width, s.height), shorter = std::min(s.width, s.height);
  _lastFillScreen = landscape() ? transformViewPort(longer, shorter) : transformViewPort(shorter, longer);
  return _lastFillScreen;
}

// Before the hand-over there is no native stage to measure, so the platform's screen size stands
// in for it.
rt::Rectangle ZuvoTandrilGameFrameworkAddons::viewPortStage() {
  double w = 0, h = 0;
  if (_tandril) {
    w = _tandril->nativeStage().stageWidth();
    h = _tandril->nativeStage().stageHeight();
  } else {
    rt::ScreenSize s = rt::Runtime::instance().platform().screenSize();
    w = s.width;
    h = s.height;
  }
  double longer = std::max(w, h), shorter = std::min(w, h);
  _lastStage = landscape() ? transformViewPort(longer, shorter) : transformViewPort(shorter, longer);
  return _lastStage;
}

// The stage keeps the logical resolution whatever the window size; only the viewport changes, so
// game coordinates stay the same after a resize.
void ZuvoTandrilGameFrameworkAddons::updateViewPort() {
  if (!_tandril) return;
  _tandril->stage().setStageSize(static_cast<int>(_resolution.width), static_cast<int>(_resolution.height));
  _tandril->nativeStage().setScaleMode(rt::native::ScaleMode::NoScale);
  _tandril->setViewPort(isNool() ? viewPortFillScreen() : viewPortStage());
}

namespace {
struct DeviceSize {
  double width, height;  // portrait
};
// Full-screen sizes and device resolutions of the two device kinds.
const std::map<std::string, DeviceSize> kFullScreens = {{ZuvoTandrilGameFrameworkAddons::IPHONE, {768, 1024}},
                                                         {ZuvoTandrilGameFrameworkAddons::IPAD, {1536, 2048}}};
const std::map<std::string, DeviceSize> kResolutions = {{ZuvoTandrilGameFrameworkAddons::IPHONE, {320, 480}},
                                                         {ZuvoTandrilGameFrameworkAddons::IPAD, {384, 512}}};
}  // namespace

// Decided on the first call and kept. Only the shorter screen side counts, and it must equal 768
// or 1536 exactly: 1536 by 2048 gives true, 1080 by 1920 false. The stage size is merely logged.
bool ZuvoTandrilGameFrameworkAddons::iPad() {
  if (_bIPad) return *_bIPad;
  rt::ScreenSize s = rt::Runtime::instance().platform().screenSize();
  double stageW = _tandril ? _tandril->nativeStage().stageWidth() : 0;
  double stageH = _tandril ? _tandril->nativeStage().stageHeight() : 0;
  ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM, "iPad", s.width, s.height, stageW, stageH);
  double shorter = std::min(s.width, s.height);
  _bIPad = shorter == kFullScreens.at(IPAD).width || shorter == kFullScreens.at(IPHONE).width;
  return *_bIPad;
}

// Built once from the device kind and the orientation at the first call, so a later turn is not
// followed. Landscape swaps the sides: 384 by 512 becomes 512 by 384.
const rt::Rectangle& ZuvoTandrilGameFrameworkAddons::viewPort() {
  if (!_legacyViewPort) {
    const DeviceSize& d = kResolutions.at(iPad() ? IPAD : IPHONE);
    _legacyViewPort = portrait() ? rt::Rectangle{0, 0, d.width, d.height} : rt::Rectangle{0, 0, d.height, d.width};
  }
  return *_legacyViewPort;
}

namespace {
// The visible span of one axis: viewport origin v, viewport size vs, logical size rs.
double nearEdge(double v, double vs, double rs) { return v < 0 ? -v * rs / vs : 0; }
// A negative origin means the viewport overhangs the screen by that much on both sides. With v =
// -75, vs = 750 and rs = 600, the near edge is 75 * 600 / 750 = 60 and the far edge 675 * 600 /
// 750 = 540.
double farEdge(double v, double vs, double rs) { return v < 0 ? (vs + v) * rs / vs : rs; }
}  // namespace

// Without a renderer the four edges describe the whole logical area, so layout code can ask for
// them before the hand-over.
double ZuvoTandrilGameFrameworkAddons::top() const {
  if (!_tandril) return 0;
  const rt::Rectangle& v = _tandril->viewPort();
  return nearEdge(v.y, v.height, _resolution.height);
}
double ZuvoTandrilGameFrameworkAddons::bottom() const {
  if (!_tandril) return _resolution.height;
  const rt::Rectangle& v = _tandril->viewPort();
  return farEdge(v.y, v.height, _resolution.height);
}
double ZuvoTandrilGameFrameworkAddons::left() const {
  if (!_tandril) return 0;
  const rt::Rectangle& v = _tandril->viewPort();
  return nearEdge(v.x, v.width, _resolution.width);
}
double ZuvoTandrilGameFrameworkAddons::getScale(bool forceLow) const {
  return tandril::depositary::getScale(forceLow);
}

std::string ZuvoTandrilGameFrameworkAddons::getPathByScale(const std::string& path, bool forceLow) const {
  return tandril::depositary::getPathByScale(path, forceLow);
}

double ZuvoTandrilGameFrameworkAddons::right() const {
  if (!_tandril) return _resolution.width;
  const rt::Rectangle& v = _tandril->viewPort();
  return farEdge(v.x, v.width, _resolution.width);
}
