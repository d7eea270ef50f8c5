#pragma once
// The display root's stage, on whose animation clock the diving objects run
// their engine clips and bubbles. Objects keep it weakly from their creation:
// a level torn down after the renderer has gone must not reach it through the
// framework.
#include <memory>

#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "tandril/ZuvoTandrilGameFramework.h"

namespace game::diving {

inline std::weak_ptr<rt::Stage> displayStage() {
  rt::Renderer* renderer = tandril::ZuvoTandrilGameFramework::instance().tandril();
  return renderer ? std::weak_ptr<rt::Stage>(renderer->stagePtr()) : std::weak_ptr<rt::Stage>();
}

}  // namespace game::diving
