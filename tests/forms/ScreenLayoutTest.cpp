// Where the level screen and level selection put their elements on windows of
// several shapes, in both editions: everything inside the visible area, no text
// or level item under a button, level numbers inside their badges; and edge
// anchors that follow a resize of an open screen, the more-games close button among them.
#include <gtest/gtest.h>

#include <cmath>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "forms/GameLevelForm.h"
#include "forms/GameMoreGamesForm.h"
#include "forms/GameSelectLevelForm.h"
#include "support/GameScreens.h"
#include "support/TestLevelState.h"

namespace {

using forms::GameLevelForm;
using forms::GameSelectLevelForm;
using testsupport::GameScreens;

struct Shape {
  const char* name;
  const char* edition;
  int width, height;
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

// Sets the window (the screen and the native stage) to w x h pixels.
void resizeWindow(rt::FakePlatform& platform, int w, int h) {
  platform.screen = {w, h};
  rt::Renderer::current()->nativeStage().setStageSize(w, h);
}

// The part of the logical screen that the window shows.
rt::Rectangle visibleArea() {
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  return {addons.left(), addons.top(), addons.right() - addons.left(), addons.bottom() - addons.top()};
}

// Edges are not whole numbers and anchored positions are rounded: half a pixel is allowed.
constexpr double kSlack = 0.5;

bool inside(const rt::Rectangle& inner, const rt::Rectangle& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

bool overlap(const rt::Rectangle& a, const rt::Rectangle& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string str(const rt::Rectangle& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
         std::to_string(r.height) + ")";
}

std::vector<rt::ButtonPtr> visibleButtons(const tandril::forms::ZuvoTandrilGameFrameworkAbstractForm& form) {
  std::vector<rt::ButtonPtr> out;
  for (auto& button : form.formButtons())
    if (button->visible()) out.push_back(button);
  return out;
}

// Every visible button lies inside the visible area.
void expectButtonsVisible(const tandril::forms::ZuvoTandrilGameFrameworkAbstractForm& form) {
  rt::Rectangle area = visibleArea();
  for (auto& button : visibleButtons(form))
    EXPECT_TRUE(inside(button->getBounds(nullptr), area))
        << button->name() << " " << str(button->getBounds(nullptr)) << " outside " << str(area);
}

const Shape kShapes[] = {
    {"Full1364x768", "game_full", 1364, 768},  {"Kids1364x768", "game_kids", 1364, 768},
    {"Full1024x768", "game_full", 1024, 768},  {"Kids1024x768", "game_kids", 1024, 768},
    {"Full1200x900", "game_full", 1200, 900},  {"Kids1200x900", "game_kids", 1200, 900},
    {"Full1280x800", "game_full", 1280, 800},  {"Kids1280x800", "game_kids", 1280, 800},
    {"Full1600x600", "game_full", 1600, 600},  {"Kids1600x600", "game_kids", 1600, 600},
    {"Full1920x1080", "game_full", 1920, 1080}, {"Kids1920x1080", "game_kids", 1920, 1080},
};

class ShapedScreens : public ::testing::TestWithParam<Shape> {
 protected:
  // A stand-alone player, so that the level screen shows its logo button too.
  ShapedScreens()
      : s(GetParam().edition, "StandAlone",
          [](rt::FakePlatform& p) { resizeWindow(p, GetParam().width, GetParam().height); }) {}
  GameScreens s;
};

class LevelScreenShapes : public ShapedScreens {
 protected:
  testsupport::TestLevelStates states;
};

TEST_P(LevelScreenShapes, LevelNumberAndClockLieInsideTheVisibleAreaAndUnderNoButton) {
  s.open("select_level");
  s.settle();
  s.shell().current_level(7);  // 08/40, a diving level with its clock
  s.open("level");
  s.settle();
  auto form = s.top<GameLevelForm>();
  ASSERT_NE(form, nullptr) << testing::PrintToString(s.stack());
  auto time = form->getFormTextFieldByName("time_txt");
  ASSERT_NE(time, nullptr);
  time->setText("34:03");

  rt::Rectangle area = visibleArea();
  auto buttons = visibleButtons(*form);
  EXPECT_EQ(buttons.size(), 3u);  // back, replay, logo
  expectButtonsVisible(*form);
  for (const char* name : {"level_txt", "time_txt"}) {
    auto field = form->getFormTextFieldByName(name);
    ASSERT_NE(field, nullptr);
    rt::Rectangle box = field->getBounds(nullptr);
    EXPECT_TRUE(inside(box, area)) << name << " " << str(box) << " outside " << str(area);
    for (auto& button : buttons)
      EXPECT_FALSE(overlap(box, button->getBounds(nullptr))) << name << " under " << button->name();
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LevelScreenShapes, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

class SelectLevelShapes : public ShapedScreens {};

// In item coordinates (tools/art/make_screens.py): the number badge of the item
// pictures, and the drawn part of a picture (badge, tile and its shadow).
const rt::Rectangle kBadge{-5, 2, 49, 38};
const rt::Rectangle kDrawn{-5, 2, 105, 103};

TEST_P(SelectLevelShapes, ItemsLieInsideTheVisibleAreaUnderNoButtonWithTheirNumbersInTheirBadges) {
  s.open("select_level");
  s.settle();
  auto form = s.top<GameSelectLevelForm>();
  ASSERT_NE(form, nullptr);
  rt::Rectangle area = visibleArea();
  auto buttons = visibleButtons(*form);
  EXPECT_EQ(buttons.size(), 3u);  // back, score, medals
  expectButtonsVisible(*form);
  for (auto& item : form->levelEngine()->items()) {
    std::string name = item->numberText()->text();
    rt::Rectangle picture = item->statusClip()->getBounds(nullptr);
    EXPECT_TRUE(inside(picture, area)) << "item " << name << " " << str(picture) << " outside " << str(area);
    rt::Rectangle drawn = item->getTransformationMatrix(nullptr).transformRect(kDrawn);
    for (auto& button : buttons)
      EXPECT_FALSE(overlap(drawn, button->getBounds(nullptr))) << "item " << name << " under " << button->name();

    const auto& number = item->numberText();
    rt::Rectangle text = number->getTransformationMatrix(nullptr).transformRect(number->textBounds());
    rt::Rectangle badge = item->getTransformationMatrix(nullptr).transformRect(kBadge);
    EXPECT_TRUE(inside(text, badge)) << "number " << name << " " << str(text) << " outside its badge " << str(badge);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SelectLevelShapes, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// An open screen places its edge-anchored elements again when the window changes
// shape: a kids level from 1024 x 768 (visible x 170 to 1194) to 1920 x 1080 (0 to 1364),
// then back, and level selection's grid shrinks into a wide, short window and grows back.
TEST(ScreenResize, EdgeAnchoredElementsFollowTheNewEdgesOfAnOpenScreen) {
  GameScreens s("game_kids", "Desktop", [](rt::FakePlatform& p) { resizeWindow(p, 1024, 768); });
  testsupport::TestLevelStates states;
  s.open("select_level");
  s.settle();
  s.shell().current_level(0);
  s.open("level");
  s.settle();
  auto form = s.top<GameLevelForm>();
  ASSERT_NE(form, nullptr);
  auto back = form->getFormButtonByName("back_btn");
  auto replay = form->getFormButtonByName("replay_btn");
  auto level = form->getFormTextFieldByName("level_txt");
  auto time = form->getFormTextFieldByName("time_txt");
  struct Places {
    double back, replay, level, time;
  };
  auto places = [&] { return Places{back->x(), replay->x(), level->x(), time->x()}; };
  auto expectPlaces = [&](const Places& p, const char* when) {
    Places now = places();
    EXPECT_EQ(now.back, p.back) << when;
    EXPECT_EQ(now.replay, p.replay) << when;
    EXPECT_EQ(now.level, p.level) << when;
    EXPECT_EQ(now.time, p.time) << when;
  };
  // left 10 and 110, right 10 and 110 from the edges; the buttons are 90 wide, the clock 230
  expectPlaces({180, 1094, 280, 854}, "at 1024 x 768");

  resizeWindow(*s.g.h.platform, 1920, 1080);
  s.frames(1);
  expectPlaces({10, 1264, 110, 1024}, "at 1920 x 1080");
  EXPECT_EQ(back->y(), std::floor(visibleArea().y + 10 + 0.5));  // and 10 below the visible top

  resizeWindow(*s.g.h.platform, 1024, 768);
  expectPlaces({180, 1094, 280, 854}, "back at 1024 x 768");

  // Level selection: the grid fits at 1024 x 768 and has to shrink at 1600 x 600.
  s.open("select_level");
  s.settle();
  auto select = s.top<GameSelectLevelForm>();
  ASSERT_NE(select, nullptr);
  const auto& grid = select->gameContainer();
  EXPECT_EQ(grid->scaleX(), 1);
  resizeWindow(*s.g.h.platform, 1600, 600);
  EXPECT_LT(grid->scaleX(), 1);
  rt::Rectangle area = visibleArea();
  for (auto& item : select->levelEngine()->items())
    EXPECT_TRUE(inside(item->statusClip()->getBounds(nullptr), area)) << item->numberText()->text();
  EXPECT_EQ(select->getFormButtonByName("back_btn")->y(), std::floor(area.y + 10 + 0.5));
  resizeWindow(*s.g.h.platform, 1024, 768);
  EXPECT_EQ(grid->scaleX(), 1);
  EXPECT_EQ(grid->x(), 0);
  EXPECT_EQ(grid->y(), 0);
}

// The more-games content is no form, yet its close button keeps to the visible top right corner too.
TEST(ScreenResize, TheMoreGamesCloseButtonFollowsTheVisibleCorner) {
  GameScreens s("game_kids", "Desktop", [](rt::FakePlatform& p) { resizeWindow(p, 1024, 768); });
  s.open("more_games");
  s.settle();
  auto form = s.top<forms::GameMoreGamesForm>();
  ASSERT_NE(form, nullptr);
  ASSERT_NE(form->moreGames(), nullptr);
  auto& close = *form->moreGames()->closeButton();
  for (auto [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}, std::pair{1600, 600}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    resizeWindow(*s.g.h.platform, w, h);
    rt::Rectangle area = visibleArea();
    EXPECT_DOUBLE_EQ(close.x() + close.width(), area.x + area.width - 10);
    EXPECT_DOUBLE_EQ(close.y(), area.y + 10);
  }
}

// A closed screen no longer listens: resizing after it closed leaves its elements alone.
TEST(ScreenResize, AClosedScreenIsNotPlacedAgain) {
  GameScreens s("game_kids", "Desktop", [](rt::FakePlatform& p) { resizeWindow(p, 1024, 768); });
  s.open("select_level");
  s.settle();
  auto select = s.top<GameSelectLevelForm>();
  ASSERT_NE(select, nullptr);
  auto back = select->getFormButtonByName("back_btn");
  s.open("main_menu");
  s.settle();
  ASSERT_TRUE(select->isFormDisposed());
  double x = back->x();
  resizeWindow(*s.g.h.platform, 1920, 1080);
  EXPECT_EQ(back->x(), x);
  EXPECT_EQ(select->gameContainer()->scaleX(), 1);
}

}  // namespace
