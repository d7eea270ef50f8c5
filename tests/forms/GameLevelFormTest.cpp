// The level screen over the booted game with test level states: what it shows,
// the level time, the level end with its medals and progress, help pictures,
// closing and replay.
#include <gtest/gtest.h>

#include "forms/GameLevelForm.h"
#include "forms/GameSelectLevelForm.h"
#include "game/states/DiveState.h"
#include "game/AchievementsManager.h"
#include "support/GameScreens.h"
#include "support/StandInForms.h"
#include "support/TestLevelState.h"
#include "tandril/ScreenTweens.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"
#include "tandril/media/ZuvoTandrilGameFrameworkMusic.h"

namespace {

using forms::GameLevelForm;
using testsupport::GameScreens;
using testsupport::TestLevelStates;

tandril::ZuvoTandrilGameFramework& framework() { return tandril::ZuvoTandrilGameFramework::instance(); }

// Asks for the level and steps until its new screen has been built (within the
// last frame). Level selection comes first when no screen is open.
std::shared_ptr<GameLevelForm> openLevel(GameScreens& s, std::uint32_t index) {
  if (s.manager().forms().empty()) s.open("select_level");
  // Remembers the present level screen, if there is one. Reopening a level gives a screen of the
  // same type, and only comparing the objects tells the new one from the old.
  auto before = s.top<GameLevelForm>();
  s.shell().current_level(index);
  framework().goToForm("level");
  for (int i = 0; i < 10; ++i) {
    s.frames(1);
    if (auto form = s.top<GameLevelForm>(); form && form != before) return form;
  }
  return nullptr;
}

// The top screen's name and the params it was asked with.
std::pair<std::string, rt::Record> topScreen(const GameScreens& s) {
  auto& forms = s.manager().forms();
  if (forms.empty()) return {"", nullptr};
  return {forms.back()->formStructure()->name(), forms.back()->formParams()};
}

// The key must belong to an existing medal, as the result is dereferenced directly. The reference
// is to the live medal, so tests can also set its count.
game::AchievementObject& medal(const char* key) { return *GameQor::instance()->am().getAchievementByKey(key); }

void tapCentre(GameScreens& s, const rt::DisplayObjectPtr& object) { s.press(object); }

class LevelScreen : public ::testing::Test {
 protected:
  // A constructor's body runs after its members are built, so the game is already booted when
  // these forms are added.
  LevelScreen() { testsupport::addStandInForms(); }
  GameScreens s;
  TestLevelStates states;
};

TEST_F(LevelScreen, PuzzleLevelShowsItsNumberBackgroundAndHelpAndGetsAPuzzleState) {
  auto form = openLevel(s, 0);
  ASSERT_NE(form, nullptr);
  // The index counts from zero and the label from one with two digits, so index 0 reads 01. The
  // layout name below follows the same rule: LevelInit1Clip.
  EXPECT_EQ(form->getFormTextFieldByName("level_txt")->text(), "01/40");
  EXPECT_EQ(form->getFormTextFieldByName("time_txt")->text(), "");

  ASSERT_NE(form->background(), nullptr);
  EXPECT_EQ(form->background()->parent(), form->formContainerBelow().get());
  auto bg = framework().depositary().getTextures("depositary_game", "AssetsGameBg1");
  EXPECT_EQ(form->background()->texture(), bg.front());

  ASSERT_EQ(states.requests.size(), 1u);
  const auto& request = states.requests[0];
  // A puzzle level is marked by -1 and carries a layout tree; a diving level has an index from 0
  // and no tree.
  EXPECT_EQ(request.bonusLevelId, -1);
  ASSERT_NE(request.levelTree, nullptr);
  EXPECT_EQ(request.levelTree->className(), "LevelInit1Clip");
  EXPECT_EQ(form->levelState(), request.state);
  EXPECT_EQ(GameQor::instance()->state(), request.state.get());
  EXPECT_EQ(request.state->container(), form->gameContainer());

  // The help picture lies in the game container beneath the level and stays.
  ASSERT_EQ(form->help()->images().size(), 1u);
  auto picture = form->help()->images()[0];
  EXPECT_EQ(picture->parent(), form->gameContainer().get());
  EXPECT_DOUBLE_EQ(picture->x(), 482);
  EXPECT_DOUBLE_EQ(picture->y(), 90);
  EXPECT_EQ(picture->texture(), framework().depositary().getTextures("depositary_game", "AssetHelpInfo01").front());
  // Far longer than the 60 frames after which a diving level's help begins to fade, to show that a
  // puzzle's help does not.
  s.frames(200);
  EXPECT_TRUE(picture->visible());
  EXPECT_DOUBLE_EQ(picture->alpha(), 1);
}

TEST_F(LevelScreen, AVictory300FramesAfterTheScreenWasBuiltStoresTenSecondsAndOpensComplete) {
  auto form = openLevel(s, 0);
  ASSERT_NE(form, nullptr);
  // Opening has already used up a frame or so, so only the rest is stepped. 300 frames at 30 a
  // second give the 10000 milliseconds stored below.
  s.frames(300 - static_cast<int>(form->nTime()));
  ASSERT_EQ(form->nTime(), 300u);
  states.last()->win(2);

  EXPECT_TRUE(s.shell().isLevelComplete(0, 0));
  EXPECT_EQ(s.shell().getLevelTime(0, 0), 10000u);
  EXPECT_EQ(s.shell().getLevelStars(0, 0), 2u);
  EXPECT_EQ(topScreen(s), (std::pair<std::string, rt::Record>{"complete", rt::Record::array({2})}));
  // The two kinds of medal count differently: level medals take the number of the level won, here
  // 1, and star medals the stored star total, here 2.
  EXPECT_EQ(medal("passHalfLevels").currentCount(), 1);
  EXPECT_EQ(medal("get60Stars").currentCount(), 2);
  rt::Record saved = framework().getLocalStore("achievementsData");
  EXPECT_EQ(saved["passHalfLevels"]["currentCount"], 1);
  EXPECT_EQ(saved["allStars"]["currentCount"], 2);
}

TEST_F(LevelScreen, AFailureOpensLostAndLeavesProgressButSavesTheMedals) {
  auto form = openLevel(s, 0);
  ASSERT_NE(form, nullptr);
  // Set by hand before the defeat. It has to reach the saved data even though a lost level stores
  // no time, stars or completion.
  medal("eatPepper").currentCount(1);  // counted during play
  s.frames(40);
  states.last()->lose();
  EXPECT_FALSE(s.shell().isLevelComplete(0, 0));
  EXPECT_EQ(s.shell().getTotalScore(), 0u);
  EXPECT_EQ(topScreen(s), (std::pair<std::string, rt::Record>{"lost", rt::Record::array({0})}));
  EXPECT_EQ(framework().getLocalStore("achievementsData")["eatPepper"]["currentCount"], 1);
  EXPECT_EQ(medal("passHalfLevels").currentCount(), 0);
}

TEST_F(LevelScreen, LevelMedalsFollowTheLevelNumberAndStarMedalsTheStoredTotal) {
  for (std::uint32_t i = 0; i < 19; ++i) {  // 57 stars before level 20
    s.shell().setLevelTime(0, i, 60000);
    s.shell().setLevelStars(0, i, 3);
  }
  auto form = openLevel(s, 19);
  ASSERT_NE(form, nullptr);
  s.frames(5);
  // 19 levels with 3 stars make 57, and these 3 complete the 60. Level 20 is half of 40, so it
  // also completes the half-way medal.
  states.last()->win(3);
  EXPECT_TRUE(medal("passHalfLevels").isComplete());
  EXPECT_EQ(medal("passAllLevels").currentCount(), 20);
  EXPECT_TRUE(medal("get60Stars").isComplete());
  EXPECT_EQ(medal("allStars").currentCount(), 60);

  // Winning level 5 must not pull the count back from 20, so a level medal keeps the highest level
  // number reached.
  form = openLevel(s, 4);  // a lower level afterwards changes neither level medal
  ASSERT_NE(form, nullptr);
  states.last()->win(1);
  EXPECT_EQ(medal("passHalfLevels").currentCount(), 20);
  EXPECT_EQ(medal("passAllLevels").currentCount(), 20);
  EXPECT_FALSE(medal("passAllLevels").isComplete());
}

// Each eighth level is a dive and its index is the number divided by 8, less one: 24 gives 2. Text
// that is empty or not a plain number counts as a puzzle.
TEST(LevelKinds, DivingLevelIdsGiveTheBonusIndexesAndOthersArePuzzles) {
  const std::pair<const char*, int> cases[] = {{"8", 0}, {"16", 1}, {"24", 2}, {"32", 3}, {"40", 4},
                                               {"1", -1}, {"7", -1}, {"39", -1}, {"", -1}, {"x8", -1}};
  for (auto [id, index] : cases) EXPECT_EQ(GameLevelForm::bonusIndex(id), index) << id;
}

TEST_F(LevelScreen, DivingLevelGetsTheBonusStateTheClockFieldAndItsMusicAndTimesByScore) {
  auto form = openLevel(s, 39);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->getFormTextFieldByName("level_txt")->text(), "40/40");
  ASSERT_EQ(states.requests.size(), 1u);
  EXPECT_EQ(states.requests[0].bonusLevelId, 4);
  EXPECT_EQ(states.requests[0].levelTree, nullptr);
  EXPECT_EQ(states.requests[0].timeField, form->getFormTextFieldByName("time_txt"));
  EXPECT_NE(framework().music().track("AssetMusicGame2"), nullptr);
  ASSERT_EQ(form->help()->images().size(), 1u);
  // The dive's help lies above the screen, unlike a puzzle's, which sits inside the game
  // container.
  EXPECT_EQ(form->help()->images()[0]->parent(), form->formContainerAbove().get());

