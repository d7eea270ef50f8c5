/*
 * Makes the texture before the bitmap is moved into its member, and gives up both on disposal.
 */
#include "runtime/native/NativeBitmap.h"

namespace rt::native {

NativeBitmap::NativeBitmap(std::shared_ptr<BitmapData> bitmap, bool smoothing)
    : Image(Texture::fromBitmapData(bitmap)), bitmap_(std::move(bitmap)) {
  setSmoothing(smoothing);
}

void NativeBitmap::onDispose() {
  if (texture()) texture()->dispose();
  bitmap_.reset();
}

}  // namespace rt::native
