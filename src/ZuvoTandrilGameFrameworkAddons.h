#pragma once
// The platform layer: runtime and device detection, the application
// descriptor, its own store, the edition, the service modules, the readiness
// count, analytics, links, memory logging and frame-counted delays.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AddonsColorTime.h"
#include "AddonsLoaders.h"
#include "PrerollSource.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Lifetime.h"
#include "runtime/core/Record.h"
#include "runtime/core/Signal.h"
#include "runtime/display/Rectangle.h"

namespace pugi {
class xml_document;
}
namespace rt {
class LocalStore;
class Renderer;
namespace native {
class NativeStage;
}
}  // namespace rt

class AnalyticsTracker;
class AddonsDepositary;
class AddonsPreroll;
namespace tandril::extensions {
class ZuvoTandrilMoreGamesSprite;
class ZuvoTandrilTraceModule;
class ZuvoTandrilSocialModule;
class ZuvoTandrilVibrationModule;
class ZuvoTandrilNotificationModule;
class ZuvoTandrilGameCenterModule;
class ZuvoTandrilGoogleGameServiceModule;
class ZuvoTandrilHallixIAdsModule;
class ZuvoTandrilGCMModule;
class ZuvoTandrilIAdsModule;
class ZuvoTandrilVelkAdMobModule;
class ZuvoTandrilUnity3dAdsModule;
class ZuvoTandrilApiConnector;
class ZuvoTandrilInterstitialModule;
class ZuvoTandrilRateBoxModule2;
class IZuvoTandrilFaceBookInterface;
class ZuvoTandrilDevicesModule;
}  // namespace tandril::extensions

using NativeStagePtr = std::shared_ptr<rt::native::NativeStage>;
using XmlDocumentPtr = std::shared_ptr<const pugi::xml_document>;

class ZuvoTandrilGameFrameworkAddons : public rt::EventDispatcher {
 public:
  static constexpr const char* ANDROID = "android";
  static constexpr const char* IOS = "ios";
  static constexpr const char* WEB = "web";
  static constexpr const char* GAME_FULL = "game_full";
  static constexpr const char* GAME_KIDS = "game_kids";
  static constexpr const char* SCALE_SHOW_ALL = "all";
  static constexpr const char* SCALE_NO_BORDER = "no_border";
  static constexpr const char* IPAD = "iPad";
  static constexpr const char* IPHONE = "iPhone";
  static constexpr const char* version = "1.0.2";

  // The sources of the readiness count; each counts once.
  enum class Readiness { PrerollImage, PrerollBorder, GpuContext };

  static ZuvoTandrilGameFrameworkAddons& instance();

  // Runtime detection.
  bool isNool() const;
  bool isZephalPlayer() const;
  bool isBrowser() const;
  bool isIOs(bool hard = true) const;
  bool isAndroid(bool hard = true) const;
  const std::string& os() const { return _sOs; }

  void ini(NativeStagePtr stage, const std::string& storeId, const PrerollSource& image, const PrerollSource& border,
           XmlDocumentPtr descriptor, const std::string& language = "ENG", int adPosition = 0, bool debug = false,
           const std::string& scaleMode = SCALE_SHOW_ALL);

  // Descriptor.
  std::string getAppProperty(const std::string& name) const;
  const std::string& app_name() const { return _sAppName; }
  const std::string& app_version() const { return _sAppVersion; }
  const std::string& aspectRatio() const { return _sAspectRatio; }
  const XmlDocumentPtr& descriptor() const { return _xmlDescriptor; }
  // Takes the descriptor ahead of `ini`, for a start-up that waits for the
  // program file while the main class already reads descriptor properties.
  void descriptor(XmlDocumentPtr descriptor);

  // The platform layer store ("<app_name>_extensions_v0.4"); a write saves at once.
  void setLocalStore(const std::string& name, const rt::Record& value);
  // Null when the key was never written.
  rt::Record getLocalStore(const std::string& name) const;
  std::string storeName() const;

  const std::string& game_type() const { return _sGameType; }
  void game_type(const std::string& type) { _sGameType = type; }
  bool debug() const { return _bDebug; }
  void debug(bool on) { _bDebug = on; }
  const NativeStagePtr& stage() const { return _stage; }
  const std::string& scaleMode() const { return _sScaleMode; }
  const PrerollSource& prerollImage() const { return _prerollImage; }
  const PrerollSource& prerollBorder() const { return _prerollBorder; }
  std::string language() const;
  void language(const std::string& code);

  // The GPU renderer; the facade hands it over once.
  rt::Renderer* tandril() const { return _tandril; }
  void tandril(rt::Renderer* renderer);
  // Follows the renderer's context notices from its creation on, so that a
  // context made before the hand-over is still reported.
  void watchContext(rt::Renderer& renderer);
  // The context exists / could not be made (relayed once the renderer is handed over).
  rt::Signal<>& contextCreated() { return _contextCreated; }
  rt::Signal<>& contextError() { return _contextError; }

