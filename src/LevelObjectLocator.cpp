/*
 * Takes the first live object of that name in the engine's state, maps its position through the
 * view's container to the stage, then undoes the stage's scale.
 */
#include "LevelObjectLocator.h"

#include "engine/core/Engine.h"
#include "engine/view/StateView.h"
#include "runtime/display/Stage.h"

std::optional<std::pair<double, double>> locateLevelObject(const rt::Stage& stage, const std::string& name) {
  engine::Engine* engine = engine::Engine::instance();
  engine::State* state = engine ? engine->state() : nullptr;
  if (!state) return std::nullopt;
  for (const auto& object : state->objects()) {
    if (!object || object->kill() || object->name() != name) continue;
    rt::Point at{object->x(), object->y()};
    if (state->view() && state->view()->container()) at = state->view()->container()->localToGlobal(at);
    // On a stage 682 wide sx is 0.5, so a stage x of 341 becomes 682.
    double sx = stage.stageWidth() / 1364.0, sy = stage.stageHeight() / 768.0;
    return std::make_pair(at.x / (sx > 0 ? sx : 1), at.y / (sy > 0 ? sy : 1));
  }
  return std::nullopt;
}
