// The portal engine in a web page: a verified script runs in the page, whose
// engine then answers through the bridge; anything else falls back to the
// program's own engine.
#include "api/classes/PageEngineLoader.h"

#include <gtest/gtest.h>

#include "api/TelvassoApi.h"
#include "api/assets/TelvassoApiDepositary.h"
#include "api/classes/Background.h"
#include "runtime/core/Runtime.h"
#include "support/PortalHarness.h"

namespace {

using api::TelvassoApi;
using api::Value;
using api::classes::PageEngineLoader;
using api::classes::TelvassoApiExtended;
using api::classes::TelvassoApiGlobal;
using testsupport::PortalHarness;

// A page that runs engine scripts: it reports a load on the next frame (as
// the page's queued callbacks arrive) and its engine announces itself on its
// start call.
class EnginePage : public rt::PageBridge {
 public:
  // Runs accepts the script and later reports success; ReportsFailure accepts it and later reports
  // false; Refuses records it but returns false with no callback; LacksFunction throws before
  // recording, so `loads` stays empty.
  enum class OnLoad { Runs, ReportsFailure, Refuses, LacksFunction };
  OnLoad onLoad = OnLoad::Runs;
  std::vector<rt::Record> loads;
  std::vector<rt::Record> actions;
  std::map<std::string, rt::Record> answers;
  std::map<std::string, Callback> callbacks;

  rt::Record call(const std::string& function, const rt::Record& args) override {
    if (function == PageEngineLoader::LOAD) {
      if (onLoad == OnLoad::LacksFunction) throw std::runtime_error("pogglewoodLoadEngine is not a function");
      loads.push_back(args);
      if (onLoad == OnLoad::Refuses) return false;
      bool ok = onLoad == OnLoad::Runs;
      rt::Record id = args[0];
      // The result is queued for a later frame, so the loader sees its call return before LOADED
      // arrives. The id is handed back unchanged with the outcome. The lambda keeps a plain
      // pointer to this page, which must therefore outlive that frame.
      rt::Runtime::instance().nativeDelays().request([this, id, ok] { callbacks[PageEngineLoader::LOADED]({id, ok}); });
      return true;
    }
    if (function == PageEngineLoader::ACTION) {
      actions.push_back(args);
      std::string name = args[1].get<std::string>();
      // Both events are sent from inside the start call, before it returns. The first carries
      // "up", which tells this engine's announcement from the built-in engine's null; the second,
      // with 0, takes the cover off.
      if (name == "action_ini") {
        send(args[0], "api_engine_message", {{"event", "event_api_initialised"}, {"value", "up"}, {"error_id", -1}});
        send(args[0], "api_engine_modal", 0);
      }
      auto it = answers.find(name);
      // An action without a prepared answer gives null, which is different from a prepared false.
      return it == answers.end() ? rt::Record(nullptr) : it->second;
    }
    throw std::runtime_error(function + " is not a function");
  }
  void addCallback(const std::string& name, Callback callback) override { callbacks[name] = std::move(callback); }
  // Passes the engine's id along with each event; the loader must have registered its EVENT
  // callback by then.
  void send(const rt::Record& id, const char* type, const rt::Record& data) {
    callbacks[PageEngineLoader::EVENT]({id, type, data});
  }
  std::vector<std::string> actionNames() const {
    std::vector<std::string> out;
    for (auto& a : actions) out.push_back(a[1].get<std::string>());
    return out;
  }
};

class PageEngine : public ::testing::Test {
 protected:
  PageEngine() {
    // The bridge and the engine loader are process-wide slots, so both are filled before a test
    // calls start(). The members `p` and `page` already exist when this body runs.
    rt::PageBridge::current() = page;
    api::classes::EngineCodeLoader::setCurrent(std::make_shared<PageEngineLoader>());
    p.record({"event_api_initialised", "event_error"});
  }
  ~PageEngine() override {
    // Emptying both slots keeps the next test from inheriting this page or its loader.
    rt::PageBridge::current().reset();
    api::classes::EngineCodeLoader::setCurrent(nullptr);
  }
  void start() { TelvassoApi::ini(p.stage(), "quorvane", nullptr, "pogglewood", false, true, false); }
  // Readiness alone would also hold for an engine in the page, so the type is checked as well. The
  // frames run first, and a wait that gives up makes the whole result false.
  bool minimalEngineUp() {
    return p.runUntil([] { return TelvassoApiExtended::engineReady(); }) &&
           std::dynamic_pointer_cast<api::classes::TelvassoMinimalEngine>(TelvassoApiGlobal::engine()) != nullptr;
  }

