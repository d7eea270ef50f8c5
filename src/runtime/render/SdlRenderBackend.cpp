/*
 * Draws triangle lists through SDL's 2D renderer, onto a window, a new surface or a bitmap's own
 * pixels. A textured draw first gets its SDL texture from the source's upload slot, where it stays
 * until the source's version or the backend's generation moves on. A device reset or a new upload
 * scale only raises the generation, so textures are renewed one by one at their next use. On a
 * software renderer, lists made purely of plain quads are taken apart and drawn quad by quad;
 * other lists go to SDL in one call. A factory can return a backend without a renderer: valid() is
 * then false and drawing does nothing.
 */
#include "runtime/render/SdlRenderBackend.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

#include "runtime/core/Log.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/TextureSource.h"

namespace rt {

namespace {
// One upload: destroyed with its renderer when that goes first.
struct SdlUpload {
  SDL_Texture* texture = nullptr;
  // The backend's generation when the texture was made; a different one now means the texture is
  // out of date.
  std::uint64_t generation = 0;
  std::weak_ptr<bool> rendererAlive;
  ~SdlUpload() {
    // SDL_DestroyRenderer frees its textures itself, so once the backend's flag has expired the
    // pointer is dangling and must be left alone.
    if (texture && !rendererAlive.expired()) SDL_DestroyTexture(texture);
  }
};

// Modes without a case of their own are drawn with ordinary alpha blending.
SDL_BlendMode sdlBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::None: return SDL_BLENDMODE_NONE;
    case BlendMode::Add: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    default: return SDL_BLENDMODE_BLEND;
  }
}
}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::forWindow(SDL_Window* window, bool software, bool gpuRequired) {
  std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
  b->window_ = window;
  Uint32 flags = software ? SDL_RENDERER_SOFTWARE : (SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  b->renderer_ = SDL_CreateRenderer(window, -1, flags);
  if (!b->renderer_ && !software) {
    // Flags of 0 leave the choice of driver to SDL, software included, and ask for no vertical
    // sync.
    b->renderer_ = SDL_CreateRenderer(window, -1, 0);
    if (gpuRequired) b->gpuContext_ = false;
  }
  if (!b->renderer_) log(std::string("Error: the renderer could not be created: ") + SDL_GetError());
  SDL_RendererInfo info;
  // SDL is asked because the fallback may have produced a software renderer unrequested, and
  // drawTriangles picks its quad path by this flag.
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
  // The renderer writes into the bitmap's memory, so the bitmap has to outlive this backend.
  b->surface_ = bitmap.wrapSurface();
  b->ownsSurface_ = true;  // the wrapper, not the pixels
  if (b->surface_) b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
  b->software_ = true;
  return b;
}

SdlRenderBackend::~SdlRenderBackend() {
  // The order matters: dropping the flag first tells the remaining uploads that their textures go
  // with the renderer, and the surface is freed last because the software renderer draws into it.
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
  // The colour is 0xRRGGBB, so 0xFF8000 clears to 255, 128, 0, at full opacity.
  SDL_SetRenderDrawColor(renderer_, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 0xFF);
  SDL_RenderClear(renderer_);
}

// Gives the source's up-to-date texture, uploading only when needed. Null means there are no
// pixels or SDL made no texture, and the caller then skips its draw.
void* SdlRenderBackend::textureFor(TextureSource& source) {
  auto& slot = source.upload(id());
  auto* up = static_cast<SdlUpload*>(slot.handle.get());
  // The size needs no test here: a new upload scale also raises the generation.
  if (up && up->texture && slot.version == source.version() && up->generation == generation_) return up->texture;
  std::shared_ptr<BitmapData> pixels = source.pixels();
  if (!pixels || !pixels->data()) return nullptr;
  // A change of content alone reuses the texture and refills it. The size is queried last, when
  // the earlier tests have shown that there is a current texture to query.
  if (!up || !up->texture || up->generation != generation_ ||
      [&] {
        int w = 0, h = 0;
        SDL_QueryTexture(up->texture, nullptr, nullptr, &w, &h);
        return w != scaled(source, pixels->width()) || h != scaled(source, pixels->height());
      }()) {
    auto fresh = std::make_shared<SdlUpload>();
    fresh->rendererAlive = alive_;
    fresh->generation = generation_;
    fresh->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       scaled(source, pixels->width()), scaled(source, pixels->height()));
    if (!fresh->texture) {
      log(std::string("Error: a texture could not be made: ") + SDL_GetError());
      return nullptr;
    }
    // Replacing the handle lets go of the former upload, so the raw pointer has to move to the new
    // one.
    slot.handle = fresh;
    up = fresh.get();
  }
  const int w = scaled(source, pixels->width()), h = scaled(source, pixels->height());
  if (w == pixels->width() && h == pixels->height()) {
    SDL_UpdateTexture(up->texture, nullptr, pixels->data(), pixels->pitchBytes());
  } else {
    // Shrunk once here; texture coordinates are fractions, so draws need no change.
    SDL_Surface* from = pixels->wrapSurface();
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0)
      SDL_UpdateTexture(up->texture, nullptr, to->pixels, to->pitch);
    else
      log(std::string("Error: a texture could not be scaled: ") + SDL_GetError());
    if (from) SDL_FreeSurface(from);
    if (to) SDL_FreeSurface(to);
  }
  slot.version = source.version();
  // Comes after the last read of the pixels, since it tells the source that they have been copied.
  source.uploaded();
  return up->texture;
}