  s.frames(500);  // the frame count does not matter in a diving level
  // The time comes from the score: (2000 - 1900) * 1000 = 100000 milliseconds. The later 1950
  // gives 50000, which is lower and replaces it.
  states.last()->win(1, 1900, true);
  EXPECT_EQ(s.shell().getLevelTime(0, 39), 100000u);
  // A higher score is a lower time, kept as the best.
  form = openLevel(s, 39);
  ASSERT_NE(form, nullptr);
  states.last()->win(1, 1950, true);
  EXPECT_EQ(s.shell().getLevelTime(0, 39), 50000u);
  // The medal follows the level number, so winning level 40 completes it although the levels
  // before were never played here.
  EXPECT_TRUE(medal("passAllLevels").isComplete());
}

TEST_F(LevelScreen, ADivingScoreAbove2000CountsAsNoTime) {
  auto form = openLevel(s, 7);
  ASSERT_NE(form, nullptr);
  states.last()->win(0, 2100, true);
  EXPECT_TRUE(s.shell().isLevelComplete(0, 7));
  // 2000 - 2100 is negative, but the time is stored unsigned, so it has to be held at 0 and not
  // wrap to a huge value. The level still counts as complete, even with no stars.
  EXPECT_EQ(s.shell().getLevelTime(0, 7), 0u);
}

