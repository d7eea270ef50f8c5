/*
 * Exercises a named key/value store that is kept as a JSON file in the user folder: saving and
 * reopening, replacing the file, setting damaged content aside and failing to save. The fixture
 * points the runtime at a temporary folder named after the process and drops the stores that are
 * still open, so a test begins with nothing on disk or in memory. A test that wants the file read
 * again calls closeAll first, because open hands back the live object for a name that is already
 * open.
 */
#include "runtime/io/LocalStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/io/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

class LocalStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Runtime::reset();
    rt::LocalStore::closeAll();
    dir = fs::temp_directory_path() / ("store-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    rt::Runtime::instance().setUserDir(dir.string());
    rt::Log::instance().setCapture(true);
    rt::Log::instance().setSink([](const std::string&) {});
  }
  void TearDown() override {
    rt::Log::instance().setSink(nullptr);
    // A test may have taken away write permission on the folder, and without it remove_all could
    // not delete the entries inside.
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }
  fs::path dir;
};

TEST_F(LocalStoreTest, RoundTripsThroughTheFile) {
  auto store = rt::LocalStore::open("game1.0_gameframework_v1.0");
  EXPECT_FALSE(store->has("music"));
  EXPECT_TRUE(store->get("music").is_null());
  store->set("music", true);
  store->set("so_times", {{"0", 12000}});
  ASSERT_TRUE(store->save());
  EXPECT_EQ(rt::LocalStore::open("game1.0_gameframework_v1.0"), store);

  rt::LocalStore::closeAll();
  auto again = rt::LocalStore::open("game1.0_gameframework_v1.0");
  // The old object is still held by store, so its address cannot be reused: a different pointer
  // proves that a new store was built and that the values below came from the file.
  EXPECT_NE(again, store);
  EXPECT_EQ(again->get("music"), true);
  EXPECT_EQ(again->get("so_times")["0"], 12000);
}

TEST_F(LocalStoreTest, SaveReplacesTheFileWholeAndLeavesNoTemporary) {
  auto store = rt::LocalStore::open("s");
  store->set("a", 1);
  ASSERT_TRUE(store->save());
  store->set("a", 2);
  ASSERT_TRUE(store->save());
  int files = 0;
  for (auto& e : fs::directory_iterator(dir)) {
    ++files;
    EXPECT_EQ(e.path().extension(), ".json");
  }
  EXPECT_EQ(files, 1);
  std::string text;
  ASSERT_TRUE(rt::readFile(store->path(), text));
  EXPECT_EQ(rt::Record::parse(text)["a"], 2);
}

TEST_F(LocalStoreTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  auto path = dir / rt::storeFileName("broken");
  // Neither the array nor the object is closed, so the text cannot be parsed.
  std::ofstream(path) << "{\"so_stars\": [1, 2";
  auto store = rt::LocalStore::open("broken");
  EXPECT_TRUE(store->data().empty());
  EXPECT_TRUE(rt::Log::instance().contains("damaged file moved"));
  EXPECT_TRUE(fs::exists(path.string() + ".corrupt"));
  store->set("so_stars", {3});
  ASSERT_TRUE(store->save());
  std::string kept;
  ASSERT_TRUE(rt::readFile(path.string() + ".corrupt", kept));
  // The save above went to the original name, so the copy set aside must still hold the damaged
  // bytes unchanged.
  EXPECT_EQ(kept, "{\"so_stars\": [1, 2");
}

TEST_F(LocalStoreTest, AStoreNestedTooDeepIsHandledAsDamaged) {
  auto path = dir / rt::storeFileName("deep");
  {
    // The text is well-formed, so depth is the one reason to refuse it. The inner block closes the
    // stream, which flushes the file before the store opens it.
    std::ofstream out(path);
    for (int i = 0; i < 100000; ++i) out << "{\"a\":";
    out << "1" << std::string(100000, '}');
  }
  auto store = rt::LocalStore::open("deep");
  EXPECT_TRUE(store->data().empty());
  EXPECT_TRUE(fs::exists(path.string() + ".corrupt"));
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(rt::Log::instance().contains("damaged file moved"));
}

TEST_F(LocalStoreTest, SavesNeverWriteThroughALinkPlantedNextToTheStore) {
  fs::path outside = dir / "outside.txt";
  std::ofstream(outside) << "keep";
  auto store = rt::LocalStore::open("linked");
  // Links at the names a temporary file could take.
  for (const char* suffix : {".tmp", ".tmp.1", "~"})
    fs::create_symlink(outside, store->path() + suffix);
  store->set("a", 1);
  ASSERT_TRUE(store->save());
  std::string text;
  ASSERT_TRUE(rt::readFile(outside.string(), text));
  EXPECT_EQ(text, "keep");
  rt::LocalStore::closeAll();
  EXPECT_EQ(rt::LocalStore::open("linked")->get("a"), 1);
  // The planted links themselves end in .tmp or the like, so they are skipped; what remains was
  // written by the store.
  for (auto& e : fs::directory_iterator(dir))
    if (!e.is_symlink()) {
      EXPECT_NE(e.path().extension(), ".tmp") << e.path();
    }
}

TEST_F(LocalStoreTest, AFailedSaveLogsAndReturnsFalse) {
  if (::geteuid() == 0) {
    // Root ignores folder permissions: make the target a folder instead.
    auto store = rt::LocalStore::open("blocked");
    fs::create_directories(store->path());
    // With a child inside, the folder can neither be replaced by a rename nor be removed as an
    // empty one.
    fs::create_directories(fs::path(store->path()) / "child");
    store->set("k", 1);
    EXPECT_FALSE(store->save());
  } else {
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    auto store = rt::LocalStore::open("blocked");
    store->set("k", 1);
    EXPECT_FALSE(store->save());
  }
  EXPECT_TRUE(rt::Log::instance().contains("save failed"));
  // The local pointer is gone by now, so the value comes from the store that stayed open: a failed
  // save does not lose the change.
  EXPECT_EQ(rt::LocalStore::open("blocked")->get("k"), 1);
}

TEST(StoreFileName, KeepsNamesInsideTheFolder) {
  EXPECT_EQ(rt::storeFileName("abc_1.0"), "abc_1.0.json");
  // The slash becomes %2F and a name that starts with a dot gets an underscore in front, so the
  // result is a single file name in the folder. An empty name also gets the underscore.
  EXPECT_EQ(rt::storeFileName("../x"), "_..%2Fx.json");
  EXPECT_EQ(rt::storeFileName(""), "_.json");
}

}  // namespace
