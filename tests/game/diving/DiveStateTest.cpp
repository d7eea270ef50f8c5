// The diving levels in the whole game: level 8 opened from level selection runs
// to its end and the complete popup keeps its score; the clock's end in updates
// for the shortest and the longest level; the region switches; the item
// managers' layout over all five balance records; figures against their clips;
// a running diving level torn down by leaving it.
#include "game/states/DiveState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GameQor.h"
#include "forms/GameCompleteForm.h"
#include "forms/GameLevelForm.h"
#include "forms/GameSelectLevelForm.h"
#include "game/diving/BaseFigure.h"
#include "game/diving/DiveHero.h"
#include "game/diving/DivingUI.h"
#include "game/diving/DynorPoolsCollection.h"
#include "game/diving/FallPig.h"
#include "game/diving/ItemsManager.h"
#include "game/food/BaseFood.h"
#include "game/stars/StandingStar.h"
#include "support/GameScreens.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"

namespace {

using game::diving::BaseFigure;
using game::diving::ItemsManager;
using game::states::DiveState;
using testsupport::GameScreens;
using Strings = std::vector<std::string>;

// Gives null when no level is open or when the open one is not a diving level, so the tests check
// the result before using it. The game owns the state: the pointer is good only until the level is
// left.
DiveState* diveState() { return dynamic_cast<DiveState*>(GameQor::instance()->state()); }

// Opens the level of that id (1 to 40) the way level selection does.
DiveState* openLevel(GameScreens& s, int levelId) {
  // Ids count from 1 but the shell counts from 0, so level 8 is stored as 7. The level must be
  // chosen before its screen opens, and the state is there only after settling.
  s.shell().current_level(static_cast<std::uint32_t>(levelId - 1));
  s.open("level");
  s.settle();
  return diveState();
}

// Keeps the arguments of the last victory signal, and a count that shows whether it came more than
// once.
struct Victory {
  int count = 0;
  double frames = 0;
  unsigned stars = 0;
  bool bonus = false;
  unsigned score = 0;
};

TEST(DiveState, LevelEightFromSelectionRunsToItsEndAndTheCompletePopupKeepsItsScore) {
  GameScreens s("game_kids");
  s.open("select_level");
  s.settle();
  auto select = s.top<forms::GameSelectLevelForm>();
  ASSERT_NE(select, nullptr);
  // Index 7 is level 8, the first diving level, which uses the first balance record.
  s.press(select->levelEngine()->items()[7]->statusClip());
  s.settle();
  auto form = s.top<forms::GameLevelForm>();
  ASSERT_NE(form, nullptr);
  auto* state = diveState();
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->bonusLevelId(), 0);
  EXPECT_EQ(state->hero()->name(), "FlyingHero");
  EXPECT_EQ(state->getObjectsByType<game::stars::StandingStar>().size(), 3u);
  auto timeField = form->getFormTextFieldByName("time_txt");
  ASSERT_NE(timeField, nullptr);

