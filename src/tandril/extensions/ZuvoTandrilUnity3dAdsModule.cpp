/*
 * Shows a Unity Ads video and tells the caller once whether it was shown. Each call of
 * showIntersitial makes its own attempt record, which holds the handler and the ids of three
 * listeners; the first notice to arrive settles it. Without the extension, init does nothing and
 * each showing ends at once with false.
 */
#include "tandril/extensions/ZuvoTandrilUnity3dAdsModule.h"

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/core/Log.h"

namespace tandril::extensions {

ZuvoTandrilUnity3dAdsModule& ZuvoTandrilUnity3dAdsModule::instance() {
  static ZuvoTandrilUnity3dAdsModule module;
  return module;
}

ZuvoTandrilUnity3dAdsModule::ZuvoTandrilUnity3dAdsModule()
    : _u3d(NativeExtensions::find<UnityAdsExtension>("unityads")) {}

// Does nothing without an id, on platforms other than iOS and Android, or without the extension.
void ZuvoTandrilUnity3dAdsModule::init(const std::string& gameId) {
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  if (gameId.empty() || !(addons.isIOs() || addons.isAndroid()) || !_u3d) return;
  try {
    _u3d->init(gameId);
  } catch (const std::exception& e) {
    rt::log(std::string("Erro init Unity Ads ") + e.what());
  }
}

bool ZuvoTandrilUnity3dAdsModule::isSupport() const { return _u3d && _u3d->isSupported(); }

bool ZuvoTandrilUnity3dAdsModule::isVideoReady() const { return isSupport() && _u3d->isVideoReady(); }

void ZuvoTandrilUnity3dAdsModule::showIntersitial(std::function<void(bool)> handler) {
  if (!isVideoReady()) {
    // Here the handler runs before showIntersitial returns, so callers must be ready for an
    // immediate answer.
    if (handler) handler(false);
    return;
  }
  struct Attempt {
    std::function<void(bool)> handler;
    rt::ListenerId completed = 0, closed = 0, failed = 0;
  };
  auto attempt = std::make_shared<Attempt>();
  // A missing handler is replaced by an empty function, because a null handler marks an attempt
  // that has ended.
  attempt->handler = handler ? std::move(handler) : [](bool) {};
  // The first notice ends the attempt; the handler is dropped after its call.
  auto end = [u3d = _u3d, weak = std::weak_ptr<Attempt>(attempt)](bool shown) {
    // The locked pointer keeps the record alive while the listeners that own it are removed.
    auto a = weak.lock();
    if (!a || !a->handler) return;
    auto h = std::move(a->handler);
    // A moved-from std::function has no guaranteed state, so it is set to null for the check
    // above.
    a->handler = nullptr;
    u3d->removeEventListener(UnityAdsExtension::VIDEO_COMPLETED, a->completed);
    u3d->removeEventListener(UnityAdsExtension::VIDEO_CLOSED, a->closed);
    u3d->removeEventListener(UnityAdsExtension::VIDEO_FAILED, a->failed);
    // Called last, when the attempt is fully over, so the handler may start another showing.
    h(shown);
  };
  // The listeners own the attempt until it ends.
  attempt->completed = _u3d->addEventListener(UnityAdsExtension::VIDEO_COMPLETED,
                                              [attempt, end](rt::Event&) { end(true); });
  attempt->closed = _u3d->addEventListener(UnityAdsExtension::VIDEO_CLOSED, [attempt, end](rt::Event&) { end(true); });
  attempt->failed = _u3d->addEventListener(UnityAdsExtension::VIDEO_FAILED, [attempt, end](rt::Event&) { end(false); });
  try {
    _u3d->showVideo();
  } catch (const std::exception& e) {
    rt::log(std::string("Erro show Unity Ads ") + e.what());
    // Reports the failure through the same path, which also removes the listeners. If a notice has
    // already ended the attempt, this does nothing.
    end(false);
  }
}

}  // namespace tandril::extensions
