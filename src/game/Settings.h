#pragma once
// Constants and timing of level play: the design size, the frame rate, the
// length of one frame for the game's countdowns, the diving score of each food
// and the balance table of the five diving levels. Read by every level object.
#include <map>
#include <string>
#include <vector>

namespace game {

class Settings {
 public:
  Settings() = delete;

  // One item stream of a diving region: figures drawn evenly from `classes`,
  // `gap` pixels apart, the first one `initGap` further (0 when absent).
  struct Stream {
    std::vector<std::string> classes;
    double gap = 0;
    double initGap = 0;
    bool hasInitGap = true;
  };
  // A diving region, bottom to top: the hero's top speed in it and its upper end.
  struct Region {
    double maxHeroSpeed = 0;
    double coordY = 0;
    Stream lines;
    Stream figures;
  };
  struct BonusLevel {
    double levelTime = 0;
    double maxCoordY = 0;
    std::vector<Region> regions;
  };

  static constexpr int width = 1364;
  static constexpr int height = 768;

  // The stage's frame rate at this moment; 30 without a stage.
  static double fps();
  // One frame of every countdown. A constant: a first read at another frame
  // rate must not skew the countdowns of the whole run.
  static constexpr double fixedTimeDelta() { return 1.0 / 30; }

  // Diving points per food class name; other names score 0 (see foodScore).
  static const std::map<std::string, int>& foodScores();
  static int foodScore(const std::string& foodName);
  // Indexed by the diving level's bonusLevelId 0 to 4.
  static const std::vector<BonusLevel>& bonusLevels();
};

}  // namespace game
