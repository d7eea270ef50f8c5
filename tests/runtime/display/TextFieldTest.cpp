/*
 * Checks how text is split into lines, measured, aligned, shrunk and drawn with filters, and how
 * font names are resolved. Most checks set up a field and then read lines(), textBounds() or
 * renderedFontSize(), which reflect the settings made before the call. The filter test calls
 * layoutText() directly, since it needs the bitmap and its offset. Faulty boxes and unknown fonts
 * are recognised by the lines in the shared log, which therefore has to be capturing first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "runtime/core/Log.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/FontRegistry.h"
#include "runtime/display/TextField.h"

namespace rt {
namespace {

TEST(TextField, CarriageReturnsAndNewlinesBreakLines) {
  // "\r\n" counts as one break, not two; otherwise an empty line would appear between "b" and "c".
  EXPECT_EQ(splitLines("a\rb\r\nc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  // A break at the very end still opens a last, empty line.
  EXPECT_EQ(splitLines("1/10\r"), (std::vector<std::string>{"1/10", ""}));
  auto field = std::make_shared<TextField>(400, 200, "One\rTwo", FontRegistry::kDefaultFont, 20);
  EXPECT_EQ(field->lines(), (std::vector<std::string>{"One", "Two"}));
}

TEST(TextField, ABoxOutOfRangeIsDrawnWithinRangeWithOneLine) {
  Log::instance().setCapture(true);
  struct Case {
    double w, h;
    const char* line;
  } cases[] = {
      {1e9, 1e9, "Error: text box 1e+09 x 1e+09 is out of range; drawn at 4096 x 4096"},
      {std::nan(""), 20, "Error: text box nan x 20 is out of range; drawn at 1 x 20"},
      {-5, 30, "Error: text box -5 x 30 is out of range; drawn at 1 x 30"},
  };
  // Each side is brought into range by itself: 1e9 comes down to 4096, while not-a-number and -5
  // become 1. A valid side such as 20 or 30 stays as it is.
  for (const auto& c : cases) {
    // Cleared for each case, so that the count below covers this field alone.
    Log::instance().clearCaptured();
    auto field = std::make_shared<TextField>(c.w, c.h, "Play", FontRegistry::kDefaultFont, 20);
    EXPECT_EQ(field->lines(), std::vector<std::string>{"Play"});
    EXPECT_LE(field->textBounds().width, TextField::kMaxTextSide);
    // New text forces a second layout of the same box. The count of one below shows that the
    // report is not repeated for it.
    field->setText("Again");
    (void)field->lines();
    const auto& lines = Log::instance().captured();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find("text box") != std::string::npos; }), 1)
        << c.line;
    EXPECT_TRUE(Log::instance().contains(c.line)) << c.line;
  }
  // Without this the reports of the cases above would still be found by the last check.
  Log::instance().clearCaptured();
  (void)std::make_shared<TextField>(400, 200, "Fits")->lines();
  EXPECT_FALSE(Log::instance().contains("text box"));
}

TEST(TextField, LongLinesWrapAtWordsWithinTheBox) {
  auto field = std::make_shared<TextField>(120, 300, "alpha beta gamma delta", FontRegistry::kDefaultFont, 20);
  const auto& lines = field->lines();
  ASSERT_GT(lines.size(), 1u);
  // rfind() with position 0 can match only at the start, so this asks whether the first line
  // begins with "alpha".
  EXPECT_EQ(lines.front().rfind("alpha", 0), 0u);
  EXPECT_LE(field->textBounds().width, 120);
}

TEST(TextField, AutoScaleShrinksTheSizeUntilTheTextFits) {
  const char* text = "Разработчики и художники";
  auto fixed = std::make_shared<TextField>(150, 40, text, FontRegistry::kDefaultFont, 40);
  EXPECT_EQ(fixed->renderedFontSize(), 40);
  // The box limits where lines wrap but not how many there are: at size 40 the text becomes taller
  // than the 40 units available.
  EXPECT_GT(fixed->textBounds().height, 40);  // overflows without auto-scale

  auto fitted = std::make_shared<TextField>(150, 40, text, FontRegistry::kDefaultFont, 40);
  fitted->setAutoScale(true);
  // Both sides must fit, so the size goes down until the wrapped text is within 150 wide and 40
  // high.
  EXPECT_LT(fitted->renderedFontSize(), 40);
  EXPECT_LE(fitted->textBounds().width, 150);
  EXPECT_LE(fitted->textBounds().height, 40);

  // Text that already fits keeps its size.
  auto small = std::make_shared<TextField>(400, 100, "ok", FontRegistry::kDefaultFont, 20);
  // Auto-scale only shrinks. A short word in a roomy box is not enlarged to fill it.
  small->setAutoScale(true);
  EXPECT_EQ(small->renderedFontSize(), 20);
}

TEST(TextField, AlignmentPlacesTheText) {
  auto at = [](HAlign a) {
    auto f = std::make_shared<TextField>(300, 50, "Їжак", FontRegistry::kDefaultFont, 20);
    f->setHAlign(a);
    return f->textBounds();
  };
  Rectangle left = at(HAlign::Left), centre = at(HAlign::Center), right = at(HAlign::Right);
  EXPECT_GT(left.width, 0);  // Cyrillic glyphs are measured, not empty
  EXPECT_DOUBLE_EQ(left.x, 0);
  // The tolerance of one unit leaves room for a rounded position; left and right touch their edges
  // exactly.
  EXPECT_NEAR(centre.x, (300 - centre.width) / 2, 1);
  EXPECT_DOUBLE_EQ(right.right(), 300);
  EXPECT_EQ(hAlignFromName("left"), HAlign::Left);
  // A name that is empty gives the centre rather than an error.
  EXPECT_EQ(hAlignFromName(""), HAlign::Center);
}

TEST(TextField, FiltersDrawAroundTheTextIntoItsBitmap) {
  TextStyle plain;
  plain.fontName = FontRegistry::kDefaultFont;
  plain.fontSize = 30;
  plain.color = 0xFFFFFF;
  TextStyle shadowed = plain;
  TextFilter shadow = TextFilter::dropShadow();
  shadow.distance = 4;
  shadow.angle = 90;  // straight down
  // Without blur the shadow has a hard edge, so that a single pixel can be compared with an exact
  // colour.
  shadow.blurX = shadow.blurY = 0;
  shadowed.filters = {shadow};
  TextStyle hidden = shadowed;
  // Same shadow, but the letter that casts it is left out of the result.
  hidden.filters[0].hideObject = true;

  auto a = layoutText("Ш", plain, 60, 60);
  auto b = layoutText("Ш", shadowed, 60, 60);
  auto c = layoutText("Ш", hidden, 60, 60);
  EXPECT_EQ(a.offset, 0);
  // A negative offset says how far the bitmap starts to the left of and above the box.
  EXPECT_LT(b.offset, 0);  // room for the shadow
  // Below the letter's bottom: shadow pixels, black.
  Rectangle glyph = a.bitmap->visibleBounds();
  // Box coordinates become bitmap coordinates by subtracting the offset: with an offset of -5, x
  // 10 in the box is x 15 in the bitmap. The row lies 2 below the letter; the shadow is moved down
  // by 4, so it reaches there and the letter does not.
  int sx = int(glyph.x + glyph.width / 2) - b.offset, sy = int(glyph.bottom()) + 2 - b.offset;
  // The same spot without a filter is fully transparent, which proves that the pixel found next
  // comes from the shadow.
  EXPECT_EQ(a.bitmap->getPixel32(int(glyph.x + glyph.width / 2), int(glyph.bottom()) + 2) >> 24, 0u);
  EXPECT_EQ(b.bitmap->getPixel32(sx, sy), 0xFF000000u);
  // With the object hidden no white is left.
  bool anyWhite = false;
  // Every pixel is looked at, and alpha is tested too, because a fully transparent pixel may carry
  // white in its colour bits without being visible.
  for (int y = 0; y < c.bitmap->height(); ++y)
    for (int x = 0; x < c.bitmap->width(); ++x)
      if ((c.bitmap->getPixel32(x, y) & 0xFFFFFF) == 0xFFFFFF && (c.bitmap->getPixel32(x, y) >> 24) > 0) anyWhite = true;
  EXPECT_FALSE(anyWhite);
}

TEST(FontRegistry, TheGameFontIsThereAndUnknownNamesFallBackWithALine) {
  Log::instance().setCapture(true);
  FontRegistry& fonts = FontRegistry::instance();
  EXPECT_FALSE(fonts.path(FontRegistry::kDefaultFont).empty());
  EXPECT_NE(fonts.font(FontRegistry::kDefaultFont, 12), nullptr);
  // The lookup itself succeeds with the default font's path; the log line checked next is the only
  // sign that the name was unknown.
  EXPECT_EQ(fonts.path("No Such Font"), fonts.path(FontRegistry::kDefaultFont));
  EXPECT_TRUE(Log::instance().contains("No Such Font"));
  fonts.registerFont("Plain", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  EXPECT_EQ(fonts.path("Plain"), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

}  // namespace
}  // namespace rt
