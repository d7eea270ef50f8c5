#pragma once
// The sound table of level play: each name gives a sound class of the game's
// sound store, a volume and, for three names, two variants drawn at random.
// Level objects play every sound through `play` and `stop` by its name.
#include <map>
#include <string>
#include <vector>

#include "runtime/core/Random.h"

namespace game {

class Sounds {
 public:
  Sounds() = delete;

  struct Setting {
    std::string assetName;
    double volume = 1;
  };

  static constexpr const char* HAMSTER_BREATHE = "HamsterBreathe";
  static constexpr const char* HAMSTER_YAWN = "HamsterYawn";
  static constexpr const char* HAMSTER_DANCE = "HamsterDance";
  static constexpr const char* HAMSTER_HUNGRY = "HamsterHungry";
  static constexpr const char* HAMSTER_SAD = "HamsterSad";
  static constexpr const char* HAMSTER_EAT = "HamsterEat";
  static constexpr const char* HAMSTER_DEATH = "HamsterDeath";
  static constexpr const char* HAMSTER_OPEN_MOUTH = "HamsterOpenMouth";
  static constexpr const char* REMOVE_PLATFORM = "RemovePlatform";
  static constexpr const char* CANNON_SHOT = "CannonShot";
  static constexpr const char* PIG_EAT = "pigEat";
  static constexpr const char* BIG_FOOD_FALL = "bigFoodFall";
  static constexpr const char* REGULAR_FOOD_FALL = "regularFoodFall";
  static constexpr const char* PIG_RUN = "pigRun";
  static constexpr const char* JUICER = "Juicer";
  static constexpr const char* FAN = "Fan";
  static constexpr const char* CUSHION = "Cushion";
  static constexpr const char* TRAMPLIN = "Tramplin";
  static constexpr const char* STAR = "star";
  static constexpr const char* PUNCH_BOATS = "punchBoats";
  static constexpr const char* FAINT = "faint";
  static constexpr const char* LEVEL_COMPLETE = "LevelComplete";

  // Name -> its variants (one entry for most names); names match exactly.
  static const std::map<std::string, std::vector<Setting>>& soundsSettings();

  // A looping sound repeats until stopped; with isBlockSame the sound is held
  // under its name, so a second play of it starts nothing new and `stop`
  // reaches it. An unknown name writes a debug line and plays nothing.
  static void play(const std::string& soundName, bool isLoop = false, bool isBlockSame = false);
  // Stops the sound held under the name, if any.
  static void stop(const std::string& soundName);

  // The source of the variant draws (tests seed it).
  static rt::Random& random();
};

}  // namespace game
