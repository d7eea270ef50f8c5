#pragma once
// The pixels behind one or more textures and their uploads to render backends.
// A source made from a file knows its size before its pixels exist: they come
// from the background decoder (or are decoded at once when drawn first), are
// dropped once a backend holds them, and are read from the file again when a
// backend needs them later (a lost device, a bitmap drawn from the texture).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"

namespace rt {

struct DecodeJob;

class TextureSource : public std::enable_shared_from_this<TextureSource> {
 public:
  TextureSource(std::shared_ptr<BitmapData> pixels, double scale);

  // A source over an image file of that size (read from its header). With
  // `keepPixels` the decoded pixels stay after an upload (code draws from them).
  static std::shared_ptr<TextureSource> fromFile(std::string path, int width, int height, double scale,
                                                 bool keepPixels = false);

  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  double scale() const { return scale_; }
  // The pixels, decoded now when they are not there yet; null when disposed or unreadable.
  const std::shared_ptr<BitmapData>& pixels();
  // Whether the pixels are in memory (without decoding them).
  bool hasPixels() const { return pixels_ != nullptr; }
  const std::string& file() const { return file_; }
  // A backend now holds the pixels: a file source lets its copy go.
  void uploaded();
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

  // Called on the main thread with each file source whose pixels the decoder
  // has just delivered and that does not keep them, so a renderer can upload
  // them at once and the copy goes (null: none).
  static void setDeliveryHook(std::function<void(TextureSource&)> hook);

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
  void requestDecode();

  std::shared_ptr<BitmapData> pixels_;
  int width_;
  int height_;
  double scale_;
  std::string file_;        // not empty: the pixels can be read again from this file
  bool keepPixels_ = true;  // false: dropped after an upload
  bool failed_ = false;     // the file could not be decoded (logged once)
  std::shared_ptr<DecodeJob> pending_;
  std::uint64_t version_ = 1;
  std::uint64_t serial_;
  bool disposed_ = false;
  std::vector<Upload> uploads_;
};

}  // namespace rt
