#pragma once
#include <string>

namespace rt {

// Writes the whole file through a temporary file, flushed and renamed over the
// target, so a reader sees the old or the new content and never a part.
bool writeFileAtomically(const std::string& path, const std::string& content, std::string* error = nullptr);

// The whole file, or false when it cannot be read.
bool readFile(const std::string& path, std::string& out);

}  // namespace rt
