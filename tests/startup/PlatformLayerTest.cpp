/*
 * Exercises the platform layer's services through its shared instance: the saved store, descriptor
 * lookups, analytics, outgoing addresses, memory logging, delayed calls and interstitials. A
 * harness supplies a fake platform and captures log lines, so a test sets platform values, calls
 * the layer and reads back what was opened, logged or called. The harness comes first in each
 * test. Tests that depend on the edition or the application id go through a helper that starts the
 * layer with them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AnalyticsTracker.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/core/Runtime.h"
#include "support/Descriptors.h"
#include "support/StartupHarness.h"
#include "tandril/extensions/ZuvoTandrilInterstitialModule.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace {

using Addons = ZuvoTandrilGameFrameworkAddons;

// The edition is set before ini, so that it is already known while the layer starts. The
// mixed-case default id lets tests tell a lower-cased id from one kept as written.
void iniAddons(const std::string& gameType, const std::string& id = "Com.Test.Game") {
  auto& addons = Addons::instance();
  addons.game_type(gameType);
  addons.ini(nullptr, "123456789", std::nullopt, std::nullopt, testsupport::descriptor(id, "2.3"));
}

// The store name is the lower-cased id plus a fixed suffix, and a key that was not written reads
// as null.
TEST(PlatformLayer, StoreIsNamedByTheLowerCaseIdAndSavesEveryWrite) {
  testsupport::StartupHarness h;
  iniAddons(Addons::GAME_FULL);
  auto& addons = Addons::instance();
  EXPECT_EQ(addons.app_name(), "com.test.game");
  EXPECT_EQ(addons.app_version(), "2.3");
  EXPECT_EQ(addons.aspectRatio(), "landscape");
  EXPECT_EQ(addons.storeName(), "com.test.game_extensions_v0.4");
  EXPECT_TRUE(addons.getLocalStore("never").is_null());

  addons.setLocalStore("opened", 4);
  // A fresh reader of the file sees the value: the write was saved at once.
  rt::LocalStore fresh("check", rt::LocalStore::open(addons.storeName())->path());
  EXPECT_EQ(fresh.get("opened"), 4);
}

TEST(PlatformLayer, AppPropertyReadsTopLevelElementsOfTheDefaultNamespaceOnly) {
  testsupport::StartupHarness h;
  auto& addons = Addons::instance();
  // The same local name appears first under a foreign namespace, so a lookup that ignored
  // namespaces would return "hidden".
  addons.ini(nullptr, "1", std::nullopt, std::nullopt,
             testsupport::descriptor("X", "1", "<other:name xmlns:other=\"urn:o\">hidden</other:name><name>Game</name>"));
  EXPECT_EQ(addons.getAppProperty("name"), "Game");
  EXPECT_EQ(addons.getAppProperty("missing"), "");
  EXPECT_EQ(addons.getAppProperty("aspectRatio"), "");  // nested, not top level
}

// The category joins id, system label and version with underscores. Unlike app_name, it does not
// lower-case the id.
TEST(PlatformLayer, KidsAnalyticsCategoryKeepsTheIdAsWritten) {
  testsupport::StartupHarness h;
  iniAddons(Addons::GAME_KIDS);
  auto& addons = Addons::instance();
  addons.trackEvent("ini");
  ASSERT_NE(addons.tracker(), nullptr);
  ASSERT_EQ(addons.tracker()->sent().size(), 1u);
  EXPECT_EQ(addons.tracker()->sent()[0].category, "Com.Test.Game_web_2.3");
  EXPECT_EQ(addons.tracker()->sent()[0].action, "ini");
}

// The tracker stays null even after two events, so callers must not assume that it exists.
TEST(PlatformLayer, FullEditionSendsNoAnalytics) {
  testsupport::StartupHarness h;
  iniAddons(Addons::GAME_FULL);
  Addons::instance().trackEvent("ini");
  Addons::instance().trackEvent("initialized");
  EXPECT_EQ(Addons::instance().tracker(), nullptr);
}

TEST(PlatformLayer, MoreGamesAddressGetsARandomNumberOnce) {
  testsupport::StartupHarness h;
  iniAddons(Addons::GAME_FULL);
  const std::string& url = Addons::instance().more_games_url();
  EXPECT_EQ(url.find("{time}"), std::string::npos);
  // The placeholder after the question mark must have become a fraction, hence the "0." that is
  // looked for.
  EXPECT_NE(url.find("/api/xml/mobile/games.xml?0."), std::string::npos) << url;
  EXPECT_EQ(url.rfind("https://", 0), 0u);
}

TEST(PlatformLayer, GetUrlLogsWhenTheRuntimeRefuses) {
  testsupport::StartupHarness h;
  auto& trace = Addons::instance().trace_module();
  trace.enableCategory("system");
  // Drops lines captured so far, so that the exact comparison below sees just what getUrl logs.
  rt::Log::instance().clearCaptured();
  Addons::instance().getUrl("https://example.org/page");
  Addons::instance().getUrl("file:///etc/passwd");
  // The web address reached the platform and the file address did not; the refusal shows up as the
  // single log line.
  EXPECT_EQ(h.platform->openedUrls, std::vector<std::string>{"https://example.org/page"});
  EXPECT_EQ(h.lines(), std::vector<std::string>{"system Error getUrl!"});
}

// Free memory of 1024 + 512 bytes is 1.5 kilobytes, the total of 3 * 1024 is 3, and 1.5 of 3 gives
// the 50 percent line.
TEST(PlatformLayer, TraceMemoryLogsKilobytesAndTheFreeShare) {
  testsupport::StartupHarness h;
  h.platform->memoryTotal = 3 * 1024;
  h.platform->memoryFree = 1024 + 512;
  Addons::instance().trace_module().enableCategory("system");
  rt::Log::instance().clearCaptured();
  Addons::instance().traceMemory();
  EXPECT_EQ(h.lines(), (std::vector<std::string>{"system ------------", "system freeMemory 1.5", "system totalMemory 3",
                                                 "system % 50", "system ------------"}));
}

// Native delays advance with runtime frames, GPU delays with rendered ones. The two frames run
// before the renderer starts must therefore not use up any of the gpu3 delay. A GPU delay of 0
// still waits for the next GPU frame instead of running inside the call.
TEST(PlatformLayer, DelaysCountGpuFramesOnlyWhileTheRendererRuns) {
  testsupport::StartupHarness h;
  auto& addons = Addons::instance();
  std::vector<std::string> calls;
  addons.delay([&] { calls.push_back("gpu0"); }, 0);
  addons.delay([&] { calls.push_back("gpu3"); }, 3);
  addons.delayNative([&] { calls.push_back("native1"); }, 1);
  h.frames(2);
  EXPECT_EQ(calls, std::vector<std::string>{"native1"});
  rt::Runtime::instance().setGpuRunning(true);
  h.frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"native1", "gpu0"}));
  h.frames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"native1", "gpu0", "gpu3"}));
}

TEST(PlatformLayer, InterstitialAnswersAtOnceWithoutSettings) {
  testsupport::StartupHarness h;
  auto& module = Addons::instance().interstitial();
  int calls = 0;
  // Starts as true so that the final false can only have come from the callback.
  bool shown = true;
  EXPECT_FALSE(module.showInterstitial([&](bool s) {
    ++calls;
    shown = s;
  }));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(shown);
}

}  // namespace