  Victory v;
  state->victorySignal.add([&](double frames, unsigned stars, bool bonus, unsigned score) {
    ++v.count, v.frames = frames, v.stars = stars, v.bonus = bonus, v.score = score;
  });
  // Stays false after a single mismatch, so one frame with a stale time field fails the test.
  bool readOut = true;
  double endFrame = -1;
  double regionFrame = -1, heroBefore = 0, heroAtSwitch = 0;
  for (int i = 0; i < 1400 && !v.count; ++i) {
    // The height is read before the update, so that when the region changes the test has the
    // hero's place on both sides of the step. Up is negative y: the switch must come in the very
    // update that takes the hero from -3000 or above that value to below it.
    double heroY = state->hero()->y();
    s.frames(1);
    readOut = readOut && timeField->text() == game::diving::DivingUI::timeText(state->levelTime());
    if (endFrame < 0 && state->actionState() == DiveState::END) endFrame = state->framesCount();
    if (regionFrame < 0 && state->regionIndex() == 1) {
      regionFrame = state->framesCount();
      heroBefore = heroY;
      heroAtSwitch = state->hero()->y();
    }
  }
  EXPECT_TRUE(readOut) << "the time field shows the clock at every update";
  EXPECT_EQ(endFrame, 1200) << "a 40 s clock first goes below 0 on update 1200";
  ASSERT_GT(regionFrame, 0);
  EXPECT_GE(heroBefore, -3000);
  EXPECT_LT(heroAtSwitch, -3000);
  ASSERT_EQ(v.count, 1);
  EXPECT_TRUE(v.bonus);
  EXPECT_EQ(v.frames, state->framesCount());
  // The victory comes about 30 updates after the clock has run out: the level stays in its end
  // state for roughly a second first.
  EXPECT_GE(v.frames, 1228);
  EXPECT_LE(v.frames, 1231);
  EXPECT_EQ(v.stars, static_cast<unsigned>(state->starsCount()));
  EXPECT_EQ(v.score, static_cast<unsigned>(state->score()));
  EXPECT_GT(v.score, 0u) << "the submarine eats what lies in the middle lanes";
  // The clock is below 0 by now; its text stops at zero and shows no negative time.
  EXPECT_EQ(timeField->text(), "00:00");
  EXPECT_FALSE(GameQor::instance()->running());

  // The popup opens some time after the victory, on top of the level screen, which stays in the
  // stack.
  s.frames(40);
  s.settle();
  EXPECT_EQ(s.stack(), (Strings{"level", "complete"}));
  auto complete = s.top<forms::GameCompleteForm>();
  ASSERT_NE(complete, nullptr);
  EXPECT_EQ(complete->stars(), static_cast<int>(v.stars));
  // A higher score gives a shorter time, so better results rank as faster ones: a score of 150
  // would be stored as 1850000.
  EXPECT_EQ(s.shell().getLevelTime(0, 7), (2000 - v.score) * 1000) << "the score becomes the level's time";
}

TEST(DiveState, TheLongestClockEndsOnItsUpdateAndLeavingTheLevelTearsItDown) {
  GameScreens s("game_kids");
  auto* state = openLevel(s, 40);
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->bonusLevelId(), 4);
  auto form = s.top<forms::GameLevelForm>();
  auto timeField = form->getFormTextFieldByName("time_txt");
  double endFrame = -1;
  // The limit of 2200 is a little above the expected 2101, so a clock that never ends fails the
  // check instead of hanging.
  for (int i = 0; i < 2200 && endFrame < 0; ++i) {
    s.frames(1);
    if (state->actionState() == DiveState::END) endFrame = state->framesCount();
  }
  EXPECT_EQ(endFrame, 2101) << "a 70 s clock, counted down in 1/30 steps, first goes below 0 on update 2101";
  EXPECT_EQ(state->regionIndex(), 2);

  // Leaving in the final second: everything of the level goes, the time field stays the screen's.
  auto heroObject = std::dynamic_pointer_cast<engine::GameObject>(state->hero());
  // The weak pointer watches the hero without keeping it alive; the strong one is released before
  // leaving, or the test itself would hold the hero.
  std::weak_ptr<engine::GameObject> weakHero = heroObject;
  heroObject.reset();
  s.open("select_level");
  s.settle();
  EXPECT_EQ(GameQor::instance()->state(), nullptr);
  // Something may still hold the hero for a while; it is enough that it has been taken out of the
  // level.
  EXPECT_TRUE(weakHero.expired() || weakHero.lock()->removed());
  EXPECT_EQ(timeField->parent(), nullptr) << "detached from the read-out";
}

