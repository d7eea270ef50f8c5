/*
 * Opens small test screens through a harness and checks what the form builder makes of their
 * template trees: which elements come out, their order and layer, where anchored ones land, how
 * buttons react and what disposal takes away. A test opens a screen by name, takes the top form
 * and reads its element lists, the shared journal or the log. The journal outlives a single step,
 * so a test that compares its whole content clears it after opening the screen. Anchored positions
 * depend on the viewport, which has to be set before the screen opens.
 */
#include <gtest/gtest.h>

#include "support/ScreensHarness.h"

namespace {

using testsupport::ScreensHarness;
using Strings = std::vector<std::string>;

// Keeps the order and any duplicates, so comparing the result with a literal list checks the build
// order as well as the set of elements.
template <typename List>
Strings names(const List& list) {
  Strings out;
  for (auto& element : list) out.push_back(element->name());
  return out;
}

class AbstractFormBuildTest : public ::testing::Test {
 protected:
  // Gives the shared pointer to the top form, so a test can still query the form after the manager
  // has dropped and disposed it.
  std::shared_ptr<testsupport::JournalForm> menu() {
    s.open("menu");
    return s.top();
  }
  ScreensHarness s;
};

TEST_F(AbstractFormBuildTest, BuildsOneElementPerItemByTheKindOfItsTemplateNode) {
  auto form = menu();
  ASSERT_NE(form, nullptr);
  // Two items share the name "play_btn" and both are built; the list has seven entries for six
  // names.
  EXPECT_EQ(names(form->formButtons()),
            (Strings{"play_btn", "swap_btn", "hidden_btn", "corner_btn", "top_btn", "caption_btn", "play_btn"}));
  EXPECT_EQ(names(form->formSprites()), Strings{"pic"});
  EXPECT_EQ(names(form->formMovies()), (Strings{"anim", "anim30"}));
  EXPECT_EQ(names(form->formTextFields()), Strings{"title_txt"});
  // An item whose node the template lacks costs one warning and leaves no element, while the rest
  // of the form is still built.
  EXPECT_TRUE(s.h.logged("system Warning. Structure '[object VirtualDisplayObject]' don't have 'missing' "));
  EXPECT_EQ(s.noted("music"), Strings{"music TestMusicMenu"});

  EXPECT_EQ(form->formMovies()[0]->fps(), 12);
  EXPECT_EQ(form->formMovies()[1]->fps(), 30);
  EXPECT_EQ(form->formMovies()[0]->numFrames(), 3);
  // A movie has to be on the stage's clock for its frames to advance; the disposal test checks
  // that it is taken off again.
  EXPECT_TRUE(s.renderer->stage().animationClock().contains(form->formMovies()[0].get()));

  auto pic = form->getFormImageByName("pic");
  ASSERT_NE(pic, nullptr);
  // Pictures go to the layer below the game container and buttons to the one above, so game
  // content is drawn between them.
  EXPECT_EQ(pic->parent(), form->formContainerBelow().get());
  EXPECT_EQ(pic->x(), 13);  // the corner 12.5, 7.4 rounded half up
  EXPECT_EQ(pic->y(), 7);
  EXPECT_EQ(pic->scaleX(), 2);
  EXPECT_EQ(pic->scaleY(), 0.5);
  EXPECT_FALSE(pic->touchable());
  EXPECT_EQ(form->getFormButtonByName("play_btn"), form->formButtons().front());  // the first of two
  EXPECT_EQ(form->getFormButtonByName("play_btn")->parent(), form->formContainerAbove().get());

  EXPECT_EQ(form->getFormTextFieldByName("title_txt")->text(), "Credits");
  // The multilanguage wrapper refers to the very text field in the form's list, not to a copy, so
  // a text changed through either shows in both.
  EXPECT_EQ(form->getFormMultilanguageTextFieldByName("title_txt")->textFiled(), form->formTextFields().front());
  EXPECT_EQ(form->getFormButtonByName("caption_btn")->text(), "CREDITS");
  EXPECT_EQ(form->getFormButtonByName("swap_btn")->text(), "");  // no caption, no text
  EXPECT_EQ(form->getFormMultilanguageButtonByName("caption_btn")->button(), form->getFormButtonByName("caption_btn"));
}

// Each getter searches its own kind: "play_btn" exists as a button, yet the image getter misses
// it. A miss returns null and logs an error, so callers have to check the result.
TEST_F(AbstractFormBuildTest, LookupsOfNamesNotBuiltLogAndGiveNothing) {
  auto form = menu();
  EXPECT_EQ(form->getFormButtonByName("missing"), nullptr);
  EXPECT_EQ(form->getFormImageByName("play_btn"), nullptr);
  EXPECT_EQ(form->getFormMovieByName("pic"), nullptr);
  EXPECT_EQ(form->getFormTextFieldByName("unlisted"), nullptr);
  EXPECT_EQ(form->getFormMultilanguageButtonByName("title_txt"), nullptr);
  EXPECT_EQ(form->getFormMultilanguageTextFieldByName("play_btn"), nullptr);
  // The log lines carry the getter's own wording, such as "getFormtextByName" for text fields, so
  // changing a message breaks this list.
  for (const char* line :
       {"system Error. getFormButtonByName. 'missing' is not exist on form. Check asset file",
        "system Error. getFormImageByName. 'play_btn' is not exist on form. Check asset file",
        "system Error. getFormMovieByName. 'pic' is not exist on form. Check asset file",
        "system Error. getFormtextByName. 'unlisted' is not exist on form. Check asset file",
        "system Error. getFormMultilanguageButtonByName. 'title_txt' is not exist on form. Check asset file",
        "system Error. getFormMultilanguageTextFieldByName. 'play_btn' is not exist on form. Check asset file"})
    EXPECT_TRUE(s.h.logged(line)) << line;
}

// One viewport in native pixels with the positions expected in the logical 1364 x 768 space.
struct Edges {
  const char* name;
  rt::Rectangle viewPort;
  double cornerX, cornerY;
  double topX, topY;
};

// Makes the test framework print the case name for a failing parameter instead of the raw bytes of
// the struct.
void PrintTo(const Edges& e, std::ostream* os) { *os << e.name; }

class Anchors : public ::testing::TestWithParam<Edges> {
 protected:
  ScreensHarness s;
};

TEST_P(Anchors, PlaceElementsAgainstTheVisibleEdgesWithBottomAndRightWinning) {
  s.frames(1);
  // Set before the menu opens, because the anchors are worked out from the visible area while the
  // form is built.
  s.renderer->setViewPort(GetParam().viewPort);
  s.open("menu");
  auto corner = s.top()->getFormButtonByName("corner_btn");  // top 5, bottom 0, left 5, right 0
  auto top = s.top()->getFormButtonByName("top_btn");        // top 7, left 9
  // The button takes up 40 x 20, so with right 0 and bottom 0 it stands at 1364 - 40 = 1324 and
  // 768 - 20 = 748 when everything is visible. Left 5 and top 5 are given too, but have no effect.
  // In the wide case the right edge is 1194, giving 1154, and the left one is 170, giving 170 + 9
  // = 179 for the other button. In the tall case 699.10 - 20 rounds to 679 and 68.90 + 7 rounds to
  // 76.
  EXPECT_EQ(corner->x(), GetParam().cornerX);
  EXPECT_EQ(corner->y(), GetParam().cornerY);
  EXPECT_EQ(top->x(), GetParam().topX);
  EXPECT_EQ(top->y(), GetParam().topY);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Anchors,
    ::testing::Values(Edges{"ShowAll", {0, 96, 1024, 577}, 1324, 748, 9, 7},
                      // 1024 x 768 cropped: the visible part runs from x 170 to 1194
                      Edges{"NoBorderWide", {-170, 0, 1364, 768}, 1154, 748, 179, 7},
                      // 812 x 375 cropped: from y 68.90 to 699.10
                      Edges{"NoBorderTall", {0, -41, 812, 457}, 1324, 679, 9, 76}),
    [](const ::testing::TestParamInfo<Edges>& info) { return std::string(info.param.name); });

TEST_F(AbstractFormBuildTest, OneTextureShrinksWhilePressedAndTwoTexturesSwap) {
  auto form = menu();
  auto one = form->getFormButtonByName("hidden_btn");
  auto two = form->getFormButtonByName("swap_btn");
  EXPECT_TRUE(one->useHandCursor());
  auto& touches = s.renderer->stage().touchProcessor();
  // Touches are fed straight to the processor, so the pressed state can be checked between the two
  // phases without running frames.
  touches.processNow(0, rt::TouchPhase::Began, 310, 110);
  EXPECT_TRUE(one->isDown());
  // A button with one texture shows the press by scaling to 0.9: 40 becomes 36. The release has to
  // restore the full width.
  EXPECT_DOUBLE_EQ(one->getBounds(nullptr).width, 36);
  touches.processNow(0, rt::TouchPhase::Ended, 310, 110);
  EXPECT_DOUBLE_EQ(one->getBounds(nullptr).width, 40);

  touches.processNow(0, rt::TouchPhase::Began, 150, 110);
  EXPECT_TRUE(two->isDown());
  // With a second texture the press changes the picture only, so the width stays 40.
  EXPECT_DOUBLE_EQ(two->getBounds(nullptr).width, 40);
  EXPECT_NE(two->downState(), two->upState());
  touches.processNow(0, rt::TouchPhase::Ended, 150, 110);
}

TEST_F(AbstractFormBuildTest, ATapPlaysTheClickSoundThenActs) {
  auto form = menu();
  std::string raised;
  form->addEventListener(tandril::ZuvoTandrilGameFrameworkEvent::FORM_ACTION,
                         [&](rt::Event& e) { raised = e.data.value("value", ""); });
  // Drops the entries made while the menu opened, so the comparison below sees the tap alone.
  testsupport::journal().clear();
  s.tap(150, 110);
  EXPECT_EQ(raised, "swap_btn");
  // The order matters here: the sound is journaled before the action, which may replace the
  // screen.
  EXPECT_EQ(testsupport::journal(), (Strings{"sound TestClick", "formAction menu swap_btn"}));
  s.tap(310, 110);  // no sound named
  EXPECT_EQ(testsupport::journal().back(), "formAction menu hidden_btn");
}

TEST_F(AbstractFormBuildTest, TemplatesWithoutFormChildOrWithoutTreeAreReported) {
  menu();
  s.manager().go("settings");  // its tree has no "form" child: the whole tree serves
  EXPECT_TRUE(s.h.logged(
      "system Error ZuvoTandrilGameFrameworkAbstractForm: In virtual class 'test.JournalForm' movie 'form' is not exist"));
  EXPECT_EQ(names(s.top()->formButtons()), Strings{"close_btn"});
  s.top()->close();
  // Forty frames outlast the popup's closing animation, which takes at most thirty, so the menu is
  // on top again before the next screen opens.
  s.frames(40);
  s.open("other");  // no asset: an empty screen that still opens
  EXPECT_TRUE(s.h.logged(
      "system Error ZuvoTandrilGameFrameworkAbstractForm: Virtual Display Object 'test.JournalForm' is not exist"));
  EXPECT_TRUE(s.h.logged("system Warning. Structure don't exist"));
  // The star marks the active form in the harness's listing.
  EXPECT_EQ(s.stack(), Strings{"other*"});
  EXPECT_EQ(s.noted("formOpened other"), Strings{"formOpened other"});
}

TEST_F(AbstractFormBuildTest, TheLayersStandAtTheTemplatePosition) {
  s.open("level");
  auto form = s.top();
  // The template's position is applied to all three layers alike; if one missed it, game content
  // and form elements would drift apart.
  for (auto& layer : {form->formContainerBelow(), form->gameContainer(), form->formContainerAbove()}) {
    EXPECT_EQ(layer->x(), 10);
    EXPECT_EQ(layer->y(), 20);
  }
  EXPECT_EQ(form->getChildIndex(form->formContainerBelow().get()), 0);
  EXPECT_EQ(form->getChildIndex(form->gameContainer().get()), 1);
  EXPECT_EQ(form->getChildIndex(form->formContainerAbove().get()), 2);
  // The 30 includes the layer's offset of 10, which leaves 20 for the button within its layer.
  EXPECT_EQ(form->getFormButtonByName("back_btn")->getBounds(nullptr).x, 30);
}

TEST_F(AbstractFormBuildTest, DisposalRemovesEverythingAndTheGameContainerGoesLast) {
  auto form = menu();
  auto quad = std::make_shared<rt::Quad>(10, 10);
  form->gameContainer()->addChild(quad);
  bool containerAtClose = false;
  // The listener runs while the old form is being disposed, so it records what a game would still
  // find at that moment: its own content in the game container, but no buttons and no upper layer.
  tandril::ZuvoTandrilGameFramework::instance().addEventListener(
      tandril::ZuvoTandrilGameFrameworkEvent::FORM_CLOSE, [&](rt::Event&) {
        containerAtClose = form->gameContainer() && form->gameContainer()->contains(quad.get()) &&
                           form->formButtons().empty() && !form->formContainerAbove()->parent() &&
                           s.manager().forms().empty();  // already dropped from the stack
      });
  // This screen opens without waiting for a gate, so the menu is disposed before the call returns
  // and the checks need no frames.
  s.open("instant");
  EXPECT_TRUE(containerAtClose);
  EXPECT_TRUE(quad->disposed());
  EXPECT_TRUE(form->disposed());
  EXPECT_EQ(form->formStructure(), nullptr);
  EXPECT_EQ(s.formLayer->numChildren(), 1);
  // The menu's two movies have left the clock; one left behind would keep being advanced after its
  // form is gone.
  EXPECT_EQ(s.renderer->stage().animationClock().size(), 0u);
}

}  // namespace