TEST_F(LevelScreen, ReplayClosesTheOldStateOnceBeforeTheNewOneIsMade) {
  auto form = openLevel(s, 2);
  ASSERT_NE(form, nullptr);
  auto first = states.last();
  s.frames(10);
  tapCentre(s, form->getFormButtonByName("replay_btn"));
  std::shared_ptr<GameLevelForm> second;
  // Waits for a different level screen. The top can be null during the change or still be the old
  // screen, and neither ends the loop.
  for (int i = 0; i < 10 && (!second || second == form); ++i) {
    s.frames(1);
    second = s.top<GameLevelForm>();
  }
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, form);
  EXPECT_TRUE(form->isFormDisposed());
  // The old state is torn down exactly once and its victory signal has no listeners left, so a
  // late signal from it cannot reach a closed screen.
  EXPECT_EQ(first->destroyCount, 1);
  EXPECT_EQ(first->victorySignal.numListeners(), 0u);
  EXPECT_EQ(states.requests.size(), 2u);
  // The shared pointer must name the new state. Had the old screen closed after the new state was
  // set, its clean-up could have emptied this.
  EXPECT_EQ(GameQor::instance()->state(), states.last().get());
  EXPECT_LT(second->nTime(), 3u);  // counted afresh

  s.frames(10);
  tapCentre(s, second->getFormButtonByName("back_btn"));
  s.frames(6);
  EXPECT_EQ(s.stack(), std::vector<std::string>{"select_level"});
  EXPECT_EQ(GameQor::instance()->state(), nullptr);
  EXPECT_EQ(states.last()->destroyCount, 1);
  // The form object is still held here, but closing has already released its help pictures and
  // background.
  EXPECT_EQ(second->help()->images().size(), 0u);
  EXPECT_EQ(second->background(), nullptr);
}

