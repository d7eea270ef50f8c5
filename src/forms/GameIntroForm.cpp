/*
 * Moves one tall picture vertically, first by a slow tween and then by the finger. The first touch
 * stops the tween, dragging sets the position directly, and letting go starts a short tween from
 * the last speed. Dragged and flung positions pass through chech, so they can't show space beyond
 * the picture. The touch listener sits on the stage, which outlives the form, and so has to be
 * removed on closing.
 */
#include "forms/GameIntroForm.h"

#include <algorithm>

#include "games/GameEngine.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TouchEvent.h"
#include "runtime/render/Renderer.h"
#include "tandril/ScreenTweens.h"
#include "tandril/ZuvoTandrilGameFramework.h"

namespace forms {

namespace {
constexpr double kScreenHeight = 768;
constexpr double kFling = 15;
}  // namespace

double GameIntroForm::chech(double y) const {
  // For a picture 1500 high the lowest y is -732, so 50 becomes 0 and -900 becomes -732. A picture
  // shorter than the screen stays at 0, because the outer min has the last word.
  double lowest = _mcIntro ? -(_mcIntro->height() - kScreenHeight) : 0;
  return std::min(0.0, std::max(lowest, y));
}

void GameIntroForm::formOpened() {
  using games::GameEngine;
  auto& framework = tandril::ZuvoTandrilGameFramework::instance();
  if (rt::Renderer* renderer = framework.tandril()) {
    rt::Stage& stage = renderer->stage();
    _stage = stage.self();
    // The token guards the captured this, should a touch arrive after the form is gone.
    rt::LifeToken token = lifeToken();
    _touchListener = stage.addEventListener(rt::TouchEvent::TOUCH, [this, token](rt::Event& e) {
      if (!token.expired()) handlerTouch(e);
    });
  }
  _mcIntro = getFormImageByName("bg");
  if (!_mcIntro) return;
  // Ends where the picture's lower edge meets the screen's, the same limit that chech applies.
  tandril::screenTweens().to(*_mcIntro, GameEngine::getNewFrames(660), {{"y", kScreenHeight - _mcIntro->height()}},
                             rt::TweenOptions().delay(GameEngine::getNewFrames(20)).ease("easeInOutCubic"));
}

void GameIntroForm::handlerTouch(rt::Event& event) {
  auto* touches = rt::TouchEvent::from(event);
  if (!_mcIntro || !touches || touches->touches.empty()) return;
  const rt::Touch& touch = touches->touches.front();
  rt::TweenEngine& tweens = tandril::screenTweens();
  switch (touch.phase) {
    case rt::TouchPhase::Began:
      // Otherwise the scroll or an earlier fling would fight the finger over y.
      tweens.killTweensOf(*_mcIntro);
      // Keeps the grabbed point under the finger: a touch at 400 on a picture at -100 stores 500,
      // and moving to 380 puts the picture at -120.
      _p.y = touch.globalY - _mcIntro->y();
      // Both start equal, so a tap without movement flings by 0.
      _p0.y = _p1.y = touch.globalY;
      break;
    case rt::TouchPhase::Moved:
      _mcIntro->setY(chech(touch.globalY - _p.y));
      _p1.y = _p0.y;
      _p0.y = touch.globalY;
      break;
    case rt::TouchPhase::Ended: {
      // The last step, enlarged: from 420 to 400 the finger went up 20, which makes 300, and the
      // picture glides 300 further up unless chech stops it.
      double fling = (_p1.y - _p0.y) * kFling;
      tweens.to(*_mcIntro, games::GameEngine::getNewFrames(60), {{"y", chech(_mcIntro->y() - fling)}},
                rt::TweenOptions().ease("easeOutCubic"));
      break;
    }
    default:
      break;
  }
}

void GameIntroForm::formAction(const std::string& value) {
  auto& framework = tandril::ZuvoTandrilGameFramework::instance();
  if (value == "continue_btn") framework.goToForm("select_level");
  if (value == "back_btn") framework.goToForm("main_menu");
}

void GameIntroForm::formClosed() {
  if (_mcIntro) tandril::screenTweens().killTweensOf(*_mcIntro);
  // Held weakly, so a stage that is already gone is simply skipped.
  if (auto stage = _stage.lock()) stage->removeEventListener(rt::TouchEvent::TOUCH, _touchListener);
  _touchListener = 0;
}

}  // namespace forms
