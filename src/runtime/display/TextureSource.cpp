#include "runtime/display/TextureSource.h"

#include <algorithm>

namespace rt {

namespace {
std::uint64_t nextSerial = 1;
}

TextureSource::TextureSource(std::shared_ptr<BitmapData> pixels, double scale)
    : pixels_(std::move(pixels)),
      width_(pixels_ ? pixels_->width() : 0),
      height_(pixels_ ? pixels_->height() : 0),
      scale_(scale > 0 ? scale : 1),
      serial_(nextSerial++) {}

bool TextureSource::opaqueIn(int x0, int y0, int x1, int y1) const {
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, width_), y1 = std::min(y1, height_);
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

void TextureSource::dispose() {
  if (disposed_) return;
  disposed_ = true;
  uploads_.clear();
  pixels_.reset();
}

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
