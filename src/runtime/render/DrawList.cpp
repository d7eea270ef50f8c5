/*
 * Compares one frame's recorded drawing with another's and sends a recording to a backend. The
 * painter fills the three vectors, and batches refer to their vertices and indices by offset, so
 * the vectors must stay together. sameAs() works on content, while replay() passes on the texture
 * pointers and therefore belongs to the frame that built the list.
 */
#include "runtime/render/DrawList.h"

#include <cstring>

#include "runtime/render/RenderBackend.h"

namespace rt {

static_assert(sizeof(Vertex) == 20, "vertices are compared as bytes");

void DrawList::clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
}

namespace {
bool sameRect(const Rectangle& a, const Rectangle& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The texture pointer is left out because it may be stale by the next frame; serial and version
// stand for the picture. Clip rectangles matter only when both batches are clipped.
bool sameBatch(const DrawList::Batch& a, const DrawList::Batch& b) {
  return a.textureSerial == b.textureSerial && a.textureVersion == b.textureVersion && a.blend == b.blend &&
         a.smoothing == b.smoothing && a.clipped == b.clipped && (!a.clipped || sameRect(a.clip, b.clip)) &&
         a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount && a.firstIndex == b.firstIndex &&
         a.indexCount == b.indexCount;
}

template <class T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
}  // namespace

bool DrawList::sameAs(const DrawList& other) const {
  if (batches.size() != other.batches.size()) return false;
  for (std::size_t i = 0; i < batches.size(); ++i)
    if (!sameBatch(batches[i], other.batches[i])) return false;
  return sameBytes(vertices, other.vertices) && sameBytes(indices, other.indices);
}

void DrawList::replay(RenderBackend& backend) const {
  const Batch* clipOf = nullptr;  // the batch whose clip is set; null: none
  for (const Batch& b : batches) {
    // A clip stays set from batch to batch: clips A, A, none give two setClip calls, A and then
    // null.
    bool clipChanged = clipOf ? (!b.clipped || !sameRect(b.clip, clipOf->clip)) : b.clipped;
    if (clipChanged) {
      backend.setClip(b.clipped ? &b.clip : nullptr);
      clipOf = b.clipped ? &b : nullptr;
    }
    backend.drawTriangles(b.texture, b.blend, b.smoothing, vertices.data() + b.firstVertex, b.vertexCount,
                          indices.data() + b.firstIndex, b.indexCount);
  }
  if (clipOf) backend.setClip(nullptr);
}

}  // namespace rt
