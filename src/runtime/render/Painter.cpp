/*
 * Turns nested draw calls into batches of output-pixel triangles. begin() sets the root state,
 * pushState() and pushClip() nest inside it, and the three draw methods end in emit(), which
 * transforms the corners at once and appends four vertices and six indices to the list. flush()
 * closes the open batch when texture, blend mode, filtering or clip changes. Drawing needs a
 * begin() first, because state() reads the top of a stack that is empty until then.
 */
#include "runtime/render/Painter.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Texture.h"
#include "runtime/display/TextureSource.h"
#include "runtime/render/RenderBackend.h"

namespace rt {

void Painter::begin(const Matrix& base, double alpha) {
  states_.clear();
  states_.push_back({base, alpha, BlendMode::Normal});
  // While recording, earlier traversals stay in the list and this one is appended; the counters
  // below start again regardless.
  if (!recording_) list_.clear();
  batchOpen_ = false;
  drawCalls_ = 0;
  quads_ = 0;
  clips_.clear();
}

void Painter::finish() {
  flush();
  clips_.clear();
  lastDrawCalls_ = drawCalls_;
  lastQuads_ = quads_;
  // A recorded list is left to its owner, who must clear it before the next frame.
  if (recording_) return;
  if (backend_) list_.replay(*backend_);
  list_.clear();
}

void Painter::pushState(const Matrix& local, double alpha, BlendMode blend) {
  const State& top = states_.back();
  // Alpha multiplies down the stack: 0.5 inside 0.5 draws at 0.25. The new state is complete
  // before push_back can move the storage that top refers to.
  states_.push_back({local.then(top.matrix), top.alpha * alpha, blend == BlendMode::Auto ? top.blend : blend});
}

void Painter::popState() {
  // The root from begin() stays even when pops outnumber pushes.
  if (states_.size() > 1) states_.pop_back();
}

void Painter::pushClip(const Rectangle& local) {
  const Matrix& m = state().matrix;
  Point corners[] = {m.transform(local.x, local.y), m.transform(local.right(), local.y),
                     m.transform(local.x, local.bottom()), m.transform(local.right(), local.bottom())};
  // Under rotation the clip becomes the upright box around the four corners. With scale 2 and
  // offset 10, x from 0 to 50 becomes 10 to 110; an outer clip of 0 to 100 cuts it to 10 to 100.
  double x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
  for (const Point& p : corners) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  if (!clips_.empty()) {
    const Rectangle& outer = clips_.back();
    x0 = std::max(x0, outer.x), y0 = std::max(y0, outer.y);
    x1 = std::min(x1, outer.right()), y1 = std::min(y1, outer.bottom());
  }
  // emit() does not compare clips, so the open batch has to end before the clip changes.
  flush();
  // Disjoint clips give a negative difference, held at zero: the result is an empty clip that is
  // still set, not the absence of one.
  clips_.push_back({x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)});
}

void Painter::popClip() {
  if (clips_.empty()) return;
  flush();
  clips_.pop_back();
}

void Painter::drawRect(double width, double height, std::uint32_t rgb, double alpha) {
  emit(nullptr, true, false, state().matrix, 0, 0, width, height, 0, 0, 1, 1, rgb, alpha);
}

namespace {
bool whole(double v) { return std::fabs(v - std::round(v)) < 1e-6; }

// The texture's pixels land upright on whole output pixels, one for one: nothing
// outside its region is sampled.
bool pixelForPixel(const Matrix& m, double ox, double oy, const Rectangle& points, const Rectangle& px) {
  if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
  Point p = m.transform(ox, oy);
  // A region 32 points wide at scale 2 passes the width test when it holds 64 pixels; at scale 1
  // it fails.
  return whole(p.x) && whole(p.y) && whole(px.x) && whole(px.y) && std::fabs(points.width * m.a - px.width) < 1e-6 &&
         std::fabs(points.height * m.d - px.height) < 1e-6;
}
}  // namespace

