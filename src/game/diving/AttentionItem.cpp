/*
 * Runs one warning marker from hidden to faded out. Making it only builds a transparent picture;
 * show adds it to the level and fades it in, startBlink makes it pulse, and hide fades it out and
 * then kills it. The tweens work on the inner picture and belong to the marker's lifetime.
 */
#include "game/diving/AttentionItem.h"

#include "GameQor.h"
#include "game/LevelTweens.h"
#include "game/Settings.h"
#include "game/states/BaseLevelState.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace game::diving {

// Both points start equal; the initial one stays fixed as the base for later offsets.
AttentionItem::AttentionItem(Point targetPoint, std::string viewType)
    : engine::SpriteObject("AttentionItem"),
      _targetPoint(targetPoint),
      _initPoint(targetPoint),
      _viewType(std::move(viewType)) {}

std::shared_ptr<AttentionItem> AttentionItem::make(Point targetPoint, const std::string& viewType) {
  return engine::GameObject::create<AttentionItem>(targetPoint, viewType);
}

const char* AttentionItem::textureOf(const std::string& viewType) {
  if (viewType == FOOD) return "FigureAttentionClip";
  if (viewType == BAD) return "BadAttentionClip";
  if (viewType == STAR) return "StarAttentionClip";
  return "";
}

void AttentionItem::init() {
  engine::SpriteObject::init();
  auto textures = GameQor::assetManager().getTextures(textureOf(_viewType));
  // The last texture of the set is used; an empty set gives an image without a texture.
  _picture = std::make_shared<rt::Image>(textures.empty() ? nullptr : textures.back());
  _picture->setAlpha(0);
  // With the pivot at the middle of the top edge, the picture is centred on the target's x, and
  // its pulse grows sideways and down while the top stays put.
  _picture->setPivotX(_picture->width() / 2);
  _picture->setPivotY(0);
  auto holder = std::make_shared<rt::Sprite>();
  holder->addChild(_picture);
  setView(holder);
  setRegistration("topLeft");
  setGroup(states::BaseLevelState::ATTENTION_ZGROUP);
  // Without parallax the camera does not move the marker, so y 0 stays the screen's top edge.
  setParallaxX(0);
  setParallaxY(0);
  setX(_targetPoint.x);
  setY(0);
}

void AttentionItem::show() {
  _isShown = true;
  // Joins the level only now, so a marker that is retired unseen never enters it.
  if (auto* level = states::BaseLevelState::current()) level->add(shared_from_this());
  // The only time-based tween of level play: the same half second at any frame rate.
  levelTweens().to(*_picture, FADE_IN_SECONDS, {{"alpha", 1}},
                   rt::TweenOptions().timeBased(true).ease("easeOutQuad").owner(_life.token()));
}

void AttentionItem::hide() {
  _isShown = false;
  // Set at once, although the marker lives on until its fade ends, 7.5 frames at 30 per second.
  _isDone = true;
  std::weak_ptr<engine::GameObject> self = weak_from_this();
  levelTweens().to(*_picture, FADE_OUT_SECONDS * Settings::fps(), {{"alpha", 0}},
                   rt::TweenOptions().ease("easeOutQuad").owner(_life.token()).onComplete([self] {
                     if (auto item = self.lock()) item->setKill(true);
                   }));
}

void AttentionItem::startBlink() {
  // The repeat of -1 never ends, so a second call would stack another endless tween. Each swing
  // between scale 1 and 1.2 takes 6 frames at 30 per second.
  if (_isBlinking) return;
  _isBlinking = true;
  levelTweens().to(*_picture, BLINK_SECONDS * Settings::fps(), {{"scaleX", BLINK_SCALE}, {"scaleY", BLINK_SCALE}},
                   rt::TweenOptions().ease("easeOutQuad").repeat(-1).yoyo(true).owner(_life.token()));
}

// Offsets do not add up: from an initial y of 500, offsets 20 and then 30 give 520 and then 530.
void AttentionItem::setKinematicOffset(double offset) { _targetPoint.y = _initPoint.y + offset; }

void AttentionItem::destroy() {
  // Its tweens are owned by its lifetime and end with it.
  _life.end();
  engine::SpriteObject::destroy();
}

}  // namespace game::diving
