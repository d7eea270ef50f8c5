#include "runtime/render/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>

#include "runtime/core/Log.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/TextureSource.h"

namespace rt {

namespace {
// One upload: destroyed with its renderer when that goes first.
struct SdlUpload {
  SDL_Texture* texture = nullptr;
  std::uint64_t generation = 0;
  std::weak_ptr<bool> rendererAlive;
  ~SdlUpload() {
    if (texture && !rendererAlive.expired()) SDL_DestroyTexture(texture);
  }
};

// True when the batch is quads laid out as Painter emits them (4 vertices, indices 0 1 2 1 3 2)
// and each quad is an unrotated rectangle.
bool axisAlignedQuads(const Vertex* v, int vertexCount, const int* indices, int indexCount) {
  if (vertexCount % 4 != 0 || indexCount != vertexCount / 4 * 6) return false;
  static constexpr int kPattern[6] = {0, 1, 2, 1, 3, 2};
  for (int q = 0; q < vertexCount / 4; ++q) {
    for (int i = 0; i < 6; ++i)
      if (indices[q * 6 + i] != q * 4 + kPattern[i]) return false;
    const Vertex* c = v + q * 4;
    if (c[0].y != c[1].y || c[2].y != c[3].y || c[0].x != c[2].x || c[1].x != c[3].x) return false;
  }
  return true;
}

// SDL's software triangle path garbles and can crash on large or partly
// off-screen triangles; unrotated quads go through its rectangle copy instead.
void copyQuads(SDL_Renderer* renderer, SDL_Texture* tex, const TextureSource* source, const Vertex* v,
               int vertexCount) {
  for (int q = 0; q < vertexCount / 4; ++q) {
    const Vertex* c = v + q * 4;
    float x0 = std::min(c[0].x, c[1].x), x1 = std::max(c[0].x, c[1].x);
    float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
    SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    if (!tex) {
      SDL_SetRenderDrawColor(renderer, c[0].r, c[0].g, c[0].b, c[0].a);
      SDL_RenderFillRectF(renderer, &dst);
      continue;
    }
    float w = float(source->pixelWidth()), h = float(source->pixelHeight());
    float u0 = std::min(c[0].u, c[1].u), u1 = std::max(c[0].u, c[1].u);
    float t0 = std::min(c[0].v, c[2].v), t1 = std::max(c[0].v, c[2].v);
    SDL_Rect src{int(u0 * w + 0.5f), int(t0 * h + 0.5f), int((u1 - u0) * w + 0.5f), int((t1 - t0) * h + 0.5f)};
    int flip = SDL_FLIP_NONE;
    if ((c[1].x < c[0].x) != (c[1].u < c[0].u)) flip |= SDL_FLIP_HORIZONTAL;
    if ((c[2].y < c[0].y) != (c[2].v < c[0].v)) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(tex, c[0].r, c[0].g, c[0].b);
    SDL_SetTextureAlphaMod(tex, c[0].a);
    SDL_RenderCopyExF(renderer, tex, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
  }
  if (tex) {
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
}

bool softwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_BlendMode sdlBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::None: return SDL_BLENDMODE_NONE;
    case BlendMode::Add: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    default: return SDL_BLENDMODE_BLEND;
  }
}
}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::forWindow(SDL_Window* window, bool software) {
  std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
  b->window_ = window;
  Uint32 flags = software ? SDL_RENDERER_SOFTWARE : (SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  b->renderer_ = SDL_CreateRenderer(window, -1, flags);
  if (!b->renderer_ && !software) b->renderer_ = SDL_CreateRenderer(window, -1, 0);
  if (!b->renderer_) log(std::string("Error: the renderer could not be created: ") + SDL_GetError());
  return b;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::forSurface(int width, int height) {
  std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
  b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  b->ownsSurface_ = true;
  if (b->surface_) b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
  if (!b->renderer_) log(std::string("Error: the software renderer could not be created: ") + SDL_GetError());
  return b;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::forBitmap(BitmapData& bitmap) {
  std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
  b->surface_ = bitmap.wrapSurface();
  b->ownsSurface_ = true;  // the wrapper, not the pixels
  if (b->surface_) b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
  return b;
}

SdlRenderBackend::~SdlRenderBackend() {
  alive_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_ && ownsSurface_) SDL_FreeSurface(surface_);
}

int SdlRenderBackend::outputWidth() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlRenderBackend::outputHeight() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void SdlRenderBackend::clear(std::uint32_t rgb) {
  if (!renderer_) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 0xFF);
  SDL_RenderClear(renderer_);
}

void* SdlRenderBackend::textureFor(TextureSource& source) {
  auto& slot = source.upload(id());
  auto* up = static_cast<SdlUpload*>(slot.handle.get());
  if (up && up->texture && slot.version == source.version() && up->generation == generation_) return up->texture;
  const auto& pixels = source.pixels();
  if (!pixels || !pixels->data()) return nullptr;
  if (!up || !up->texture || up->generation != generation_ ||
      [&] {
        int w = 0, h = 0;
        SDL_QueryTexture(up->texture, nullptr, nullptr, &w, &h);
        return w != pixels->width() || h != pixels->height();
      }()) {
    auto fresh = std::make_shared<SdlUpload>();
    fresh->rendererAlive = alive_;
    fresh->generation = generation_;
    fresh->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       pixels->width(), pixels->height());
    if (!fresh->texture) {
      log(std::string("Error: a texture could not be made: ") + SDL_GetError());
      return nullptr;
    }
    slot.handle = fresh;
    up = fresh.get();
  }
  SDL_UpdateTexture(up->texture, nullptr, pixels->data(), pixels->pitchBytes());
  slot.version = source.version();
  return up->texture;
}

void SdlRenderBackend::drawTriangles(TextureSource* texture, BlendMode blend, bool smoothing, const Vertex* vertices,
                                     int vertexCount, const int* indices, int indexCount) {
  if (!renderer_ || vertexCount <= 0) return;
  SDL_Texture* tex = nullptr;
  if (texture) {
    tex = static_cast<SDL_Texture*>(textureFor(*texture));
    if (!tex) return;
    SDL_SetTextureBlendMode(tex, sdlBlend(blend));
    SDL_SetTextureScaleMode(tex, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend));
  }
  if (softwareRenderer(renderer_) && axisAlignedQuads(vertices, vertexCount, indices, indexCount)) {
    copyQuads(renderer_, tex, texture, vertices, vertexCount);
    return;
  }
  sdlVertices_.resize(static_cast<std::size_t>(vertexCount));
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& v = vertices[i];
    sdlVertices_[i] = SDL_Vertex{{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}};
  }
  SDL_RenderGeometry(renderer_, tex, sdlVertices_.data(), vertexCount, indices, indexCount);
}

void SdlRenderBackend::present() {
  if (renderer_) SDL_RenderPresent(renderer_);
}

std::shared_ptr<BitmapData> SdlRenderBackend::readPixels() {
  if (!renderer_) return nullptr;
  int w = outputWidth(), h = outputHeight();
  auto bitmap = std::make_shared<BitmapData>(w, h, true, 0);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap->data(), bitmap->pitchBytes()) != 0) {
    log(std::string("Error: the frame could not be read: ") + SDL_GetError());
    return nullptr;
  }
  return bitmap;
}

}  // namespace rt
