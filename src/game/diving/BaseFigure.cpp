/*
 * Turns a figure's table row and an anchor point into a list of places, each with a class, a level
 * point and a rotation. Construction fills the list, either with one pig at the anchor or from the
 * children of a clip, and initialize() then derives the warning markers from it. The markers can
 * be asked for only after that second step. Places point back to their figure, so a figure has to
 * stay at its address while they are in use.
 */
#include "game/diving/BaseFigure.h"

#include <algorithm>
#include <stdexcept>

#include "game/diving/RandomItem.h"
#include "games/LevelObjectClasses.h"
#include "runtime/core/Runtime.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"

namespace game::diving {

namespace {

// Candidates handed to RandomItem::getFoodClass() for a random clip child. All four are also on
// announcesFood()'s list.
const std::vector<std::string> kRandomFoods{"game.food.Apple", "game.food.Coconut", "game.food.Ham",
                                            "game.food.Fish"};

bool announcesFood(const std::string& className) {
  static const char* kFoods[] = {"game.food.Apple", "game.food.Coconut", "game.food.Fish", "game.food.Grape",
                                 "game.food.Ham",   "game.food.Melon",   "game.food.Pepper"};
  return std::any_of(std::begin(kFoods), std::end(kFoods), [&](const char* f) { return className == f; });
}

bool isPig(const std::string& className) {
  return className == BaseFigure::FALL_PIG || className == BaseFigure::CRAZY_FALL_PIG;
}

}  // namespace

// Built on the first call and kept until the program ends. Figures hold a reference to their row,
// so rows must not be moved or removed while a figure exists.
const std::vector<FigureRow>& BaseFigure::figureRows() {
  static const std::vector<FigureRow> rows{
      // game/diving/lines
      {"LineFigure", "LineFigureClip", false, true, nullptr},
      {"SLineFigure", "SLineFigureClip", true, true, nullptr},
      {"SkewLineFigure", "SkewLineFigureClip", true, true, nullptr},
      // game/diving/figures
      {"CircleFigure", "CircleFigureClip", false, false, nullptr},
      {"FishWedgeFigure", "WedgeFigureClip", false, false, nullptr},
      {"QuadFigure", "QuadFigureClip", false, true, nullptr},
      {"FoodCloudFigure", "FoodCloudFigureClip", false, true, nullptr},
      // game/diving/bad
      {"CircleHamPigFigure", "CircleHamPigFigureClip", false, true, nullptr},
      {"CircleFoodCrazyPigFigure", "CircleFoodCrazyPigFigureClip", false, true, nullptr},
      {"Complex3PigsFigure", "Complex3PigsFigureClip", false, true, nullptr},
      {"ThreePigFigure", "ThreePigFigureClip", false, true, nullptr},
      {"ThreeCrazyPigFigure", "ThreeCrazyPigFigureClip", false, true, nullptr},
      {"OnePigFigure", "", false, true, FALL_PIG},
      {"OneCrazyPigFigure", "", false, true, CRAZY_FALL_PIG},
  };
  return rows;
}

const FigureRow* BaseFigure::row(const std::string& figureClass) {
  for (const auto& r : figureRows())
    if (figureClass == r.name) return &r;
  return nullptr;
}

std::unique_ptr<BaseFigure> BaseFigure::make(const std::string& figureClass, engine::physics::Vec2 anchor) {
  const FigureRow* r = row(figureClass);
  return r ? std::make_unique<BaseFigure>(*r, anchor) : nullptr;
}

// A row with a pigClass has an empty clip name, so it must return before the store is asked for a
// clip.
BaseFigure::BaseFigure(const FigureRow& row, engine::physics::Vec2 anchor)
    : _row(row), _initPosition(anchor), _isRotate(row.rotate) {
  if (row.pigClass) {
    _placesArray.push_back({_initPosition, 0, row.pigClass, this, nullptr});
    return;
  }
  readClip(tandril::ZuvoTandrilGameFramework::instance().depositary().getVirtualDisplayObjectByName(_row.clip));
}

// Goes by the given clip even when the row has a pigClass.
BaseFigure::BaseFigure(const FigureRow& row, engine::physics::Vec2 anchor,
                       const tandril::depositary::virtual_::VirtualDisplayObjectPtr& clip)
    : _row(row), _initPosition(anchor), _isRotate(row.rotate) {
  readClip(clip);
}

// Throws from within the constructors, so a bad clip leaves no half-read figure behind. The mirror
// side is drawn once per figure, and only for rows that allow it, so all places flip together.
void BaseFigure::readClip(const tandril::depositary::virtual_::VirtualDisplayObjectPtr& clip) {
  if (_row.mirror) _isMirrored = rt::Runtime::instance().random().next() > 0.5;
  if (!clip) throw std::runtime_error(std::string("the figure clip ") + _row.clip + " is not found");
  for (const auto& child : clip->childrens()) {
    const rt::Record* params = child->params();
    if (!params || !params->is_object() || !params->contains("className") || !(*params)["className"].is_string())
      throw std::runtime_error("В клип затесался неправильный подклип");
    std::string className = (*params)["className"].get<std::string>();
    if (!games::LevelObjectClasses::instance().has(className))
      throw std::runtime_error("the class " + className + " is not registered");
    // Swapped after the registry check, which therefore sees the random class itself and not the
    // food chosen for it.
    if (className == RandomItem::CLASS_NAME) className = RandomItem::getFoodClass(&kRandomFoods);
    // Mirrors about the anchor: with the anchor at x 300, a child at x 40 lands at 340, or at 260
    // when mirrored.
    double dx = _isMirrored ? -child->x() : child->x();
    _placesArray.push_back({{dx + _initPosition.x, child->y() + _initPosition.y}, child->rotation(), className, this,
                            nullptr});
  }
  // Nearest first: the place that the hero reaches first leads.
  std::stable_sort(_placesArray.begin(), _placesArray.end(),
                   [](const FigurePlace& a, const FigurePlace& b) { return a.point.y > b.point.y; });
}

// Meant to be called once, since each call appends a further set of markers.
void BaseFigure::initialize() {
  bool food = false;
  for (auto& place : _placesArray) {
    if (isPig(place.className)) {
      // The place and the list share one marker, so code that holds the place can reach the same
      // object that is shown.
      place.attentionItem = AttentionItem::make(place.point, AttentionItem::BAD);
      _attentionItems.push_back(place.attentionItem);
    }
    if (announcesFood(place.className)) food = true;
  }
  if (food) _attentionItems.push_back(AttentionItem::make(_initPosition, AttentionItem::FOOD));
  _isInitialized = true;
}

// The check keeps a figure that was not initialized from passing for one that has nothing to
// announce.
const std::vector<AttentionItemPtr>& BaseFigure::getAttentionItems() const {
  if (!_isInitialized) throw std::logic_error("THe figure was not initialized");
  return _attentionItems;
}

}  // namespace game::diving
