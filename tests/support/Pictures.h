#pragma once
// Small pictures for loading-screen tests: a bitmap filled with one colour,
// optionally saved as a PNG under a folder.
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/display/BitmapData.h"

namespace testsupport {

inline std::shared_ptr<rt::BitmapData> picture(int w, int h, std::uint32_t argb = 0xFF3080C0) {
  return std::make_shared<rt::BitmapData>(w, h, true, argb);
}

inline void savePicture(const std::string& dir, const std::string& relative, int w, int h,
                        std::uint32_t argb = 0xFF3080C0) {
  auto path = std::filesystem::path(dir) / relative;
  std::filesystem::create_directories(path.parent_path());
  picture(w, h, argb)->savePng(path.string());
}

}  // namespace testsupport
