/*
 * Tests the count of three start-up sources (context, border and preroll picture) that leads to a
 * single ready event. A small fixture starts the layer, counts ready events and notes the GPU
 * frame of the last one. The tests vary the runtime kind and the order in which ini and the
 * renderer arrive. A log line from the late modules marks the moment they are set up.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AddonsPreroll.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "support/Descriptors.h"
#include "support/Pictures.h"
#include "support/StartupHarness.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace {

using Addons = ZuvoTandrilGameFrameworkAddons;
// Compared as a whole line, so it must match the logged text letter for letter, spelling included.
const char* kGameCenterLine = "system GameCenter::Error INI GameCenter System. Exctension should be in PACKAGE";

// The listener captures this, so a run must stay where it was built. The harness member is
// initialised before the constructor body first touches the layer.
struct ReadinessRun {
  explicit ReadinessRun(const std::string& playerType) : h(playerType) {
    Addons::instance().trace_module().enableCategory("system");
    Addons::instance().addEventListener(ZuvoTandrilGameFrameworkAddonsEvents::READY, [this](rt::Event&) {
      ++ready;
      readyAtGpuFrame = rt::Runtime::instance().gpuFrames();
    });
  }
  void ini(const PrerollSource& image) {
    Addons::instance().ini(nullptr, "1", image, std::nullopt, testsupport::descriptor("Id"));
  }
  int linesLike(const std::string& line) const { return static_cast<int>(std::count(h.lines().begin(), h.lines().end(), line)); }

  testsupport::StartupHarness h;
  int ready = 0;
  std::uint64_t readyAtGpuFrame = 0;
};

TEST(Readiness, OutsideTheInstalledApplicationTheContextCompletesTheCount) {
  ReadinessRun run("PlugIn");
  run.ini(std::string("preroll/preroll.png"));
  auto& addons = Addons::instance();
  // Border and picture count at once here, even though a picture was named; just the context is
  // still missing.
  EXPECT_EQ(addons.readinessCount(), 2u);
  addons.tandril(&run.h.makeRenderer());
  EXPECT_EQ(run.linesLike(kGameCenterLine), 0);

  // The value -1 means that the listener did not run, which keeps it distinct from a true zero.
  int modulesAtContext = -1, readyAtContext = -1;
  addons.addEventListener(ZuvoTandrilGameFrameworkAddonsEvents::TANDRIL_PLENTH_CREATE, [&](rt::Event&) {
    EXPECT_EQ(rt::Runtime::instance().gpuFrames(), 0u);
    readyAtContext = run.ready;
  });
  // Reads the log inside the ready event, which proves that the late modules were set up before
  // it.
  addons.addEventListener(ZuvoTandrilGameFrameworkAddonsEvents::READY,
                          [&](rt::Event&) { modulesAtContext = run.linesLike(kGameCenterLine); });
  // The context comes in the runtime part of the first frame; the renderer then
  // runs the first GPU frame, on which "addons_ready" follows.
  run.h.frames(1);
  EXPECT_EQ(addons.readinessCount(), 3u);
  EXPECT_EQ(readyAtContext, 0);
  EXPECT_EQ(modulesAtContext, 1);
  EXPECT_EQ(run.ready, 1);
  EXPECT_EQ(run.readyAtGpuFrame, 1u);
  run.h.frames(5);
  EXPECT_EQ(run.ready, 1);
}

TEST(Readiness, InTheInstalledApplicationAPictureAfterTheContextCompletesTheCountOnce) {
  ReadinessRun run("Desktop");
  auto& addons = Addons::instance();
  testsupport::savePicture(run.h.userDir, "preroll/preroll.png", 1364, 768);
  addons.tandril(&run.h.makeRenderer());
  run.h.frames(1);
  EXPECT_EQ(addons.readinessCount(), 1u);  // the context
  // The picture is named after the context exists, so the last source to report is the picture and
  // not the context.
  run.ini(std::string("preroll/preroll.png"));
  EXPECT_EQ(addons.readinessCount(), 2u);  // the border: none given
  EXPECT_EQ(run.linesLike(kGameCenterLine), 0);

  run.h.frames(3);
  EXPECT_EQ(addons.readinessCount(), 3u);
  EXPECT_EQ(run.linesLike(kGameCenterLine), 1);
  // A source that reports again counts no more.
  addons.addReadiness(Addons::Readiness::PrerollImage);
  run.h.frames(3);
  EXPECT_EQ(run.ready, 1);
  EXPECT_EQ(run.linesLike(kGameCenterLine), 1);
}

// A failed load must report like a finished one, otherwise the count would stop at two and the
// game would not start.
TEST(Readiness, AMissingPictureSkipsTheLoadingScreenAndStillCounts) {
  ReadinessRun run("Desktop");
  run.ini(std::string("preroll/missing.png"));
  Addons::instance().tandril(&run.h.makeRenderer());
  run.h.frames(2);
  EXPECT_EQ(Addons::instance().readinessCount(), 3u);
  EXPECT_EQ(run.ready, 1);
}

}  // namespace
