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
  const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
      {{"--frames"}, "--frames takes a whole number"},
      {{"--frames", "-3"}, "--frames takes a whole number"},
      {{"--frames", "12x"}, "--frames takes a whole number"},
      {{"--seed", "abc"}, "--seed takes a whole number"},
      {{"--user-dir"}, "--user-dir takes a folder"},
      // An empty folder name would put the saves in the current folder.
      {{"--user-dir", ""}, "--user-dir takes a folder"},
      {{"--data-dir", ""}, "--data-dir takes a folder"},
      {{"--script", ""}, "--script takes a file"},
      {{"--bogus"}, "unknown option --bogus"}};
  for (auto& [args, error] : bad) {
    auto r = rt::parseCommandLine(args);
    EXPECT_FALSE(r.ok) << args[0];
    EXPECT_EQ(r.error, error);
  }
}

}  // namespace
