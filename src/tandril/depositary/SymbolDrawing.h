#pragma once
// Drawing display objects into bitmaps. An object with a child named "hint" is
// drawn over exactly the hint's rectangle (the hint made invisible), untrimmed;
// any other object over its own bounds, trimmed to its visible pixels.
#include <memory>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace tandril::depositary {

// A new bitmap owned by the caller. An empty area or a drawing with no visible
// pixel gives a 1 x 1 transparent bitmap, so that a sequence keeps its length.
std::shared_ptr<rt::BitmapData> drawDisplayObject(rt::DisplayObject& object);

// The pictures of a symbol instance: a two-state button gives its up, then its
// down picture; a library clip one picture per frame in frame order; anything
// else one picture.
std::vector<std::shared_ptr<rt::BitmapData>> drawSymbolFrames(rt::DisplayObject& object);

}  // namespace tandril::depositary
