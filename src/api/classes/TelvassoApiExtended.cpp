/*
 * Drives the start of the portal engine as a chain of callbacks, then routes game actions to it.
 * firstIni queues the start call and tries the download, and each failure moves one step on:
 * embedded copy, then startWithoutEngine. When an engine arrives, hookEngine stores it and raises
 * INI_ENGINE_COMPLETED, on which engineReady sends the queued call back through action. The steps
 * share one State, whose flags and listeners must be in place before loading starts, since a
 * refused download runs on into the embedded copy before startDownload returns.
 */
#include "api/classes/TelvassoApiExtended.h"

#include <cctype>
#include <deque>
#include <stdexcept>

#include "api/TelvassoApiActions.h"
#include "api/TelvassoApiEvent.h"
#include "api/TelvassoApiInternalEvent.h"
#include "api/TelvassoApiLinks.h"
#include "api/TelvassoApiLocalization.h"
#include "api/assets/TelvassoApiDepositary.h"
#include "api/classes/Background.h"
#include "api/classes/EngineCodeLoader.h"
#include "api/classes/TelvassoApiGlobal.h"
#include "api/utils/GlobalTrace.h"
#include "api/utils/Sha256.h"
#include "api/utils/Zlib.h"
#include "runtime/core/Lifetime.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/io/ImageDecoder.h"
#include "runtime/io/Loader.h"
#include "runtime/native/NativeBitmap.h"
#include "runtime/native/NativeStage.h"
#include "runtime/net/HttpClient.h"
#include "runtime/net/PercentEncode.h"
#include "runtime/platform/Platform.h"

