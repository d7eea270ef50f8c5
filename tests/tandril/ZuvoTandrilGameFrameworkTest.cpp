/*
 * Follows the framework from its set-up call to the started state, and checks two of its helpers,
 * frame counts and log lines. Each test makes a StartupHarness first, which resets the runtime and
 * empties the captured log, so states and lines do not carry over between tests. Start-up moves on
 * only as frames run, which is why the tests step frames between their checks.
 */
#include "tandril/ZuvoTandrilGameFramework.h"

#include <gtest/gtest.h>

#include "runtime/native/NativeStage.h"
#include "support/Descriptors.h"
#include "support/StartupHarness.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace {

using tandril::ZuvoTandrilGameFramework;

// Passes fixed values for everything but the stage, so a null stage is the only difference between
// the failing and the working start.
void ini(NativeStagePtr stage) {
  ZuvoTandrilGameFramework::instance().ini(std::move(stage), "111222333", std::nullopt, std::nullopt,
                                           testsupport::descriptor("Id"), nullptr, {}, {"GameGate"}, {});
}

TEST(ZuvoTandrilGameFramework, WithoutAStageLogsAndNeverStarts) {
  testsupport::StartupHarness h;
  tandril::extensions::ZuvoTandrilTraceModule::instance().enableCategory("system");
  ini(nullptr);
  ASSERT_FALSE(h.lines().empty());
  EXPECT_EQ(h.lines().back(), "system Error ZuvoTandrilGameFramework: stage is not defined");
  EXPECT_EQ(ZuvoTandrilGameFramework::instance().state(), ZuvoTandrilGameFramework::State::Configured);
  // The store is not set up before the start, so even the language, which has a default once
  // started, is null.
  EXPECT_TRUE(ZuvoTandrilGameFramework::instance().getLocalStore("language").is_null());
}

TEST(ZuvoTandrilGameFramework, StartsAtOnceWhenTheFileIsLoadedElseOnItsCompletion) {
  testsupport::StartupHarness h;
  auto& renderer = h.makeRenderer();
  auto stage = std::static_pointer_cast<rt::native::NativeStage>(renderer.nativeStage().self());
  // Set before `ini`, which would otherwise find the file loaded and not wait.
  h.platform->loaded = 0;
  ini(stage);
  auto& framework = ZuvoTandrilGameFramework::instance();
  EXPECT_EQ(framework.state(), ZuvoTandrilGameFramework::State::WaitingForFile);
  h.frames(2);
  EXPECT_EQ(framework.state(), ZuvoTandrilGameFramework::State::WaitingForFile);
  h.platform->loaded = 1;
  h.frames(1);
  // Compared as at least Started, because the same frame may carry the framework on to a later
  // state.
  EXPECT_GE(static_cast<int>(framework.state()), static_cast<int>(ZuvoTandrilGameFramework::State::Started));
  EXPECT_EQ(framework.storeName(), "111222333_gameframework_v1.0");
  EXPECT_EQ(framework.getLocalStore("language"), "ENG");
  // Only the native stage was passed in; the framework found the renderer that belongs to it.
  EXPECT_EQ(framework.tandril(), &renderer);
}

TEST(ZuvoTandrilGameFramework, FramesBySecondsRoundsAtTheNativeRate) {
  testsupport::StartupHarness h;
  auto& framework = ZuvoTandrilGameFramework::instance();
  rt::Runtime::instance().setFrameRate(30);
  EXPECT_EQ(framework.getFramesBySeconds(1.5), 45);
  EXPECT_EQ(framework.getFramesBySeconds(0.05), 2);  // 1.5 frames, half up
  rt::Runtime::instance().setFrameRate(24);
  // 0.01 s at 24 frames a second is 0.24 frames, which rounds down to none; there is no minimum of
  // one frame.
  EXPECT_EQ(framework.getFramesBySeconds(0.01), 0);
}

TEST(ZuvoTandrilGameFramework, LogJoinsItsValuesWithCommasUnderSystem) {
  testsupport::StartupHarness h;
  tandril::extensions::ZuvoTandrilTraceModule::instance().enableCategory("system");
  ZuvoTandrilGameFramework::instance().log("ADD", "GameDepositary", 3);
  EXPECT_EQ(h.lines(), std::vector<std::string>{"system ADD,GameDepositary,3"});
}

}  // namespace
