/*
 * Starts the game in two steps. Being placed on the native stage runs ini, which registers the
 * listeners, picks the edition's store id, scale mode and XML, and configures the framework; the
 * "framework_ini" event then adds the level engine to the display list. After that the class
 * reacts to events: the framework's own pause and resume the screen tweens, while those of the
 * addons stop and restore the frame rate and the level tweens, or show an error picture.
 */
#include "PogglewoodMobile.h"

#include <pugixml.hpp>

#include <algorithm>

#include "EmbeddedData.h"
#include "GameQor.h"
#include "GameSettings.h"
#include "NativeClasses.h"
#include "Preloader.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/native/NativeStage.h"
#include "runtime/render/Renderer.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"
#include "tandril/ZuvoTandrilGameFrameworkLocalisation.h"
#include "tandril/ZuvoTandrilGameFrameworkMultilanguageWord.h"
#include "tandril/ScreenTweens.h"
#include "tandril/depositary/SymbolLibrary.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"
#include "tandril/media/ZuvoTandrilGameFrameworkMusic.h"
#include "game/LevelTweens.h"
#include "games/GameEngine.h"
#include "runtime/io/XmlLoader.h"

using tandril::ZuvoTandrilGameFramework;
using tandril::ZuvoTandrilGameFrameworkEvent;
using tandril::ZuvoTandrilGameFrameworkMultilanguageWord;
using tandril::extensions::ZuvoTandrilTraceModule;
using AddonsEvents = ZuvoTandrilGameFrameworkAddonsEvents;

namespace {

// Holds the full edition until another is set. The setter has to run before ini, which picks the
// store id, scale mode and application XML from it once.
std::string& editionSlot() {
  static std::string gameType = ZuvoTandrilGameFrameworkAddons::GAME_FULL;
  return gameType;
}

// An embedded XML file, or null (logged) when it is missing or malformed.
XmlDocumentPtr embeddedXml(const std::string& name) {
  auto file = embeddedFile(name);
  if (!file) {
    rt::log("Error: the embedded file " + name + " is missing");
    return nullptr;
  }
  auto doc = std::make_shared<pugi::xml_document>();
  std::string error;
  if (!rt::parseXml(*file, *doc, &error)) {
    rt::log("Error: the embedded file " + name + " is not XML: " + error);
    return nullptr;
  }
  return doc;
}

// The texts come in the fixed order English, Russian, Ukrainian, German, French, Spanish. The id
// is the lookup key and need not equal the English text.
ZuvoTandrilGameFrameworkMultilanguageWord word(const std::string& id, const char* eng, const char* rus,
                                               const char* ukr, const char* deu, const char* fra, const char* esp) {
  using L = tandril::ZuvoTandrilGameFrameworkLocalisation;
  ZuvoTandrilGameFrameworkMultilanguageWord w(id);
  w.set(L::ENG, eng);
  w.set(L::RUS, rus);
  w.set(L::UKR, ukr);
  w.set(L::DEU, deu);
  w.set(L::FRA, fra);
  w.set(L::ESP, esp);
  return w;
}

}  // namespace

void PogglewoodMobile::edition(const std::string& gameType) { editionSlot() = gameType; }
const std::string& PogglewoodMobile::edition() { return editionSlot(); }

std::string PogglewoodMobile::scaleModeFor(int w, int h) {
  double longer = std::max(w, h), shorter = std::min(w, h);
  // A window without a size would divide by zero below, so it gets the no-border mode.
  if (shorter <= 0) return ZuvoTandrilGameFrameworkAddons::SCALE_NO_BORDER;
  // Only the proportion counts, not the orientation: 1920 x 1080 gives 1.778, above 1.775, and
  // shows all; 1024 x 768 gives 1.333 and takes no border. With 1363 instead of 1364 the design
  // size itself, at 1.776, falls on the show-all side.
  return longer / shorter > 1363.0 / 768.0 ? ZuvoTandrilGameFrameworkAddons::SCALE_SHOW_ALL
                                           : ZuvoTandrilGameFrameworkAddons::SCALE_NO_BORDER;
}

std::shared_ptr<PogglewoodMobile> PogglewoodMobile::create() {
  auto main = std::make_shared<PogglewoodMobile>();
  // The object owns this listener, so a shared pointer in it would keep the object alive for good.
  std::weak_ptr<PogglewoodMobile> weak = main;
  main->addEventListener(ADDED_TO_STAGE, [weak](rt::Event&) {
    if (auto m = weak.lock()) m->ini();
  });
  return main;
}