  // The game resolution, (0, 0, 1024, 768) until set.
  const rt::Rectangle& resolution() const { return _resolution; }
  void resolution(const rt::Rectangle& r) { _resolution = r; }
  bool landscape() const { return _sAspectRatio == "landscape"; }
  bool portrait() const { return !landscape(); }
  // The viewport for a screen of w by h pixels in the current scale mode.
  rt::Rectangle transformViewPort(double w, double h) const;
  rt::Rectangle viewPortFillScreen();
  rt::Rectangle viewPortStage();
  // Fits the renderer to the screen.
  void updateViewPort();
  // The last viewports computed by viewPortFillScreen and viewPortStage.
  const rt::Rectangle& lastViewPortFillScreen() const { return _lastFillScreen; }
  const rt::Rectangle& lastViewPortStage() const { return _lastStage; }
  // The visible edges of the game area in logical units (need the renderer).
  double top() const;
  double bottom() const;
  double left() const;
  double right() const;

  // Device tests, each computed once (nothing in the game reads them): an iPad
  // is a full screen whose shorter side is 1536 or 768 pixels; `viewPort` is
  // that device's resolution at (0, 0), turned to the descriptor's aspect.
  bool iPad();
  const rt::Rectangle& viewPort();

  // The asset scale of pages loaded by path (0.5 or 1) and the page path for it.
  double getScale(bool forceLow = false) const;
  std::string getPathByScale(const std::string& path, bool forceLow = false) const;
  const std::string& getAtlasXMLbyScale(const std::string& xml) const { return xml; }

  // Service modules, each created on first use.
  tandril::extensions::ZuvoTandrilSocialModule& social();
  tandril::extensions::ZuvoTandrilVibrationModule& vibration();
  tandril::extensions::ZuvoTandrilNotificationModule& notifications();
  tandril::extensions::ZuvoTandrilGameCenterModule& gamecenter();
  tandril::extensions::ZuvoTandrilGoogleGameServiceModule& google_game_service();
  tandril::extensions::ZuvoTandrilTraceModule& trace_module();
  tandril::extensions::ZuvoTandrilHallixIAdsModule& iads();
  tandril::extensions::ZuvoTandrilGCMModule& gcm();
  tandril::extensions::ZuvoTandrilIAdsModule& iadshallix();
  tandril::extensions::ZuvoTandrilVelkAdMobModule& velkadmob();
  tandril::extensions::ZuvoTandrilUnity3dAdsModule& unity3dads();
  tandril::extensions::ZuvoTandrilApiConnector& apiConnector();
  tandril::extensions::ZuvoTandrilInterstitialModule& interstitial();
  tandril::extensions::ZuvoTandrilRateBoxModule2& ratebox();
  // Throws when the installed application's extension classes are missing.
  tandril::extensions::IZuvoTandrilFaceBookInterface& facebook();
  tandril::extensions::ZuvoTandrilDevicesModule& devices();

  // Removes the loading picture and its bar (nothing when none is placed); a
  // picture that arrives later is dropped. With the GPU renderer the picture
  // stays under the GPU display list until dropPrerollBackdrop, which the
  // facade calls once the first screen is built under its gate.
  void clearPreroll();
  void dropPrerollBackdrop();
  // The loading screen's picture, bar and border strips.
  const AddonsPreroll& preroll() const { return *_preroll; }

  // More games: download the list again / post its notifications.
  void update();
  void natificate();
  const std::string& more_games_url() const { return _sMoreGamesUrl; }
  // A new more-games view on every call.
  std::shared_ptr<tandril::extensions::ZuvoTandrilMoreGamesSprite> getMoreGamesForm(bool landscape = true);
  // The platform layer's own atlas store, made on first use.
  AddonsDepositary& depositary();

  void trackEvent(const std::string& action);
  // Opens the address in a new browser window; logs "Error getUrl!" when refused.
  void getUrl(const std::string& url);
  void traceMemory();

  // Calls `fn` once that many GPU frames have passed (0 and 1: the next one).
  void delay(std::function<void()> fn, std::uint32_t frames = 1, rt::LifeToken owner = rt::foreverToken());
  // The same on the runtime's own frames, which run from start-up on.
  void delayNative(std::function<void()> fn, std::uint32_t frames = 1, rt::LifeToken owner = rt::foreverToken());

