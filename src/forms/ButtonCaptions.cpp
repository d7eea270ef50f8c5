/*
 * Lays captions out in two passes: the first lets each label shrink into its box and notes the
 * smallest size that results, the second gives that size to the whole group.
 */
#include "forms/ButtonCaptions.h"

#include <algorithm>
#include <limits>

namespace forms {

rt::TextFilter captionOutline() {
  rt::TextFilter outline = rt::TextFilter::glow();
  outline.color = 0x4A2F1B;  // the art's outline colour
  outline.blurX = outline.blurY = 4;
  outline.strength = 8;
  return outline;
}

void fitCaptions(const std::vector<rt::ButtonPtr>& group, const CaptionStyle& style) {
  int smallest = std::numeric_limits<int>::max();
  for (const auto& button : group) {
    if (!button || !button->label() || !button->upState()) continue;
    const rt::TexturePtr& face = button->upState();
    // An explicit box wins over the margins; without one, a 200 by 60 face with margins 10 and 5
    // gives a 180 by 50 box at (10, 5).
    button->setTextBounds(style.box.value_or(rt::Rectangle{style.marginX, style.marginY,
                                                           face->width() - 2 * style.marginX,
                                                           face->height() - 2 * style.marginY}));
    button->setFontSize(style.size);
    const rt::TextFieldPtr& label = button->label();
    label->setAutoScale(true);
    label->setFilters(style.filters);
    smallest = std::min(smallest, label->renderedFontSize());
  }
  // Still the start value when no button qualified, so no size is set.
  if (smallest == std::numeric_limits<int>::max()) return;
  for (const auto& button : group)
    if (button && button->label()) button->setFontSize(smallest);
}

}  // namespace forms
