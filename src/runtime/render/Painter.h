#pragma once
// The draw path. Display objects draw through a painter: a stack of states
// (transform, alpha, blend mode) and quads batched by texture, blend mode and
// filtering into a draw list. Batches whose every quad is opaque go without
// blending. Buffers are reused from frame to frame.
#include <cstdint>
#include <vector>

#include "runtime/display/Matrix.h"
#include "runtime/display/Rectangle.h"
#include "runtime/render/BlendMode.h"
#include "runtime/render/DrawList.h"
#include "runtime/render/Vertex.h"

namespace rt {

class RenderBackend;
class Texture;
class TextureSource;

class Painter {
 public:
  explicit Painter(RenderBackend* backend) : backend_(backend) {}

  // Starts a traversal whose root state is `base` (stage to output pixels).
  void begin(const Matrix& base, double alpha = 1);
  // Closes the last batch and, unless recording, sends the list to the backend and empties it.
  void finish();

  // Recording: finish() keeps the list for the caller, and further traversals add to it.
  void setRecording(bool on) { recording_ = on; }
  DrawList& list() { return list_; }

  struct State {
    Matrix matrix;
    double alpha = 1;
    BlendMode blend = BlendMode::Normal;
  };
  // Enters an object's space: its matrix relative to the current state, its alpha and blend mode.
  void pushState(const Matrix& local, double alpha = 1, BlendMode blend = BlendMode::Auto);
  void popState();
  const State& state() const { return states_.back(); }

  // Limits what follows to a rectangle of the current space (its bounds in
  // output pixels, within any clip already set) until the matching popClip.
  void pushClip(const Rectangle& local);
  void popClip();

  // A filled rectangle (0, 0, width, height) in the current space.
  void drawRect(double width, double height, std::uint32_t rgb, double alpha = 1);
  // A texture at its frame in the current space, tinted (0xFFFFFF: none).
  void drawTexture(const Texture& texture, bool smoothing = true, std::uint32_t tint = 0xFFFFFF, double alpha = 1);
  // A quad of a texture (null: untextured) through a matrix relative to the current
  // space, covering (0, 0, width, height); the whole texture region is mapped
  // onto it. Many of these in a row with one texture, blend mode and filtering
  // form one batch: the path for particle systems.
  void addQuad(const Texture* texture, bool smoothing, const Matrix& local, double width, double height,
               std::uint32_t rgb, double alpha);

  // Off: every texture is drawn unsmoothed, whatever its object asks.
  void setSmoothingAllowed(bool on) { smoothingAllowed_ = on; }

  // Backend calls made by the last finished traversal (batches).
  int drawCalls() const { return lastDrawCalls_; }
  int quadsDrawn() const { return lastQuads_; }

 private:
  void emit(TextureSource* source, bool opaque, bool smoothing, const Matrix& m, double x0, double y0, double x1,
            double y1, float u0, float v0, float u1, float v1, std::uint32_t rgb, double alpha);
  void flush();

  RenderBackend* backend_;

  std::vector<State> states_;
  std::vector<Rectangle> clips_;
  DrawList list_;
  bool recording_ = false;
  bool batchOpen_ = false;
  DrawList::Batch batch_;  // the open batch: its first vertex and index in the list
  bool batchOpaque_ = true;
  bool smoothingAllowed_ = true;
  int drawCalls_ = 0;
  int quads_ = 0;
  int lastDrawCalls_ = 0;
  int lastQuads_ = 0;
};

}  // namespace rt
