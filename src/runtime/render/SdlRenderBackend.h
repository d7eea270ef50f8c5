#pragma once
// An SDL renderer: accelerated for a window, or the software renderer on a
// surface (headless; the same frame gives the same pixels). Textures are
// uploaded once per source and again after a device reset.
#include <memory>
#include <vector>

#include "runtime/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
struct SDL_Vertex;

namespace rt {

class BitmapData;
class TextureSource;

class SdlRenderBackend : public RenderBackend {
 public:
  // The window's renderer (accelerated, or software when asked). Without an
  // accelerated renderer it falls back to software, which counts as a GPU
  // context unless `gpuRequired` (a web page, whose GPU context is WebGL).
  static std::unique_ptr<SdlRenderBackend> forWindow(SDL_Window* window, bool software = false,
                                                     bool gpuRequired = false);
  // A software renderer on a new surface of that size.
  static std::unique_ptr<SdlRenderBackend> forSurface(int width, int height);
  // A software renderer drawing straight into a bitmap's pixels.
  static std::unique_ptr<SdlRenderBackend> forBitmap(BitmapData& bitmap);
  ~SdlRenderBackend() override;

  bool valid() const override { return renderer_ != nullptr; }
  bool hasGpuContext() const override { return valid() && gpuContext_; }
  // From now on the backend draws as one without a GPU context.
  void dropGpuContext() { gpuContext_ = false; }
  int outputWidth() const override;
  int outputHeight() const override;
  void clear(std::uint32_t rgb) override;
  void drawTriangles(TextureSource* texture, BlendMode blend, bool smoothing, const Vertex* vertices,
                     int vertexCount, const int* indices, int indexCount) override;
  void present() override;
  std::shared_ptr<BitmapData> readPixels() override;
  void deviceReset() override { ++generation_; }
  void prepare(TextureSource& texture) override { textureFor(texture); }
  // A window shrunk below the stage's size keeps its textures shrunk as well,
  // to the upload scale of its draw scale.
  void setDrawScale(double scale) override;
  // The scale atlas pages are uploaded at for a draw scale: never below it, at most 1.
  static double uploadScaleFor(double drawScale);
  void setClip(const Rectangle* clip) override;
  void setErrorChecking(bool on) override { errorChecking_ = on; }

  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SdlRenderBackend() = default;
  void* textureFor(TextureSource& source);
  // The upload's size in texture pixels for a side of the source of that many pixels.
  int scaled(const TextureSource& source, int pixels) const;
  // One unrotated textured quad as a plain copy; false when the quad is not one.
  bool copyQuad(void* texture, const Vertex* quad);
  // Corners (painter's order) of an upright rectangle whose picture is turned by a quarter.
  static bool quarterTurned(const Vertex* quad);
  void drawGeometry(void* texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  // With error checking on, logs a failed SDL call (result below 0).
  void check(int result, const char* what) const;

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // owned when drawing headless
  bool ownsSurface_ = false;
  bool software_ = false;
  bool gpuContext_ = true;
  bool errorChecking_ = false;
  SDL_Window* window_ = nullptr;
  std::uint64_t generation_ = 1;
  double textureScale_ = 1;  // below 1: textures are uploaded shrunk by this
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<SDL_Vertex> sdlVertices_;
};

}  // namespace rt
