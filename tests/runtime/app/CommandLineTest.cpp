/*
 * Passes argument lists to the command line parser and checks the options or the error that come
 * back. The accepted options are then held against the usage text, so an option listed here
 * without a line of help makes a test fail. The parser and the usage text are plain calls, so no
 * runtime has to be set up.
 */
#include "runtime/app/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(CommandLine, ReadsEveryOption) {
  auto r = rt::parseCommandLine({"--headless", "--frames", "120", "--seed", "7", "--user-dir", "u", "--data-dir",
                                 "d", "--fullscreen", "--script", "s.txt", "--screenshot", "o.png", "--frame-stats",
                                 "f.csv"});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 120);
  EXPECT_EQ(r.options.seed, 7u);
  EXPECT_EQ(r.options.userDir, "u");
  EXPECT_EQ(r.options.dataDir, "d");
  EXPECT_TRUE(r.options.fullscreen);
  EXPECT_EQ(r.options.script, "s.txt");
  EXPECT_EQ(r.options.screenshot, "o.png");
  EXPECT_EQ(r.options.frameStats, "f.csv");
}

TEST(CommandLine, RefusesBadInput) {
  // Each entry pairs a command line with the exact error it must give. A missing value and an
  // unusable value share one message, which names the option.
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
      {{"--frame-stats"}, "--frame-stats takes a file"},
      {{"--frame-stats", ""}, "--frame-stats takes a file"},
      {{"--bogus"}, "unknown option --bogus"}};
  for (auto& [args, error] : bad) {
    auto r = rt::parseCommandLine(args);
    EXPECT_FALSE(r.ok) << args[0];
    EXPECT_EQ(r.error, error);
  }
}

// Every option the parser takes has a line of its own in the help, with words after the option.
TEST(CommandLine, TheHelpDescribesEveryOption) {
  // Each inner list is a complete, valid command line: the option first, then its value if it
  // takes one. The list's size later sets how many words of help are needed.
  const std::vector<std::vector<std::string>> options = {
      {"--headless"},   {"--frames", "3"},         {"--seed", "7"},        {"--script", "s.txt"},
      {"--screenshot", "o.png"}, {"--user-dir", "u"}, {"--data-dir", "d"},  {"--windowed"},
      {"--fullscreen"}, {"--renderer", "null"},    {"--help"},             {"-h"},
      {"--frame-stats", "f.csv"}};
  const std::string help = rt::usage("pogglewood");
  for (auto& args : options) {
    auto r = rt::parseCommandLine(args);
    ASSERT_TRUE(r.ok) << args[0] << ": " << r.error;
    std::istringstream lines(help);
    std::string line;
    bool described = false;
    while (std::getline(lines, line)) {
      std::istringstream words(line);
      std::string word;
      bool named = false;
      int after = 0;
      while (words >> word) {
        // Counting comes before the match, so the option itself is not counted. "--frames 3" has
        // two arguments and needs four words after the name; "--headless" needs three.
        if (named) ++after;
        // The comma form lets a line that lists two spellings, such as "-h, --help", match under
        // either one.
        if (word == args[0] || word == args[0] + ",") named = true;
      }
      // The option, its value's name, and at least three words of help.
      if (line.starts_with("  ") && named && after >= static_cast<int>(args.size()) + 2) described = true;
    }
    EXPECT_TRUE(described) << args[0] << " has no line of help in:\n" << help;
  }
}

}  // namespace
