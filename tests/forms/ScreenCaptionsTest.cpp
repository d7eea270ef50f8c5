// Captions and texts of the settings and credits screens, measured where they
// are drawn, in the three selectable languages and two window shapes: every
// caption lies inside its button, clear of its rounded ends; buttons that
// stand together show their captions at one size; the credits texts lie in
// the visible area, above the platform cards, and are translated.
#include <gtest/gtest.h>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "support/MenuScreens.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkLocalisation.h"

namespace {

using testsupport::MenuScreens;
using testsupport::ScreenShape;

struct Shot {
  int width, height;
  const char* language;
  const char* edition = "game_full";
};

std::string name(const ::testing::TestParamInfo<Shot>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "_" + info.param.language +
         "_" + info.param.edition;
}

// The caption's box in the button's own coordinates.
rt::Rectangle captionBox(rt::Button& button) {
  rt::TextFieldPtr label = button.label();
  rt::Rectangle text = label->textBounds();
  return {label->x() + text.x, label->y() + text.y, text.width, text.height};
}

// Free space of at least `mx` to each end and `my` above and below inside the button's picture.
void expectInside(rt::Button& button, double mx, double my) {
  ASSERT_NE(button.label(), nullptr) << button.name();
  rt::Rectangle box = captionBox(button);
  EXPECT_GT(box.width, 0) << button.name();
  EXPECT_GE(box.x, mx) << button.name() << " \"" << button.text() << "\"";
  EXPECT_LE(box.x + box.width, button.upState()->width() - mx) << button.name() << " \"" << button.text() << "\"";
  EXPECT_GE(box.y, my) << button.name();
  EXPECT_LE(box.y + box.height, button.upState()->height() - my) << button.name();
}

class ScreenCaptions : public ::testing::TestWithParam<Shot> {
 protected:
  ScreenCaptions()
      : s(GetParam().edition, testsupport::kDesktop, true, ScreenShape{GetParam().width, GetParam().height}) {
    tandril::ZuvoTandrilGameFramework::instance().localisation().language(GetParam().language);
    s.frames(40);
  }
  MenuScreens s;
};

TEST_P(ScreenCaptions, SettingsCaptionsKeepClearOfTheRoundedEndsAtOneSize) {
  s.tap("main_menu", "settings_btn");
  s.frames(40);
  auto settings = s.form("settings");
  ASSERT_NE(settings, nullptr);
  auto credits = settings->getFormButtonByName("credits_btn");
  auto language = settings->getFormButtonByName("language_btn");
  ASSERT_NE(credits, nullptr);
  ASSERT_NE(language, nullptr);
  // The pill's face is 270 x 75 from (5, 5); its ends are half circles of radius 37.5.
  for (auto& button : {credits, language}) {
    expectInside(*button, 30, 12);
    EXPECT_GE(button->label()->renderedFontSize(), 24) << button->text();
    ASSERT_FALSE(button->label()->filters().empty()) << "white on orange needs its outline";
  }
  EXPECT_EQ(credits->label()->renderedFontSize(), language->label()->renderedFontSize())
      << credits->text() << " / " << language->text();

  // The next language refits both: the pair stays at one size.
  s.tap("settings", "language_btn");
  for (auto& button : {credits, language}) expectInside(*button, 30, 12);
  EXPECT_EQ(credits->label()->renderedFontSize(), language->label()->renderedFontSize())
      << credits->text() << " / " << language->text();
}

TEST_P(ScreenCaptions, CreditsTextsAreTranslatedVisibleAndClearOfTheCards) {
  s.open("credits");
  auto credits = s.form("credits");
  ASSERT_NE(credits, nullptr);
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();

  auto visible = [&](const rt::Rectangle& r, const std::string& what) {
    EXPECT_GE(r.x, addons.left()) << what;
    EXPECT_LE(r.x + r.width, addons.right()) << what;
    EXPECT_GE(r.y, addons.top()) << what;
    EXPECT_LE(r.y + r.height, addons.bottom()) << what;
  };
  auto back = credits->getFormButtonByName("back_btn");
  ASSERT_NE(back, nullptr);
  visible(back->getBounds(credits.get()), "back_btn");
  double cardsTop = 768;
  std::vector<rt::ButtonPtr> cards;
  for (const char* card : {"nool", "tandril", "dynor"}) {
    auto button = credits->getFormButtonByName(card);
    ASSERT_NE(button, nullptr);
    expectInside(*button, 12, 8);
    visible(button->getBounds(credits.get()), card);
    cardsTop = std::min(cardsTop, button->y());
    cards.push_back(button);
  }
  for (auto& card : cards)
    EXPECT_EQ(card->label()->renderedFontSize(), cards.front()->label()->renderedFontSize()) << card->text();

  double above = 0;
  for (const char* name : {"txt1", "txt2", "txt3"}) {
    auto field = credits->getFormTextFieldByName(name);
    ASSERT_NE(field, nullptr);
    rt::Rectangle text = field->textBounds();
    rt::Rectangle box{field->x() + text.x, field->y() + text.y, text.width, text.height};
    EXPECT_GT(box.width, 0) << name;
    visible(box, name);
    EXPECT_GE(box.y, above) << name << " overlaps the text above it";
    EXPECT_LE(box.y + box.height, cardsTop) << name << " runs into the platform cards";
    EXPECT_EQ(field->renderedFontSize(), 34) << name << " shrunk: \"" << field->text() << "\"";
    EXPECT_FALSE(field->filters().empty()) << name << ": white on the sky needs its outline";
    above = box.y + box.height;
  }
  auto& localisation = tandril::ZuvoTandrilGameFramework::instance().localisation();
  EXPECT_EQ(credits->getFormTextFieldByName("txt1")->text(), localisation.getTranslationByWordId("Credits"));
  bool english = std::string(GetParam().language) == "ENG";
  EXPECT_EQ(credits->getFormTextFieldByName("txt2")->text().rfind("Made with care", 0) == 0, english);
}

INSTANTIATE_TEST_SUITE_P(ShapesAndLanguages, ScreenCaptions,
                         ::testing::Values(Shot{1364, 768, "ENG"}, Shot{1364, 768, "UKR"}, Shot{1364, 768, "RUS"},
                                           Shot{1024, 768, "ENG"}, Shot{1024, 768, "UKR"}, Shot{1024, 768, "RUS"},
                                           // the kids edition keeps "no_border": an 8:3 window shows y 128 to 640
                                           Shot{1600, 600, "RUS", "game_kids"}),
                         name);

// The credits screen's back button stands where level selection's does.
TEST(ScreenCaptions, TheCreditsBackButtonIsAlignedWithTheOtherScreens) {
  MenuScreens s("game_full");
  s.open("select_level");
  auto selection = s.form("select_level")->getFormButtonByName("back_btn");
  ASSERT_NE(selection, nullptr);
  double x = selection->x(), y = selection->y();
  s.open("credits");
  auto back = s.form("credits")->getFormButtonByName("back_btn");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->x(), x);
  EXPECT_EQ(back->y(), y);
}

}  // namespace
