#pragma once
// The pixels behind one or more textures and their uploads to render backends.
// The source pixels are kept so that a lost device can be given them again.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/BitmapData.h"

namespace rt {

class TextureSource {
 public:
  TextureSource(std::shared_ptr<BitmapData> pixels, double scale);

  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  double scale() const { return scale_; }
  const std::shared_ptr<BitmapData>& pixels() const { return pixels_; }
  // Bumps the version so every backend uploads the pixels again.
  void markChanged() { ++version_; }
  std::uint64_t version() const { return version_; }
  bool disposed() const { return disposed_; }
  void dispose();
  // Tells sources apart for the run (an address can be reused by a later source).
  std::uint64_t serial() const { return serial_; }
  // True when every pixel of [x0, x1) x [y0, y1) (clipped to the source) is fully opaque;
  // false for an empty rectangle or without pixels.
  bool opaqueIn(int x0, int y0, int x1, int y1) const;

  // One backend's upload of these pixels.
  struct Upload {
    std::uint64_t owner = 0;
    std::uint64_t version = 0;
    std::shared_ptr<void> handle;
  };
  // The upload slot of a backend (created empty when missing).
  Upload& upload(std::uint64_t owner);
  void dropUpload(std::uint64_t owner);

 private:
  std::shared_ptr<BitmapData> pixels_;
  int width_;
  int height_;
  double scale_;
  std::uint64_t version_ = 1;
  std::uint64_t serial_;
  bool disposed_ = false;
  std::vector<Upload> uploads_;
};

}  // namespace rt
