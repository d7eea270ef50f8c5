#include "runtime/display/TextureSource.h"

#include <algorithm>

namespace rt {

TextureSource::TextureSource(std::shared_ptr<BitmapData> pixels, double scale)
    : pixels_(std::move(pixels)),
      width_(pixels_ ? pixels_->width() : 0),
      height_(pixels_ ? pixels_->height() : 0),
      scale_(scale > 0 ? scale : 1) {}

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
