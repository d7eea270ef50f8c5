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
struct SDL_Texture;

namespace rt {

class BitmapData;

class SdlRenderBackend : public RenderBackend {
 public:
  // The window's renderer (accelerated, or software when asked).
  static std::unique_ptr<SdlRenderBackend> forWindow(SDL_Window* window, bool software = false);
  // A software renderer on a new surface of that size.
  static std::unique_ptr<SdlRenderBackend> forSurface(int width, int height);
  // A software renderer drawing straight into a bitmap's pixels.
  static std::unique_ptr<SdlRenderBackend> forBitmap(BitmapData& bitmap);
  ~SdlRenderBackend() override;

  bool valid() const override { return renderer_ != nullptr; }
  int outputWidth() const override;
  int outputHeight() const override;
  void clear(std::uint32_t rgb) override;
  void drawTriangles(TextureSource* texture, BlendMode blend, bool smoothing, const Vertex* vertices,
                     int vertexCount, const int* indices, int indexCount) override;
  void present() override;
  std::shared_ptr<BitmapData> readPixels() override;
  void deviceReset() override { ++generation_; }

  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SdlRenderBackend() = default;
  void* textureFor(TextureSource& source);
  // Software renderer: a large upright, unflipped quad of one colour (indices a b c b d c)
  // drawn as a copy or a filled rectangle; false when the quad is not one.
  bool drawRect(SDL_Texture* texture, const int* quad);
  // Adds the triangle, cut into four at its edge midpoints while it spans more than kMaxSoftwareSpan.
  void splitTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);

  // The software triangle rasteriser of the SDL release we build on reads
  // outside the texture for large triangles: upright quads go through the
  // copy path instead, and the other large triangles are cut.
  static constexpr float kMaxSoftwareSpan = 512;

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // owned when drawing headless
  bool ownsSurface_ = false;
  SDL_Window* window_ = nullptr;
  std::uint64_t generation_ = 1;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<SDL_Vertex> sdlVertices_;
  std::vector<SDL_Vertex> splitVertices_;
  bool software_ = false;
};

}  // namespace rt
