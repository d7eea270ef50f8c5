/*
 * Runs the framework's start-up as a chain of events and passes later calls on to the managers and
 * the platform layer. `ini` keeps its arguments, waits if needed for the program file, then calls
 * startUp, which registers listeners and makes the renderer. The containers-ready event hands the
 * layers to the form and gate managers and adds the stores; the loaded stores and the ready form
 * manager each lead to a framework event of their own. _state records how far this has come, and
 * the form manager is started last.
 */
#include "tandril/ZuvoTandrilGameFramework.h"

#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "runtime/core/Runtime.h"
#include "runtime/io/LocalStore.h"
#include "runtime/platform/Platform.h"
#include "tandril/ZuvoTandrilGameFrameworkContainer.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"
#include "tandril/ZuvoTandrilGameFrameworkLocalisation.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"
#include "tandril/extensions/ZuvoTandrilDevicesModule.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormManager.h"
#include "tandril/gate/ZuvoTandrilGameFrameworkGatesManager.h"
#include "tandril/media/ZuvoTandrilGameFrameworkMediaLookup.h"
#include "tandril/media/ZuvoTandrilGameFrameworkMusic.h"
#include "tandril/media/ZuvoTandrilGameFrameworkSound.h"

namespace tandril {

using Event = ZuvoTandrilGameFrameworkEvent;
using AddonsEvents = ZuvoTandrilGameFrameworkAddonsEvents;
using depositary::ZuvoTandrilGameFrameworkDepositaryManager;
using extensions::ZuvoTandrilTraceModule;

ZuvoTandrilGameFramework& ZuvoTandrilGameFramework::instance() {
  static ZuvoTandrilGameFramework framework{Token{}};
  return framework;
}

namespace {
// Plain data, so it can still be read while the program's statics are destroyed.
bool frameworkGone = false;
}  // namespace

// Sets the flag that gone() reads; callers running at exit must ask gone() before instance().
ZuvoTandrilGameFramework::~ZuvoTandrilGameFramework() { frameworkGone = true; }

bool ZuvoTandrilGameFramework::gone() { return frameworkGone; }

void ZuvoTandrilGameFramework::ini(NativeStagePtr stage, const std::string& storeId, const PrerollSource& image,
                                   const PrerollSource& border, XmlDocumentPtr descriptor, XmlDocumentPtr forms,
                                   std::vector<std::string> depositaries, std::vector<std::string> gates,
                                   const std::vector<std::string>& /*formClasses*/, int adPosition, bool debug,
                                   const std::string& gameType, const std::string& scaleMode) {
  // Everything is kept before any check, because startUp takes no arguments and may run many
  // frames later.
  _stage = std::move(stage);
  addons().game_type(gameType);
  _bDebug = debug;
  _xmlForms = std::move(forms);
  _xmlDescriptor = std::move(descriptor);
  _arrDepositaries = std::move(depositaries);
  _arrGates = std::move(gates);
  _sStoreId = storeId;
  _prerollImage = image;
  _prerollBorder = border;
  _sScaleMode = scaleMode;
  _nAdPosition = adPosition;
  _state = State::Configured;
  // Without a stage the start-up ends here, with the state left at Configured.
  if (!_stage) {
    log("Error ZuvoTandrilGameFramework: stage is not defined");
    return;
  }
  setNoScale();
  if (!programFileLoaded()) {
    // The main class goes on at once and reads "music", "language" and the
    // descriptor: those must be there before the rest of the start-up is.
    openStore();
    addons().descriptor(_xmlDescriptor);
    waitForProgramFile();
    return;
  }
  startUp();
}

bool ZuvoTandrilGameFramework::programFileLoaded() const {
  const rt::Platform& p = rt::Runtime::instance().platform();
  // Compares with >=, so a platform reporting 0 of 0 bytes counts as loaded, while 300 of 500 does
  // not.
  return p.bytesLoaded() >= p.bytesTotal();
}

void ZuvoTandrilGameFramework::waitForProgramFile() {
  _state = State::WaitingForFile;
  // The load-complete notice: checked on each runtime frame until the file is whole.
  auto token = _life.token();
  // The callback needs its own slot id, which exists only after `add` has returned, so both sides
  // share it through a pointer.
  auto slot = std::make_shared<rt::SlotId>(0);
  *slot = rt::Runtime::instance().nativeEnterFrame().add([this, token, slot] {
    // The token comes first, because programFileLoaded is a member call and `this` may be gone.
    if (token.expired() || !programFileLoaded()) return;
    // Removed before startUp, so the start-up cannot run a second time from the next frame.
    rt::Runtime::instance().nativeEnterFrame().remove(*slot);
    startUp();
  });
}

// Opening is idempotent: the platform's store of that name is shared.
void ZuvoTandrilGameFramework::openStore() { _store = rt::LocalStore::open(storeName()); }

void ZuvoTandrilGameFramework::startUp() {
  // On the waiting path the store is already open and this repeats it.
  openStore();
  setMultitouch();
  std::string language = localisation().language();
  addons().ini(_stage, _sStoreId, _prerollImage, _prerollBorder, _xmlDescriptor, language, _nAdPosition, _bDebug,
               _sScaleMode);
  _state = State::Started;
  // Listeners go in before the renderer is made, so events raised while it is created or later
  // find them.
  registerListeners();
  createRenderer();
  trackEvent("ini");
  // Gates are added without a layer; handlerContainersReady gives their manager the gate container
  // later.
  for (auto& gate : _arrGates) gate::ZuvoTandrilGameFrameworkGatesManager::instance().add(gate);
}

void ZuvoTandrilGameFramework::registerListeners() {
  auto& hub = *this;
  // Each listener that removes itself reads its id through a shared pointer, filled in once
  // registration returns.
  auto containersId = std::make_shared<rt::ListenerId>(0);
  *containersId = hub.addEventListener(Event::TANDRIL_CONTAINERS_READY, [this, containersId](rt::Event& e) {
    // Removing it first means that a repeated event cannot initialise the managers again.
    removeEventListener(Event::TANDRIL_CONTAINERS_READY, *containersId);
    handlerContainersReady(e);
  });
  auto managerId = std::make_shared<rt::ListenerId>(0);
  *managerId = hub.addEventListener(Event::FRAMEWORK_FORM_MANAGER_READY, [this, managerId](rt::Event&) {
    addons().clearPreroll();
    // The loading picture stays under the first screen's gate until that screen is built behind it.
    auto openId = std::make_shared<rt::ListenerId>(0);
    *openId = addEventListener(Event::FORM_OPEN, [this, openId](rt::Event&) {
      removeEventListener(Event::FORM_OPEN, *openId);
      addons().dropPrerollBackdrop();
    });
    // The state changes before the event goes out, so listeners of framework_ini already see
    // Ready.
    _state = State::Ready;
    dispatchEventWith(Event::FRAMEWORK_INI);
    removeEventListener(Event::FRAMEWORK_FORM_MANAGER_READY, *managerId);
    // Comes last, after framework_ini and with the FORM_OPEN listener in place, so the opening of
    // the first screen is not missed.
    forms::ZuvoTandrilGameFrameworkFormManager::instance().start();
  });
  // This listener and the platform ones below keep no id, as nothing here removes them.
  hub.addEventListener(Event::FRAMEWORK_CHANGE_LANGUAGE,
                       [this](rt::Event&) { addons().language(localisation().language()); });

  auto& platform = addons();
  platform.addEventListener(AddonsEvents::TANDRIL_ACTIVE, [this](rt::Event&) {
    // The players are switched on before the event is forwarded, so its listeners find them
    // active.
    music().activate(true);
    sound().activate(true);
    dispatchEventWith(Event::TANDRIL_ACTIVE);
  });
  platform.addEventListener(AddonsEvents::TANDRIL_DIACTIVATE, [this](rt::Event&) {
    music().activate(false);
    sound().activate(false);
    dispatchEventWith(Event::TANDRIL_DIACTIVATE);
  });
  platform.addEventListener(AddonsEvents::TANDRIL_PLENTH_ERROR, [this](rt::Event&) { log("ERROR EMBED CODE"); });

  auto& manager = depositary();
  // Only the facade's own two listeners go: the loading bar hears the manager too.
  auto progressId = std::make_shared<rt::ListenerId>(0);
  *progressId = manager.addEventListener(ZuvoTandrilGameFrameworkDepositaryManager::DEPOSITARY_PROGRESS,
                                         [this](rt::Event& e) {
                                           dispatchEventWith(Event::FRAMEWORK_DEPOSITARY_PROGRESS, false, e.data);
                                         });
  auto readyId = std::make_shared<rt::ListenerId>(0);
  *readyId = manager.addEventListener(ZuvoTandrilGameFrameworkDepositaryManager::DEPOSITARY_READY, [this, progressId,
                                                                                                   readyId](rt::Event&) {
    // With both listeners gone, stores added later raise no framework events through this object.
    depositary().removeEventListener(ZuvoTandrilGameFrameworkDepositaryManager::DEPOSITARY_PROGRESS, *progressId);
    depositary().removeEventListener(ZuvoTandrilGameFrameworkDepositaryManager::DEPOSITARY_READY, *readyId);
    _state = State::StoresLoaded;
    dispatchEventWith(Event::FRAMEWORK_DEPOSITARY_READY);
  });
  // The sound player takes new sounds from the manager's sound stores, to
  // start its held loops again after a reactivation.
  media::setMediaLookup([](const std::string& store, const std::string& className) {
    // Asks for the manager on each call and captures nothing, so the lookup holds no pointer to
    // the facade.
    return ZuvoTandrilGameFrameworkDepositaryManager::instance().getMedia(store, className);
  });
}

void ZuvoTandrilGameFramework::handlerContainersReady(rt::Event& e) {
  if (auto* ready = dynamic_cast<ZuvoTandrilGameFrameworkContainersEvent*>(&e)) setContainers(ready->form, ready->gate);
  _state = State::ContainersReady;
  forms::ZuvoTandrilGameFrameworkFormManager::instance().ini(_formContainer, _xmlForms);
  gate::ZuvoTandrilGameFrameworkGatesManager::instance().gateContainer(_gateContainer);
  // Stores are added after both managers have their layers, so whatever loading sets off finds
  // them in place.
  for (auto& store : _arrDepositaries) depositary().add(store);
}

void ZuvoTandrilGameFramework::setLocalStore(const std::string& name, const rt::Record& value) {
  if (!_store) {
    log("Error setLocalStore: the framework store is not open", name);
    return;
  }
  _store->set(name, value);
  _store->save();
}

rt::Record ZuvoTandrilGameFramework::getLocalStore(const std::string& name) const {
  // Reading before the store is open gives a null record without a log line, unlike setLocalStore.
  return _store ? _store->get(name) : rt::Record();
}

void ZuvoTandrilGameFramework::goToForm(const std::string& formName, const rt::Record& params, int delay) {
  forms::ZuvoTandrilGameFrameworkFormManager::instance().go(formName, params, delay);
}

void ZuvoTandrilGameFramework::logList(const std::vector<std::string>& values) {
  ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM, values);
}

