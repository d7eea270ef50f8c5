#pragma once
// One frame's drawing as the painter built it: batches of triangles with their
// texture, blend mode, filtering and clip. The renderer keeps the list of the
// presented frame and leaves the window alone while a new frame's list is the
// same; replay() sends a list to a backend.
#include <cstdint>
#include <vector>

#include "runtime/display/Rectangle.h"
#include "runtime/render/BlendMode.h"
#include "runtime/render/Vertex.h"

namespace rt {

class RenderBackend;
class TextureSource;

struct DrawList {
  struct Batch {
    TextureSource* texture = nullptr;  // only valid during the frame that built the list
    std::uint64_t textureSerial = 0;   // tells textures apart across frames
    std::uint64_t textureVersion = 0;
    BlendMode blend = BlendMode::Normal;
    bool smoothing = false;
    bool clipped = false;
    Rectangle clip;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;  // indices count from firstVertex
  };

  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;

  void clear();
  bool empty() const { return batches.empty(); }
  // Draws the same picture as `other` (texture pointers aside).
  bool sameAs(const DrawList& other) const;
  // Sends the batches in order; the backend's clip is reset afterwards.
  void replay(RenderBackend& backend) const;
};

}  // namespace rt