rt::native::NativeStage* PogglewoodMobile::nativeStage() { return nativeStageOf(*this); }

void PogglewoodMobile::ini() {
  // Makes the set-up run once, even if the object is placed on a stage again.
  removeEventListeners(ADDED_TO_STAGE);
  ZuvoTandrilTraceModule::instance().enableCategory(ZuvoTandrilTraceModule::SYSTEM);
  // The GPU viewport does all the scaling: the native stage stays unscaled.
  if (auto* stage = nativeStage()) {
    stage->setQuality(rt::native::Quality::High);
    stage->setScaleMode(rt::native::ScaleMode::NoScale);
  }

  auto& framework = ZuvoTandrilGameFramework::instance();
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  rt::LifeToken token = lifeToken();
  // Wraps a handler for listeners held by the framework and addons singletons, which can outlive
  // this object: once the token has expired the event is ignored.
  auto guarded = [this, token](void (PogglewoodMobile::*handler)()) {
    return [this, token, handler](rt::Event&) {
      if (!token.expired()) (this->*handler)();
    };
  };
  // Listening starts before framework.ini below, so an event raised during that call is not
  // missed. The id is kept for handlerFrameWorkIni to remove this one listener.
  _iniListener = framework.addEventListener(ZuvoTandrilGameFrameworkEvent::FRAMEWORK_INI,
                                            guarded(&PogglewoodMobile::handlerFrameWorkIni));
  framework.addEventListener(ZuvoTandrilGameFrameworkEvent::TANDRIL_ACTIVE, [this, token](rt::Event&) {
    if (token.expired()) return;
    _bScreenTweensPaused = false;
    tandril::screenTweens().resumeAll();
  });
  framework.addEventListener(ZuvoTandrilGameFrameworkEvent::TANDRIL_DIACTIVATE, [this, token](rt::Event&) {
    if (token.expired()) return;
    _bScreenTweensPaused = true;
    tandril::screenTweens().pauseAll();
  });
  addons.addEventListener(AddonsEvents::TANDRIL_PLENTH_ERROR, guarded(&PogglewoodMobile::handlerTandrilError));
  addons.addEventListener(AddonsEvents::TANDRIL_DIACTIVATE, guarded(&PogglewoodMobile::handlerTandrilDiactivate));
  addons.addEventListener(AddonsEvents::TANDRIL_ACTIVE, guarded(&PogglewoodMobile::handlerTandrilActivate));

  framework.resolution(rt::Rectangle{0, 0, WIDTH, HEIGHT});
  const std::string& gameType = edition();
  bool kids = gameType == ZuvoTandrilGameFrameworkAddons::GAME_KIDS;
  std::string storeId = GameSettings::text(kids ? "store_id_kids" : "store_id_full");
  // The kids edition takes no border whatever the window; the full edition measures the native
  // stage first.
  std::string scaleMode = kids ? std::string(ZuvoTandrilGameFrameworkAddons::SCALE_NO_BORDER) : isNewDevices();

  std::shared_ptr<rt::native::NativeStage> stage;
  // The framework takes shared ownership, so the raw pointer is turned back into a shared one. Off
  // a native stage it stays null.
  if (auto* s = nativeStage()) stage = std::static_pointer_cast<rt::native::NativeStage>(s->self());
  // An XML file that is missing or malformed has been logged by embeddedXml and arrives here as
  // null.
  framework.ini(stage, storeId, std::string(PREROLL), std::nullopt,
                embeddedXml(kids ? "application_kids.xml" : "application_full.xml"), embeddedXml("forms.xml"),
                {"GameParticleFoodDepositary", "GameParticleHideDepositary", "GameParticleStarDepositary",
                 "GameParticleBubbleDepositary", "GameParticleBoomDepositary", "GameParticleBoom2Depositary",
                 "GameFontDepositary", "GameMediaDepositary", "GameDepositary", "GameFormDepositary"},
                {"GameGate"},
                {"GameMainMenuForm", "GameMoreGamesForm", "GameSettingsForm", "GameSelectLevelForm", "GameLevelForm",
                 "GameCompleteForm", "GameLostForm", "GameOutroForm", "GameIntroForm", "GameCreditsForm"},
                0, false, gameType, scaleMode);

  framework.music().volume(0.7);
  // Dropping const is allowed because embeddedXml creates the document as a non-const object and
  // keeps no other pointer to it.
  games::GameEngine::instance().ini(std::const_pointer_cast<pugi::xml_document>(embeddedXml("packs.xml")));

  auto& localisation = framework.localisation();
  localisation.addWord(word("Пропустить", "Skip", "Пропустить", "Пропустити", "Überspringen", "Passer", "Pasar"));
  localisation.addWord(
      word("Credits", "Credits", "Разработчики", "Виконавцi", "Entwickler", "Crédits", "\u0421readores"));
}

