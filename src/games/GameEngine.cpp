/*
 * Holds the packs read from XML beside the player's progress and derives scores and stars from the
 * two. iniWith() has to run first; until then the level and progress getters answer null, false or
 * 0 and the setters do nothing. Totals are not stored but summed over the packs on each call.
 */
#include "games/GameEngine.h"

#include <cmath>

#include "AddonsColorTime.h"
#include "runtime/core/Runtime.h"

namespace games {

namespace {
std::unique_ptr<GameEngine>& slot() {
  static std::unique_ptr<GameEngine> engine;
  return engine;
}
}  // namespace

GameEngine& GameEngine::instance() {
  auto& s = slot();
  if (!s) s.reset(new GameEngine());
  return *s;
}

// References taken from instance() dangle after this, and the next instance() starts without packs
// or progress.
void GameEngine::reset() { slot().reset(); }

void GameEngine::iniWith(std::shared_ptr<pugi::xml_document> packsXml, const std::string& progressStoreName,
                         bool installed) {
  // A null document becomes an empty one, which yields no packs. It is kept in a member because
  // pugi nodes are only handles into their document.
  packsXml_ = packsXml ? std::move(packsXml) : std::make_shared<pugi::xml_document>();
  progress_ = std::make_unique<ProgressStore>(progressStoreName, installed);
  // Without this a second call would append its packs to the old ones.
  packs_.clear();
  std::uint32_t p = 0;
  for (pugi::xml_node pack : packsXml_->child("packs").children("pack")) {
    packs_.emplace_back(pack);
    if (p == 0) packs_.back().ios_leaderboard(settings_.SCORE);
    progress_->addPack(p);
    ++p;
  }
}

structure::PackStructure* GameEngine::getCurrentPack() {
  // Null when the index is past the end. The pointer leads into `packs_`, so do not keep it across
  // iniWith().
  return currentPack_ < packs_.size() ? &packs_[currentPack_] : nullptr;
}

const structure::LevelStructure* GameEngine::getLevel(std::uint32_t index) const {
  if (currentPack_ >= packs_.size()) return nullptr;
  const auto& levels = packs_[currentPack_].levels();
  return index < levels.size() ? &levels[index] : nullptr;
}

const structure::LevelStructure* GameEngine::getCurrentLevel() const { return getLevel(currentLevel_); }

bool GameEngine::isLevelComplete(std::uint32_t pack, std::uint32_t level) const {
  return progress_ && progress_->isLevelComplete(pack, level);
}

std::uint32_t GameEngine::getLevelStars(std::uint32_t pack, std::uint32_t level) const {
  return progress_ ? progress_->getLevelStars(pack, level) : 0;
}

void GameEngine::setLevelStars(std::uint32_t pack, std::uint32_t level, std::uint32_t stars) {
  if (progress_) progress_->setLevelStars(pack, level, stars);
}

std::uint32_t GameEngine::getLevelTime(std::uint32_t pack, std::uint32_t level) const {
  return progress_ ? progress_->getLevelTime(pack, level) : 0;
}

void GameEngine::setLevelTime(std::uint32_t pack, std::uint32_t level, std::uint32_t time) {
  if (progress_) progress_->setLevelTime(pack, level, time);
}

std::uint32_t GameEngine::getPackScore(std::uint32_t pack) const {
  if (pack >= packs_.size()) return 0;
  std::uint32_t score = 0;
  for (std::uint32_t level = 0; level < packs_[pack].levels().size(); ++level) {
    std::uint32_t t = getLevelTime(pack, level);
    // A time of 0 stands for a level not finished yet, which scores nothing.
    if (t == 0) continue;
    // The times are unsigned, so a slow level would wrap to a huge bonus without this test. A
    // level 60000 under the limit with 2 stars scores 60 + 2 * STAR_SCORE.
    double underLimit = t < TIME_LIMIT ? double(TIME_LIMIT - t) : 0.0;
    // Rounds level by level: two levels of 10.5 give 11 + 11 = 22, not 21.
    score += static_cast<std::uint32_t>(addons::roundHalfUp(underLimit / 1000 + STAR_SCORE * getLevelStars(pack, level)));
  }
  return score;
}

std::uint32_t GameEngine::getPackStars(std::uint32_t pack) const {
  if (pack >= packs_.size()) return 0;
  std::uint32_t stars = 0;
  for (std::uint32_t level = 0; level < packs_[pack].levels().size(); ++level) stars += getLevelStars(pack, level);
  return stars;
}

std::uint32_t GameEngine::getPackStarsAmount(std::uint32_t pack) const {
  // Three stars per level is the maximum, so 20 levels give 60.
  return pack < packs_.size() ? 3 * static_cast<std::uint32_t>(packs_[pack].levels().size()) : 0;
}

std::uint32_t GameEngine::getTotalScore() const {
  std::uint32_t sum = 0;
  for (std::uint32_t p = 0; p < packs_.size(); ++p) sum += getPackScore(p);
  return sum;
}

std::uint32_t GameEngine::getTotalStars() const {
  std::uint32_t sum = 0;
  for (std::uint32_t p = 0; p < packs_.size(); ++p) sum += getPackStars(p);
  return sum;
}

std::uint32_t GameEngine::getTotalStarsAmount() const {
  std::uint32_t sum = 0;
  for (std::uint32_t p = 0; p < packs_.size(); ++p) sum += getPackStarsAmount(p);
  return sum;
}

// Rounds first, then pads with zeros on the left: 6.5 with amount 3 gives "007". Longer numbers
// are not cut, so 1234 stays "1234".
std::string GameEngine::getNumberFormat(double value, std::uint32_t amount) {
  double rounded = addons::roundHalfUp(value);
  std::string text = std::to_string(static_cast<long long>(rounded));
  if (text.size() < amount) text.insert(0, amount - text.size(), '0');
  return text;
}

// Converts a frame count meant for 60 frames per second to the current rate, keeping the duration:
// at 30 per second, 20 frames become 10 and 5 become 3 (2.5 rounded up).
std::uint32_t GameEngine::getNewFrames(std::uint32_t frames) {
  double rate = rt::Runtime::instance().frameRate();
  return static_cast<std::uint32_t>(addons::roundHalfUp(rate * frames / 60));
}

}  // namespace games