void Painter::drawTexture(const Texture& texture, bool smoothing, std::uint32_t tint, double alpha) {
  TextureSource* source = texture.source().get();
  if (!source || source->disposed() || source->pixelWidth() == 0 || source->pixelHeight() == 0) return;
  Rectangle px = texture.pixelRegion();
  float u0 = float(px.x / source->pixelWidth()), v0 = float(px.y / source->pixelHeight());
  float u1 = float(px.right() / source->pixelWidth()), v1 = float(px.bottom() / source->pixelHeight());
  double ox = 0, oy = 0;
  // A frame at x = -5 moves the quad 5 units to the right, leaving an empty margin.
  if (texture.frame()) ox = -texture.frame()->x, oy = -texture.frame()->y;
  const Rectangle& r = texture.region();
  const Matrix& m = state().matrix;
  emit(source, pixelForPixel(m, ox, oy, r, px) ? texture.opaque() : texture.opaqueWithRim(), smoothing, m, ox, oy,
       ox + r.width, oy + r.height, u0, v0, u1, v1, tint, alpha);
}

void Painter::addQuad(const Texture* texture, bool smoothing, const Matrix& local, double width, double height,
                      std::uint32_t rgb, double alpha) {
  Matrix m = local.then(state().matrix);
  if (!texture) {
    emit(nullptr, true, false, m, 0, 0, width, height, 0, 0, 1, 1, rgb, alpha);
    return;
  }
  TextureSource* source = texture->source().get();
  if (!source || source->disposed() || source->pixelWidth() == 0) return;
  Rectangle px = texture->pixelRegion();
  // The matrix may stretch the region freely, so opacity is judged with the rim included.
  emit(source, texture->opaqueWithRim(), smoothing, m, 0, 0, width, height, float(px.x / source->pixelWidth()),
       float(px.y / source->pixelHeight()), float(px.right() / source->pixelWidth()),
       float(px.bottom() / source->pixelHeight()), rgb, alpha);
}

void Painter::emit(TextureSource* source, bool opaque, bool smoothing, const Matrix& m, double x0, double y0,
                   double x1, double y1, float u0, float v0, float u1, float v1, std::uint32_t rgb, double alpha) {
  double a = alpha * state().alpha;
  // An invisible quad returns before it can break up the open batch.
  if (a <= 0) return;
  BlendMode blend = state().blend;
  if (!source || !smoothingAllowed_) smoothing = false;
  if (batchOpen_ && (source != batch_.texture || blend != batch_.blend || smoothing != batch_.smoothing)) flush();
  if (!batchOpen_) {
    batch_ = DrawList::Batch{};
    batch_.texture = source;
    batch_.textureSerial = source ? source->serial() : 0;
    batch_.textureVersion = source ? source->version() : 0;
    batch_.blend = blend;
    batch_.smoothing = smoothing;
    batch_.clipped = !clips_.empty();
    if (batch_.clipped) batch_.clip = clips_.back();
    batch_.firstVertex = static_cast<int>(list_.vertices.size());
    batch_.firstIndex = static_cast<int>(list_.indices.size());
    batchOpen_ = true;
    batchOpaque_ = true;
  }

  auto r = std::uint8_t((rgb >> 16) & 0xFF), g = std::uint8_t((rgb >> 8) & 0xFF), b = std::uint8_t(rgb & 0xFF);
  // Rounds to the nearest byte: 0.5 gives 128, and values above 1 are held at 255.
  auto av = std::uint8_t(std::clamp(a, 0.0, 1.0) * 255 + 0.5);
  batchOpaque_ = batchOpaque_ && opaque && av == 255;
  // Indices restart at 0 in each batch: its second quad has base 4 and adds 4, 5, 6, 5, 7, 6.
  int base = static_cast<int>(list_.vertices.size()) - batch_.firstVertex;
  auto put = [&](double x, double y, float u, float v) {
    Point p = m.transform(x, y);
    list_.vertices.push_back({float(p.x), float(p.y), r, g, b, av, u, v});
  };
  put(x0, y0, u0, v0);
  put(x1, y0, u1, v0);
  put(x0, y1, u0, v1);
  put(x1, y1, u1, v1);
  for (int i : {0, 1, 2, 1, 3, 2}) list_.indices.push_back(base + i);
  ++quads_;
}

void Painter::flush() {
  if (!batchOpen_) return;
  batchOpen_ = false;
  batch_.vertexCount = static_cast<int>(list_.vertices.size()) - batch_.firstVertex;
  batch_.indexCount = static_cast<int>(list_.indices.size()) - batch_.firstIndex;
  // Opaque pixels over anything give themselves: no blending needed.
  if (batch_.blend == BlendMode::Normal && batchOpaque_) batch_.blend = BlendMode::None;
  list_.batches.push_back(batch_);
  ++drawCalls_;
}

}  // namespace rt
