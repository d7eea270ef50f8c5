#pragma once
// Captions of the game's screen buttons that must read on their art: kept a
// margin inside the button, shrunk until they fit, outlined so that white
// text stands out on light faces, and shown at one size across a group of
// buttons that stand together. Used by the settings and credits screens.
#include <optional>
#include <vector>

#include "runtime/display/Button.h"

namespace forms {

struct CaptionStyle {
  // Space kept free inside the button's up picture, in pixels; or the caption's
  // own box in that picture, where the art keeps a band for it.
  double marginX = 0;
  double marginY = 0;
  std::optional<rt::Rectangle> box;
  // The size captions start from before they shrink to fit.
  double size = 12;
  std::vector<rt::TextFilter> filters;
};

// The outline that white captions and texts get on the game's light art.
rt::TextFilter captionOutline();

// Fits every labelled button of the group, then gives them all the smallest
// size any of them needed. Run it again after the captions change.
void fitCaptions(const std::vector<rt::ButtonPtr>& group, const CaptionStyle& style);

}  // namespace forms
