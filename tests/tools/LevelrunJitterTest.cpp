// levelrun's jitter: every tap moves by at most K frames, all steps keep their
// order, other steps move only when a tap ahead pushes them, and a seed gives
// the same script every time.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "Jitter.h"

namespace {

struct Timed {
  long at;
  std::string line;
};

// The frame each step of a script starts on (a tap takes two frames, a key one).
std::vector<Timed> timeline(const std::string& script) {
  std::istringstream in(script);
  std::vector<Timed> out;
  long t = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string cmd, arg;
    words >> cmd;
    if (cmd.empty() || cmd[0] == '#') continue;
    if (cmd == "wait") {
      words >> arg;
      t += std::stol(arg);
      continue;
    }
    out.push_back({t, line});
    t += cmd == "tap" || cmd == "tap_leaf" ? 2 : cmd == "key" ? 1 : 0;
  }
  return out;
}

const char* kScript =
    "# a solution\nwait 30\ntap 420 300\nwait 10\ntap_leaf instance102\nkey Escape\nwait 2\ntap 1 1\n"
    "screenshot a.png\nwait 40\ntap 5 5\n";

TEST(LevelrunJitter, TapsMoveWithinKFramesInOrderAndTheRestStays) {
  auto before = timeline(kScript);
  for (int k : {0, 1, 3, 30}) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      rt::Random random(seed);
      auto after = timeline(levelrun::jitterScript(kScript, k, random));
      ASSERT_EQ(after.size(), before.size()) << k;
      long end = 0;
      for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].line, before[i].line);
        EXPECT_GE(after[i].at, end) << "steps stay in order";
        bool tap = after[i].line.rfind("tap", 0) == 0;
        if (tap) {
          EXPECT_LE(std::abs(after[i].at - before[i].at), k) << k << " " << after[i].line;
        } else {  // only pushed back by a moved tap ahead of it
          EXPECT_GE(after[i].at, before[i].at) << after[i].line;
          EXPECT_LE(after[i].at - before[i].at, k) << after[i].line;
        }
        end = after[i].at + (tap ? 2 : after[i].line.rfind("key", 0) == 0 ? 1 : 0);
      }
    }
  }
}

TEST(LevelrunJitter, ASeedGivesOneScriptAndSeedsDiffer) {
  rt::Random a(7), b(7), c(8);
  std::string first = levelrun::jitterScript(kScript, 3, a);
  EXPECT_EQ(first, levelrun::jitterScript(kScript, 3, b));
  bool differs = false;
  for (int i = 0; i < 5 && !differs; ++i) differs = levelrun::jitterScript(kScript, 3, c) != first;
  EXPECT_TRUE(differs);
}

}  // namespace
