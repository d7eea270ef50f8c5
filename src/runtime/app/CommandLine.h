#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

struct Options {
  bool headless = false;
  bool fullscreen = false;
  std::int64_t frames = -1;  // stop after this many frames; -1 runs until quit
  std::optional<std::string> userDir;
  std::optional<std::string> dataDir;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> screenshot;
  std::optional<std::string> script;
  std::optional<std::string> frameStats;  // CSV of each frame's work time
  std::string renderer;  // "", "software" or "null"
};

struct ParseResult {
  Options options;
  bool ok = true;
  bool help = false;
  std::string error;
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usage(const std::string& program);

}  // namespace rt
