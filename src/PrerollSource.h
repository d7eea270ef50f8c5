#pragma once
// A loading-screen picture or border as given to the platform layer: a path of
// an image file, an image, or nothing.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/BitmapData.h"

struct PrerollSource {
  PrerollSource() = default;
  PrerollSource(std::nullopt_t) {}
  PrerollSource(std::string file) : path(std::move(file)) {}
  PrerollSource(const char* file) : path(std::string(file)) {}
  PrerollSource(std::shared_ptr<rt::BitmapData> picture) : image(std::move(picture)) {}

  bool empty() const { return !path && !image; }

  std::optional<std::string> path;
  std::shared_ptr<rt::BitmapData> image;
};