int SdlRenderBackend::scaled(const TextureSource& source, int pixels) const {
  // Atlas pages only: pictures made at run time are drawn at their own size.
  if (textureScale_ >= 1 || source.file().empty()) return pixels;
  // A side of 1025 pixels at scale 0.625 gives 640.625, so 641. The lower bound keeps a one-pixel
  // side from rounding to 0, a size SDL makes no texture for.
  return std::max(1, static_cast<int>(std::lround(pixels * textureScale_)));
}

// The negated comparison also catches NaN, which like zero and negative scales gives full size.
double SdlRenderBackend::uploadScaleFor(double drawScale) {
  // Rounded up to an eighth: a window dragged to a new size re-uploads (and reads
  // its pages from their files again) only when the scale crosses a step.
  if (!(drawScale > 0) || drawScale >= 1) return 1;
  // A scale of 0.6 becomes 4.8 eighths, rounded up to 5, so 0.625; 0.63 crosses the step and gives
  // 0.75.
  return std::min(1.0, std::ceil(drawScale * 8) / 8);
}

void SdlRenderBackend::setDrawScale(double scale) {
  // Only a window: headless frames and bitmaps are drawn at full size, pixel for pixel.
  double next = window_ ? uploadScaleFor(scale) : 1;
  // Without this return, each call with an unchanged scale would force all textures to be uploaded
  // again.
  if (next == textureScale_) return;
  textureScale_ = next;
  ++generation_;  // every texture is uploaded again at the new size
}

void SdlRenderBackend::drawTriangles(TextureSource* texture, BlendMode blend, bool smoothing, const Vertex* vertices,
                                     int vertexCount, const int* indices, int indexCount) {
  if (!renderer_ || vertexCount <= 0) return;
  SDL_Texture* tex = nullptr;
  if (texture) {
    tex = static_cast<SDL_Texture*>(textureFor(*texture));
    // A missing texture drops the draw; going on with null would fill the shapes with plain
    // colour.
    if (!tex) return;
    // SDL keeps blend and scale mode on the texture, which is shared between draws, so both are
    // set each time. Untextured triangles take the renderer's own blend mode instead.
    SDL_SetTextureBlendMode(tex, sdlBlend(blend));
    SDL_SetTextureScaleMode(tex, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend));
  }
  // The software renderer's triangle blit reads past large textures (SDL 2.26):
  // unrotated quads go through its rectangle copy instead.
  if (tex && software_ && indexCount == vertexCount / 4 * 6 && vertexCount % 4 == 0) {
    static constexpr int kQuad[] = {0, 1, 2, 1, 3, 2};
    bool quads = true;
    // Quad n must use vertices 4n to 4n+3 in the kQuad order. For example index 10 belongs to quad
    // 1 and has to be 4 + kQuad[4] = 7. One mismatch sends the whole list through the general
    // path.
    for (int i = 0; i < indexCount && quads; ++i) quads = indices[i] == i / 6 * 4 + kQuad[i % 6];
    if (quads) {
      static constexpr int kFirst[] = {0, 1, 2}, kSecond[] = {1, 3, 2};
      for (int q = 0; q < vertexCount / 4; ++q) {
        const Vertex* quad = vertices + q * 4;
        // True also covers a quad with nothing to show, so only quads that are no plain copy go on
        // to the geometry calls. Quads are drawn in list order, which keeps their overlap.
        if (copyQuad(tex, quad)) continue;
        // SDL's software renderer copies a pair of triangles that forms an
        // upright rectangle, mirroring a picture turned by a quarter: such a
        // quad goes as two single triangles.
        if (quarterTurned(quad)) {
          drawGeometry(tex, quad, 4, kFirst, 3);
          drawGeometry(tex, quad, 4, kSecond, 3);
        } else {
          drawGeometry(tex, quad, 4, kQuad, 6);
        }
      }
      return;
    }
  }
  drawGeometry(tex, vertices, vertexCount, indices, indexCount);
}