TEST(DiveState, TheItemManagersLayOutEveryLevelFromItsBalanceRecord) {
  GameScreens s("game_kids");
  const int ids[] = {8, 16, 24, 32, 40};
  for (int index = 0; index < 5; ++index) {
    // The same seed before each level makes the random choice of figures repeatable.
    rt::Runtime::instance().random().seed(7);
    auto* state = openLevel(s, ids[index]);
    ASSERT_NE(state, nullptr) << ids[index];
    const auto& record = game::Settings::bonusLevels()[static_cast<std::size_t>(index)];
    for (auto* manager : {state->linesIM(), state->figuresIM()}) {
      ASSERT_NE(manager, nullptr);
      auto n = manager->holdersArray().size();
      EXPECT_GE(n, 51u) << ids[index] << " " << manager->type();
      EXPECT_LE(n, 107u) << ids[index] << " " << manager->type();
      // Each figure is of a class its region lists (a figure just beyond a bound may still be
      // of the region before); figures follow one another upwards on the four lanes.
      bool lines = manager->type() == std::string(ItemsManager::LINE_TYPE);
      // Picks the region's list that belongs to this manager; it returns a reference, so the
      // record is not copied.
      auto streamOf = [&](std::size_t r) -> const game::Settings::Stream& {
        return lines ? record.regions[r].lines : record.regions[r].figures;
      };
      // Starts below any figure, since y grows downwards, so that the first comparison holds.
      double previous = 1e9;
      for (const auto& figure : manager->holdersArray()) {
        double y = figure->initPosition().y;
        EXPECT_LT(y, previous);
        previous = y;
        // The loop after this finds the figure's region by passing each bound that y has reached.
        // With a first bound of -3000, a figure at -2999 is in region 0 and one at exactly -3000
        // is already in region 1.
        std::size_t region = 0;
        while (region + 1 < record.regions.size() && y <= record.regions[region].coordY) ++region;
        bool listed = false;
        for (std::size_t r : {region, region > 0 ? region - 1 : region}) {
          const auto& classes = streamOf(r).classes;
          // The region before counts only within one gap past its bound: with a bound of -3000 and
          // a gap of, say, 500, its classes are accepted down to just above -3500.
          bool near = r == region || y > record.regions[r].coordY - streamOf(r).gap;
          listed = listed || (near && std::count(classes.begin(), classes.end(), figure->figureRow().name) > 0);
        }
        EXPECT_TRUE(listed) << ids[index] << ": " << figure->figureRow().name << " at " << y;
        double x = figure->initPosition().x;
        // The lanes are 155 px apart and centred on 682. The values are exact in binary, so they
        // can be compared with ==.
        EXPECT_TRUE(x == 449.5 || x == 604.5 || x == 759.5 || x == 914.5) << x;
      }
    }
    EXPECT_EQ(state->regionBound(0), record.regions[0].coordY);
    EXPECT_EQ(state->regionBound(1), record.regions[1].coordY);
    // Leaving the level ends its state, so the next round builds a new one from its own record.
    s.open("select_level");
    s.settle();
  }
}

