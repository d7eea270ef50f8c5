#pragma once
// One group of items of a diving level: a line of small food, a shape of food,
// pig bathyscaphes, or pigs among food. The item managers make figures at an
// anchor on a lane and take their places (class, point, rotation), their spin
// flag and their warning markers. Most figures read their places from a figure
// clip of the game store; the single-pig ones put one bathyscaphe at the anchor.
// The fourteen figure classes are the rows of figureRows().
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Vec2.h"
#include "game/diving/AttentionItem.h"
#include "tandril/depositary/virtual/VirtualDisplayObject.h"

namespace game::diving {

class BaseFigure;

struct FigurePlace {
  engine::physics::Vec2 point;
  double rotation = 0;  // degrees
  std::string className;  // qualified ("game.food.Apr")
  BaseFigure* figure = nullptr;
  AttentionItemPtr attentionItem;  // pig places, after initialize()
};

// One figure class: its clip (empty: one pig of `pigClass` at the anchor), whether
// it may be mirrored and whether its food spins.
struct FigureRow {
  const char* name;
  const char* clip;
  bool mirror;
  bool rotate;
  const char* pigClass;
};

class BaseFigure {
 public:
  static constexpr const char* FALL_PIG = "game.diving.FallPig";
  static constexpr const char* CRAZY_FALL_PIG = "game.diving.CrazyFallPig";

  // Reads the places; throws std::runtime_error for a clip leaf without a class.
  BaseFigure(const FigureRow& row, engine::physics::Vec2 anchor);
  // Reads the places from the given clip tree instead of the row's clip.
  BaseFigure(const FigureRow& row, engine::physics::Vec2 anchor,
             const tandril::depositary::virtual_::VirtualDisplayObjectPtr& clip);
  virtual ~BaseFigure() = default;

  // The figure class of that name ("LineFigure"); null for an unknown name.
  static const FigureRow* row(const std::string& figureClass);
  static const std::vector<FigureRow>& figureRows();
  static std::unique_ptr<BaseFigure> make(const std::string& figureClass, engine::physics::Vec2 anchor);

  // Makes the warning markers: one bad marker per pig place, then one food marker
  // at the anchor when any place holds a food other than Apr.
  void initialize();
  // Throws std::logic_error before initialize().
  const std::vector<AttentionItemPtr>& getAttentionItems() const;

  const engine::physics::Vec2& initPosition() const { return _initPosition; }
  std::vector<FigurePlace>& placesArray() { return _placesArray; }
  const std::vector<FigurePlace>& placesArray() const { return _placesArray; }
  bool isRotate() const { return _isRotate; }
  bool isMirrored() const { return _isMirrored; }
  const FigureRow& figureRow() const { return _row; }

 private:
  void readClip(const tandril::depositary::virtual_::VirtualDisplayObjectPtr& clip);

  const FigureRow& _row;
  engine::physics::Vec2 _initPosition;
  std::vector<FigurePlace> _placesArray;
  std::vector<AttentionItemPtr> _attentionItems;
  bool _isRotate = true;
  bool _isMirrored = false;
  bool _isInitialized = false;
};

}  // namespace game::diving