void SdlRenderBackend::drawGeometry(void* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                    int indexCount) {
  auto* tex = static_cast<SDL_Texture*>(texture);
  // The buffer is a member so that its memory is reused from draw to draw.
  sdlVertices_.resize(static_cast<std::size_t>(vertexCount));
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& v = vertices[i];
    sdlVertices_[i] = SDL_Vertex{{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}};
  }
  check(SDL_RenderGeometry(renderer_, tex, sdlVertices_.data(), vertexCount, indices, indexCount), "triangles");
}

void SdlRenderBackend::check(int result, const char* what) const {
  if (errorChecking_ && result < 0) log(std::string("Error: drawing ") + what + " failed: " + SDL_GetError());
}

// In an upright quad corners 0 and 1 share y; after a quarter turn they share x. Corners (10,0),
// (10,20), (0,0), (0,20) pass. The tolerance of 0.001 absorbs rounding in computed corners.
bool SdlRenderBackend::quarterTurned(const Vertex* v) {
  auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  return same(v[0].x, v[1].x) && same(v[2].x, v[3].x) && same(v[0].y, v[2].y) && same(v[1].y, v[3].y);
}

bool SdlRenderBackend::copyQuad(void* texture, const Vertex* v) {
  // Corners in the painter's order: top-left, top-right, bottom-left, bottom-right.
  if (v[0].y != v[1].y || v[2].y != v[3].y || v[0].x != v[2].x || v[1].x != v[3].x) return false;
  // The picture must lie straight in the texture too, as a copy takes one upright source
  // rectangle.
  if (v[0].v != v[1].v || v[2].v != v[3].v || v[0].u != v[2].u || v[1].u != v[3].u) return false;
  // A copy has a single colour and alpha for the whole picture, so corners that differ need real
  // triangles.
  for (int i = 1; i < 4; ++i)
    if (v[i].r != v[0].r || v[i].g != v[0].g || v[i].b != v[0].b || v[i].a != v[0].a) return false;
  auto* tex = static_cast<SDL_Texture*>(texture);
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  float u0 = std::min(v[0].u, v[1].u) * tw, u1 = std::max(v[0].u, v[1].u) * tw;
  float t0 = std::min(v[0].v, v[2].v) * th, t1 = std::max(v[0].v, v[2].v) * th;
  // Fractions become texels: u from 0.25 to 0.5 on a texture 256 wide gives x 64 and width 64.
  // Rounding the edges, not the width, makes neighbouring pictures meet at the same texel.
  SDL_Rect src{int(std::lround(u0)), int(std::lround(t0)), int(std::lround(u1)) - int(std::lround(u0)),
               int(std::lround(t1)) - int(std::lround(t0))};
  // The source covers no whole texel, so the quad counts as handled and nothing is drawn.
  if (src.w <= 0 || src.h <= 0) return true;
  SDL_FRect dst{std::min(v[0].x, v[1].x), std::min(v[0].y, v[2].y), std::fabs(v[1].x - v[0].x),
                std::fabs(v[2].y - v[0].y)};
  int flip = SDL_FLIP_NONE;
  // Mirrored only when position and texture run opposite ways: x from 100 to 50 with u from 0 to 1
  // flips, while both running backwards cancel out.
  if ((v[1].x < v[0].x) != (v[1].u < v[0].u)) flip |= SDL_FLIP_HORIZONTAL;
  if ((v[2].y < v[0].y) != (v[2].v < v[0].v)) flip |= SDL_FLIP_VERTICAL;
  SDL_SetTextureColorMod(tex, v[0].r, v[0].g, v[0].b);
  SDL_SetTextureAlphaMod(tex, v[0].a);
  check(SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip)), "a picture");
  // The modulation stays on the cached texture, so it is put back to neutral for later draws.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  return true;
}

void SdlRenderBackend::setClip(const Rectangle* clip) {
  if (!renderer_) return;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Whole pixels that the rectangle covers; an empty one draws nothing.
  int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
  int x1 = static_cast<int>(std::ceil(clip->right())), y1 = static_cast<int>(std::ceil(clip->bottom()));
  // A clip from x 10.2 to 20.5 becomes 10 to 21, 11 pixels wide. A negative size counts as empty.
  SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};  // SDL reads an empty rectangle as "no clip"
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderBackend::present() {
  if (renderer_) SDL_RenderPresent(renderer_);
}

std::shared_ptr<BitmapData> SdlRenderBackend::readPixels() {
  if (!renderer_) return nullptr;
  int w = outputWidth(), h = outputHeight();
  // Created at the output size, since SDL writes the whole output into it row by row at the
  // bitmap's pitch.
  auto bitmap = std::make_shared<BitmapData>(w, h, true, 0);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap->data(), bitmap->pitchBytes()) != 0) {
    log(std::string("Error: the frame could not be read: ") + SDL_GetError());
    return nullptr;
  }
  return bitmap;
}

}  // namespace rt