  // Loaders (ZuvoTandrilGameFrameworkAddonsLoaders.cpp): each calls complete
  // once, on a later frame, with the result or null. In the installed
  // application a bare path names a file of the installation folder.
  void asyncLoadBytes(const std::string& path, addons::BytesComplete complete);
  void asyncLoadImage(const std::string& path, addons::ImageComplete complete);
  void asyncLoadAtf(const std::string& path, addons::BytesComplete complete);
  void asynLoadXML(const std::string& path, addons::XmlComplete complete);
  void asynLoadXMLByPathes(std::shared_ptr<std::vector<std::string>> paths, addons::XmlComplete complete);

  // Colour and time utilities.
  static std::uint32_t extractRed(std::uint32_t c) { return addons::extractRed(c); }
  static std::uint32_t extractGreen(std::uint32_t c) { return addons::extractGreen(c); }
  static std::uint32_t extractBlue(std::uint32_t c) { return addons::extractBlue(c); }
  static std::uint32_t combineRGB(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return addons::combineRGB(r, g, b);
  }
  static std::uint32_t rgbToHex(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return addons::rgbToHex(r, g, b); }
  static addons::Rgb hexToRgb(std::uint32_t hex) { return addons::hexToRgb(hex); }
  static std::uint32_t brightenColor(std::uint32_t hex, double percent) { return addons::brightenColor(hex, percent); }
  static std::uint32_t darkenColor(std::uint32_t hex, double percent) { return addons::darkenColor(hex, percent); }
  static std::uint32_t getColorAverage(const SDL_Surface* image) { return addons::getColorAverage(image); }
  // Sets the runtime stage's colour to `from`, then moves the renderer's
  // background colour to `to` in equal steps, one per GPU frame, and calls
  // complete after the last (its errors ignored). A new change cancels one
  // under way, whose completion then never comes.
  void changeStageColor(std::uint32_t from, std::uint32_t to, int frames = 30,
                        std::function<void()> complete = nullptr);
  static std::string getTimeFormat(double seconds, int detailLevel = 2) {
    return addons::getTimeFormat(seconds, detailLevel);
  }
  static std::string getTimeFormatMinures(double seconds, int detailLevel = 2) {
    return addons::getTimeFormatMinures(seconds, detailLevel);
  }

  // Readiness: one count per source; at 3 the late modules start and
  // "addons_ready" follows one GPU frame later.
  void addReadiness(Readiness source);
  unsigned readinessCount() const { return _nReady; }

  // The application icon: none in this game.
  std::nullptr_t icon() const { return nullptr; }
  std::nullptr_t iconBitmapData() const { return nullptr; }

  AnalyticsTracker* tracker() const { return _tracker.get(); }

 private:
  struct Token {};

 public:
  explicit ZuvoTandrilGameFrameworkAddons(Token);
  ~ZuvoTandrilGameFrameworkAddons() override;

 private:
  void logBanner();
  void readDescriptor();
  void setupPreroll();
  void loadPrerollPart(const PrerollSource& source, Readiness count);
  void prerollArrived(Readiness count, std::shared_ptr<rt::BitmapData> image);
  void watchResize();
  void startModules();
  void registerRuntimeHandlers();
  void readinessTest();
  void handlerContext();
  void relayContext();
  void onDeactivate(bool second);
  void onActivate(bool second);
  struct ColorChange;
  void stepStageColor(std::shared_ptr<ColorChange> change);

  NativeStagePtr _stage;
  bool _bDebug = false;
  XmlDocumentPtr _xmlDescriptor;
  std::string _sAppName;
  std::string _sAppVersion;
  std::string _sAspectRatio;
  std::shared_ptr<rt::LocalStore> _store;
  std::string _sGameType = GAME_FULL;
  std::string _sOs;
  std::string _sScaleMode = SCALE_SHOW_ALL;
  PrerollSource _prerollImage;
  PrerollSource _prerollBorder;
  std::unique_ptr<AddonsPreroll> _preroll;
  rt::Rectangle _prerollRect;
  bool _bPrerollCleared = false;
  rt::ListenerId _progressListener = 0;
  rt::Rectangle _lastFillScreen;
  std::optional<bool> _bIPad;
  std::optional<rt::Rectangle> _legacyViewPort;
  rt::Rectangle _lastStage;
  rt::Renderer* _tandril = nullptr;
  rt::Renderer* _watched = nullptr;
  enum class Context { Unknown, Created, Error } _context = Context::Unknown;
  bool _bContextRelayed = false;
  rt::Signal<> _contextCreated;
  rt::Signal<> _contextError;
  rt::Rectangle _resolution{0, 0, 1024, 768};
  std::unique_ptr<AnalyticsTracker> _tracker;
  std::string _sMoreGamesUrl;
  std::shared_ptr<AddonsDepositary> _depositary;
  unsigned _nReady = 0;
  std::array<bool, 3> _arrCounted{};
  bool _bIni = false;
  std::uint64_t _nColorChange = 0;
  rt::Lifetime _life;
};
