// Level selection over the booted game: statuses by edition and progress,
// pictures, taps on open and locked levels, and the buttons by platform.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "forms/GameLevelForm.h"
#include "forms/GameSelectLevelForm.h"
#include "support/GameScreens.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"
#include "tandril/media/ZuvoTandrilGameFrameworkSound.h"

namespace {

using forms::GameSelectLevelForm;
using forms::GameSelectLevelItem;
using testsupport::GameScreens;

tandril::ZuvoTandrilGameFramework& framework() { return tandril::ZuvoTandrilGameFramework::instance(); }

// The status frames of the 40 items, one digit each.
std::string statuses(const GameSelectLevelForm& form) {
  std::string out;
  for (auto& item : form.levelEngine()->items()) out += std::to_string(item->status());
  return out;
}

// One letter per item, L for locked and o for open, in the same order as statuses(), so the two
// strings can be compared index by index.
std::string lockedFlags(const GameSelectLevelForm& form) {
  std::string out;
  for (auto& item : form.levelEngine()->items()) out += item->locked() ? "L" : "o";
  return out;
}

// Click sounds playing now.
int clicks() {
  auto& sound = tandril::media::ZuvoTandrilGameFrameworkSound::instance();
  int n = 0;
  for (auto& name : sound.channelNames())
    if (auto* channel = sound.channel(name); channel && channel->params.name_class == "AssetsMedia11") ++n;
  return n;
}

// The centre of item i's status picture.
std::pair<double, double> itemCentre(const GameSelectLevelForm& form, int i) {
  // i counts from zero, so 5 means level 6. Bounds with a null target are in stage coordinates,
  // ready for tap(). The form drops its level engine when it is disposed, so the point must be
  // taken while the screen is open.
  auto& item = form.levelEngine()->items()[i];
  rt::Rectangle b = item->statusClip()->getBounds(nullptr);
  return {b.x + b.width / 2, b.y + b.height / 2};
}

// level counts from zero: {4, 2} is the fifth item, won with two stars.
struct Won {
  unsigned level;
  unsigned stars;
};

// In expected, 0 is locked, 1 is open but not yet won, and a won level shows 2 plus its stars, so
// no star gives 2 and three stars give 5.
struct UnlockCase {
  const char* name;
  const char* edition;
  bool debug;
  std::vector<Won> won;
  std::string expected;  // the first ten items
};

void PrintTo(const UnlockCase& c, std::ostream* os) { *os << c.name; }

class SelectLevelUnlock : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(SelectLevelUnlock, StatusesFollowEditionProgressAndDebug) {
  const UnlockCase& c = GetParam();
  GameScreens s(c.edition);
  // Written in each row, for true and false alike, so a row does not depend on the setting left by
  // the one before.
  framework().debug(c.debug);
  for (const Won& w : c.won) {
    // The time is what marks a level as won: the row with no star still gets status 2 and opens
    // the next level.
    s.shell().setLevelTime(0, w.level, 60000);
    s.shell().setLevelStars(0, w.level, w.stars);
  }
  s.open("select_level");
  auto form = s.top<GameSelectLevelForm>();
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(form->levelEngine()->items().size(), 40u);
  std::string all = statuses(*form);
  EXPECT_EQ(all.substr(0, 10), c.expected);
  // Beyond the won levels the rest of the pack follows the same rule.
  char rest = (std::string(c.edition) == "game_kids" || c.debug) ? '1' : '0';
  // The last 30 items have no win near them in these rows, so they share one digit: 1 where the
  // edition or debug opens the whole pack, 0 otherwise.
  EXPECT_EQ(all.substr(10), std::string(30, rest));
  std::string flags = lockedFlags(*form);
  // Ties the two views of an item together: the lock flag must be set exactly where the status is
  // 0.
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(flags[i] == 'L', all[i] == '0') << "item " << i + 1;
}

// WonOutOfOrder reads 1000410000: the first level is open from the start, the fifth shows 2 + 2 =
// 4, the sixth is opened by it, and levels two to four stay locked. In WonWithThreeStars both wins
// show 5 and the third level opens.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectLevelUnlock,
    ::testing::Values(UnlockCase{"NewPlayerFull", "game_full", false, {}, "1000000000"},
                      UnlockCase{"NewPlayerKids", "game_kids", false, {}, "1111111111"},
                      UnlockCase{"WonWithThreeStars", "game_full", false, {{0, 3}, {1, 3}}, "5510000000"},
                      UnlockCase{"WonWithNoStar", "game_full", false, {{0, 0}}, "2100000000"},
                      // A level won out of order (kids edition progress) opens the one after it.
                      UnlockCase{"WonOutOfOrder", "game_full", false, {{4, 2}}, "1000410000"},
                      UnlockCase{"KidsShowStars", "game_kids", false, {{2, 1}}, "1131111111"},
                      UnlockCase{"Debug", "game_full", true, {{0, 2}}, "4111111111"}),
    [](const auto& info) { return std::string(info.param.name); });