TEST_F(LevelScreen, AVictoryWhileTheCurtainRunsIsStoredAndTheAskedScreenOpens) {
  auto form = openLevel(s, 0);
  ASSERT_NE(form, nullptr);
  s.frames(10);
  tapCentre(s, form->getFormButtonByName("back_btn"));
  ASSERT_TRUE(s.gateActive());
  // The curtain is already leading to level selection. The result, medals and saved data must be
  // kept, while the complete popup must not take the place of the requested screen.
  states.last()->win(3);
  EXPECT_EQ(s.shell().getLevelStars(0, 0), 3u);
  EXPECT_EQ(medal("passHalfLevels").currentCount(), 1);
  EXPECT_EQ(framework().getLocalStore("achievementsData")["allStars"]["currentCount"], 3);
  s.frames(8);
  EXPECT_EQ(s.stack(), std::vector<std::string>{"select_level"});
  EXPECT_EQ(GameQor::instance()->state(), nullptr);
}

TEST(LevelScreenLayout, AMissingLevelLayoutMakesNoStateAndTheScreenStillCloses) {
  GameScreens s;
  auto& assets = tandril::forms::ZuvoTandrilGameFrameworkFormAssets::instance();
  auto lookup = assets.getVirtualDisplayObjectByName;
  // Answers null for the second level's layout alone and passes other names to the saved lookup,
  // so the rest of the screen is built as usual.
  assets.getVirtualDisplayObjectByName = [lookup](const std::string& name) -> GameQor::LevelTreePtr {
    return name == "LevelInit2Clip" ? nullptr : lookup(name);
  };
  auto form = openLevel(s, 1);
  // Put back before the first assertion, because a failed ASSERT leaves the test at once and the
  // replaced lookup belongs to a shared instance.
  assets.getVirtualDisplayObjectByName = lookup;
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->levelState(), nullptr);
  EXPECT_EQ(GameQor::instance()->state(), nullptr);
  EXPECT_TRUE(s.logged("system Error GameLevelForm: level layout 'LevelInit2Clip' is not found"));
  EXPECT_EQ(form->help()->images().size(), 0u);  // level 2 has no help
  // Only the state is missing: the background is still built and the back button still works.
  ASSERT_NE(form->background(), nullptr);
  s.frames(5);
  tapCentre(s, form->getFormButtonByName("back_btn"));
  s.frames(6);
  EXPECT_EQ(s.stack(), std::vector<std::string>{"select_level"});
}

// With the engine object's own factory: every level of the pack opens its
// screen, gets its state (a diving state for the diving levels), and closes
// again without one.
TEST(LevelScreenLayout, EveryLevelOfThePackOpensAndClosesWithTheEnginesOwnFactory) {
  GameScreens s;
  auto& assets = tandril::forms::ZuvoTandrilGameFrameworkFormAssets::instance();
  auto lookup = assets.getVirtualDisplayObjectByName;
  assets.getVirtualDisplayObjectByName = [lookup](const std::string& name) -> GameQor::LevelTreePtr {
    // A layout that is found is used unchanged. Otherwise an empty tree carrying the requested
    // name is built, so a puzzle level does not lose its state for want of a layout.
    if (auto tree = lookup(name)) return tree;
    rt::Record node = {{"t", 0}, {"n", "instance1"}, {"cl", name}, {"x", 0}, {"y", 0},
                       {"nf", 1}, {"pr", rt::Record::object()}, {"ch", rt::Record::array()}};
    return tandril::depositary::virtual_::VirtualDisplayObject::cloneByObject(
        std::make_shared<const rt::Record>(std::move(node)));
  };
  for (std::uint32_t index = 0; index < 40; ++index) {
    // Adds the level's index to any failure message from this pass of the loop.
    SCOPED_TRACE(index);
    auto form = openLevel(s, index);
    ASSERT_NE(form, nullptr);
    // Index 7 is level 8 and index 39 is level 40, so five of the forty levels must get a
    // DiveState and the others must not.
    bool diving = (index + 1) % 8 == 0;
    ASSERT_NE(form->levelState(), nullptr);
    EXPECT_EQ(dynamic_cast<game::states::DiveState*>(form->levelState().get()) != nullptr, diving);
    s.frames(3);
    tapCentre(s, form->getFormButtonByName("back_btn"));
    s.frames(6);
    EXPECT_EQ(s.stack(), std::vector<std::string>{"select_level"});
    EXPECT_EQ(GameQor::instance()->state(), nullptr);
  }
  assets.getVirtualDisplayObjectByName = lookup;
}

