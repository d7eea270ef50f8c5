/*
 * Covers scripted input from the parser up to a whole application. A script is parsed in full
 * first, and a bad line refuses all of it with its line number. The driver then moves on with one
 * step() per frame and hands touches, keys, screenshots and quit to hooks supplied by the test.
 * Several tests let these hooks write a log and compare it with the expected order; the later ones
 * connect the hooks to a real stage or run the script through the application.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../render/DemoScene.h"
#include "runtime/app/Application.h"
#include "runtime/app/ScriptDriver.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/TouchEvent.h"
#include "runtime/render/NullRenderBackend.h"
#include "runtime/render/Renderer.h"
#include "support/TempFolder.h"

namespace rt {
namespace {

TEST(ScriptDriver, BadLinesFailWithTheirLineNumber) {
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"wait 2\ntap 1\n", "s:2: tap takes X Y"},
      {"# comment\n\nwait -3\n", "s:3: wait takes a whole number of frames"},
      {"drag 0 0 10 10\n", "s:1: drag takes X1 Y1 X2 Y2 N"},
      {"key NoSuchKey\n", "s:1: unknown key 'NoSuchKey'"},
      {"screenshot\n", "s:1: screenshot takes one file"},
      {"tap 1 2\r\nfly 3\r\n", "s:2: unknown command 'fly'"},
      {"quit now\n", "s:1: quit takes nothing"},
  };
  for (const auto& c : cases) {
    // The hooks are left empty, as a script that fails to parse must not call them.
    ScriptDriver driver({});
    EXPECT_FALSE(driver.parse(c.script, "s")) << c.script;
    EXPECT_EQ(driver.error(), c.error);
    EXPECT_TRUE(driver.finished());  // nothing of a bad script runs
  }
  ScriptDriver missing({});
  EXPECT_FALSE(missing.load("/no/such/script.txt"));
}

TEST(ScriptDriver, StepsOneInputChangePerFrameInOrder) {
  std::vector<std::string> log;
  int frame = 0;
  ScriptDriver::Hooks hooks;
  hooks.touch = [&](TouchPhase p, double x, double y) {
    log.push_back(std::to_string(frame) + " " + touchPhaseName(p) + " " + std::to_string(int(x)) + "," +
                  std::to_string(int(y)));
  };
  hooks.key = [&](const std::string& k) { log.push_back(std::to_string(frame) + " key " + k); };
  hooks.screenshot = [&](const std::string& f) {
    log.push_back(std::to_string(frame) + " shot " + f);
    // The hook's result tells the driver whether the picture was written; false for bad.png is
    // what makes the run fail at the end.
    return f != "bad.png";
  };
  hooks.quit = [&] { log.push_back(std::to_string(frame) + " quit"); };
  ScriptDriver driver(hooks);
  int expects = 0;
  // Adds a command with one argument that the driver does not have by itself, and counts its
  // calls.
  driver.addCommand("expect", 1, [&](const std::vector<std::string>& args) {
    ++expects;
    return args[0] == "ok";
  });
  // The wait takes frames 0 and 1, the tap 2 and 3, and the drag 4 to 8: a press, three moves and
  // a release. The key takes frame 9. Screenshots, the added command and quit use up no frame, so
  // they all fall in frame 10. The tap after quit is never played.
  ASSERT_TRUE(driver.parse("wait 2\ntap 10 20\ndrag 0 0 30 60 3\nkey Escape\nscreenshot a.png\nexpect ok\n"
                           "screenshot bad.png\nquit\ntap 1 1\n"));
  // The limit of 12 frames ends the loop even if the driver never finishes.
  for (frame = 0; frame < 12 && !driver.finished(); ++frame) driver.step();
  EXPECT_EQ(log, (std::vector<std::string>{"2 began 10,20", "3 ended 10,20", "4 began 0,0", "5 moved 10,20",
                                           "6 moved 20,40", "7 moved 30,60", "8 ended 30,60", "9 key Escape",
                                           "10 shot a.png", "10 shot bad.png", "10 quit"}));
  EXPECT_EQ(expects, 1);
  EXPECT_TRUE(driver.failed());  // the second screenshot could not be written
}

TEST(ScriptDriver, AVeryLongDragIsPlayedFrameByFrameWithoutExpandingItFirst) {
  std::vector<std::string> log;
  ScriptDriver::Hooks hooks;
  hooks.touch = [&](TouchPhase p, double x, double y) {
    log.push_back(std::string(touchPhaseName(p)) + " " + std::to_string(x) + "," + std::to_string(y));
  };
  ScriptDriver driver(hooks);
  // Two billion moves over a width of two billion give 1 in x per move. In y each move is 100 /
  // 2000000000, which prints as 0.000000. Building the whole list of moves at parse time would
  // exhaust time or memory here.
  ASSERT_TRUE(driver.parse("drag 0 0 2000000000 100 2000000000\n"));
  for (int i = 0; i < 3; ++i) driver.step();
  EXPECT_EQ(log, (std::vector<std::string>{"began 0.000000,0.000000", "moved 1.000000,0.000000",
                                           "moved 2.000000,0.000000"}));
  EXPECT_FALSE(driver.finished());
  // A drag of no moves is a press and a release.
  log.clear();
  ScriptDriver shortDrag(hooks);
  // With no moves between them, the press lands on the first point and the release on the second.
  ASSERT_TRUE(shortDrag.parse("drag 5 6 7 8 0\n"));
  while (!shortDrag.finished()) shortDrag.step();
  EXPECT_EQ(log, (std::vector<std::string>{"began 5.000000,6.000000", "ended 7.000000,8.000000"}));
}

TEST(ScriptDriver, ATapOnANamedObjectIsPlacedWhenDueAndAnUnknownNameFailsTheRun) {
  std::vector<std::string> log;
  int frame = 0;
  double plankX = 100;
  ScriptDriver::Hooks hooks;
  hooks.touch = [&](TouchPhase p, double x, double y) {
    log.push_back(std::to_string(frame) + " " + touchPhaseName(p) + " " + std::to_string(int(x)) + "," +
                  std::to_string(int(y)));
  };
  ScriptDriver driver(hooks);
  // The driver asks this for a position by name; an empty result means there is no such object.
  driver.locate([&](const std::string& name) -> std::optional<std::pair<double, double>> {
    if (name == "instance105") return std::make_pair(plankX, 40.0);
    return std::nullopt;
  });
  // The first tap takes frames 0 and 1 and the wait takes frame 2. The unknown name marks the run
  // as failed but sends no touch and uses no frame, so the last tap still begins in frame 3.
  ASSERT_TRUE(driver.parse("tap_leaf instance105\nwait 1\ntap_leaf nobody\ntap_leaf instance105\n"));
  for (frame = 0; frame < 8 && !driver.finished(); ++frame) {
    // Had the positions been looked up while parsing, the second tap would still land at 100.
    if (frame == 2) plankX = 300;  // the object moved before the second tap
    driver.step();
  }
  EXPECT_EQ(log, (std::vector<std::string>{"0 began 100,40", "1 ended 100,40", "3 began 300,40", "4 ended 300,40"}));
  EXPECT_TRUE(driver.failed());
  EXPECT_FALSE(ScriptDriver(hooks).parse("tap_leaf\n"));
}

TEST(ScriptDriver, AScriptedTapReachesTheRightObject) {
  Runtime::reset();
  Renderer renderer(std::make_unique<NullRenderBackend>(1364, 768), 1364, 768);
  auto scene = testing::buildDemoScene(renderer.stage());
  int triggered = 0;
  std::vector<DisplayObject*> began;
  scene.button->addEventListener(Button::TRIGGERED, [&](Event&) { ++triggered; });
  // Listening on the stage catches touches that bubble up from any object below it; the event's
  // target is then the object that was hit.
  renderer.stage().addEventListener("touch", [&](Event& e) {
    auto* te = TouchEvent::from(e);
    if (te && te->getTouch(nullptr, TouchPhase::Began)) began.push_back(static_cast<DisplayObject*>(e.target));
  });
  ScriptDriver::Hooks hooks;
  hooks.touch = [&](TouchPhase p, double x, double y) {
    // This only queues the touch. The step therefore comes before runFrame in the loop below,
    // which gives the frame its input.
    renderer.stage().touchProcessor().enqueue(TouchProcessor::kMouseId, p, x, y);
  };
  ScriptDriver driver(hooks);
  // The clip first, then the button (at 552..812, 320..410), then a drag off it.
  ASSERT_TRUE(driver.parse("tap 680 520\nwait 1\ntap 600 360\ndrag 600 360 900 360 4\n"));
  renderer.start();
  // The script needs 11 frames: two for each tap, one for the wait and six for the drag. The rest
  // are spare.
  for (int i = 0; i < 20; ++i) {
    driver.step();
    Runtime::instance().runFrame(1.0 / 30);
  }
  // One press each for the clip, the button tap and the start of the drag.
  ASSERT_EQ(began.size(), 3u);
  EXPECT_EQ(began[0], scene.clip.get());
  // The button's picture is hit; the button hears it by bubbling.
  EXPECT_TRUE(scene.button->contains(began[1]));
  EXPECT_TRUE(scene.button->contains(began[2]));
  // Only the tap triggers the button. The drag is released at x 900, beyond the button's right
  // edge at 812.
  EXPECT_EQ(triggered, 1);
}

TEST(Application, RunsAScriptHeadlessAndFailsOnABadOne) {
  Runtime::reset();
  namespace fs = std::filesystem;
  testsupport::TempFolder folder;
  const fs::path& dir = folder.path();
  std::ofstream(dir / "good.txt") << "wait 2\nscreenshot " << (dir / "mid.png").string() << "\nquit\n";
  std::ofstream(dir / "bad.txt") << "wait 1\ntap x y\n";
  Log::instance().setCapture(true);

  Options bad;
  bad.headless = true;
  bad.script = (dir / "bad.txt").string();
  bad.userDir = (dir / "user").string();
  {
    Application app(bad, "test");
    // The bad line is the second one, yet the start itself fails, before any frame could play the
    // wait.
    EXPECT_FALSE(app.start());
  }
  EXPECT_TRUE(Log::instance().contains("bad.txt:2: tap takes X Y"));

  Runtime::reset();
  // Reuses the user folder and headless setting; the script is replaced.
  Options good = bad;
  good.script = (dir / "good.txt").string();
  good.screenshot = (dir / "end.png").string();
  // An upper limit well above what the script needs, so a quit that had no effect would show up in
  // the frame count.
  good.frames = 100;
  Application app(good, "test");
  ASSERT_TRUE(app.start());
  ASSERT_NE(app.renderer(), nullptr);
  EXPECT_EQ(app.run(), 0);
  EXPECT_LT(app.framesRun(), 10);  // quit ended it
  EXPECT_TRUE(fs::exists(dir / "mid.png"));
  EXPECT_TRUE(fs::exists(dir / "end.png"));
}

}  // namespace
}  // namespace rt
