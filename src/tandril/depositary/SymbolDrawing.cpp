/*
 * Draws display objects into new bitmaps, either one picture of the object as it stands or one for
 * each state of a button or clip. drawSymbolFrames puts the object into each state in turn, passes
 * it to drawDisplayObject and then restores the state it found.
 */
#include "tandril/depositary/SymbolDrawing.h"

#include <cmath>

#include "runtime/display/Button.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "tandril/depositary/SymbolClip.h"

namespace tandril::depositary {

namespace {

std::shared_ptr<rt::BitmapData> emptyBitmap() { return std::make_shared<rt::BitmapData>(1, 1, true, 0x00FFFFFF); }

}  // namespace

std::shared_ptr<rt::BitmapData> drawDisplayObject(rt::DisplayObject& object) {
  rt::DisplayObjectPtr hint;
  if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&object)) hint = container->getChildByName("hint");
  rt::Rectangle area;
  if (hint) {
    // The hint is measured before it is hidden, and it stays hidden after the call.
    area = hint->getBounds(&object);
    hint->setVisible(false);
  } else {
    area = object.getBounds(&object);
  }
  // The cast drops fractions: an area 10.7 wide gives 10 pixels, and one 0.9 wide counts as empty.
  int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
  if (w <= 0 || h <= 0) return emptyBitmap();
  auto bitmap = std::make_shared<rt::BitmapData>(w, h, true, 0x00FFFFFF);
  // Moves the area's corner to the bitmap's origin: an area starting at (-5, 3) is drawn shifted
  // by (5, -3).
  bitmap->draw(object, rt::Matrix::translation(-area.x, -area.y), true);
  if (hint) return bitmap;

  rt::Rectangle visible = bitmap->visibleBounds();
  if (visible.isEmpty()) return emptyBitmap();
  if (visible.width == w && visible.height == h) return bitmap;
  auto trimmed = std::make_shared<rt::BitmapData>(static_cast<int>(visible.width), static_cast<int>(visible.height),
                                                  true, 0x00FFFFFF);
  trimmed->copyPixels(*bitmap, visible, {0, 0});
  bitmap->dispose();
  return trimmed;
}

std::vector<std::shared_ptr<rt::BitmapData>> drawSymbolFrames(rt::DisplayObject& object) {
  std::vector<std::shared_ptr<rt::BitmapData>> out;
  if (auto* button = dynamic_cast<rt::Button*>(&object)) {
    rt::TexturePtr up = button->upState();
    rt::TexturePtr down = button->downState() ? button->downState() : up;
    out.push_back(drawDisplayObject(*button));
    // The down picture is drawn by lending it to the up state. Without a down texture both
    // pictures show the up texture, so the result still has two entries.
    button->setUpState(down);
    out.push_back(drawDisplayObject(*button));
    button->setUpState(up);
    return out;
  }
  if (auto* clip = dynamic_cast<SymbolClip*>(&object)) {
    int kept = clip->currentFrame();
    for (int i = 0; i < clip->totalFrames(); ++i) {
      clip->gotoFrame(i);
      out.push_back(drawDisplayObject(*clip));
    }
    clip->gotoFrame(kept);
    return out;
  }
  out.push_back(drawDisplayObject(object));
  return out;
}

}  // namespace tandril::depositary