struct HelpCase {
  const char* name;
  bool accelerometer;
};

void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.name; }

class DivingHelp : public ::testing::TestWithParam<HelpCase> {};

TEST_P(DivingHelp, FadesAfterSixtyFramesWithAnAccelerometerAndIsHiddenWithout) {
  // The sensor is set through the boot callback so the platform already reports it before the
  // level screen is opened.
  GameScreens s("game_full", "Desktop", [](rt::FakePlatform& p) { p.accelerometer = GetParam().accelerometer; });
  TestLevelStates states;
  // Index 15 is level 16, a diving level.
  auto form = openLevel(s, 15);
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(form->help()->images().size(), 1u);
  auto picture = form->help()->images()[0];
  if (!GetParam().accelerometer) {
    EXPECT_FALSE(picture->visible());
    // A picture hidden from the start has no fade to follow.
    return;
  }
  EXPECT_TRUE(picture->visible());
  s.frames(60);
  EXPECT_DOUBLE_EQ(picture->alpha(), 1);
  // After 60 frames the picture is still fully opaque; 31 more carry it through the whole fade.
  s.frames(31);
  EXPECT_NEAR(picture->alpha(), 0, 1e-9);
  EXPECT_EQ(picture->parent(), form->formContainerAbove().get());  // stays, transparent
}

INSTANTIATE_TEST_SUITE_P(Devices, DivingHelp,
                         ::testing::Values(HelpCase{"WithAccelerometer", true}, HelpCase{"WithoutAccelerometer", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DivingHelpClosed, AScreenClosedBeforeTheFadeStartsLeavesNothingBehind) {
  GameScreens s("game_full", "Desktop", [](rt::FakePlatform& p) { p.accelerometer = true; });
  TestLevelStates states;
  auto form = openLevel(s, 7);
  ASSERT_NE(form, nullptr);
  // Keeps the picture reachable after the screen has dropped it, so its final condition can be
  // read.
  rt::ImagePtr kept = form->help()->images()[0];
  s.frames(10);
  tapCentre(s, form->getFormButtonByName("back_btn"));
  // Runs beyond the frames at which the fade would have started and ended. An alpha still at 1
  // shows that the delayed fade was cancelled along with the screen.
  s.frames(100);
  EXPECT_EQ(s.stack(), std::vector<std::string>{"select_level"});
  EXPECT_TRUE(kept->disposed());
  EXPECT_DOUBLE_EQ(kept->alpha(), 1);
  EXPECT_EQ(kept->parent(), nullptr);
  EXPECT_FALSE(tandril::screenTweens().isTweening(*kept));
}

// One player type and whether the logo is expected on the level screen there.
struct LogoCase {
  const char* name;
  const char* playerType;
  bool shown;
};

void PrintTo(const LogoCase& c, std::ostream* os) { *os << c.name; }

class LevelLogo : public ::testing::TestWithParam<LogoCase> {};

TEST_P(LevelLogo, HiddenInTheInstalledApplicationElseOpensTheMakersSiteWithoutAPortal) {
  GameScreens s("game_full", GetParam().playerType);
  TestLevelStates states;
  auto form = openLevel(s, 0);
  ASSERT_NE(form, nullptr);
  auto logo = form->getFormButtonByName("logo");
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->visible(), GetParam().shown);
  EXPECT_EQ(logo->touchable(), GetParam().shown);
  // A hidden logo takes no touches, so there is no link to follow.
  if (!GetParam().shown) return;
  s.press(logo);
  EXPECT_EQ(s.g.h.platform->openedUrls, std::vector<std::string>{"https://pogglewood.example/"});
}

INSTANTIATE_TEST_SUITE_P(Runtimes, LevelLogo,
                         ::testing::Values(LogoCase{"Installed", "Desktop", false}, LogoCase{"WebPage", "PlugIn", true},
                                           LogoCase{"StandAlone", "StandAlone", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
