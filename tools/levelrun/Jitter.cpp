/*
 * Rewrites a script in two passes: the first gives each step an absolute start frame and a length,
 * the second shifts the taps and turns the gaps back into wait lines. Original waits and comments
 * are not copied.
 */
#include "Jitter.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace levelrun {

namespace {

struct Step {
  long at = 0;      // frame the step starts on
  long frames = 0;  // frames it takes
  bool tap = false;
  std::string line;
};

// The whole word must be a number of at least 0; "12x", "-3" or an overflowing value gives the
// fallback.
long wholeOr(const std::string& word, long fallback) {
  try {
    std::size_t used = 0;
    long v = std::stol(word, &used);
    return used == word.size() && v >= 0 ? v : fallback;
  } catch (...) {
    return fallback;
  }
}

}  // namespace

std::string jitterScript(const std::string& script, int k, rt::Random& random) {
  std::istringstream in(script);
  std::vector<Step> steps;
  long t = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty() || w[0][0] == '#') continue;
    if (w[0] == "wait" && w.size() == 2) {
      t += wholeOr(w[1], 0);
      continue;
    }
    Step s{t, 0, false, line};
    if (w[0] == "tap" || w[0] == "tap_leaf") {
      s.frames = 2;  // press, then release on the next frame
      s.tap = true;
    } else if (w[0] == "drag" && w.size() == 6) {
      // A drag given 10 frames occupies 12.
      s.frames = wholeOr(w[5], 0) + 2;
    } else if (w[0] == "key") {
      s.frames = 1;
    }
    steps.push_back(s);
    t += s.frames;
  }
  std::ostringstream out;
  long cursor = 0;
  for (Step& s : steps) {
    long at = s.at;
    // With k = 3 the shift runs from -3 to 3.
    if (s.tap && k > 0) at += random.nextInt(2 * k + 1) - k;
    // A tap moved from 10 to 13 ends at 15, so a step planned for 12 then starts at 15.
    at = std::max(at, cursor);
    if (at > cursor) out << "wait " << (at - cursor) << "\n";
    out << s.line << "\n";
    cursor = at + s.frames;
  }
  return out.str();
}

}  // namespace levelrun
