/*
 * Boots the game headless and checks the order of its startup events, the settings and stores it
 * ends up with, and its answers to deactivation, activation and suspension. A test builds a
 * GameBoot, places the game on the stage and advances frames by hand, because startup is spread
 * over frames. Listeners are added before the frames or notices that raise their events. Tests of
 * platform notices also create an rt::Application ahead of the boot and dispatch its signals,
 * which the game answers at once, without a frame in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "AddonsDepositary.h"
#include "GameQor.h"
#include "NativeClasses.h"
#include "PogglewoodMobile.h"
#include "game/LevelTweens.h"
#include "game/Sounds.h"
#include "games/GameEngine.h"
#include "runtime/app/Application.h"
#include "support/GameBoot.h"
#include "tandril/ZuvoTandrilGameFrameworkContainer.h"
#include "tandril/ZuvoTandrilGameFrameworkLocalisation.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormManager.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "tandril/media/ZuvoTandrilGameFrameworkMusic.h"
#include "tandril/media/ZuvoTandrilGameFrameworkSound.h"

namespace {

using tandril::ZuvoTandrilGameFramework;
using tandril::ZuvoTandrilGameFrameworkEvent;
using tandril::forms::ZuvoTandrilGameFrameworkFormManager;
using Ev = ZuvoTandrilGameFrameworkEvent;
using AddonsEv = ZuvoTandrilGameFrameworkAddonsEvents;

// What differs between editions. The storeId begins the name of the framework's store and appStore
// that of the platform layer's, so the full edition writes "604118273_gameframework_v1.0" and
// "pogglewood.full_extensions_v0.4".
struct Edition {
  const char* gameType;
  const char* storeId;
  const char* appStore;
  const char* scaleMode;
};

// GoogleTest finds this by its name and argument type when it prints a parameter. Without it a
// failure would show the raw bytes of the struct, which are only pointers.
void PrintTo(const Edition& e, std::ostream* os) { *os << e.gameType; }

// Carries the Edition to the TEST_P and holds no state. The plain TESTs that share the suite name
// derive from ::testing::Test instead and have no parameter.
class StartupFlow : public ::testing::TestWithParam<Edition> {};

// Reads a store from its file, not from the object in memory, so it shows what was really saved. A
// file that can't be opened gives an empty record.
rt::Record readStore(const std::string& dir, const std::string& name) {
  std::ifstream in(std::filesystem::path(dir) / rt::storeFileName(name));
  return in ? rt::Record::parse(in, nullptr, false) : rt::Record();
}

TEST_P(StartupFlow, RunsFromThePreloaderToFrameworkIniAndAddonsReady) {
  const Edition& e = GetParam();
  testsupport::GameBoot g(e.gameType);
  // Lowered on purpose: the High quality checked further down can then only come from the startup.
  g.renderer->nativeStage().setQuality(rt::native::Quality::Low);
  g.place();
  EXPECT_EQ(g.main(), nullptr);  // made on the first frame after the file is loaded
  // The main class does not exist yet, so recording from here still catches the first event of the
  // startup.
  g.record({Ev::TANDRIL_CONTAINERS_READY, Ev::FRAMEWORK_DEPOSITARY_PROGRESS, Ev::FRAMEWORK_DEPOSITARY_READY,
            Ev::FRAMEWORK_FORM_MANAGER_READY, Ev::FRAMEWORK_INI, AddonsEv::TANDRIL_PLENTH_CREATE, AddonsEv::READY});
  // Begins as true so that the check for false below also fails when the listener never runs.
  bool startedAtIni = true;
  ZuvoTandrilGameFramework::instance().addEventListener(
      Ev::FRAMEWORK_INI, [&](rt::Event&) { startedAtIni = ZuvoTandrilGameFrameworkFormManager::instance().started(); });

  g.h.frames(1);
  ASSERT_NE(g.main(), nullptr);
  g.h.frames(4);

  std::vector<std::string> expected = {"hub framework_form_containers_ready", "addons tandril_plenth_create"};
  // Progress is announced for 0 to 10 inclusive, which makes eleven events.
  for (int i = 0; i <= 10; ++i) expected.push_back("hub framework_depositary_progress");
  for (const char* t : {"hub framework_depositary_ready", "hub framework_form_manager_ready", "hub framework_ini"})
    expected.push_back(t);
  // "addons_ready" follows the readiness count, not the stores, which load over several frames.
  std::vector<std::string> startup;
  for (auto& e : g.events)
    if (e != "addons addons_ready") startup.push_back(e);
  EXPECT_EQ(startup, expected);
  // The place of this event among the others is left open, but it must come exactly once.
  EXPECT_EQ(std::count(g.events.begin(), g.events.end(), "addons addons_ready"), 1);
  EXPECT_FALSE(startedAtIni);  // the form manager starts after "framework_ini"
  EXPECT_TRUE(ZuvoTandrilGameFrameworkFormManager::instance().started());
  EXPECT_EQ(ZuvoTandrilGameFramework::instance().state(), ZuvoTandrilGameFramework::State::Ready);

  // The main class's settings.
  auto& framework = ZuvoTandrilGameFramework::instance();
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  EXPECT_DOUBLE_EQ(rt::Runtime::instance().frameRate(), 30);
  EXPECT_EQ(addons.game_type(), e.gameType);
  EXPECT_EQ(framework.storeId(), e.storeId);
  EXPECT_EQ(framework.scaleMode(), e.scaleMode);
  EXPECT_EQ(addons.resolution(), (rt::Rectangle{0, 0, 1364, 768}));
  EXPECT_DOUBLE_EQ(framework.music().volume(), 0.7);
  EXPECT_EQ(framework.localisation().getTranslationByWordIdAndLanguage("Пропустить", "UKR"), "Пропустити");
  // The expected word begins with the Cyrillic letter U+0421, which looks like a Latin C. Typing a
  // plain C here would make the comparison fail.
  EXPECT_EQ(framework.localisation().getTranslationByWordIdAndLanguage("Credits", "ESP"), "\u0421readores");
  EXPECT_TRUE(g.renderer->isStarted());
  EXPECT_EQ(g.renderer->nativeStage().quality(), rt::native::Quality::High);
  EXPECT_TRUE(g.renderer->simulateMultitouch());
  EXPECT_TRUE(rt::Renderer::multitouchEnabled());
  EXPECT_EQ(g.renderer->statsDisplay(), nullptr);  // the debug flag is off
  // On "framework_ini" the level engine joined the main class, console off, resizes left to the framework.
  const auto& qor = GameQor::instance();
  EXPECT_EQ(qor->parent(), g.main().get());
  EXPECT_FALSE(qor->console());
  EXPECT_FALSE(qor->resizes());
  EXPECT_EQ(games::GameEngine::instance().packs().size(), 1u);
  ASSERT_NE(framework.formContainer(), nullptr);
  EXPECT_EQ(framework.formContainer()->parent(), framework.gateContainer()->parent());

  // Both stores are on disk under their names.
  rt::Record frameworkStore = readStore(g.h.userDir, std::string(e.storeId) + "_gameframework_v1.0");
  EXPECT_EQ(frameworkStore["language"], "ENG");
  EXPECT_EQ(frameworkStore["music"], true);
  rt::Record addonsStore = readStore(g.h.userDir, std::string(e.appStore) + "_extensions_v0.4");
  EXPECT_EQ(addonsStore["_crash"], 2);

  EXPECT_TRUE(g.h.logged("system isNool true"));
  EXPECT_TRUE(g.h.logged("system GameCenter::Error INI GameCenter System. Exctension should be in PACKAGE"));
  EXPECT_TRUE(g.h.logged("system Pregress Depositary: GameFormDepositary 0"));
}

// The last argument names each run after its game type, as in "game_full". GoogleTest requires
// such names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Editions, StartupFlow,
                         ::testing::Values(Edition{"game_full", "604118273", "pogglewood.full", "all"},
                                           Edition{"game_kids", "604118529", "pogglewood.kids", "no_border"}),
                         [](const auto& info) { return std::string(info.param.gameType); });

TEST(StartupFlow, DeactivationStopsAndActivationRestoresThirtyFramesASecond) {
  rt::Application app(rt::Options{}, "test");  // the source of the runtime's notices
  testsupport::GameBoot g("game_full");
  rt::Runtime::instance().setDataDir(POGGLEWOOD_DATA_DIR);  // the game's sound library
  g.place();
  g.h.frames(5);
  ASSERT_DOUBLE_EQ(rt::Runtime::instance().frameRate(), 30);
  auto& framework = ZuvoTandrilGameFramework::instance();
  auto& music = tandril::media::ZuvoTandrilGameFrameworkMusic::instance();
  auto& sound = tandril::media::ZuvoTandrilGameFrameworkSound::instance();

  // A held loop of level play, taken from the game's own sound store: the
  // player must find its class again there once the game is active again.
  game::Sounds::play(game::Sounds::FAN, true, true);
  // Both listeners below dereference this channel, so the test has to stop here if the loop did
  // not start.
  ASSERT_NE(sound.channel("Fan"), nullptr);

  // Proves that the listeners ran, and in which order. The expectations inside them would
  // otherwise be skipped without a failure.
  std::vector<std::string> seen;
  framework.addEventListener(Ev::TANDRIL_DIACTIVATE, [&](rt::Event&) {
    // The main class and the facade have both answered the platform layer by now.
    EXPECT_DOUBLE_EQ(rt::Runtime::instance().frameRate(), 0);
    EXPECT_DOUBLE_EQ(music.volume(), 0);
    EXPECT_FALSE(sound.channel("Fan")->channel->playing());
    seen.push_back("hub diactivate");
  });
  framework.addEventListener(Ev::TANDRIL_ACTIVE, [&](rt::Event&) {
    EXPECT_DOUBLE_EQ(rt::Runtime::instance().frameRate(), 30);
    EXPECT_DOUBLE_EQ(music.volume(), 1);
    EXPECT_TRUE(sound.channel("Fan")->channel->playing());
    seen.push_back("hub active");
  });

  // A level tween that runs while the game is deactivated would jump ahead.
  auto picture = std::make_shared<rt::Sprite>();
  auto& levelTweens = game::levelTweens();
  // The move to 100 takes ten steps of a thirtieth of a second, so x grows by 10 a step. It is 10
  // after the first step, must stay 10 through the five paused ones and reaches 20 with the step
  // after activation. Without the pause those five steps would have taken it to 60.
  levelTweens.to(*picture, 10, {{"x", 100.0}}, rt::TweenOptions().ease("linear"));
  levelTweens.advance(1.0 / 30);
  ASSERT_DOUBLE_EQ(picture->x(), 10);

  app.deactivated().dispatch();
  EXPECT_FALSE(g.renderer->isStarted());
  EXPECT_TRUE(g.main()->screenTweensPaused());
  EXPECT_TRUE(g.main()->levelTweensPaused());
  for (int i = 0; i < 5; ++i) levelTweens.advance(1.0 / 30);
  EXPECT_DOUBLE_EQ(picture->x(), 10);
  app.activated().dispatch();
  levelTweens.advance(1.0 / 30);
  EXPECT_DOUBLE_EQ(picture->x(), 20);
  EXPECT_TRUE(g.renderer->isStarted());
  EXPECT_DOUBLE_EQ(rt::Runtime::instance().frameRate(), 30);
  EXPECT_FALSE(g.main()->screenTweensPaused());
  EXPECT_FALSE(g.main()->levelTweensPaused());
  EXPECT_EQ(seen, (std::vector<std::string>{"hub diactivate", "hub active"}));
}

TEST(StartupFlow, MainClassStartedBeforeTheProgramFileIsLoadedReadsTheStoredSettings) {
  testsupport::GameBoot g("game_full");
  const std::string frameworkStore = "604118273_gameframework_v1.0";
  {
    // Both values differ from those a fresh start saves, "ENG" and true, so finding them later
    // shows that they were read from the store. The stores are closed again so that the game opens
    // this one itself.
    auto stored = rt::LocalStore::open(frameworkStore);
    stored->set("language", "RUS");
    stored->set("music", false);
    stored->save();
    rt::LocalStore::closeAll();
  }
  // The portal can announce itself before the program file is whole; the
  // Preloader then places the main class at once.
  g.h.platform->loaded = 0;
  auto main = PogglewoodMobile::create();
  placeOnNativeStage(g.renderer->nativeStage(), main);
  auto& framework = ZuvoTandrilGameFramework::instance();
  // The checks that follow run while the framework still waits for the file: language, music and
  // progress must be available before it starts.
  ASSERT_EQ(framework.state(), ZuvoTandrilGameFramework::State::WaitingForFile);

  EXPECT_EQ(framework.localisation().language(), "RUS");
  EXPECT_FALSE(framework.music().music());
  ASSERT_NE(games::GameEngine::instance().progress(), nullptr);
  EXPECT_EQ(games::GameEngine::instance().progress()->store()->name(), "Pogglewood.Full1.0.2");
  EXPECT_FALSE(g.h.logged("system Error setLocalStore: the framework store is not open"));

  g.h.platform->loaded = 1;
  g.h.frames(2);
  // Compared as numbers because two frames may carry the framework beyond Started. This relies on
  // the states being declared in the order they are passed through.
  EXPECT_GE(static_cast<int>(framework.state()), static_cast<int>(ZuvoTandrilGameFramework::State::Started));
  EXPECT_EQ(framework.localisation().language(), "RUS");
  // Read from disk once more, to show that the startup did not overwrite the stored choice with
  // the default.
  EXPECT_EQ(readStore(g.h.userDir, frameworkStore)["music"], false);
}

TEST(StartupFlow, ThePlatformLayerMakesItsAtlasStoreDuringItsStart) {
  testsupport::GameBoot g("game_full");
  g.place();
  g.h.frames(3);
  // Made by the start, so it has had its frame to complete before anyone asks.
  EXPECT_TRUE(ZuvoTandrilGameFrameworkAddons::instance().depositary().completed());
}

TEST(StartupFlow, TheContainersEventCarriesTheLayersTheFacadeKeeps) {
  testsupport::GameBoot g("game_full");
  auto& framework = ZuvoTandrilGameFramework::instance();
  std::shared_ptr<rt::Sprite> form, gate;
  framework.addEventListener(Ev::TANDRIL_CONTAINERS_READY, [&](rt::Event& e) {
    auto* ready = dynamic_cast<tandril::ZuvoTandrilGameFrameworkContainersEvent*>(&e);
    // A failed ASSERT leaves only this lambda, not the test. Both pointers then stay null, and the
    // checks after the frames stop the test.
    ASSERT_NE(ready, nullptr);
    form = ready->form;
    gate = ready->gate;
  });
  g.place();
  g.h.frames(3);
  ASSERT_NE(form, nullptr);
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(form->parent(), gate->parent());
  EXPECT_EQ(framework.formContainer(), form);
  EXPECT_EQ(framework.gateContainer(), gate);
}

TEST(StartupFlow, TheFacadeDropsOnlyItsOwnListenersOfTheManager) {
  using Manager = tandril::depositary::ZuvoTandrilGameFrameworkDepositaryManager;
  testsupport::GameBoot g("game_full");
  std::vector<std::string> heard;
  auto& framework = ZuvoTandrilGameFramework::instance();
  framework.addEventListener(Ev::TANDRIL_CONTAINERS_READY, [&](rt::Event&) {
    // Added when the containers are ready, which comes before the first progress event, so these
    // listeners hear all eleven. They sit on the manager beside the facade's own.
    Manager::instance().addEventListener(Manager::DEPOSITARY_READY, [&](rt::Event&) { heard.push_back("ready"); });
    Manager::instance().addEventListener(Manager::DEPOSITARY_PROGRESS, [&](rt::Event&) { heard.push_back("progress"); });
  });
  framework.addEventListener(Ev::FRAMEWORK_DEPOSITARY_PROGRESS, [&](rt::Event&) { heard.push_back("hub progress"); });
  g.place();
  // The limit of 100 frames turns a startup that hangs into a failed assertion.
  for (int i = 0; i < 100 && framework.state() != ZuvoTandrilGameFramework::State::Ready; ++i) g.h.frames(1);
  ASSERT_EQ(framework.state(), ZuvoTandrilGameFramework::State::Ready);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "ready"), 1);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "progress"), 11);

  heard.clear();
  // Sent by hand after the startup. A lone "progress" shows two things: the test's listener is
  // still attached, and the facade no longer passes the event on, or "hub progress" would follow.
  // Had the facade removed every listener, nothing would be heard.
  Manager::instance().dispatchEventWith(Manager::DEPOSITARY_PROGRESS, false, rt::Record{{"progress", 1}});
  EXPECT_EQ(heard, std::vector<std::string>{"progress"});
}

TEST(StartupFlow, ASuspendNoticeIsOnlyLogged) {
  rt::Application app(rt::Options{}, "test");
  testsupport::GameBoot g("game_full");
  g.place();
  g.h.frames(5);
  // Unlike a deactivation, this must leave the renderer running and the frame rate at 30.
  app.suspended().dispatch();
  EXPECT_TRUE(g.h.logged("system SUSPEND"));
  EXPECT_TRUE(g.renderer->isStarted());
  EXPECT_DOUBLE_EQ(rt::Runtime::instance().frameRate(), 30);
}

TEST(StartupFlow, ActivationWithoutADeactivationLeavesTheFrameRate) {
  rt::Application app(rt::Options{}, "test");
  testsupport::GameBoot g("game_full");
  g.place();
  g.h.frames(5);
  // 12 is neither the 0 of a deactivated game nor the usual 30, so a change to either would show.
  rt::Runtime::instance().setFrameRate(12);
  app.activated().dispatch();
  EXPECT_DOUBLE_EQ(rt::Runtime::instance().frameRate(), 12);
}

}  // namespace
