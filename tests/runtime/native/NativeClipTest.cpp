#include <gtest/gtest.h>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Quad.h"
#include "runtime/native/NativeClip.h"

namespace {

// A 20 x 10 red quad inside a clip of (5, 0, 10, 10), the clip moved by (2, 0).
struct ClipScene {
  ClipScene() : clip(std::make_shared<rt::native::NativeClip>(rt::Rectangle{5, 0, 10, 10})) {
    root = std::make_shared<rt::Sprite>();
    clip->setX(2);
    quad = std::make_shared<rt::Quad>(20, 10, 0xFF0000);
    clip->addChild(quad);
    root->addChild(clip);
  }
  std::shared_ptr<rt::Sprite> root;
  std::shared_ptr<rt::native::NativeClip> clip;
  std::shared_ptr<rt::Quad> quad;
};

TEST(NativeClip, ChildrenShowOnlyInsideTheRectangle) {
  ClipScene s;
  rt::BitmapData out(30, 10);
  out.draw(*s.root);
  for (int x = 0; x < 30; ++x) {
    bool inside = x >= 7 && x < 17;
    EXPECT_EQ(out.getPixel32(x, 5) >> 24, inside ? 0xFFu : 0u) << x;
  }
  // Slid past the rectangle the child is not drawn at all, and the clip ends
  // with its container: a later sibling draws everywhere.
  s.quad->setX(-15);
  s.root->addChild(std::make_shared<rt::Quad>(30, 2, 0x00FF00));
  rt::BitmapData second(30, 10);
  second.draw(*s.root);
  for (int x = 0; x < 30; ++x) {
    EXPECT_EQ(second.getPixel32(x, 5) >> 24, 0u) << x;
    EXPECT_EQ(second.getPixel32(x, 0), 0xFF00FF00u) << x;
  }
}

TEST(NativeClip, BoundsAndTouchesAreCutToTheRectangle) {
  ClipScene s;
  rt::Rectangle b = s.clip->getBounds(s.root.get());
  EXPECT_EQ(b, (rt::Rectangle{7, 0, 10, 10}));
  EXPECT_EQ(s.clip->hitTest({1, 5}), nullptr);
  EXPECT_EQ(s.clip->hitTest({6, 5}), s.quad.get());
  s.quad->setX(-15);  // the quad now ends at x 5, the clip's left edge
  EXPECT_EQ(s.clip->hitTest({8, 5}), nullptr);
}

}  // namespace
