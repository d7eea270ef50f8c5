#pragma once
// The game shell's single instance: the pack table, the current pack and
// level, the progress store and the scores, the end of a level and the medals.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/GameObject.h"
#include "games/ShellSettings.h"
#include "games/ShellServices.h"
#include "games/ProgressStore.h"
#include "games/structure/PackStructure.h"
#include "tandril/depositary/virtual/VirtualDisplayObject.h"

namespace games {

class GameEngine {
 public:
  static constexpr const char* SO_TIME = ProgressStore::SO_TIME;
  static constexpr const char* SO_STARS = ProgressStore::SO_STARS;
  // Each second under the limit is a point, each star 100 points.
  static constexpr std::uint32_t TIME_LIMIT = 180000;
  static constexpr std::uint32_t STAR_SCORE = 100;

  static GameEngine& instance();
  // Drops the instance (tests).
  static void reset();

  GameEngine(const GameEngine&) = delete;
  GameEngine& operator=(const GameEngine&) = delete;

  // Takes the settings of the edition, opens the progress store named by the
  // descriptor's "id" followed directly by its "versionNumber", and builds the
  // packs. Without services of its own it uses the framework's.
  void ini(std::shared_ptr<pugi::xml_document> packsXml);
  // Opens the progress store under the given name (the descriptor's "id"
  // followed by its "versionNumber") and builds the packs of the document,
  // which it keeps. The installed application saves the store once at opening.
  void iniWith(std::shared_ptr<pugi::xml_document> packsXml, const std::string& progressStoreName,
               bool installed);

  const std::vector<structure::PackStructure>& packs() const { return packs_; }
  std::uint32_t current_pack() const { return currentPack_; }
  void current_pack(std::uint32_t pack) { currentPack_ = pack; }
  std::uint32_t current_level() const { return currentLevel_; }
  void current_level(std::uint32_t level) { currentLevel_ = level; }

  // Null when there is no such pack or level.
  structure::PackStructure* getCurrentPack();
  const structure::LevelStructure* getCurrentLevel() const;
  const structure::LevelStructure* getLevel(std::uint32_t index) const;

  bool isLevelComplete(std::uint32_t pack, std::uint32_t level) const;
  std::uint32_t getLevelStars(std::uint32_t pack, std::uint32_t level) const;
  void setLevelStars(std::uint32_t pack, std::uint32_t level, std::uint32_t stars);
  std::uint32_t getLevelTime(std::uint32_t pack, std::uint32_t level) const;
  void setLevelTime(std::uint32_t pack, std::uint32_t level, std::uint32_t time);

  std::uint32_t getPackScore(std::uint32_t pack) const;
  std::uint32_t getPackStars(std::uint32_t pack) const;
  std::uint32_t getPackStarsAmount(std::uint32_t pack) const;
  std::uint32_t getTotalScore() const;
  std::uint32_t getTotalStars() const;
  std::uint32_t getTotalStarsAmount() const;

  // The value rounded half up, with leading "0"s to at least amount characters.
  static std::string getNumberFormat(double value, std::uint32_t amount = 2);
  // A frame count written for 60 frames a second, at the stage's frame rate.
  static std::uint32_t getNewFrames(std::uint32_t frames);

  // Ends the current level: a win keeps its best stars and time, sends the
  // total score and opens "complete"; a loss only opens "lost". levelTime in ms.
  void startEndLevel(bool isComplete, std::uint32_t levelTime = 0, std::uint32_t stars = 0,
                     bool isBonusLevel = false);
  // Marks the medal complete and reports it once (portal in a web page, Game
  // Center on iOS); an unknown or complete medal does nothing.
  void unlockMedal(const std::string& key);

  // Builds a game object for every direct child of the tree whose parameters
  // name a registered level-object class, in child order, each with the
  // child's name and a record of x, y, width, height, rotation and the node's
  // parameters (all but "className" and "componentInspectorSetting"; a key
  // among the first five replaces it). With addToCurrentState the objects are
  // then added to the engine's current state, in list order.
  std::vector<engine::GameObjectPtr> OrchalFromVirtualTavrel(
      const tandril::depositary::virtual_::VirtualDisplayObject& levelTree, bool addToCurrentState = true);

  // One-shot particle bursts on the framework's stage, above every screen; each
  // emitter removes itself once its last particle has died. In the effects that
  // take x and y, 0 stands for the object's own x or y.
  void showHideParticles(engine::GameObject& object);
  void showStarParticles(engine::GameObject& object);
  void showBoomParticles(engine::GameObject& object, double x = 0, double y = 0);
  void showBoom2Particles(engine::GameObject& object, double x = 0, double y = 0);
  void showFoodParticles(engine::GameObject& object, double x = 0, double y = 0);

  bool debug() const { return debug_; }
  void debug(bool on) { debug_ = on; }

  const ShellSettings& settings() const { return settings_; }
  void setSettings(ShellSettings settings) { settings_ = std::move(settings); }

  ProgressStore* progress() const { return progress_.get(); }

  ShellServices* services() const { return services_.get(); }
  void setServices(std::shared_ptr<ShellServices> services) { services_ = std::move(services); }

 private:
  GameEngine() = default;
  void submitScore();

  std::shared_ptr<pugi::xml_document> packsXml_;
  std::vector<structure::PackStructure> packs_;
  std::uint32_t currentPack_ = 0;
  std::uint32_t currentLevel_ = 0;
  std::unique_ptr<ProgressStore> progress_;
  ShellSettings settings_;
  std::shared_ptr<ShellServices> services_;
  bool debug_ = false;
};

// A level time in whole milliseconds for `startEndLevel`: rounded half up,
// a negative time (a diving score above 2000) counts as 0.
std::uint32_t levelTimeMs(double ms);

}  // namespace games