void ZuvoTandrilGameFramework::delay(std::function<void()> fn, std::uint32_t frames, rt::LifeToken owner) {
  addons().delay(std::move(fn), frames, std::move(owner));
}

int ZuvoTandrilGameFramework::getFramesBySeconds(double seconds) const {
  // Adding 0.5 before floor rounds halves upwards: at 60 frames a second 0.51 s is 30.6, then
  // 31.1, giving 31 frames; a product of -1.5 gives -1.
  return static_cast<int>(std::floor(seconds * rt::Runtime::instance().frameRate() + 0.5));
}

depositary::ZuvoTandrilGameFrameworkDepositaryManager& ZuvoTandrilGameFramework::depositary() {
  return ZuvoTandrilGameFrameworkDepositaryManager::instance();
}
media::ZuvoTandrilGameFrameworkMusic& ZuvoTandrilGameFramework::music() {
  return media::ZuvoTandrilGameFrameworkMusic::instance();
}
media::ZuvoTandrilGameFrameworkSound& ZuvoTandrilGameFramework::sound() {
  return media::ZuvoTandrilGameFrameworkSound::instance();
}
ZuvoTandrilGameFrameworkLocalisation& ZuvoTandrilGameFramework::localisation() {
  return ZuvoTandrilGameFrameworkLocalisation::instance();
}
// Unlike the managers above, the devices module and the renderer are reached through the platform
// layer.
extensions::ZuvoTandrilDevicesModule& ZuvoTandrilGameFramework::devices() { return addons().devices(); }

rt::Renderer* ZuvoTandrilGameFramework::tandril() const { return addons().tandril(); }

}  // namespace tandril
