/*
 * Starts an application with a missing data folder and checks that the start is refused, logged,
 * and leaves no user folder behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "runtime/app/Application.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"

namespace fs = std::filesystem;

namespace {

TEST(ApplicationStart, AMissingDataFolderIsReportedBeforeAnythingStarts) {
  rt::Runtime::reset();
  // Capture is switched on before the start because the refusal is later looked up in the captured
  // log.
  rt::Log::instance().setCapture(true);
  fs::path dir = fs::temp_directory_path() / ("app-start-" + std::to_string(::getpid()));
  rt::Options options;
  options.headless = true;
  options.renderer = "null";
  options.userDir = (dir / "user").string();
  options.dataDir = (dir / "no-such-data").string();
  {
    rt::Application app(options, "test");
    EXPECT_FALSE(app.start());
  }
  EXPECT_TRUE(rt::Log::instance().contains("The data folder " + *options.dataDir + " does not exist"));
  EXPECT_FALSE(fs::exists(dir / "user"));  // refused before the user folder is made
  fs::remove_all(dir);
}

}  // namespace
