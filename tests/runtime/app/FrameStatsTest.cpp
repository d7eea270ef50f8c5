/*
 * Runs an application without a window, with frame statistics switched on, and reads back the CSV
 * file it wrote. One test drives four frames that differ in whether they draw and compares the
 * rows with them; the other gives a path that cannot be opened and expects the start to fail.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/app/Application.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/render/Renderer.h"
#include "support/TempFolder.h"

namespace {

rt::Options headless(const testsupport::TempFolder& dir) {
  rt::Options options;
  options.headless = true;
  options.renderer = "null";
  options.userDir = dir / "user";
  options.frameStats = dir / "frames.csv";
  return options;
}

std::vector<std::vector<std::string>> readCsv(const std::string& path) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::istringstream fields(line);
    std::string cell;
    while (std::getline(fields, cell, ',')) cells.push_back(cell);
    // Reading up to each comma yields no cell after a final one, so a row with an empty screen
    // name would come back with four cells. This adds the fifth.
    if (!line.empty() && line.back() == ',') cells.push_back("");
    rows.push_back(cells);
  }
  return rows;
}

// A first frame drawn, one that kept that picture, one drawn for a change, one with drawing suspended:
// each row tells which, in order, with its screen.
TEST(FrameStats, WritesARowPerFrameWithItsWorkTimeAndWhetherItDrew) {
  rt::Runtime::reset();
  testsupport::TempFolder dir;
  rt::Options options = headless(dir);
  {
    rt::Application app(options, "test");
    ASSERT_TRUE(app.start());
    int shown = 0;
    // The name is empty for the first two calls and "menu" from the third on. The expected rows
    // hold only if it is asked for once per frame.
    app.setScreenName([&shown] { return ++shown < 3 ? std::string() : "menu"; });
    app.frame();
    app.frame();
    app.renderer()->stage().setColor(0x336699);
    app.frame();
    app.renderer()->stop(true);
    app.frame();
  }
  // The file is read after the application has been destroyed, so the check does not depend on
  // rows being flushed while it runs.
  auto rows = readCsv(*options.frameStats);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"frame", "end_clock_ms", "work_ms", "drawn", "screen"}));
  const std::vector<std::pair<std::string, std::string>> expected = {{"1", ""}, {"0", ""}, {"1", "menu"}, {"0", "menu"}};
  double lastEnd = 0;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].size(), 5u) << i;
    EXPECT_EQ(rows[i][0], std::to_string(i));
    double end = std::stod(rows[i][1]), work = std::stod(rows[i][2]);
    EXPECT_GE(work, 0) << i;
    // The first row has no earlier end to measure from. Later rows get 0.001 ms of slack, as the
    // times went through decimal text.
    if (i > 1) {
      EXPECT_LE(work, end - lastEnd + 0.001) << "a frame's work fits between the ends of two frames";
    }
    EXPECT_GE(end, lastEnd) << i;
    lastEnd = end;
    EXPECT_EQ(rows[i][3], expected[i - 1].first) << i;
    EXPECT_EQ(rows[i][4], expected[i - 1].second) << i;
  }
}

TEST(FrameStats, AFileThatCannotBeWrittenStopsTheStart) {
  rt::Runtime::reset();
  rt::Log::instance().setCapture(true);
  testsupport::TempFolder dir;
  rt::Options options = headless(dir);
  // The parent folder does not exist, so the file cannot be created there.
  options.frameStats = dir / "no-such-folder/frames.csv";
  rt::Application app(options, "test");
  EXPECT_FALSE(app.start());
  EXPECT_TRUE(rt::Log::instance().contains("Frame statistics cannot be written to " + *options.frameStats));
}

}  // namespace
