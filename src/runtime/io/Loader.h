#pragma once
// Loads bytes from a file of the data folder or from a web address. The
// handler runs once, on a later frame; a failure arrives the same way.
#include <functional>
#include <string>

#include "runtime/core/Lifetime.h"

namespace rt {

struct LoadResult {
  // The file or address actually read (the resolved path for data files).
  std::string address;
  bool ok = false;
  std::string data;
  // Why it failed; empty when ok.
  std::string error;
};

using LoadHandler = std::function<void(const LoadResult&)>;

// True for a source that names a web address rather than a data file.
bool isUrlSource(const std::string& source);

// A file below `Runtime::dataDir()`; paths that would leave it fail.
void loadDataFile(const std::string& path, LoadHandler handler, LifeToken owner = foreverToken());
// A web address through the program's HTTP client.
void loadUrl(const std::string& url, LoadHandler handler, LifeToken owner = foreverToken());
// Either of the two, by the form of the source.
void loadBytes(const std::string& source, LoadHandler handler, LifeToken owner = foreverToken());
// As `loadBytes`, without a leading UTF-8 byte-order mark.
void loadText(const std::string& source, LoadHandler handler, LifeToken owner = foreverToken());

}  // namespace rt
