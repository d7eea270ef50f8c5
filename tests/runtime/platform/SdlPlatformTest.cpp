/*
 * Opens an address through a fake xdg-open placed first on the PATH, then checks that the finished
 * child process is reaped. The script reports its process id through a file, and the test waits
 * for that file before it watches the id in /proc, so it needs a Linux system.
 */
#include "runtime/platform/SdlPlatform.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Whether the process is gone from the process table (reaped), polled for a while.
bool reaped(const std::string& pid) {
  // An exited child keeps its /proc entry until its parent waits for it. Polls for about 5 s.
  for (int i = 0; i < 500; ++i) {
    if (!fs::exists("/proc/" + pid)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(SdlPlatform, AnOpenedAddressLeavesNoExitedOpenerBehind) {
  fs::path dir = fs::temp_directory_path() / ("opener-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path pidFile = dir / "pid";
  // A stand-in opener on the PATH: it writes its process id and exits.
  {
    std::ofstream script(dir / "xdg-open");
    // Writes to a .part file and renames it, so the awaited file appears only with the id already
    // inside.
    script << "#!/bin/sh\necho $$ > " << pidFile.string() << ".part && mv " << pidFile.string() << ".part "
           << pidFile.string() << "\n";
  }
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
  rt::SdlPlatform platform;
  bool opened = platform.openUrl("https://example.com/page");
  ::setenv("PATH", oldPath.c_str(), 1);
  ASSERT_TRUE(opened);
  for (int i = 0; i < 500 && !fs::exists(pidFile); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::string pid;
  std::ifstream(pidFile) >> pid;
  ASSERT_FALSE(pid.empty());
  EXPECT_TRUE(reaped(pid)) << "the opener " << pid << " was left a zombie";
  fs::remove_all(dir);
}

}  // namespace