TEST(DiveState, EachFigureGivesThePlacesOfItsClipNearestFirst) {
  GameScreens s("game_kids");
  auto& depositary = tandril::ZuvoTandrilGameFramework::instance().depositary();
  const std::set<std::string> randomFoods{"game.food.Apple", "game.food.Coconut", "game.food.Ham", "game.food.Fish"};
  for (const auto& row : BaseFigure::figureRows()) {
    // Mirroring and the random foods are drawn anew for each figure, so several runs cover more of
    // the outcomes.
    for (int run = 0; run < 4; ++run) {
      auto figure = BaseFigure::make(row.name, {682, -1000});
      ASSERT_NE(figure, nullptr) << row.name;
      // The markers exist only after initialize(); asking earlier is an error, not an empty list.
      EXPECT_THROW(figure->getAttentionItems(), std::logic_error);
      figure->initialize();
      const auto& places = figure->placesArray();
      int pigs = 0;
      bool food = false;
      for (std::size_t i = 0; i < places.size(); ++i) {
        if (i) {
          // The submarine comes from below, so the nearest place is the one with the largest y.
          EXPECT_GE(places[i - 1].point.y, places[i].point.y) << row.name;
        }
        bool pig = places[i].className == BaseFigure::FALL_PIG || places[i].className == BaseFigure::CRAZY_FALL_PIG;
        pigs += pig;
        EXPECT_EQ(pig, places[i].attentionItem != nullptr);
        // The other foods share one marker, and "game.food.Apr" does not call for any. Two pigs, a
        // ham and two Apr would give 2 + 1 = 3 markers.
        food = food || (!pig && places[i].className != "game.food.Apr");
      }
      const auto& markers = figure->getAttentionItems();
      ASSERT_EQ(markers.size(), static_cast<std::size_t>(pigs) + (food ? 1 : 0)) << row.name;
      // The shared food marker comes after those of the pigs.
      if (food) {
        EXPECT_EQ(markers.back()->viewType(), game::diving::AttentionItem::FOOD);
      }
      // An empty clip name means a figure of one pig, placed at the figure's own point.
      if (!*row.clip) {
        ASSERT_EQ(places.size(), 1u);
        EXPECT_EQ(places[0].className, row.pigClass);
        EXPECT_EQ(places[0].point.x, 682);
        continue;
      }
      // Against the clip: every leaf once, mirrored in x only where the class allows it.
      auto clip = depositary.getVirtualDisplayObjectByName(row.clip);
      ASSERT_NE(clip, nullptr) << row.clip;
      ASSERT_EQ(places.size(), clip->childrens().size()) << row.clip;
      if (!row.mirror) {
        EXPECT_FALSE(figure->isMirrored());
      }
      // Each place may answer for one leaf only; otherwise two equal leaves could both match one
      // place and hide a missing one.
      std::vector<bool> used(places.size(), false);
      for (const auto& leaf : clip->childrens()) {
        std::string cls = (*leaf->params())["className"].get<std::string>();
        // The mirror runs through the figure's x: a leaf at 60 lands on 742, or on 622 when
        // mirrored. The rotation is compared unchanged in both cases.
        double x = 682 + (figure->isMirrored() ? -leaf->x() : leaf->x());
        double y = -1000 + leaf->y();
        bool found = false;
        for (std::size_t i = 0; i < places.size() && !found; ++i) {
          const auto& p = places[i];
          // A random item has no class of its own in the clip, so any of the four foods will do
          // for it.
          bool classOk = cls == "game.diving.RandomItem" ? randomFoods.count(p.className) == 1 : p.className == cls;
          if (!used[i] && classOk && p.point.x == x && p.point.y == y && p.rotation == leaf->rotation())
            used[i] = found = true;
        }
        EXPECT_TRUE(found) << row.clip << ": " << cls << " at " << leaf->x() << ", " << leaf->y();
      }
    }
  }
  // The figures that may be mirrored are, now and then.
  int mirrored = 0;
  // Twenty draws make it very unlikely that all come out alike when both outcomes are about
  // equally frequent.
  for (int i = 0; i < 20; ++i) mirrored += BaseFigure::make("SLineFigure", {682, 0})->isMirrored();
  EXPECT_GT(mirrored, 0);
  EXPECT_LT(mirrored, 20);
  EXPECT_FALSE(BaseFigure::row("CircleFigure")->rotate);
  EXPECT_FALSE(BaseFigure::row("FishWedgeFigure")->rotate);
  EXPECT_TRUE(BaseFigure::row("QuadFigure")->rotate);
}

