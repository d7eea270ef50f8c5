#include "runtime/io/DataPath.h"

#include <filesystem>

#include "runtime/core/Runtime.h"

namespace rt {

std::optional<std::string> resolveDataPath(const std::string& path) {
  return resolveBelow(Runtime::instance().dataDir(), path);
}

std::optional<std::string> resolveBelow(const std::string& folder, const std::string& path) {
  if (path.empty() || path.front() == '/') return std::nullopt;
  if (path.find('\\') != std::string::npos || path.find(':') != std::string::npos) return std::nullopt;
  if (path.find('\0') != std::string::npos) return std::nullopt;
  std::filesystem::path relative(path);
  // Any ".." is refused, even one that would stay inside; a path must name
  // something below the folder, not the folder itself.
  bool namesEntry = false;
  for (const auto& part : relative) {
    if (part == "..") return std::nullopt;
    if (part != "." && !part.empty()) namesEntry = true;
  }
  if (!namesEntry) return std::nullopt;
  return (std::filesystem::path(folder) / relative.lexically_normal()).string();
}

}  // namespace rt
