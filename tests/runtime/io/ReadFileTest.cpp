/*
 * Checks which paths readFile accepts and the reason it gives for the others, then how the local
 * store and the script driver report a path that is not a regular file. The tests use real pipes,
 * links and folders in a temporary folder named after the process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/app/ScriptDriver.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/io/AtomicFile.h"
#include "runtime/io/LocalStore.h"

namespace fs = std::filesystem;

namespace {

struct ReadFileTest : ::testing::Test {
  void SetUp() override {
    dir = fs::temp_directory_path() / ("readfile-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    rt::Log::instance().setCapture(true);
    rt::Log::instance().setSink([](const std::string&) {});
  }
  void TearDown() override {
    rt::Log::instance().setSink(nullptr);
    fs::remove_all(dir);
  }
  fs::path dir;
};

TEST_F(ReadFileTest, OnlyRegularFilesUpToTheCapAreRead) {
  std::ofstream(dir / "plain.txt") << "text";
  // Opening a pipe for reading normally blocks until a writer appears, and none ever does here, so
  // a plain open would hang the test.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  // This device never reaches an end, so reading until the end of the file would not finish.
  fs::create_symlink("/dev/zero", dir / "zero");
  fs::create_directories(dir / "folder");
  std::ofstream(dir / "huge").close();
  fs::resize_file(dir / "huge", rt::kMaxReadSize + 1);  // sparse: no disk is used
  fs::create_symlink(dir / "plain.txt", dir / "link.txt");
  struct Case {
    const char* name;
    bool ok;
    const char* why;
  } cases[] = {
      {"plain.txt", true, ""},
      {"link.txt", true, ""},  // a link to a regular file is read
      {"fifo", false, "not a regular file"},
      {"zero", false, "not a regular file"},
      {"folder", false, "not a regular file"},
      {"huge", false, "larger than 64 MB"},
      {"absent", false, "No such file or directory"},
  };
  for (const auto& c : cases) {
    // The old content shows that a successful read replaces the string and does not append to it.
    std::string text = "old", why;
    EXPECT_EQ(rt::readFile((dir / c.name).string(), text, &why), c.ok) << c.name;
    EXPECT_EQ(why, c.why) << c.name;
    if (c.ok) {
      EXPECT_EQ(text, "text") << c.name;
    }
  }
}

TEST_F(ReadFileTest, AStoreThatIsAFifoStartsEmptyWithALine) {
  rt::Runtime::reset();
  rt::LocalStore::closeAll();
  rt::Runtime::instance().setUserDir(dir.string());
  ASSERT_EQ(::mkfifo((dir / rt::storeFileName("piped")).c_str(), 0600), 0);
  auto store = rt::LocalStore::open("piped");
  EXPECT_TRUE(store->data().empty());
  EXPECT_TRUE(rt::Log::instance().contains("Store piped: cannot read"));
  // Closed here so that the store does not outlive the folder, which TearDown removes.
  rt::LocalStore::closeAll();
}

TEST_F(ReadFileTest, AFolderGivenAsTheScriptIsAnError) {
  rt::ScriptDriver driver({});
  EXPECT_FALSE(driver.load(dir.string()));
  EXPECT_EQ(driver.error(), dir.string() + ": the script cannot be read (not a regular file)");
}

}  // namespace