std::string PogglewoodMobile::isNewDevices() {
  auto* stage = nativeStage();
  if (!stage) return ZuvoTandrilGameFrameworkAddons::SCALE_NO_BORDER;
  // The size has to be read after this switch, since the choice of scale mode rests on the
  // unscaled window.
  stage->setScaleMode(rt::native::ScaleMode::NoScale);
  return scaleModeFor(stage->stageWidth(), stage->stageHeight());
}

void PogglewoodMobile::handlerFrameWorkIni() {
  rt::Runtime::instance().setFrameRate(30);
  auto& framework = ZuvoTandrilGameFramework::instance();
  // Removed first, so a repeated event cannot add the engine a second time.
  framework.removeEventListener(ZuvoTandrilGameFrameworkEvent::FRAMEWORK_INI, _iniListener);
  games::GameEngine::instance().debug(framework.debug());
  if (framework.debug())
    if (rt::Renderer* renderer = framework.tandril()) renderer->showStats(true, "center", "center");
  // If nothing has asked for the engine yet, this call builds it, and its constructor reads the
  // framework's atlases, renderer and store. That is why it waits for this event.
  const std::shared_ptr<GameQor>& engine = GameQor::instance();
  addChild(engine);
  engine->console(false);
  engine->unresize();
  // With the engine's own resize reaction switched off just above, the addons set the viewport.
  ZuvoTandrilGameFrameworkAddons::instance().updateViewPort();
}

void PogglewoodMobile::handlerTandrilError() {
  if (ZuvoTandrilGameFrameworkAddons::instance().isNool()) return;
  // One guarded block: a missing picture, button or portal changes nothing further.
  try {
    auto* stage = nativeStage();
    if (!stage) return;
    // Replaces the NoScale set in ini: the picture, laid out for 1364 x 768, is stretched over the
    // whole window.
    stage->setScaleMode(rt::native::ScaleMode::ExactFit);
    stage->setContentSize(WIDTH, HEIGHT);
    auto picture = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
        tandril::depositary::SymbolLibrary::embedded().create("AssetError"));
    if (!picture) return;
    // Shown before the button is looked up, so a picture without "btn" still appears.
    stage->addChild(picture);
    rt::DisplayObjectPtr button = picture->getChildByName("btn");
    if (!button) return;
    // The click comes long after the outer block has ended, so the listener catches for itself,
    // including the exception that constant throws for an unknown name. Without the portal classes
    // a click does nothing.
    button->addEventListener(rt::native::NativeStage::CLICK, [](rt::Event&) {
      try {
        if (Preloader::_TelvassoApi && Preloader::_TelvassoApiLinks)
          Preloader::_TelvassoApi->navigateTo(Preloader::_TelvassoApiLinks->constant("TO_GAME"));
      } catch (...) {
      }
    });
  } catch (...) {
  }
}

void PogglewoodMobile::handlerTandrilDiactivate() {
  auto& runtime = rt::Runtime::instance();
  // The rate is read before it is set to 0: at 30 frames a second, 30 is kept and
  // handlerTandrilActivate puts it back.
  _nKeptFrameRate = runtime.frameRate();
  runtime.setFrameRate(0);
  _bLevelTweensPaused = true;
  game::levelTweens().pauseAll();
}

void PogglewoodMobile::handlerTandrilActivate() {
  // With no deactivation before, no rate was kept and the rate stays as it is.
  if (_nKeptFrameRate) rt::Runtime::instance().setFrameRate(*_nKeptFrameRate);
  _bLevelTweensPaused = false;
  game::levelTweens().resumeAll();
}
