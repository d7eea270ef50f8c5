#pragma once
// The framework facade: the start-up from the main class's `ini` to
// "framework_ini", the framework hub (this object's own events), the framework
// store, the managers, and calls forwarded to the platform layer.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Lifetime.h"
#include "runtime/core/Record.h"
#include "tandril/extensions/TraceText.h"

namespace rt {
class LocalStore;
class DisplayObjectContainer;
}  // namespace rt

namespace tandril {

namespace depositary {
class ZuvoTandrilGameFrameworkDepositaryManager;
}
namespace media {
class ZuvoTandrilGameFrameworkMusic;
class ZuvoTandrilGameFrameworkSound;
}  // namespace media
class ZuvoTandrilGameFrameworkLocalisation;
class ZuvoTandrilGameFrameworkContainer;

class ZuvoTandrilGameFramework : public rt::EventDispatcher {
 public:
  static constexpr const char* version = "1.0.1";
  static constexpr const char* MUSIC = "music";
  static constexpr const char* SOUND = "sound";

  // Where the start-up stands.
  enum class State { Created, Configured, WaitingForFile, Started, ContainersReady, StoresLoaded, Ready };

  static ZuvoTandrilGameFramework& instance();
  // True once the single instance has been destroyed at exit; objects torn
  // down after it must not reach it.
  static bool gone();

  // Keeps the arguments and runs the start-up (at once when the program file is loaded).
  // The class lists name classes of the registries by name.
  void ini(NativeStagePtr stage, const std::string& storeId, const PrerollSource& image, const PrerollSource& border,
           XmlDocumentPtr descriptor, XmlDocumentPtr forms, std::vector<std::string> depositaries,
           std::vector<std::string> gates, const std::vector<std::string>& formClasses, int adPosition = 0,
           bool debug = false, const std::string& gameType = ZuvoTandrilGameFrameworkAddons::GAME_FULL,
           const std::string& scaleMode = ZuvoTandrilGameFrameworkAddons::SCALE_SHOW_ALL);

  // The framework store ("<store id>_gameframework_v1.0"); a write saves at once.
  void setLocalStore(const std::string& name, const rt::Record& value);
  // Null when the key is absent.
  rt::Record getLocalStore(const std::string& name) const;
  std::string storeName() const { return _sStoreId + "_gameframework_v1.0"; }
  // The framework store itself (null before the start-up opens it).
  const std::shared_ptr<rt::LocalStore>& localStore() const { return _store; }

  void goToForm(const std::string& formName, const rt::Record& params = nullptr, int delay = 0);

  // One "system" line: the values joined by commas.
  template <typename... Values>
  void log(const Values&... values) {
    logList(std::vector<std::string>{extensions::traceText(values)...});
  }
  void logList(const std::vector<std::string>& values);

  void delay(std::function<void()> fn, std::uint32_t frames = 1, rt::LifeToken owner = rt::foreverToken());
  // Seconds times the native frame rate, rounded to the nearest frame.
  int getFramesBySeconds(double seconds) const;

  // Managers, each created on first use.
  depositary::ZuvoTandrilGameFrameworkDepositaryManager& depositary();
  media::ZuvoTandrilGameFrameworkMusic& music();
  media::ZuvoTandrilGameFrameworkSound& sound();
  ZuvoTandrilGameFrameworkLocalisation& localisation();
  extensions::ZuvoTandrilDevicesModule& devices();

  rt::Renderer* tandril() const;
  const NativeStagePtr& stage() const { return _stage; }
  bool debug() const { return _bDebug; }
  void debug(bool on) { _bDebug = on; }
  const std::string& storeId() const { return _sStoreId; }
  const std::string& scaleMode() const { return _sScaleMode; }
  const XmlDocumentPtr& descriptor() const { return _xmlDescriptor; }
  const XmlDocumentPtr& forms() const { return _xmlForms; }
  // The form layer and the gate layer above it; null before "framework_form_containers_ready".
  const std::shared_ptr<rt::DisplayObjectContainer>& formContainer() const { return _formContainer; }
  const std::shared_ptr<rt::DisplayObjectContainer>& gateContainer() const { return _gateContainer; }
  // The root container hands its layers over before it raises its event.
  void setContainers(std::shared_ptr<rt::DisplayObjectContainer> form, std::shared_ptr<rt::DisplayObjectContainer> gate);
  State state() const { return _state; }

  // Forwarded to the platform layer.
  bool isNool() const { return addons().isNool(); }
  bool isZephalPlayer() const { return addons().isZephalPlayer(); }
  bool isBrowser() const { return addons().isBrowser(); }
  bool isIOs(bool hard = true) const { return addons().isIOs(hard); }
  bool isAndroid(bool hard = true) const { return addons().isAndroid(hard); }
  std::string getAppProperty(const std::string& name) const { return addons().getAppProperty(name); }
  void trackEvent(const std::string& action) { addons().trackEvent(action); }
  const rt::Rectangle& resolution() const { return addons().resolution(); }
  void resolution(const rt::Rectangle& r) { addons().resolution(r); }
  bool portrait() const { return addons().portrait(); }
  bool landscape() const { return addons().landscape(); }
  bool iPad() const { return addons().iPad(); }
  const rt::Rectangle& viewPort() const { return addons().viewPort(); }
  rt::Rectangle viewPortFillScreen() const { return addons().viewPortFillScreen(); }
  rt::Rectangle viewPortStage() const { return addons().viewPortStage(); }
  std::string getPathByScale(const std::string& path, bool forceLow = false) const {
    return addons().getPathByScale(path, forceLow);
  }
  const std::string& getAtlasXMLbyScale(const std::string& xml) const { return addons().getAtlasXMLbyScale(xml); }
  void asyncLoadImage(const std::string& path, addons::ImageComplete complete) {
    addons().asyncLoadImage(path, std::move(complete));
  }
  void asyncLoadAtf(const std::string& path, addons::BytesComplete complete) {
    addons().asyncLoadAtf(path, std::move(complete));
  }
  void asynLoadXML(const std::string& path, addons::XmlComplete complete) {
    addons().asynLoadXML(path, std::move(complete));
  }

 private:
  struct Token {};

 public:
  explicit ZuvoTandrilGameFramework(Token) {}
  ~ZuvoTandrilGameFramework() override;

 private:
  static ZuvoTandrilGameFrameworkAddons& addons() { return ZuvoTandrilGameFrameworkAddons::instance(); }
  bool programFileLoaded() const;
  void waitForProgramFile();
  void openStore();
  void startUp();
  void registerListeners();
  void createRenderer();
  void setNoScale();
  void setMultitouch();
  void handlerContainersReady(rt::Event& event);

  NativeStagePtr _stage;
  XmlDocumentPtr _xmlDescriptor;
  XmlDocumentPtr _xmlForms;
  std::vector<std::string> _arrDepositaries;
  std::vector<std::string> _arrGates;
  std::string _sStoreId;
  PrerollSource _prerollImage;
  PrerollSource _prerollBorder;
  std::string _sScaleMode = ZuvoTandrilGameFrameworkAddons::SCALE_SHOW_ALL;
  int _nAdPosition = 0;
  bool _bDebug = false;
  std::shared_ptr<rt::LocalStore> _store;
  std::shared_ptr<rt::DisplayObjectContainer> _formContainer;
  std::shared_ptr<rt::DisplayObjectContainer> _gateContainer;
  std::shared_ptr<ZuvoTandrilGameFrameworkContainer> _root;
  State _state = State::Created;
  rt::Lifetime _life;
};

}  // namespace tandril
