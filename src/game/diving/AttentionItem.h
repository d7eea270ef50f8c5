#pragma once
// A warning marker: a picture hanging from the screen's top edge above a level
// point that is about to come into view (a food figure, a pig bathyscaphe or a
// star). Its manager shows it when the point comes near, makes it pulse when it
// is close and hides it when the point enters the screen.
#include <memory>
#include <string>

#include "engine/core/SpriteObject.h"
#include "engine/physics/Vec2.h"
#include "runtime/core/Lifetime.h"
#include "runtime/display/Image.h"
#include "runtime/tween/Tween.h"

namespace game::diving {

class AttentionItem : public engine::SpriteObject {
 public:
  static constexpr const char* FOOD = "foog";
  static constexpr const char* BAD = "bad";
  static constexpr const char* STAR = "star";
  static constexpr double SHOW_DISTANCE = 800;
  static constexpr double BLINK_DISTANCE = 300;
  static constexpr double FADE_IN_SECONDS = 0.5;
  static constexpr double FADE_OUT_SECONDS = 0.25;
  static constexpr double BLINK_SECONDS = 0.2;
  static constexpr double BLINK_SCALE = 1.2;

  using Point = engine::physics::Vec2;

  AttentionItem(Point targetPoint, std::string viewType);
  static std::shared_ptr<AttentionItem> make(Point targetPoint, const std::string& viewType);

  // The texture of a kind ("FigureAttentionClip" ...); empty for an unknown kind.
  static const char* textureOf(const std::string& viewType);

  void show();
  void hide();
  void startBlink();
  // Takes no further part without ever having been shown.
  void retire() { _isDone = true; }
  // The target moves to the initial point's y plus the offset.
  void setKinematicOffset(double offset);

  const Point& targetPoint() const { return _targetPoint; }
  double distance() const { return SHOW_DISTANCE; }
  double blinkDistance() const { return BLINK_DISTANCE; }
  bool isShown() const { return _isShown; }
  bool isBlinking() const { return _isBlinking; }
  // Shown once and hidden again: it takes no further part.
  bool isDone() const { return _isDone; }
  const std::string& viewType() const { return _viewType; }
  const rt::ImagePtr& picture() const { return _picture; }

 protected:
  void init() override;
  void destroy() override;

 private:
  Point _targetPoint;
  Point _initPoint;
  std::string _viewType;
  rt::ImagePtr _picture;
  bool _isShown = false;
  bool _isBlinking = false;
  bool _isDone = false;
  rt::Lifetime _life;
};

using AttentionItemPtr = std::shared_ptr<AttentionItem>;

}  // namespace game::diving
