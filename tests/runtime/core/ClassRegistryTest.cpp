/*
 * Registers one concrete type under a dotted string key and builds it through its abstract base,
 * showing that lookup is an exact, case-sensitive match and that an unregistered key yields null.
 */
#include "runtime/core/ClassRegistry.h"

#include <gtest/gtest.h>

namespace {

struct Base {
  virtual ~Base() = default;
  virtual std::string name() const = 0;
};
struct Apple : Base {
  std::string name() const override { return "apple"; }
};

TEST(ClassRegistry, CreatesByQualifiedNameAndAnswersNullForAMissingOne) {
  rt::ClassRegistry<Base> registry;
  registry.add<Apple>("game.food.Apple");
  ASSERT_TRUE(registry.has("game.food.Apple"));
  auto made = registry.create("game.food.Apple");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name(), "apple");
  EXPECT_FALSE(registry.has("game.food.apple"));
  EXPECT_EQ(registry.create("game.food.Pear"), nullptr);
}

}  // namespace