  PortalHarness p;
  std::shared_ptr<EnginePage> page = std::make_shared<EnginePage>();
};

TEST_F(PageEngine, AVerifiedScriptRunsInThePageWithItsIntegrityAndItsEngineAnswersThroughTheBridge) {
  p.serveEngine(api::utils::zlibDeflate("abc"));
  // Both answers differ from what the program says when its engine is silent (sound on, "ENG"), so
  // the last two checks can pass only if the answers came over the bridge.
  page->answers["action_get_sound"] = false;
  page->answers["action_get_language"] = "RUS";
  start();
  ASSERT_TRUE(p.runUntil([] { return TelvassoApiExtended::engineReady(); }));
  ASSERT_EQ(page->loads.size(), 1u);
  EXPECT_EQ(page->loads[0][1], "abc");
  // The integrity text is the SHA-256 of the inflated script "abc" in base64, not of the deflated
  // bytes that were downloaded, because the inflated script is what the page receives.
  EXPECT_EQ(page->loads[0][2], "sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
  ASSERT_NE(std::dynamic_pointer_cast<api::classes::PageScriptEngine>(TelvassoApiGlobal::engine()), nullptr);

  // The held start call reached the page's engine; what stays in the program goes as null.
  EXPECT_EQ(page->actionNames(), (std::vector<std::string>{"action_get_site_name", "action_get_partner_name", "action_ini"}));
  // Each recorded action is the engine's id, the action's name and its argument list, so index 2
  // holds the arguments. The start call comes last, after the site and partner names have been
  // asked for.
  rt::Record ini = page->actions.back()[2];
  // The caller gave seven arguments; the engine gets nine, with the game information at index 8.
  ASSERT_EQ(ini.size(), 9u);
  EXPECT_EQ(ini[0], nullptr);  // the stage
  EXPECT_EQ(ini[1], "quorvane");
  EXPECT_EQ(ini[3], "pogglewood");
  EXPECT_EQ(ini[5], true);
  ASSERT_TRUE(ini[8].is_object());  // the game information, as its record
  EXPECT_EQ(ini[8]["game_name"], "pogglewood");
  EXPECT_EQ(ini[8]["url"], p.h.platform->programUrlValue);
  // Its events became portal events, and it uncovered the game.
  EXPECT_EQ(p.events, (std::vector<std::string>{"event_api_initialised up -1"}));
  // A cover without a parent is off the stage, the effect of the modal event with 0.
  EXPECT_EQ(TelvassoApiExtended::cover()->parent(), nullptr);

  EXPECT_EQ(TelvassoApiExtended::action("action_get_sound", {}), Value(false));
  EXPECT_EQ(TelvassoApiExtended::action("action_get_language", {}), Value("RUS"));
}

// One way for the page's engine to fail. `arrange` runs before the start call, as it decides what
// is served and how the page behaves.
struct RefusalCase {
  const char* name;
  std::function<void(PortalHarness&, EnginePage&)> arrange;
  // How many scripts the page recorded: 1 where the script was handed over and then failed or was
  // refused, 0 where it never got that far.
  std::size_t scriptsSeen;
};

class PageEngineRefusal : public PageEngine, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PageEngineRefusal, StartsTheProgramsOwnEngine) {
  GetParam().arrange(p, *page);
  start();
  ASSERT_TRUE(minimalEngineUp());
  EXPECT_EQ(page->loads.size(), GetParam().scriptsSeen);
  // No action may reach the page, not even the name queries that come before a start call.
  EXPECT_TRUE(page->actions.empty());
}

// The cases follow the path of a download: digest, text check, presence of a page, then the page's
// own reply. In "not_text" the digest fits but the bytes are not valid UTF-8, so the script stays
// in the program.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageEngineRefusal,
    ::testing::Values(
        RefusalCase{"wrong_digest",  // a script that fails the digest never reaches the page
                    [](PortalHarness& p, EnginePage&) {
                      std::string other = "other";
                      std::string packed = api::utils::zlibDeflate("abc");
                      // The second argument makes the expected digest that of other bytes than the
                      // ones served.
                      p.serveEngine(packed, &other);
                    },
                    0},
        RefusalCase{"script_fails_in_the_page",
                    [](PortalHarness& p, EnginePage& page) {
                      p.serveEngine(api::utils::zlibDeflate("abc"));
                      page.onLoad = EnginePage::OnLoad::ReportsFailure;
                    },
                    1},
        RefusalCase{"page_refuses_the_script",
                    [](PortalHarness& p, EnginePage& page) {
                      p.serveEngine(api::utils::zlibDeflate("abc"));
                      page.onLoad = EnginePage::OnLoad::Refuses;
                    },
                    1},
        RefusalCase{"page_lacks_the_loader",
                    [](PortalHarness& p, EnginePage& page) {
                      p.serveEngine(api::utils::zlibDeflate("abc"));
                      page.onLoad = EnginePage::OnLoad::LacksFunction;
                    },
                    0},
        RefusalCase{"not_text",
                    [](PortalHarness& p, EnginePage&) { p.serveEngine(api::utils::zlibDeflate("\xff\xfe\x01")); }, 0},
        RefusalCase{"no_page",
                    [](PortalHarness& p, EnginePage&) {
                      // Only the global slot is emptied. The fixture still holds the page, so its
                      // empty `loads` can be checked afterwards.
                      rt::PageBridge::current().reset();
                      p.serveEngine(api::utils::zlibDeflate("abc"));
                    },
                    0}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(PageEngine, WithoutAnyDownloadTheEmbeddedEngineStartsWithoutThePage) {
  // The digest is well formed, so it is the missing download that fails and not the settings.
  p.configure(p.server.url("/nothing"), api::utils::sha256Hex("x"));
  start();
  ASSERT_TRUE(minimalEngineUp());
  EXPECT_TRUE(page->loads.empty());
  // The value is null where the page's engine would have said "up".
  EXPECT_EQ(p.events, (std::vector<std::string>{"event_api_initialised null -1"}));
}

}  // namespace
