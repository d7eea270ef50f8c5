#pragma once
// Paths of the installation directory: relative paths below the data folder.
#include <optional>
#include <string>

namespace rt {

// The file of the data folder (`Runtime::dataDir()`) that a relative path
// names; none for an empty or absolute path, a drive or scheme prefix, a
// backslash, or a ".." step that would leave the folder.
std::optional<std::string> resolveDataPath(const std::string& path);

// The same rule for a path read from a data file that names a file beside it
// (below `folder`).
std::optional<std::string> resolveBelow(const std::string& folder, const std::string& path);

}  // namespace rt
