/*
 * Moves a texture's pixels between an image file, memory and the render backends. A source built
 * from a bitmap has its pixels from the start. One built from a file starts a background decode
 * and receives them when that decode delivers, or earlier if pixels() is called first. After an
 * upload a file source can drop its copy, and pixels() then decodes the file again. Once disposed_
 * or failed_ is set, no further decode is started.
 */
#include "runtime/display/TextureSource.h"

#include <algorithm>

#include "runtime/core/Log.h"
#include "runtime/io/ImageDecodeQueue.h"

namespace rt {

namespace {
std::uint64_t nextSerial = 1;

std::function<void(TextureSource&)>& deliveryHook() {
  static std::function<void(TextureSource&)> hook;
  return hook;
}
}  // namespace

// Members initialise in declaration order, so pixels_ already holds the bitmap when width_ and
// height_ read it. A scale that is zero, negative or not a number becomes 1.
TextureSource::TextureSource(std::shared_ptr<BitmapData> pixels, double scale)
    : pixels_(std::move(pixels)),
      width_(pixels_ ? pixels_->width() : 0),
      height_(pixels_ ? pixels_->height() : 0),
      scale_(scale > 0 ? scale : 1),
      serial_(nextSerial++) {}

bool TextureSource::opaqueIn(int x0, int y0, int x1, int y1) const {
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, width_), y1 = std::min(y1, height_);
  // The loop below uses width_ as the row stride, so a bitmap of another size must be turned away
  // first.
  if (x0 >= x1 || y0 >= y1 || !pixels_ || !pixels_->data() || pixels_->width() != width_ ||
      pixels_->height() != height_)
    return false;
  if (!pixels_->transparent()) return true;
  for (int y = y0; y < y1; ++y) {
    const std::uint32_t* row = pixels_->data() + static_cast<std::size_t>(y) * width_;
    for (int x = x0; x < x1; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

std::shared_ptr<TextureSource> TextureSource::fromFile(std::string path, int width, int height, double scale,
                                                       bool keepPixels) {
  auto source = std::make_shared<TextureSource>(nullptr, scale);
  source->width_ = width;
  source->height_ = height;
  source->file_ = std::move(path);
  source->keepPixels_ = keepPixels;
  // Must follow make_shared: weak_from_this() gives an empty pointer until a shared_ptr owns the
  // source.
  source->requestDecode();
  return source;
}

void TextureSource::setDeliveryHook(std::function<void(TextureSource&)> hook) { deliveryHook() = std::move(hook); }

void TextureSource::requestDecode() {
  std::weak_ptr<TextureSource> weak = weak_from_this();
  pending_ = ImageDecodeQueue::instance().decode(
      file_,
      [weak](DecodeResult result) {
        // The callback holds the source weakly, so a waiting decode does not keep an unused
        // texture alive.
        auto self = weak.lock();
        if (!self || self->disposed_) return;
        self->pending_.reset();
        if (!result.bitmap) {
          self->failed_ = true;
          log("Error: image '" + self->file_ + "' could not be read: " + result.error);
          return;
        }
        if (result.bitmap->width() != self->width_ || result.bitmap->height() != self->height_) {
          self->failed_ = true;
          log("Error: image '" + self->file_ + "' could not be read: its size changed since it was opened");
          return;
        }
        self->pixels_ = std::move(result.bitmap);
        // Kept pixels are uploaded when drawn; the others go to the device now.
        if (auto& hook = deliveryHook(); hook && !self->keepPixels_) hook(*self);
      },
      weak);
}

const std::shared_ptr<BitmapData>& TextureSource::pixels() {
  if (pixels_ || disposed_ || file_.empty() || failed_) return pixels_;
  // A decode still pending is claimed from the queue; with none pending, as after an upload
  // dropped the copy, the file is decoded in this call.
  DecodeResult result = pending_ ? ImageDecodeQueue::instance().take(pending_) : decodeImageFile(file_);
  pending_.reset();
  if (result.bitmap && (result.bitmap->width() != width_ || result.bitmap->height() != height_))
    result = {nullptr, "its size changed since it was opened"};
  if (!result.bitmap) {
    // Later calls return null at once instead of reading and logging the same bad file again.
    failed_ = true;
    log("Error: image '" + file_ + "' could not be read: " + result.error);
  }
  pixels_ = std::move(result.bitmap);
  return pixels_;
}

void TextureSource::uploaded() {
  // A source without a file keeps its pixels whatever the flag says, since they could not be read
  // back.
  if (!keepPixels_ && !file_.empty()) pixels_.reset();
}

void TextureSource::dispose() {
  if (disposed_) return;
  disposed_ = true;
  uploads_.clear();
  pixels_.reset();
  pending_.reset();
}

// The reference points into uploads_, so adding or dropping an upload can invalidate it. A new
// slot has version 0 while version_ starts at 1, so the two differ from the outset.
TextureSource::Upload& TextureSource::upload(std::uint64_t owner) {
  for (auto& u : uploads_)
    if (u.owner == owner) return u;
  // Uploads of backends that are gone hold empty handles; reuse their slots.
  for (auto& u : uploads_) {
    if (!u.handle) {
      u = Upload{owner, 0, nullptr};
      return u;
    }
  }
  uploads_.push_back(Upload{owner, 0, nullptr});
  return uploads_.back();
}

void TextureSource::dropUpload(std::uint64_t owner) {
  std::erase_if(uploads_, [&](const Upload& u) { return u.owner == owner; });
}

}  // namespace rt
