#include "runtime/app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, ReadsEveryOption) {
  auto r = rt::parseCommandLine({"--headless", "--frames", "120", "--seed", "7", "--user-dir", "u", "--data-dir",
                                 "d", "--fullscreen", "--script", "s.txt", "--screenshot", "o.png"});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 120);
  EXPECT_EQ(r.options.seed, 7u);
  EXPECT_EQ(r.options.userDir, "u");
  EXPECT_EQ(r.options.dataDir, "d");
  EXPECT_TRUE(r.options.fullscreen);
  EXPECT_EQ(r.options.script, "s.txt");
  EXPECT_EQ(r.options.screenshot, "o.png");
}

TEST(CommandLine, RefusesBadInput) {
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"}, {"--frames", "-3"}, {"--frames", "12x"}, {"--seed", "abc"}, {"--user-dir"}, {"--bogus"}};
  for (auto& args : bad) {
    auto r = rt::parseCommandLine(args);
    EXPECT_FALSE(r.ok) << args[0];
    EXPECT_FALSE(r.error.empty());
  }
}

}  // namespace