namespace api::classes {

namespace {

struct Call {
  std::string name;
  List args;
};

// One instance serves the whole program. The three flags only go from false to true, so the start
// sequence is not run a second time.
struct State {
  std::unique_ptr<rt::EventDispatcher> listeners;
  // Holds the start call from firstIni until engineReady takes it. Other actions are not queued;
  // they go straight to forward.
  std::deque<Call> queue;
  bool iniFlag = false;
  bool engineFlag = false;
  bool triedEmbedded = false;
  std::shared_ptr<Background> cover;
  // Ends when the bridge stops listening to the download and the code loader.
  rt::Lifetime loading;
  // Zero while no frame listener waits for the program file, which lets startWithoutEngine add at
  // most one.
  rt::SlotId fileWatch = 0;
  // Kept because removing a listener takes the same handle that was added, as engineReady does
  // with onReady.
  rt::ListenerHandle onReady, onLanguage, onMusic, onSound;
};

State& state() {
  static State s;
  return s;
}

rt::EventDispatcher& dispatcher() {
  // Made on first use, so listeners can be added before the first start call.
  auto& d = state().listeners;
  if (!d) d = std::make_unique<rt::EventDispatcher>();
  return *d;
}

bool installed() { return rt::Runtime::instance().platform().playerType() == "Desktop"; }

// Reads undefined past the end, so short argument lists need no checks. A reference into args is
// good only while that list lives.
const Value& arg(const List& args, std::size_t i) {
  static const Value undefined;
  return i < args.size() ? args[i] : undefined;
}

Value textOrNull(const Value& v) { return v.isText() ? v : Value(nullptr); }

void startWithoutEngine();
void startEmbedded();

// Picks the next step after an engine that would not inflate or load: the embedded copy if it has
// not been tried, else no engine. Without the flag a bad embedded copy would be tried over and
// over.
void failedLoad() {
  if (!state().triedEmbedded)
    startEmbedded();
  else
    startWithoutEngine();
}

void hookEngine(const std::shared_ptr<PortalEngine>& engine);

// Inflates engine bytes and hands them to the code loader.
void startEngineBytes(const std::string& packed) {
  auto module = utils::zlibInflate(packed, TelvassoApiExtended::kMaxEngineBytes);
  if (!module) {
    failedLoad();
    return;
  }
  rt::LifeToken token = state().loading.token();
  EngineCodeLoader::current().load(*module, [token](std::shared_ptr<PortalEngine> engine) {
    // startWithoutEngine ends the loading lifetime, so an engine that arrives later is dropped and
    // not hooked.
    if (token.expired()) return;
    if (!engine || !engine->root()) {
      failedLoad();
      return;
    }
    hookEngine(engine);
  });
}

void startEmbedded() {
  // Set before any work, so a failure below, which comes back through failedLoad, moves on to
  // startWithoutEngine.
  state().triedEmbedded = true;
  auto bytes = assets::TelvassoApiDepositary::engineByteArray();
  if (!bytes) {
    startWithoutEngine();
    return;
  }
  startEngineBytes(*bytes);
}

void startDownload() {
  // The query joins the API version and a day number, so the address changes with either, and a
  // response cached under an earlier address is not reused.
  std::string url = TelvassoApiGlobal::st_securi_url + "?" + TelvassoApiGlobal::st_api_version + "_" +
                    TelvassoApiGlobal::getCashDay();
  auto& http = rt::HttpClient::shared();
  if (TelvassoApiGlobal::st_securi_url.empty() || http.refusal(url)) {
    startEmbedded();
    return;
  }
  http.get(
      url,
      [](const rt::HttpResponse& response) {
        // Nothing is done with the bytes before they pass the digest.
        if (response.ok && utils::sha256Matches(response.body, TelvassoApiGlobal::st_engine_digest))
          startEngineBytes(response.body);
        else
          startEmbedded();
      },
      state().loading.token());
}

// The last step of the chain. Error 4 is raised at once, but API_INITIALISED and the lifting of
// the cover wait until the program file has loaded.
void startWithoutEngine() {
  State& s = state();
  TelvassoApiExtended::raise(TelvassoApiEvent::ERROR, nullptr, 4);
  s.loading.end();
  if (s.fileWatch) return;
  std::uint64_t startFrame = rt::Runtime::instance().nativeFrames();
  s.fileWatch = rt::Runtime::instance().nativeEnterFrame().add([startFrame] {
    auto& runtime = rt::Runtime::instance();
    if (runtime.nativeFrames() <= startFrame) return;  // from the next frame on
    const rt::Platform& p = runtime.platform();
    if (p.bytesLoaded() < p.bytesTotal()) return;
    State& st = state();
    // Removed and zeroed before the raise, so a listener that calls back in does not find this
    // watch still active.
    runtime.nativeEnterFrame().remove(st.fileWatch);
    st.fileWatch = 0;
    TelvassoApiExtended::raise(TelvassoApiEvent::API_INITIALISED, TelvassoApiExtended::NO_ENGINE_VALUE);
    if (st.cover) st.cover->active(false);
  });
}

// Opens a home page when the engine did not take a link. The page is looked up by site name, then
// under QUORVANE; with neither configured nothing opens. A link id of "more" ends the address with
// error_navigate_api[more], and a missing id is written as null.
void navigationFallback(const Value& linkId) {
  try {
    Value site = TelvassoApiGlobal::site_name();
    auto& pages = TelvassoApiGlobal::portalHomePages;
    auto page = pages.find(site.isText() ? site.textValue() : std::string());
    if (page == pages.end()) page = pages.find(TelvassoApiPortals::QUORVANE);
    if (page == pages.end()) return;
    std::string address = page->second + "?utm_campaign=" + rt::percentEncode(TelvassoApiGlobal::game_name.toText()) +
                          "&utm_source=" + rt::percentEncode(TelvassoApiGlobal::domain()) +
                          "&utm_medium=error_navigate_api[" +
                          rt::percentEncode(linkId.isNothing() ? std::string("null") : linkId.toText()) + "]";
    TelvassoApiGlobal::getURL(address, "_blank");
  } catch (...) {
    // Opening the window failed: ignored.
  }
}

// Puts an empty sprite on the stage at once and adds the picture when it has been decoded. The
// engine hears of it through INI_EXTERNAL_DISPLAY_OBJECT, with the bitmap, or with null when the
// url is empty or not text.
void externalDisplayObject(const Value& request) {
  auto stage = TelvassoApiGlobal::stage();
  auto clip = std::make_shared<rt::Sprite>();
  if (stage) stage->addChild(clip);
  Value name = request["name"];
  Value url = request["url"];
  auto answer = [name, clip](Value content) {
    // This runs inside event and load callbacks, so an error thrown by the engine stops here and
    // does not pass into the code that called them.
    try {
      TelvassoApiExtended::action(TelvassoApiActions::INI_EXTERNAL_DISPLAY_OBJECT,
                                  {name, std::move(content), clip, nullptr});
    } catch (...) {
    }
  };
  if (!url.isText() || url.textValue().empty()) {
    answer(nullptr);
    return;
  }
  // Only pictures are loaded: the content is data, never code, so no origin
  // beyond the portal's is opened to script the program.
  std::weak_ptr<rt::Sprite> weakClip = clip;
  rt::loadUrl(url.textValue(), [weakClip, answer](const rt::LoadResult& result) {
    auto c = weakClip.lock();
    if (!c || !result.ok) return;
    auto surface = rt::decodeImage(result.data);
    if (!surface) return;
    auto bitmap = std::make_shared<rt::native::NativeBitmap>(rt::BitmapData::fromSurface(surface.get()));
    c->addChild(bitmap);
    answer(bitmap);
  });
}

void hookEngine(const std::shared_ptr<PortalEngine>& engine) {
  // Stored before the raise at the end, because that raise sends the queued start call to
  // engineAction, which throws without an engine.
  TelvassoApiGlobal::engine(engine);
  auto root = engine->root();
  if (auto stage = TelvassoApiGlobal::stage()) stage->addChild(root);
  std::weak_ptr<rt::DisplayObjectContainer> weakRoot = root;
  // Added before the start call goes out, so messages the engine raises while handling that call
  // are heard.
  root->addEventListener(TelvassoApiInternalEvent::ENGINE_SEND_MESSAGE, [](rt::Event& e) {
    auto* ev = dynamic_cast<PortalEngineEvent*>(&e);
    if (!ev) return;
    const Value& m = ev->message;
    Value errorId = m["error_id"];
    TelvassoApiExtended::raise(m["event"].toText(), m["value"], errorId.isNumber() ? errorId.numberValue() : -1);
  });
  root->addEventListener(TelvassoApiInternalEvent::ENGINE_MODAL_FORM, [](rt::Event& e) {
    auto* ev = dynamic_cast<PortalEngineEvent*>(&e);
    if (!ev || !state().cover) return;
    // A value of 1 puts the cover up; one not loosely equal to 1 takes it away.
    state().cover->active(ev->value.looseEquals(1));
  });
  root->addEventListener(TelvassoApiInternalEvent::ENGINE_INI_EXTERNAL_DISPLAY_OBJECT, [](rt::Event& e) {
    if (auto* ev = dynamic_cast<PortalEngineEvent*>(&e)) externalDisplayObject(ev->value);
  });
  TelvassoApiExtended::raise(TelvassoApiInternalEvent::INI_ENGINE_COMPLETED);
}

void engineReady(rt::Event&) {
  State& s = state();
  s.engineFlag = true;
  // Dropped at the first signal, so the start call is sent once.
  dispatcher().removeEventListener(TelvassoApiInternalEvent::INI_ENGINE_COMPLETED, s.onReady);
  if (s.queue.empty()) return;
  // Taken off the queue before the call, so the queue no longer holds it if the engine calls back
  // in. iniFlag is already set, so action passes it to forward and not to firstIni.
  Call call = std::move(s.queue.front());
  s.queue.pop_front();
  try {
    TelvassoApiExtended::action(call.name, std::move(call.args));
  } catch (...) {
    // The engine refused its start call: the game's listeners hear nothing more from it.
  }
}

// An event of another type, or one without a message, reads as undefined, so the listeners below
// need no checks of their own.
const Value& messageValue(rt::Event& e) {
  static const Value none;
  auto* ev = dynamic_cast<TelvassoApiEvent*>(&e);
  return ev && ev->message ? ev->message->value() : none;
}

// Keeps the local language, music and sound in step with portal events, because forward answers
// from these copies when the engine returns nothing.
void listenToChanges() {
  State& s = state();
  s.onLanguage = std::make_shared<rt::Listener>([](rt::Event& e) {
    const Value& v = messageValue(e);
    if (v.isText()) TelvassoApiLocalization::language(v.textValue());
  });
  s.onMusic = std::make_shared<rt::Listener>([](rt::Event& e) { TelvassoApiGlobal::music = messageValue(e).truth(); });
  s.onSound = std::make_shared<rt::Listener>([](rt::Event& e) { TelvassoApiGlobal::sound = messageValue(e).truth(); });
  dispatcher().addEventListener(TelvassoApiEvent::LANGUAGE_ON_CHANGE, s.onLanguage, {});
  dispatcher().addEventListener(TelvassoApiEvent::MUSIC_ON_CHANGE, s.onMusic, {});
  dispatcher().addEventListener(TelvassoApiEvent::SOUND_ON_CHANGE, s.onSound, {});
}

std::shared_ptr<rt::native::NativeStage> stageArg(const List& args) {
  return arg(args, 0).display<rt::native::NativeStage>();
}

// Takes the stage, site name, partner name, game name and multilanguage flag, in that order.
// Without a stage it raises error 1 and leaves iniFlag false, so the next start call counts as the
// first again.
Value firstIni(List args) {
  State& s = state();
  auto stage = stageArg(args);
  if (!stage) {
    TelvassoApiExtended::raise(TelvassoApiEvent::ERROR, nullptr, 1);
    return Value();
  }
  TelvassoApiGlobal::stage(stage);
  utils::GlobalTrace::ini(stage, std::string("TelvassoApi"), std::string("all"), std::string("all"));
  auto& platform = rt::Runtime::instance().platform();
  if (!installed() && !TelvassoApiGlobal::st_portal_origin.empty())
    platform.allowScriptingFrom(TelvassoApiGlobal::st_portal_origin);
  TelvassoApiGlobal::site_name(textOrNull(arg(args, 1)));
  TelvassoApiGlobal::partner_name(textOrNull(arg(args, 2)));
  TelvassoApiGlobal::game_name = textOrNull(arg(args, 3));
  TelvassoApiGlobal::multilanguage = arg(args, 4).boolValue();
  s.queue.clear();
  s.cover = Background::create();
  s.cover->active(true);
  // Stays ENG for a game in one language. Otherwise a non-empty "language" start parameter wins,
  // then the platform language up to its hyphen: "en-US" gives "en", and a text without a hyphen
  // is kept whole.
  std::string language = "ENG";
  if (TelvassoApiGlobal::multilanguage) {
    auto params = TelvassoApiGlobal::zephalvars();
    auto p = params.find("language");
    if (p != params.end() && !p->second.empty())
      language = p->second;
    else
      language = platform.language().substr(0, platform.language().find('-'));
  }
  TelvassoApiGlobal::language(language);
  // The arguments are moved only here, after the lines above have read them.
  s.queue.push_back({TelvassoApiActions::INI, std::move(args)});
  listenToChanges();
  s.onReady = std::make_shared<rt::Listener>(engineReady);
  dispatcher().addEventListener(TelvassoApiInternalEvent::INI_ENGINE_COMPLETED, s.onReady, {});
  // Must be set, with onReady added, before startDownload. If an engine were hooked before that
  // returns, its start call would otherwise enter firstIni again.
  s.iniFlag = true;
  startDownload();
  return Value();
}

// Sends an action to the engine and fills in a local answer for some getters when it returns
// nothing. With no engine loaded engineAction throws first, so these answers cover a silent
// engine, not an absent one.
Value forward(const std::string& name, List args) {
  // Appended after the caller's own arguments, so the engine finds the game information last in
  // the list.
  if (name == TelvassoApiActions::INI) args.push_back(TelvassoApiGlobal::getGameInfo());
  Value answer = TelvassoApiGlobal::engineAction(name, args);
  if (name == TelvassoApiInternalActions::GET_GAME_PARAM) return answer.isNothing() ? Value(true) : answer;
  if (name == TelvassoApiActions::GET_LANGUAGE)
    return answer.isNothing() ? Value(TelvassoApiGlobal::language()) : Value(answer.toText());
  if (name == TelvassoApiActions::GET_SOUND) return answer.isNothing() ? TelvassoApiGlobal::sound : answer.truth();
  if (name == TelvassoApiActions::GET_MUSIC) return answer.isNothing() ? TelvassoApiGlobal::music : answer.truth();
  if (name == TelvassoApiActions::NAVIGATE) {
    // Only an answer loosely equal to true counts as handled; an engine that returns nothing also
    // leads to the home page.
    if (!answer.looseEquals(true)) navigationFallback(arg(args, 0));
    return Value();
  }
  return answer;
}

}  // namespace

Value TelvassoApiExtended::action(const std::string& name, List args) {
  if (name == TelvassoApiActions::INI) {
    // The first start call passes here twice: once into firstIni, then again from engineReady,
    // when it goes on to forward.
    if (!state().iniFlag) return firstIni(std::move(args));
    auto stage = stageArg(args);
    if (!stage) {
      raise(TelvassoApiEvent::ERROR, nullptr, 1);
      return Value();
    }
    TelvassoApiGlobal::stage(stage);
  }
  return forward(name, std::move(args));
}

void TelvassoApiExtended::addEventListener(const std::string& type, const rt::ListenerHandle& listener, bool useCapture,
                                           int priority, bool weak) {
  dispatcher().addEventListener(type, listener, {useCapture, priority, weak});
}

void TelvassoApiExtended::removeEventListener(const std::string& type, const rt::ListenerHandle& listener,
                                              bool useCapture) {
  dispatcher().removeEventListener(type, listener, useCapture);
}

bool TelvassoApiExtended::hasEventListener(const std::string& type) { return dispatcher().hasEventListener(type); }

// The event lives on this stack frame and is gone when the call returns. A listener may keep the
// shared message but not a pointer to the event.
void TelvassoApiExtended::raise(const std::string& type, Value value, double errorId) {
  TelvassoApiEvent event(type);
  event.message = std::make_shared<TelvassoApiMessage>(Value(type), std::move(value), errorId);
  dispatcher().dispatchEvent(event);
}

bool TelvassoApiExtended::iniHandled() { return state().iniFlag; }
bool TelvassoApiExtended::engineReady() { return state().engineFlag; }
std::size_t TelvassoApiExtended::queued() { return state().queue.size(); }
std::shared_ptr<Background> TelvassoApiExtended::cover() { return state().cover; }

}  // namespace api::classes
