// The more-games screen over the platform layer's view, in the booted game:
// the grid of the stored list, the "new" marks, and closing from the view.
#include <gtest/gtest.h>

#include "AnalyticsTracker.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "forms/GameMoreGamesForm.h"
#include "support/BootedGame.h"
#include "tandril/extensions/ZuvoTandrilMoreGamesModule.h"

namespace {

using testsupport::BootedGame;
using tandril::extensions::ZuvoTandrilMoreGamesModule;
using tandril::extensions::ZuvoTandrilMoreGamesSprite;
using Strings = std::vector<std::string>;

// 30 games in the store, every third one new; the module reads them.
void storeGames() {
  rt::Record games = rt::Record::array();
  for (int i = 0; i < 30; ++i) games.push_back({{"id", "g" + std::to_string(i)}, {"new", i % 3 == 0}});
  ZuvoTandrilGameFrameworkAddons::instance().setLocalStore("games", games);
  ZuvoTandrilMoreGamesModule::instance().ini();
}

TEST(MoreGamesScreen, ShowsTheViewAndClosesFromItsCloseButtonMarkingEveryGameSeen) {
  BootedGame b("game_kids");
  storeGames();
  b.manager().go("more_games");
  auto screen = std::dynamic_pointer_cast<forms::GameMoreGamesForm>(b.top());
  ASSERT_NE(screen, nullptr);
  auto view = screen->moreGames();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->parent(), screen->gameContainer().get());
  EXPECT_EQ(view->items().size(), 24u);  // a full 6 by 4 grid
  EXPECT_EQ(view->items()[0]->numChildren(), 3);  // tile, icon, "new"
  EXPECT_EQ(view->items()[1]->numChildren(), 2);

  Strings actions;
  for (auto& sent : ZuvoTandrilGameFrameworkAddons::instance().tracker()->sent()) actions.push_back(sent.action);
  auto screenAt = std::find(actions.begin(), actions.end(), "form_more_games");
  EXPECT_NE(screenAt, actions.end());
  EXPECT_NE(std::find(screenAt, actions.end(), "moregames_show"), actions.end());

  b.frames(40);  // the popup's opening
  ASSERT_NE(view->closeButton(), nullptr);
  b.press(*view->closeButton());
  b.frames(40);  // its leaving
  EXPECT_EQ(b.screens(), Strings{"main_menu"});
  EXPECT_TRUE(view->disposed());
  rt::Record stored = ZuvoTandrilGameFrameworkAddons::instance().getLocalStore("games");
  ASSERT_EQ(stored.size(), 30u);
  for (auto& game : stored) EXPECT_FALSE(game.value("new", true)) << game.dump();
}

TEST(MoreGamesView, FillsItsGridRowByRowInBothOrientations) {
  BootedGame b("game_full");
  storeGames();
  for (bool landscape : {true, false}) {
    auto view = ZuvoTandrilGameFrameworkAddons::instance().getMoreGamesForm(landscape);
    int columns = landscape ? 6 : 4;
    ASSERT_EQ(view->items().size(), 24u);
    auto& items = view->items();
    EXPECT_GT(items[1]->x(), items[0]->x()) << landscape;
    EXPECT_DOUBLE_EQ(items[columns]->x(), items[0]->x()) << landscape;  // the next row
    EXPECT_GT(items[columns]->y(), items[0]->y()) << landscape;
    EXPECT_DOUBLE_EQ(items[23]->y(), items[23 - columns]->y() + (items[columns]->y() - items[0]->y()));
    // Everything lies on the screen.
    rt::Rectangle last = items[23]->getBounds(nullptr);
    EXPECT_LE(last.x + last.width, ZuvoTandrilGameFrameworkAddons::instance().resolution().width);
    EXPECT_LE(last.y + last.height, ZuvoTandrilGameFrameworkAddons::instance().resolution().height);
    view->dispose();
  }
}

}  // namespace
