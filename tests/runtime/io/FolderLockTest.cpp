/*
 * Checks that a folder has one holder at a time, first with the lock itself and then through two
 * applications sharing a user folder. The lock lasts as long as the returned object, so the tests
 * steer it by object lifetime alone.
 */
#include "runtime/io/FolderLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "runtime/app/Application.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"

namespace fs = std::filesystem;

namespace {

// The process id keeps test runs going on side by side apart; leftovers under the same name are
// removed first.
fs::path freshDir(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

TEST(FolderLock, OneHolderAtATimeAndFreedWithTheHolder) {
  fs::path dir = freshDir("lock-test");
  // Starts as true so that the check after acquire() proves the flag was written.
  bool inUse = true;
  std::string error;
  auto first = rt::FolderLock::acquire(dir.string(), inUse, error);
  ASSERT_NE(first, nullptr) << error;
  EXPECT_FALSE(inUse);
  // The refusal holds within one process too, not only between two.
  EXPECT_EQ(rt::FolderLock::acquire(dir.string(), inUse, error), nullptr);
  EXPECT_TRUE(inUse);
  EXPECT_EQ(error, "in use by another instance");
  first.reset();
  // The temporary lock is released at the end of this statement, before the folder is deleted.
  EXPECT_NE(rt::FolderLock::acquire(dir.string(), inUse, error), nullptr);
  fs::remove_all(dir);
}

TEST(FolderLock, ASecondApplicationOnTheSameUserFolderSaysSoAndStops) {
  rt::Runtime::reset();
  fs::path dir = freshDir("lock-app");
  rt::Log::instance().setCapture(true);
  rt::Options options;
  options.headless = true;
  options.renderer = "null";
  options.userDir = dir.string();
  options.dataDir = dir.string();
  // Stays alive until the end of the test and so holds the folder while the second one tries to
  // start.
  rt::Application first(options, "test");
  ASSERT_TRUE(first.start());
  {
    rt::Application second(options, "test");
    EXPECT_FALSE(second.start());
  }
  EXPECT_TRUE(rt::Log::instance().contains("Another instance is using the user folder " + dir.string() + "; exiting"));
  fs::remove_all(dir);
}

}  // namespace
