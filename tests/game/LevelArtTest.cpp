// The pigs and the mechanisms in a small level over the built game store: each
// finds its pictures and draws them. With LEVEL_ART_PNG set, the level's
// picture is saved there for a look.
#include <gtest/gtest.h>

#include <cstdlib>

#include "GameQor.h"
#include "engine/core/SpriteObject.h"
#include "game/LayoutLevel.h"
#include "runtime/display/BitmapData.h"
#include "runtime/render/Renderer.h"
#include "support/BootedGame.h"

namespace {

using leveltest::leaf;

// The tree goes through the same level setup that GameQor gives a real level, so one check covers
// each object's picture lookup and its drawing.
TEST(LevelArt, ThePigsAndMechanismsDrawTheirPicturesInALevel) {
  testsupport::BootedGame b("game_full");
  auto container = std::make_shared<rt::Sprite>();
  b.g.renderer->stage().addChild(container);
  // Positions are centres, so the pig's y is the floor's 700 less half its thickness (12.8) and
  // half the pig's height (39). It starts at 648.2, standing on the floor's top, and the crazy pig
  // stands on the shelf in the same way.
  auto tree = leveltest::layoutTree({
      leaf("floor", "game.rockItems.RockRect10x80", 682, 700, 1024, 25.6),
      leaf("shelf", "game.rockItems.RockRect4x80", 260, 330, 409.6, 25.6),
      leaf("bear", "game.Hero", 1180, 620, 124, 132),
      leaf("pig", "game.bad.Pig", 300, 700 - 12.8 - 39, 78, 78),
      leaf("crazy", "game.bad.CrazyPig", 200, 330 - 12.8 - 39, 78, 78, 0, {{"isStanding", true}}),
      leaf("juicer", "game.mech.Juicer", 520, 660, 70, 45),
      leaf("cushion", "game.mech.Cushion", 700, 640, 118, 92),
      leaf("tramplin", "game.mech.Tramplin", 900, 662, 77, 50),
      leaf("fan", "game.mech.Fan", 640, 200, 110.4, 108.65, 0, {{"isTurnOn", true}}),
      leaf("cannon", "game.mech.Cannon", 1000, 300, 162, 105, -30, {{"shotVelocity", 540}}),
      leaf("apple", "game.food.Apple", 1000, 200, 52, 52),
  });
  auto state = GameQor::instance()->iniLevel(container, tree);
  ASSERT_NE(state, nullptr);
  b.frames(30);
  for (auto& object : state->objects()) {
    auto sprite = std::dynamic_pointer_cast<engine::SpriteObject>(object);
    if (!sprite || !sprite->view() || object->name() == "touchArea" || object->name() == "rack") continue;
    // A view can exist with nothing drawn in it, so the measured width is checked, not just the
    // pointer.
    EXPECT_GT(sprite->view()->getBounds(nullptr).width, 10) << object->name();
  }
  if (const char* path = std::getenv("LEVEL_ART_PNG")) {
    rt::BitmapData shot(1364, 768, false, 0x000000);
    shot.draw(*container);
    EXPECT_TRUE(shot.savePng(path));
  }
  // The level is cleared while the booted game is alive, since `b` goes only at the end of the
  // test.
  GameQor::instance()->clearState();
}

}  // namespace
