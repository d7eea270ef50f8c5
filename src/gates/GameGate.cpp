/*
 * Lowers a picture over the screen, calls close() while it is covered, then raises the picture
 * again. engine() starts the drop, its completion waits three more frames before close() and
 * closeAction(), and the end of the lift calls finish(). Every callback holds a life token and
 * returns early once that has expired, because the gate may be gone before a tween or delay ends.
 */
#include "gates/GameGate.h"

#include "depositary/GameFormDepositary.h"
#include "games/GameEngine.h"
#include "tandril/ScreenTweens.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"

namespace gates {

namespace {

rt::TexturePtr curtainTexture() {
  auto textures = tandril::ZuvoTandrilGameFramework::instance().depositary().getTextures(
      depositary::GameFormDepositary::NAME, "AssetGatePart1");
  // A missing picture leaves an empty curtain that still keeps the timings.
  return textures.empty() ? nullptr : textures.front();
}

}  // namespace

void GameGate::engine() {
  using games::GameEngine;
  _spGate1 = std::make_shared<rt::Image>(curtainTexture());
  _spGate1->setX(0);
  // Parked one full height above the top edge: a picture 800 high starts at y -800 and slides down
  // to 0.
  _spGate1->setY(-_spGate1->height());
  _spGate1->setTouchable(true);
  addChild(_spGate1);

  rt::LifeToken token = lifeToken();
  auto covered = [this, token] {
    if (token.expired()) return;
    tandril::ZuvoTandrilGameFramework::instance().delay(
        [this, token] {
          if (token.expired()) return;
          close();
          // Started only now: the screens closed inside close() may stop every screen tween.
          if (!token.expired()) closeAction();
        },
        GameEngine::getNewFrames(3), token);
  };
  tandril::screenTweens().to(*_spGate1, GameEngine::getNewFrames(40), {{"y", 0.0}, {"scaleY", 1.5}},
                             rt::TweenOptions().ease("easeOutSine").owner(token).onComplete(covered));
}

void GameGate::closeAction() {
  using games::GameEngine;
  rt::LifeToken token = lifeToken();
  auto lifted = [this, token] {
    if (token.expired()) return;
    // Tweens still aimed at the picture are dropped before finish() ends the gate.
    tandril::screenTweens().killTweensOf(*_spGate1);
    finish();
  };
  tandril::screenTweens().to(*_spGate1, GameEngine::getNewFrames(30),
                             {{"y", -_spGate1->height()}, {"scaleY", 1.0}},
                             rt::TweenOptions().ease("easeInOutQuint").owner(token).onComplete(lifted));
}

}  // namespace gates