TEST(DiveState, ACrazyHitThrowsThreeFoodsAheadAndTakesTheirPointsNotBelowZero) {
  GameScreens s("game_kids");
  auto* state = openLevel(s, 8);
  ASSERT_NE(state, nullptr);
  s.frames(5);
  auto* hero = state->diveHero();
  // Sums the five food classes, since which of them the hit throws is left to chance.
  auto foodsInPlay = [&] {
    std::size_t n = 0;
    for (const char* name : {"game.food.Apr", "game.food.Coconut", "game.food.Ham", "game.food.Fish", "game.food.Apple"})
      n += state->poolsCollection().getPool(name)->inPlayCount();
    return n;
  };
  std::size_t before = foodsInPlay();
  auto pig = std::static_pointer_cast<game::diving::FallPig>(
      state->poolsCollection().getObject("game.diving.CrazyFallPig", rt::Record{{"x", 100}, {"y", hero->y() - 2000}}));
  // The -1 stays if the signal never comes, and then fails the lower bound. The bounds are three
  // foods at 1 to 10 points each.
  int dropped = -1;
  hero->touchCrazyFallPigSignal.add(
      [&](const std::shared_ptr<game::diving::CrazyFallPig>&, int points) { dropped = points; });
  double heroX = hero->x(), heroY = hero->y();
  // The pig was placed far from the submarine, so the hit comes from this direct call and not from
  // a touch.
  hero->touchCrazyFallPig(pig);
  EXPECT_GE(dropped, 3);
  EXPECT_LE(dropped, 30);
  EXPECT_EQ(state->score(), 0) << "nothing eaten yet: the drop leaves 0";
  ASSERT_EQ(foodsInPlay(), before + 3);
  // Every thrown food flies 300 to 700 px ahead of the submarine, at most 45 degrees aside.
  std::vector<std::shared_ptr<game::food::BaseFood>> thrown;
  // The thrown foods are recognised by where they start, 100 px ahead of the submarine. This works
  // only before the next update, when they begin to move.
  for (const auto& food : state->getObjectsByType<game::food::BaseFood>())
    if (std::abs(food->x() - heroX) < 1e-3 && std::abs(food->y() - (heroY - 100)) < 1e-3) thrown.push_back(food);
  ASSERT_EQ(thrown.size(), 3u);
  // One is taken back at once and handed out again (the pool gives its waiting
  // objects first come, first served): its flight must not drag it from its new place.
  thrown[0]->setKill(true);
  // The killed food returns to its pool in this update and can be handed out again after it.
  s.frames(1);
  engine::GameObjectPtr again;
  // Other foods may be waiting ahead of it, so objects are taken until the same one comes back.
  for (int i = 0; i < 100 && again != thrown[0]; ++i)
    again = state->poolsCollection().getObject("game.food." + thrown[0]->name(), rt::Record{{"x", 50}, {"y", heroY - 3000}});
  ASSERT_EQ(again, thrown[0]);
  // Long enough for the flight to end, so a flight still tied to the reused food would have moved
  // it by now.
  s.frames(16);
  EXPECT_NEAR(again->x(), 50, 1e-3);
  EXPECT_NEAR(again->y(), heroY - 3000, 1e-3);
  for (std::size_t i = 1; i < thrown.size(); ++i) {
    // Measured from the starting point, with dy counted upwards; dy at least as large as the
    // sideways distance is what 45 degrees at most means. The limits of 299 and 701 allow for
    // rounding.
    double dx = thrown[i]->x() - heroX, dy = (heroY - 100) - thrown[i]->y();
    double r = std::hypot(dx, dy);
    EXPECT_GE(r, 299);
    EXPECT_LE(r, 701);
    EXPECT_GE(dy, std::abs(dx) - 1e-6);
    EXPECT_EQ(thrown[i]->actionState(), game::food::BaseFood::REGULAR);
  }
  EXPECT_TRUE(pig->kill() || !pig->state());
  // With the score at 0, taking 22 points must leave 0, not -22. The handler is given no pig here
  // and has to manage without one.
  state->touchCrazyPigHandler(nullptr, 22);
  EXPECT_EQ(state->score(), 0);
}

}  // namespace
