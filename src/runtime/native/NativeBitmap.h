/*
 * Keeps the bitmap beside the Image whose texture is made from it, so callers can reach it.
 */
#pragma once
// A bitmap on the native list.
#include "runtime/display/BitmapData.h"
#include "runtime/display/Image.h"

namespace rt::native {

class NativeBitmap : public Image {
 public:
  explicit NativeBitmap(std::shared_ptr<BitmapData> bitmap, bool smoothing = false);
  const std::shared_ptr<BitmapData>& bitmapData() const { return bitmap_; }

 protected:
  void onDispose() override;

 private:
  // Null once disposed.
  std::shared_ptr<BitmapData> bitmap_;
};

}  // namespace rt::native
