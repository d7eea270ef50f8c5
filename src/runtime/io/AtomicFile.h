#pragma once
#include <cstddef>
#include <string>

namespace rt {

// Writes the whole file through a temporary file, flushed and renamed over the
// target, so a reader sees the old or the new content and never a part.
bool writeFileAtomically(const std::string& path, const std::string& content, std::string* error = nullptr);

// Largest file read whole from outside (stores, data files, scripts).
inline constexpr std::size_t kMaxReadSize = std::size_t{64} << 20;

// The whole file, or false (with the reason in `error`) when it cannot be read,
// is no regular file (a folder, a FIFO, a device) or is larger than kMaxReadSize.
bool readFile(const std::string& path, std::string& out, std::string* error = nullptr);

}  // namespace rt
