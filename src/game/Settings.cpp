/*
 * Supplies fixed game data and one live value, the frame rate. The scores and the bonus levels are
 * tables built on first use and then shared by reference, so callers get the same object each
 * time. Small helpers build the streams of the bonus table, so that its rows show just class lists
 * and gaps.
 */
#include "game/Settings.h"

#include "runtime/core/Runtime.h"
#include "tandril/ZuvoTandrilGameFramework.h"

namespace game {

// Gives a rate above zero in every case, so callers can divide by it: a runtime rate of 60 is
// returned as it is, while 0 or a failed lookup gives 30.
double Settings::fps() {
  double rate = 30;
  try {
    // The runtime is asked for its rate only once the framework has a stage; until then the
    // default stands.
    if (tandril::ZuvoTandrilGameFramework::instance().stage()) rate = rt::Runtime::instance().frameRate();
  } catch (...) {
    rate = 30;
  }
  // A paused stage reads 0 frames a second; tweens started then still need a length.
  return rate > 0 ? rate : 30;
}

const std::map<std::string, int>& Settings::foodScores() {
  static const std::map<std::string, int> scores = {{"Apr", 1}, {"Apple", 5}, {"Coconut", 10}, {"Fish", 5}, {"Ham", 7}};
  return scores;
}

// Names must match exactly, including case: "Ham" scores 7, while "ham" or an unknown food scores
// 0 and is not added to the table.
int Settings::foodScore(const std::string& foodName) {
  auto found = foodScores().find(foodName);
  return found == foodScores().end() ? 0 : found->second;
}

namespace {

using Stream = Settings::Stream;
using Region = Settings::Region;

// Line streams have an initGap of 0 that counts as given, which the last field records.
Stream lines(std::vector<std::string> classes, double gap) { return {std::move(classes), gap, 0, true}; }
// An initGap of 0 passed here still counts as given, unlike the 0 that topFigures fills in. The
// first region of the first level, for example, becomes {classes, 2000, 1500, true}.
Stream figures(std::vector<std::string> classes, double gap, double initGap) {
  return {std::move(classes), gap, initGap, true};
}
// The top region's figure stream has no initGap key.
Stream topFigures(std::vector<std::string> classes, double gap) { return {std::move(classes), gap, 0, false}; }

// These lists are copied into each stream that uses them, so a change here reaches every region
// built from L1 or L3.
const std::vector<std::string> L1 = {"LineFigure"};
const std::vector<std::string> L3 = {"LineFigure", "SkewLineFigure", "SLineFigure"};

// Each level has three regions, ordered so that their first number rises and their second falls,
// as in 300, 450, 600 and -3000, -10000, -100000. The last region's second number lies below the
// level's own, here -20000. A name may be repeated and then fills several places: OnePigFigure
// takes two of the five in the first level's second region. Keep the last region on topFigures, as
// it has no initGap.
std::vector<Settings::BonusLevel> makeBonusLevels() {
  return {
      {40, -20000,
       {Region{300, -3000, lines(L1, 2000), figures({"CircleFigure", "QuadFigure"}, 2000, 1500)},
        Region{450, -10000, lines({"LineFigure", "SkewLineFigure"}, 2000),
               figures({"CircleFigure", "FishWedgeFigure", "QuadFigure", "OnePigFigure", "OnePigFigure"}, 1800, 0)},
        Region{600, -100000, lines(L3, 2000),
               topFigures({"CircleFigure", "FishWedgeFigure", "QuadFigure", "OnePigFigure", "OnePigFigure"}, 1800)}}},
      {50, -22000,
       {Region{300, -3000, lines(L1, 2000),
               figures({"CircleFigure", "QuadFigure", "OnePigFigure", "CircleHamPigFigure"}, 1800, 0)},
        Region{450, -10000, lines(L3, 2000),
               figures({"CircleFigure", "QuadFigure", "FishWedgeFigure", "OnePigFigure", "OnePigFigure",
                        "CircleHamPigFigure"},
                       1500, 0)},
        Region{600, -100000, lines(L3, 1900),
               topFigures({"CircleFigure", "FishWedgeFigure", "QuadFigure", "OnePigFigure", "OnePigFigure",
                           "CircleHamPigFigure"},
                          1200)}}},
      {50, -25000,
       {Region{300, -3000, lines(L1, 2000), figures({"FishWedgeFigure", "QuadFigure"}, 2000, 1500)},
        Region{450, -10000, lines(L3, 2000),
               figures({"FishWedgeFigure", "QuadFigure", "FoodCloudFigure", "ThreePigFigure", "OnePigFigure",
                        "OnePigFigure", "CircleFoodCrazyPigFigure"},
                       1200, 0)},
        Region{600, -100000, lines(L3, 1900),
               topFigures({"FishWedgeFigure", "QuadFigure", "FoodCloudFigure", "ThreePigFigure", "OnePigFigure",
                           "OneCrazyPigFigure", "OneCrazyPigFigure", "CircleFoodCrazyPigFigure"},
                          900)}}},
      {60, -33000,
       {Region{400, -3000, lines(L3, 2000),
               figures({"CircleFigure", "FishWedgeFigure", "CircleFoodCrazyPigFigure", "CircleHamPigFigure"}, 2000,
                       1400)},
        Region{550, -12000, lines(L3, 2000),
               figures({"CircleFigure", "FishWedgeFigure", "FoodCloudFigure", "ThreeCrazyPigFigure",
                        "CircleFoodCrazyPigFigure", "CircleHamPigFigure"},
                       1200, 0)},
        Region{700, -100000, lines(L3, 1700),
               topFigures({"CircleFigure", "FishWedgeFigure", "FoodCloudFigure", "ThreeCrazyPigFigure",
                           "CircleFoodCrazyPigFigure", "CircleHamPigFigure"},
                          900)}}},
      {70, -40000,
       {Region{400, -3000, lines(L3, 2000),
               figures({"CircleFigure", "FishWedgeFigure", "FoodCloudFigure", "CircleFoodCrazyPigFigure",
                        "ThreeCrazyPigFigure"},
                       2000, 1500)},
        Region{500, -13000, lines(L3, 2000),
               figures({"CircleFigure", "FishWedgeFigure", "QuadFigure", "FoodCloudFigure", "ThreeCrazyPigFigure",
                        "CircleFoodCrazyPigFigure", "CircleHamPigFigure"},
                       1200, 0)},
        Region{700, -100000, lines(L3, 1900),
               topFigures({"CircleFigure", "FishWedgeFigure", "QuadFigure", "FoodCloudFigure", "Complex3PigsFigure",
                           "CircleFoodCrazyPigFigure", "CircleFoodCrazyPigFigure", "CircleHamPigFigure"},
                          900)}}},
  };
}

}  // namespace

// The table is built from L1 and L3 at the first call, so that call must come after this file's
// static objects are initialised. Later calls return the same vector.
const std::vector<Settings::BonusLevel>& Settings::bonusLevels() {
  static const std::vector<BonusLevel> levels = makeBonusLevels();
  return levels;
}

}  // namespace game
