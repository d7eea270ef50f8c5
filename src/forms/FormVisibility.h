#pragma once
// Hiding a screen element so that it acts neither by touch nor by the web
// page's click test.
#include "runtime/display/DisplayObject.h"

namespace forms {

inline void hideElement(const rt::DisplayObjectPtr& element) {
  if (!element) return;
  element->setVisible(false);
  element->setTouchable(false);
}

}  // namespace forms
