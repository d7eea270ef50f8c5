/*
 * Turns the argument words into an Options value, or into an error message for the first word that
 * does not fit. One loop compares each word with the known options; those that need a value take
 * the following word through a small lambda that moves the loop index on. Nothing is printed or
 * exited here: the caller reads ok, help and error. When an option is repeated, the last one
 * counts.
 */
#include "runtime/app/CommandLine.h"

#include <charconv>

namespace rt {

namespace {
// The whole string has to be the number: "12x" stops at the x and fails, and so do an empty
// string, a leading space or plus sign, and a value too large for T.
template <typename T>
bool parseNumber(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

ParseResult parseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  // Returns a copy of the result so far, so options read before the bad word are still filled in;
  // check ok before using them.
  auto fail = [&](std::string msg) {
    r.ok = false;
    r.error = std::move(msg);
    return r;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next word whatever it looks like, even one starting with dashes, and fails only at
    // the end of the list.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      r.options.headless = true;
    } else if (a == "--windowed") {
      r.options.fullscreen = false;
    } else if (a == "--fullscreen") {
      r.options.fullscreen = true;
    } else if (a == "--help" || a == "-h") {
      r.help = true;
    } else if (a == "--frames") {
      // The type is signed, so "-1" parses and has to be refused separately; running without a
      // limit is expressed by leaving the option out.
      if (!value(v) || !parseNumber(v, r.options.frames) || r.options.frames < 0)
        return fail("--frames takes a whole number");
    } else if (a == "--seed") {
      // Unsigned, so a minus sign already fails in parseNumber(). The optional is set only after
      // success, which keeps seed 0 distinct from no seed.
      std::uint64_t seed = 0;
      if (!value(v) || !parseNumber(v, seed)) return fail("--seed takes a whole number");
      r.options.seed = seed;
    } else if (a == "--user-dir") {
      if (!value(v) || v.empty()) return fail("--user-dir takes a folder");
      r.options.userDir = v;
    } else if (a == "--data-dir") {
      if (!value(v) || v.empty()) return fail("--data-dir takes a folder");
      r.options.dataDir = v;
    } else if (a == "--screenshot") {
      if (!value(v)) return fail("--screenshot takes a file");
      r.options.screenshot = v;
    } else if (a == "--script") {
      if (!value(v) || v.empty()) return fail("--script takes a file");
      r.options.script = v;
    } else if (a == "--frame-stats") {
      if (!value(v) || v.empty()) return fail("--frame-stats takes a file");
      r.options.frameStats = v;
    } else if (a == "--renderer") {
      if (!value(v) || (v != "software" && v != "null" && v != "accelerated"))
        return fail("--renderer takes software, null or accelerated");
      r.options.renderer = v;
    } else {
      return fail("unknown option " + a);
    }
  }
  return r;
}

std::string usage(const std::string& program) {
  return "usage: " + program +
         " [OPTION]...\n"
         "Plays the game in a window; with --headless it runs without one, on a virtual clock.\n"
         "\n"
         "  --headless            run without a window or sound, frames as fast as they go\n"
         "  --frames N            stop after N frames (default: run until the game is closed)\n"
         "  --seed N              seed the random numbers: the same seed and input play the same game\n"
         "  --script FILE         play the input lines in FILE (wait, tap, tap_leaf, drag, key,\n"
         "                        screenshot, quit); a bad line fails the run\n"
         "  --screenshot FILE     write the last frame to FILE as a PNG before exiting\n"
         "  --frame-stats FILE    write one CSV line per frame to FILE: its work time in ms (without\n"
         "                        the wait for the next frame), whether it drew, the screen shown\n"
         "  --user-dir DIR        keep settings and progress in DIR (default: the user's data folder)\n"
         "  --data-dir DIR        read the game's data from DIR (default: data beside the program)\n"
         "  --windowed            open a window (the default)\n"
         "  --fullscreen          fill the screen instead of opening a window\n"
         "  --renderer NAME       accelerated (the default) or software in a window; software (the\n"
         "                        default) or null, which draws nothing, with --headless\n"
         "  -h, --help            show this help and exit\n"
         "\n"
         "Exit status: 0 when the run ends normally, 1 when it fails (no display for a window, a\n"
         "failing script or screenshot), 2 for a bad command line.\n";
}

}  // namespace rt
