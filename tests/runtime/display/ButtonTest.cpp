/*
 * Drives a button on a stage with synthetic touches and checks when it triggers, how it looks
 * while pressed and how its label is styled. Touches pass through the stage's touch processor at
 * once, so the button's state can be read straight after a call. The button covers x 100 to 200
 * and y 100 to 150, which the touch coordinates refer to.
 */
#include <gtest/gtest.h>

#include "TestTextures.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Button.h"
#include "runtime/display/Stage.h"

namespace rt {
namespace {

struct ButtonFixture {
  StagePtr stage = std::make_shared<Stage>(400, 300);
  TexturePtr up = testing::solidTexture(100, 50, 0xFF0000FF);
  TexturePtr down = testing::solidTexture(100, 50, 0xFF00FF00);
  ButtonPtr button;
  int triggered = 0;
  explicit ButtonFixture(bool twoTextures) {
    Runtime::reset();
    // Without a down texture the button shrinks when pressed instead of swapping its image.
    button = std::make_shared<Button>(up, "", twoTextures ? down : nullptr);
    button->setPosition(100, 100);
    stage->addChild(button);
    // The listener holds this, so a fixture must stay where it was built for the count to reach
    // it.
    button->addEventListener(Button::TRIGGERED, [this](Event&) { ++triggered; });
  }
  void touch(TouchPhase phase, double x, double y) { stage->touchProcessor().processNow(0, phase, x, y); }
};

TEST(Button, TriggersOnlyWhenATouchThatBeganOnItEndsOnIt) {
  // The point (200, 150) is the button's bottom right corner, so that row shows that edges count
  // as inside.
  struct Case {
    const char* name;
    double beginX, beginY, endX, endY;
    int triggered;
  } cases[] = {
      {"tap inside", 150, 120, 150, 120, 1},
      {"end on the edge", 150, 120, 200, 150, 1},
      {"slide off and release outside", 150, 120, 300, 120, 0},
      {"began elsewhere, ended on it", 20, 20, 150, 120, 0},
  };
  for (const auto& c : cases) {
    ButtonFixture f(false);
    f.touch(TouchPhase::Began, c.beginX, c.beginY);
    f.touch(TouchPhase::Moved, c.endX, c.endY);
    f.touch(TouchPhase::Ended, c.endX, c.endY);
    EXPECT_EQ(f.triggered, c.triggered) << c.name;
    EXPECT_FALSE(f.button->isDown()) << c.name;
  }
}

TEST(Button, ShowsTheDownTextureWhilePressedWithTwoTextures) {
  ButtonFixture f(true);
  EXPECT_DOUBLE_EQ(f.button->scaleWhenDown(), 1.0);
  f.touch(TouchPhase::Began, 150, 120);
  ASSERT_TRUE(f.button->isDown());
  // The button's first child is a sprite that holds the image, so the texture on show sits two
  // levels down.
  auto contents = std::dynamic_pointer_cast<Sprite>(f.button->getChildAt(0));
  auto image = std::dynamic_pointer_cast<Image>(contents->getChildAt(0));
  EXPECT_EQ(image->texture(), f.down);
  EXPECT_DOUBLE_EQ(f.button->width(), 100);
  f.touch(TouchPhase::Moved, 350, 120);  // off the button: up again, still tracked
  EXPECT_FALSE(f.button->isDown());
  EXPECT_EQ(image->texture(), f.up);
  // The same touch presses the button again on its return, with no new Began.
  f.touch(TouchPhase::Moved, 150, 120);
  EXPECT_TRUE(f.button->isDown());
}

TEST(Button, ShrinksAroundItsCentreWithOneTexture) {
  ButtonFixture f(false);
  EXPECT_DOUBLE_EQ(f.button->scaleWhenDown(), 0.9);
  f.touch(TouchPhase::Began, 150, 120);
  // 0.9 of 100 by 50 is 90 by 45. Keeping the centre at (150, 125) moves the left edge in by 5 and
  // the top by 2.5.
  Rectangle b = f.button->getBounds(f.stage.get());
  EXPECT_NEAR(b.width, 90, 1e-9);
  EXPECT_NEAR(b.x, 105, 1e-9);
  EXPECT_NEAR(b.y, 102.5, 1e-9);
  f.touch(TouchPhase::Ended, 150, 120);
  EXPECT_NEAR(f.button->getBounds(f.stage.get()).width, 100, 1e-9);
  EXPECT_EQ(f.triggered, 1);
}

TEST(Button, LabelTakesItsStyleAndAHandCursorIsAskedFor) {
  ButtonFixture f(false);
  EXPECT_TRUE(f.button->useHandCursor());
  EXPECT_EQ(f.button->label(), nullptr);
  f.button->setText("Play");
  // Set after the text, these styles must reach a label that already exists.
  f.button->setFontSize(20);
  f.button->setFontColor(0xFFFFFF);
  f.button->setTextHAlign(HAlign::Left);
  ASSERT_NE(f.button->label(), nullptr);
  EXPECT_EQ(f.button->label()->text(), "Play");
  EXPECT_DOUBLE_EQ(f.button->label()->fontSize(), 20);
  EXPECT_EQ(f.button->label()->hAlign(), HAlign::Left);
  EXPECT_FALSE(f.button->label()->touchable());
  // An empty text takes the label away altogether, back to the null of a button without text.
  f.button->setText("");
  EXPECT_EQ(f.button->label(), nullptr);
}

}  // namespace
}  // namespace rt