// A level whose `open` is -2 opens when either of the two levels before it is complete.
TEST(SelectLevelItem, OpenMinusTwoLooksAtTheTwoLevelsBefore) {
  GameScreens s;
  pugi::xml_document doc;
  doc.load_string("<level><id>4</id><open>-2</open><bg>AssetsGameBg1</bg></level>");
  games::structure::LevelStructure record(doc.document_element());
  // Index 3 is the fourth level, so an open value of -2 refers to indexes 1 and 2.
  auto item = GameSelectLevelItem::create(0, 3, nullptr, nullptr, record);
  EXPECT_TRUE(item->locked());
  EXPECT_EQ(item->status(), GameSelectLevelItem::STATUS_LOCKED);

  s.shell().setLevelTime(0, 0, 1000);  // three levels before: not looked at
  // The item was made before this progress was stored; update() works its status out again.
  item->update();
  EXPECT_TRUE(item->locked());

  s.shell().setLevelTime(0, 1, 1000);  // two levels before
  item->update();
  EXPECT_FALSE(item->locked());
  EXPECT_EQ(item->status(), GameSelectLevelItem::STATUS_NOT_PLAYED);
}

TEST(SelectLevelItem, ItemsShowTheirNumberAtTheirSlotAndTheBonusPicturesEveryEighth) {
  GameScreens s;
  s.open("select_level");
  auto form = s.top<GameSelectLevelForm>();
  ASSERT_NE(form, nullptr);
  auto& depositary = framework().depositary();
  auto pack = depositary.getTextures("depositary", GameSelectLevelItem::PACK_PICTURES);
  auto bonus = depositary.getTextures("depositary", GameSelectLevelItem::BONUS_PICTURES);
  // Six pictures match the six statuses 0 to 5, which serve as frame numbers.
  ASSERT_EQ(pack.size(), 6u);
  ASSERT_EQ(bonus.size(), 6u);
  auto& items = form->levelEngine()->items();
  for (int i = 0; i < 40; ++i) {
    const auto& clip = items[i]->statusClip();
    ASSERT_NE(clip, nullptr);
    // Items 8, 16, 24, 32 and 40 get the bonus set. The first frame tells the two sets apart
    // whatever status is being shown.
    EXPECT_EQ(clip->frames().front(), (i + 1) % 8 == 0 ? bonus.front() : pack.front()) << "item " << i + 1;
    // The clip stands still on its status frame; playing would run it through the pictures of
    // other statuses.
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(items[i]->numberText()->text(), games::GameEngine::getNumberFormat(i + 1));
    EXPECT_EQ(items[i]->parent(), form->gameContainer().get());
  }
  // Slot names count from 1 and items from 0, so m12 belongs to items[11].
  auto slot = form->virtualTemplate()->getChildrenByName("m12");
  EXPECT_DOUBLE_EQ(items[11]->x(), slot->x());
  EXPECT_DOUBLE_EQ(items[11]->y(), slot->y());
  // The number stands above the picture, in the picture's top-left corner.
  EXPECT_EQ(items[0]->getChildIndex(items[0]->numberText().get()), 1);
  EXPECT_DOUBLE_EQ(items[0]->numberText()->x(), -3);
}

