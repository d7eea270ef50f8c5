#include "runtime/app/CommandLine.h"

#include <charconv>

namespace rt {

namespace {
template <typename T>
bool parseNumber(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

ParseResult parseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  auto fail = [&](std::string msg) {
    r.ok = false;
    r.error = std::move(msg);
    return r;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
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
      if (!value(v) || !parseNumber(v, r.options.frames) || r.options.frames < 0)
        return fail("--frames takes a whole number");
    } else if (a == "--seed") {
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
         " [--headless] [--frames N] [--seed N] [--user-dir DIR] [--data-dir DIR]\n"
         "       [--windowed|--fullscreen] [--renderer software|null|accelerated]\n"
         "       [--script FILE] [--screenshot FILE]\n";
}

}  // namespace rt
