// The game store's layout dictionary: read from the data folder, answered
// through the manager once the store is complete, by clip name with or
// without a package prefix, over one stored copy.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "depositary/GameDepositary.h"
#include "depositary/GameDepositaryClasses.h"
#include "tandril/depositary/DepositaryFixtures.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"

namespace {

using namespace depositarytest;
using Manager = tandril::depositary::ZuvoTandrilGameFrameworkDepositaryManager;

// The bytes are read in binary, so line ends stay as stored. A file that cannot be opened gives an
// empty string and no error here.
std::string fixture(const std::string& relative) {
  std::ifstream in(std::string(POGGLEWOOD_FIXTURES) + "/" + relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct GameDictionary : ::testing::Test, StoreLoading {
  GameDictionary() {
    // The dictionary has to be on disk and the data folder set before the loading starts, since
    // the store reads it from there.
    r.write("layouts/depositary_game.json", fixture("levels/depositary_game.json"));
    rt::Runtime::instance().setDataDir(r.dataDir().string());
    registerDepositaryClasses();
    recordLoading(r, {"GameDepositary"});
  }
  StoreRuntime r;
};

TEST_F(GameDictionary, ALevelsTreeIsFoundByItsClipOnceTheStoreIsComplete) {
  ASSERT_EQ(ready, 1);
  auto& m = Manager::instance();
  auto tree = m.getVirtualDisplayObjectByName("LevelInit1Clip");
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->childrens().size(), 9u);
  // Index 4 is the fifth child, so this also holds the stored order of the children.
  const auto& apple = *tree->childrens()[4];
  EXPECT_EQ(apple.name(), "instance105");
  EXPECT_EQ((*apple.params())["className"], "game.food.Apple");
  EXPECT_DOUBLE_EQ(apple.y(), 261.2);
  EXPECT_EQ(tree->childrens()[4]->params()->size(), 1u);  // a plain leaf

  auto prefixed = m.getVirtualDisplayObjectByName("game.levels.LevelInit1Clip");
  ASSERT_NE(prefixed, nullptr);
  EXPECT_NE(prefixed, tree);                              // a new wrapper
  // The underlying records are compared by address: two lookups make two wrappers, but the tree
  // itself is not copied.
  EXPECT_EQ(prefixed->object().get(), tree->object().get());  // over the same stored entry
  EXPECT_NE(m.getVirtualDisplayObjectByName("ThreePigFigureClip"), nullptr);
  EXPECT_EQ(m.getVirtualDisplayObjectByName("LevelInit2Clip"), nullptr);
  for (auto& line : r.h.lines()) EXPECT_EQ(line.find("layout dictionary"), std::string::npos) << line;
}

TEST(GameDictionaryMissing, AStoreWithoutItsDictionaryLogsItAndAnswersNothing) {
  StoreRuntime r;  // an empty data folder
  rt::Runtime::instance().setDataDir(r.dataDir().string());
  // The store is made directly, without the manager, so the single expected log line covers its
  // construction and the lookup together.
  depositary::GameDepositary game;
  EXPECT_EQ(game.getVirtualDisplayObjectByName("LevelInit1Clip"), nullptr);
  int missing = 0;
  // Each comparison adds 0 or 1, so this counts lines, not occurrences within a line.
  for (auto& line : r.h.lines()) missing += line.find("layout dictionary") != std::string::npos;
  EXPECT_EQ(missing, 1);
}

}  // namespace

namespace {

TEST(GameDictionaryDamaged, ALayoutNestedTooDeepIsReportedAsMalformed) {
  StoreRuntime r;
  std::string deep = "{\"LevelInit1Clip\":";
  // Each round opens an object and an array, 200000 levels inside the outer object. The second
  // loop closes them in reverse, so the text is balanced and only its depth can be refused.
  for (int i = 0; i < 100000; ++i) deep += "{\"childrens\":[";
  for (int i = 0; i < 100000; ++i) deep += "]}";
  r.write("layouts/depositary_game.json", deep + "}");
  rt::Runtime::instance().setDataDir(r.dataDir().string());
  depositary::GameDepositary game;
  EXPECT_EQ(game.getVirtualDisplayObjectByName("LevelInit1Clip"), nullptr);
  int malformed = 0;
  for (auto& line : r.h.lines()) malformed += line.find("is not a JSON object") != std::string::npos;
  EXPECT_EQ(malformed, 1);
}

}  // namespace

namespace {

TEST(GameDictionaryDamaged, AMistypedEntryIsDroppedAloneWithTheFileName) {
  StoreRuntime r;
  // Three different mistakes: a number given as a string, a child that is a bare 7, and a root
  // entry that is a string.
  r.write("layouts/depositary_game.json", R"({
    "LevelInit1Clip": {"t": 0, "n": "instance100", "x": 0, "y": 0, "ch": [
      {"t": 0, "n": "instance101", "x": "300", "y": 40},
      7,
      {"t": 0, "n": "instance102", "x": 420, "y": 300}]},
    "Broken": "not a tree"})");
  rt::Runtime::instance().setDataDir(r.dataDir().string());
  depositary::GameDepositary game;
  auto tree = game.getVirtualDisplayObjectByName("LevelInit1Clip");
  ASSERT_NE(tree, nullptr);
  // Of three stored children the 7 is dropped, so "instance102" moves from index 2 to index 1.
  ASSERT_EQ(tree->childrens().size(), 2u);
  // The child with the mistyped x stays in the tree and keeps its good y; only the one field is
  // ignored.
  EXPECT_DOUBLE_EQ(tree->childrens()[0]->y(), 40);
  EXPECT_DOUBLE_EQ(tree->childrens()[1]->x(), 420);
  std::string file = (r.dataDir() / "layouts/depositary_game.json").string();
  auto logged = [&](const std::string& line) {
    for (auto& l : r.h.lines())
      if (l.find(line) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(logged("Error: the layout dictionary '" + file + "': 'instance101': 'x' is not a number; ignored"));
  // The child number is the zero-based place in the stored array, counted before anything is
  // dropped.
  EXPECT_TRUE(logged("Error: the layout dictionary '" + file + "': 'instance100': child 1 is not an object; dropped"));
  EXPECT_TRUE(logged("Error: the layout dictionary '" + file + "': 'Broken' is not an object; dropped"));
}

}  // namespace
