// Every class that the built level dictionary names is one the booted game
// registers for lookup by name (the layout check knows the names from a table;
// this holds the table and the code's registrations together).
#include <gtest/gtest.h>

#include <fstream>

#include "GameQor.h"
#include "games/LevelObjectClasses.h"
#include "support/BootedGame.h"

namespace {

TEST(LevelDictionaryClasses, EveryLeafNamesAClassTheGameRegisters) {
  std::ifstream in(std::string(POGGLEWOOD_DATA_DIR) + "/layouts/depositary_game.json");
  ASSERT_TRUE(in) << "the build writes the dictionary";
  rt::Record dictionary = rt::Record::parse(in, nullptr, false);
  ASSERT_TRUE(dictionary.is_object());
  testsupport::BootedGame b("game_full");
  ASSERT_NE(GameQor::instance(), nullptr);  // made at start-up; making it registers the level classes
  auto& classes = games::LevelObjectClasses::instance();
  for (auto entry = dictionary.begin(); entry != dictionary.end(); ++entry)
    for (const auto& leaf : entry.value()["ch"]) {
      std::string name = leaf["pr"].value("className", "");
      EXPECT_TRUE(classes.has(name)) << entry.key() << " " << leaf.value("n", "") << " " << name;
    }
}

}  // namespace
