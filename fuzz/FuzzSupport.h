#pragma once
// Shared set-up of the fuzz targets: a quiet log and a private scratch folder
// used as both data and user folder.
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"

namespace fuzzsupport {

inline const std::filesystem::path& scratch() {
  // Never destroyed: the clean-up at exit still needs it.
  static const std::filesystem::path& dir = *[] {
    auto* d = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                        ("pogglewood-fuzz-" + std::to_string(::getpid())));
    std::filesystem::create_directories(*d);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(scratch(), ec);
    });
    rt::Log::instance().setSink([](const std::string&) {});
    rt::Runtime::instance().setDataDir(d->string());
    rt::Runtime::instance().setUserDir(d->string());
    return d;
  }();
  return dir;
}

inline std::string text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Writes the bytes as a file of the scratch folder; its full path.
inline std::string writeScratch(const std::string& relative, const std::uint8_t* data, std::size_t size) {
  auto path = scratch() / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
  return path.string();
}

}  // namespace fuzzsupport
