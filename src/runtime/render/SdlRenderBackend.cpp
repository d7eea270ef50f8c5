#include "runtime/render/SdlRenderBackend.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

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
  SDL_RendererInfo info;
  if (b->renderer_ && SDL_GetRendererInfo(b->renderer_, &info) == 0)
    b->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  return b;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::forSurface(int width, int height) {
  std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
  b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  b->ownsSurface_ = true;
  if (b->surface_) b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
  if (!b->renderer_) log(std::string("Error: the software renderer could not be created: ") + SDL_GetError());
  b->software_ = true;
  return b;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::forBitmap(BitmapData& bitmap) {
  std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
  b->surface_ = bitmap.wrapSurface();
  b->ownsSurface_ = true;  // the wrapper, not the pixels
  if (b->surface_) b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
  b->software_ = true;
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
  sdlVertices_.resize(static_cast<std::size_t>(vertexCount));
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& v = vertices[i];
    sdlVertices_[i] = SDL_Vertex{{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}};
  }
  if (!software_) {
    SDL_RenderGeometry(renderer_, tex, sdlVertices_.data(), vertexCount, indices, indexCount);
    return;
  }
  splitVertices_.clear();
  auto flushTriangles = [&] {
    if (!splitVertices_.empty())
      SDL_RenderGeometry(renderer_, tex, splitVertices_.data(), static_cast<int>(splitVertices_.size()), nullptr, 0);
    splitVertices_.clear();
  };
  auto valid = [&](int i) { return indices[i] >= 0 && indices[i] < vertexCount; };
  for (int i = 0; i + 2 < indexCount;) {
    if (i + 5 < indexCount && valid(i) && valid(i + 1) && valid(i + 2) && valid(i + 4) && indices[i + 3] == indices[i + 1] &&
        indices[i + 5] == indices[i + 2]) {
      int quad[4] = {indices[i], indices[i + 1], indices[i + 2], indices[i + 4]};
      flushTriangles();  // keeps the drawing order
      if (drawRect(tex, quad)) {
        i += 6;
        continue;
      }
    }
    if (valid(i) && valid(i + 1) && valid(i + 2))
      splitTriangle(sdlVertices_[indices[i]], sdlVertices_[indices[i + 1]], sdlVertices_[indices[i + 2]]);
    i += 3;
  }
  flushTriangles();
}

bool SdlRenderBackend::drawRect(SDL_Texture* texture, const int* quad) {
  const SDL_Vertex& a = sdlVertices_[quad[0]];
  const SDL_Vertex& b = sdlVertices_[quad[1]];
  const SDL_Vertex& c = sdlVertices_[quad[2]];
  const SDL_Vertex& d = sdlVertices_[quad[3]];
  auto same = [](const SDL_Color& p, const SDL_Color& q) {
    return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
  };
  bool upright = a.position.y == b.position.y && c.position.y == d.position.y && a.position.x == c.position.x &&
                 b.position.x == d.position.x && b.position.x > a.position.x && c.position.y > a.position.y;
  if (!upright || !same(a.color, b.color) || !same(a.color, c.color) || !same(a.color, d.color)) return false;
  // Small quads stay triangles, which the rasteriser draws well.
  if (b.position.x - a.position.x <= kMaxSoftwareSpan && c.position.y - a.position.y <= kMaxSoftwareSpan) return false;
  SDL_FRect dst{a.position.x, a.position.y, b.position.x - a.position.x, c.position.y - a.position.y};
  if (!texture) {
    SDL_SetRenderDrawColor(renderer_, a.color.r, a.color.g, a.color.b, a.color.a);
    SDL_RenderFillRectF(renderer_, &dst);
    return true;
  }
  bool straight = a.tex_coord.y == b.tex_coord.y && c.tex_coord.y == d.tex_coord.y &&
                  a.tex_coord.x == c.tex_coord.x && b.tex_coord.x == d.tex_coord.x &&
                  b.tex_coord.x >= a.tex_coord.x && c.tex_coord.y >= a.tex_coord.y;
  if (!straight) return false;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  auto px = [](float f, int size) { return static_cast<int>(std::lround(f * size)); };
  SDL_Rect src{px(a.tex_coord.x, w), px(a.tex_coord.y, h), 0, 0};
  src.w = px(b.tex_coord.x, w) - src.x;
  src.h = px(c.tex_coord.y, h) - src.y;
  if (src.w <= 0 || src.h <= 0) return true;
  SDL_SetTextureColorMod(texture, a.color.r, a.color.g, a.color.b);
  SDL_SetTextureAlphaMod(texture, a.color.a);
  SDL_RenderCopyF(renderer_, texture, &src, &dst);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

void SdlRenderBackend::splitTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  auto span = [](float p, float q, float r) { return std::max({p, q, r}) - std::min({p, q, r}); };
  if (span(a.position.x, b.position.x, c.position.x) <= kMaxSoftwareSpan &&
      span(a.position.y, b.position.y, c.position.y) <= kMaxSoftwareSpan) {
    splitVertices_.insert(splitVertices_.end(), {a, b, c});
    return;
  }
  auto mid = [](const SDL_Vertex& p, const SDL_Vertex& q) {
    auto half = [](Uint8 u, Uint8 v) { return static_cast<Uint8>((u + v + 1) / 2); };
    return SDL_Vertex{{(p.position.x + q.position.x) / 2, (p.position.y + q.position.y) / 2},
                      {half(p.color.r, q.color.r), half(p.color.g, q.color.g), half(p.color.b, q.color.b),
                       half(p.color.a, q.color.a)},
                      {(p.tex_coord.x + q.tex_coord.x) / 2, (p.tex_coord.y + q.tex_coord.y) / 2}};
  };
  SDL_Vertex ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
  splitTriangle(a, ab, ca);
  splitTriangle(ab, b, bc);
  splitTriangle(ca, bc, c);
  splitTriangle(ab, bc, ca);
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
