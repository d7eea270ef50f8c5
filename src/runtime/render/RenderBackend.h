#pragma once
// Where the painter's batches go: an SDL renderer (window or software surface)
// or nothing at all.
#include <cstdint>
#include <memory>

#include "runtime/display/Rectangle.h"
#include "runtime/render/BlendMode.h"
#include "runtime/render/Vertex.h"

namespace rt {

class BitmapData;
class TextureSource;

class RenderBackend {
 public:
  RenderBackend();
  virtual ~RenderBackend() = default;
  RenderBackend(const RenderBackend&) = delete;
  RenderBackend& operator=(const RenderBackend&) = delete;

  // False when the device could not be created.
  virtual bool valid() const = 0;
  // The output size in pixels.
  virtual int outputWidth() const = 0;
  virtual int outputHeight() const = 0;
  virtual void clear(std::uint32_t rgb) = 0;
  // Triangles of one texture (null: untextured), blend mode and filtering.
  virtual void drawTriangles(TextureSource* texture, BlendMode blend, bool smoothing, const Vertex* vertices,
                             int vertexCount, const int* indices, int indexCount) = 0;
  virtual void present() = 0;
  // The pixels of the last frame drawn; null where the backend keeps none.
  virtual std::shared_ptr<BitmapData> readPixels() = 0;
  // After a lost device: every texture is uploaded again on its next use.
  virtual void deviceReset() {}
  // Uploads a texture ahead of its first draw (no-op where nothing is uploaded).
  virtual void prepare(TextureSource& /*texture*/) {}
  // The scale the stage is drawn at (output pixels per stage unit). A backend
  // may keep its textures shrunk to it, scaled once at upload, not on every draw.
  virtual void setDrawScale(double /*scale*/) {}
  // Limits drawing to a rectangle of output pixels; null draws everywhere.
  virtual void setClip(const Rectangle* /*clip*/) {}
  // Checks every draw call and logs what the device refuses (off: no checks).
  virtual void setErrorChecking(bool /*on*/) {}

  // Tells uploads of different backends apart.
  std::uint64_t id() const { return id_; }

 private:
  std::uint64_t id_;
};

}  // namespace rt
