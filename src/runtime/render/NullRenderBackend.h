/*
 * Answers the renderer with a fixed output size and accepts drawing calls without effect, so stage
 * traversal, batching and frame counting still run. It reports itself valid, yet readPixels()
 * gives null, so screenshots fail.
 */
#pragma once
// Draws nothing: the fastest headless runs.
#include "runtime/render/RenderBackend.h"

namespace rt {

class NullRenderBackend : public RenderBackend {
 public:
  NullRenderBackend(int width, int height) : width_(width), height_(height) {}
  bool valid() const override { return true; }
  int outputWidth() const override { return width_; }
  int outputHeight() const override { return height_; }
  void clear(std::uint32_t) override {}
  void drawTriangles(TextureSource*, BlendMode, bool, const Vertex*, int, const int*, int) override {}
  void present() override {}
  std::shared_ptr<BitmapData> readPixels() override { return nullptr; }

 private:
  int width_;
  int height_;
};

}  // namespace rt