TEST(SelectLevel, TapOnAnOpenLevelStartsItAndOnALockedOneOnlyClicks) {
  GameScreens s;
  // Winning level 1 opens level 2 and leaves level 6 locked, which gives the test one of both
  // kinds.
  s.shell().setLevelTime(0, 0, 30000);
  s.open("select_level");
  auto form = s.top<GameSelectLevelForm>();
  ASSERT_NE(form, nullptr);

  auto [lx, ly] = itemCentre(*form, 5);  // level 6: locked
  int before = clicks();
  s.tap(lx, ly);
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_EQ(s.shell().current_level(), 0u);
  EXPECT_FALSE(s.gateActive());

  auto [ox, oy] = itemCentre(*form, 1);  // level 2: open
  s.tap(ox, oy);
  // clicks() counts channels still playing, so before + 2 relies on the first click not having
  // ended yet; running more frames between the taps could break that.
  EXPECT_EQ(clicks(), before + 2);
  EXPECT_EQ(s.shell().current_level(), 1u);
  EXPECT_TRUE(s.gateActive());
  s.frames(6);
  auto level = s.top<forms::GameLevelForm>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(s.stack(), std::vector<std::string>{"level"});
  EXPECT_TRUE(form->isFormDisposed());
  EXPECT_TRUE(form->levelEngine() == nullptr);
}

TEST(SelectLevel, TheLevelTappedLastBeforeTheCurtainCoversIsTheOneThatOpens) {
  GameScreens s("game_kids");
  s.open("select_level");
  auto form = s.top<GameSelectLevelForm>();
  ASSERT_NE(form, nullptr);
  auto [ax, ay] = itemCentre(*form, 2);
  auto [bx, by] = itemCentre(*form, 6);
  s.tap(ax, ay);
  s.frames(1);
  s.tap(bx, by);
  // The second tap replaces the level chosen by the first while the curtain is still closing.
  // Index 6 then reads as 07 on the level screen, which counts from 1.
  EXPECT_EQ(s.shell().current_level(), 6u);
  s.frames(6);
  auto level = s.top<forms::GameLevelForm>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->getFormTextFieldByName("level_txt")->text(), "07/40");
}

// The Android and iOS rows share the player type Desktop with the desktop row and differ in
// version and os, so code that told platforms apart by player type alone would fail here.
struct PlatformCase {
  const char* name;
  const char* playerType;
  const char* version;
  const char* os;
  bool buttonsShown;
};

void PrintTo(const PlatformCase& c, std::ostream* os) { *os << c.name; }

class SelectLevelButtons : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(SelectLevelButtons, ScoreAndMedalsHiddenOnAndroidStoreButtonsAlwaysHidden) {
  const PlatformCase& c = GetParam();
  GameScreens s("game_full", c.playerType, [&](rt::FakePlatform& p) {
    p.versionValue = c.version;
    p.osValue = c.os;
  });
  s.open("select_level");
  auto form = s.top<GameSelectLevelForm>();
  ASSERT_NE(form, nullptr);
  for (const char* name : {"score_btn", "medals_btn"}) {
    auto button = form->getFormButtonByName(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->visible(), c.buttonsShown) << name;
  }
  for (const char* name : {"ios", "google", "update_btn"}) {
    auto button = form->getFormButtonByName(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_FALSE(button->visible()) << name;
    EXPECT_FALSE(button->touchable()) << name;
  }
  for (const char* name : {"ads", "line"}) {
    auto image = form->getFormImageByName(name);
    ASSERT_NE(image, nullptr) << name;
    EXPECT_FALSE(image->visible()) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Platforms, SelectLevelButtons,
                         ::testing::Values(PlatformCase{"Desktop", "Desktop", "LNX 1,0,0,0", "Linux", true},
                                           PlatformCase{"Android", "Desktop", "AND 1,0,0,0", "Linux 3.4", false},
                                           PlatformCase{"IOs", "Desktop", "IOS 1,0,0,0", "iPhone OS 7.1 iPhone5,1", true},
                                           PlatformCase{"WebPage", "PlugIn", "LNX 1,0,0,0", "Linux", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SelectLevel, OutsideIOsTheScoreButtonFallsBackToTheMakersSiteWithoutAPortal) {
  GameScreens s;
  s.open("select_level");
  auto form = s.top<GameSelectLevelForm>();
  ASSERT_NE(form, nullptr);
  auto button = form->getFormButtonByName("score_btn");
  rt::Rectangle b = button->getBounds(nullptr);
  s.tap(b.x + b.width / 2, b.y + b.height / 2);
  ASSERT_EQ(s.g.h.platform->openedUrls.size(), 1u);
  EXPECT_EQ(s.g.h.platform->openedUrls[0], "https://pogglewood.example/");
  s.tap(55, 55);  // back
  // The curtain is still closing here, yet currentName() already gives the screen that was asked
  // for.
  EXPECT_TRUE(s.gateActive());
  EXPECT_EQ(s.manager().currentName(), "main_menu");
}

}  // namespace
