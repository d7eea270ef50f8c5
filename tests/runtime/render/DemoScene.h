#pragma once
// A small scene for the renderer tests: rotated images, a clip, a button and
// Cyrillic text on a gradient, all from textures drawn here.
#include <functional>
#include <memory>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Button.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace rt::testing {

struct DemoScene {
  std::shared_ptr<Button> button;
  std::shared_ptr<MovieClip> clip;
  std::shared_ptr<TextField> text;
  std::shared_ptr<Image> leftImage;
  std::shared_ptr<Image> rightImage;
};

// Fills the stage (1364 x 768) with the scene.
DemoScene buildDemoScene(Stage& stage);

// The scene drawn by the software renderer on a fresh runtime, after `change` (if any) has altered it.
std::shared_ptr<BitmapData> renderDemoScene(const std::function<void(DemoScene&)>& change = {});

}  // namespace rt::testing
