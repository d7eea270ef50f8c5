#pragma once
// The portal API in a web page for tests: a fake platform playing a browser
// plug-in, a renderer's native stage, the phrase dictionary, settings that
// point the engine download at a loopback server, and a scripted engine that
// engine packages may name.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "EmbeddedData.h"
#include "api/TelvassoApiEvent.h"
#include "api/TelvassoApiLocalization.h"
#include "api/classes/EngineCodeLoader.h"
#include "api/classes/PortalEngine.h"
#include "api/classes/TelvassoApiExtended.h"
#include "api/classes/TelvassoApiGlobal.h"
#include "api/utils/Sha256.h"
#include "api/utils/Zlib.h"
#include "runtime/net/HttpClient.h"
#include "support/LoopbackHttpServer.h"
#include "support/StartupHarness.h"

namespace testsupport {

// An engine with an answer table, a log of the calls it got, events raised
// from inside `action`, and errors thrown on request.
class ScriptedPortalEngine : public api::classes::PortalEngine {
 public:
  static constexpr const char* NAME = "ScriptedPortalEngine";

  std::shared_ptr<rt::DisplayObjectContainer> root() override { return root_; }
  api::Value action(const std::string& name, const api::List& args) override {
    calls.emplace_back(name, args);
    if (throwOn.count(name)) throw std::runtime_error("the engine refuses " + name);
    if (auto it = during.find(name); it != during.end()) it->second(*this, args);
    auto answer = answers.find(name);
    return answer == answers.end() ? api::Value() : answer->second;
  }

  // The names of the calls, in order.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (auto& c : calls) out.push_back(c.first);
    return out;
  }
  // The arguments of the last call of that name (empty when none).
  api::List last(const std::string& name) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->first == name) return it->second;
    return {};
  }

  std::map<std::string, api::Value> answers;
  std::map<std::string, std::function<void(ScriptedPortalEngine&, const api::List&)>> during;
  std::set<std::string> throwOn;
  std::vector<std::pair<std::string, api::List>> calls;

 private:
  std::shared_ptr<rt::Sprite> root_ = std::make_shared<rt::Sprite>();
};

class PortalHarness {
 public:
  explicit PortalHarness(const std::string& playerType = "PlugIn")
      : own_(std::make_unique<StartupHarness>(playerType)), h(*own_) {
    h.makeRenderer();
    setUp();
  }
  // Beside a harness (and renderer) already made, as a booted game has.
  explicit PortalHarness(StartupHarness& existing) : h(existing) { setUp(); }

  void setUp() {
    api::classes::TelvassoApiGlobal::setClock([] { return 20000 * 86400000.0; });
    if (auto d = embeddedFile("api/dictionary.xml")) api::TelvassoApiLocalization::setDictionary(std::string(*d));
    rt::HttpSettings http;
    http.allowLoopbackHttp = true;
    http.timeoutMs = 5000;
    rt::HttpClient::shared().setSettings(http);
    loader = std::make_shared<api::classes::BuiltInEngineLoader>();
    loader->add(ScriptedPortalEngine::NAME, [this] { return engine; });
    api::classes::EngineCodeLoader::setCurrent(loader);
    // A ready engine announces itself and uncovers the game, as the portal's does.
    engine->during["action_ini"] = [](ScriptedPortalEngine& e, const api::List&) {
      e.sendMessage(api::TelvassoApiEvent::API_INITIALISED);
      e.sendModal(0);
    };
  }

  static std::string package(const std::string& engineName) {
    return api::utils::zlibDeflate(api::classes::BuiltInEngineLoader::manifest(engineName));
  }

  // Serves `body` as the engine file, at the address of this API version and
  // day, and configures its address and digest (the digest of `digestOf` when
  // given, else of the body).
  void serveEngine(const std::string& body, const std::string* digestOf = nullptr) {
    server.route("/api/engine/engine.dat", {200, body});
    configure(server.url("/api/engine/engine.dat"), api::utils::sha256Hex(digestOf ? *digestOf : body));
  }

  void configure(const std::string& engineUrl, const std::string& digest) {
    rt::Record settings = {{"engine_url", engineUrl},
                           {"engine_sha256", digest},
                           {"portal_origin", "https://quorvane.example"},
                           {"home_pages",
                            {{"quorvane", "https://quorvane.example/"}, {"kelvaroo", "https://kelvaroo.example/"}}}};
    api::classes::TelvassoApiGlobal::configure(settings);
  }

  std::shared_ptr<rt::native::NativeStage> stage() {
    return std::static_pointer_cast<rt::native::NativeStage>(h.renderer->nativeStage().shared_from_this());
  }

  // Runs frames until `done` holds (waiting for the loopback server), at most ~10 s.
  bool runUntil(const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      h.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Records every portal event of these types as "type value error_id".
  void record(const std::vector<std::string>& types) {
    for (auto& type : types) {
      auto l = std::make_shared<rt::Listener>([this](rt::Event& e) {
        auto* ev = dynamic_cast<api::TelvassoApiEvent*>(&e);
        if (!ev || !ev->message) return;
        events.push_back(e.type + " " + ev->message->value().toText() + " " +
                         api::numberToText(ev->message->error_id()));
      });
      api::classes::TelvassoApiExtended::addEventListener(type, l);
      recorders.push_back(l);
    }
  }

  std::unique_ptr<StartupHarness> own_;
  StartupHarness& h;
  LoopbackHttpServer server;
  std::shared_ptr<ScriptedPortalEngine> engine = std::make_shared<ScriptedPortalEngine>();
  std::shared_ptr<api::classes::BuiltInEngineLoader> loader;
  std::vector<std::string> events;
  std::vector<rt::ListenerHandle> recorders;
};

}  // namespace testsupport
