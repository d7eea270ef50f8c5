/*
 * Supplies the smallest set of level objects that shows moving, fixed and sensor behaviour, and
 * the means to put them in a level. A test first calls `registerTestLevelClasses`, then describes
 * objects with `layoutChild`, wraps them with `layoutTree` and hands the tree to a
 * LayoutLevelState. Its `initialize` has the game engine turn the tree into objects, using the
 * class name in each child's parameters. The test then finds them by name and type through
 * `object`.
 */
#pragma once
// Small level objects for level-state tests: dynamic balls (and a subclass),
// a static floor and a static sensor zone, registered under "test." names,
// and a level state that builds its objects from a layout tree.
#include <memory>
#include <string>

#include "engine/core/PhysicsObject.h"
#include "engine/physics/Body.h"
#include "game/states/BaseLevelState.h"
#include "games/GameEngine.h"
#include "games/LevelObjectClasses.h"
#include "runtime/core/Record.h"
#include "tandril/depositary/virtual/VirtualDisplayObject.h"

namespace testsupport {

class Ball : public engine::PhysicsObject {
 public:
  using PhysicsObject::PhysicsObject;
};

// Adds a type and no behaviour: `object<Ball>` accepts a BigBall, while `object<BigBall>` gives
// null for a plain Ball.
class BigBall : public Ball {
 public:
  using Ball::Ball;
};

class Fixed : public engine::PhysicsObject {
 public:
  using PhysicsObject::PhysicsObject;

 protected:
  // The base runs first because the type is changed on the body it leaves behind; without a body
  // there is nothing to do.
  void setUpPhysics() override {
    PhysicsObject::setUpPhysics();
    if (body()) body()->setType(engine::physics::BodyType::Static);
  }
};

class Floor : public Fixed {
 public:
  using Fixed::Fixed;
};

class Zone : public Fixed {
 public:
  using Fixed::Fixed;

 protected:
  // Marks the shapes present after the base's set-up. A shape added to the body later would not
  // become a sensor through this loop.
  void setUpPhysics() override {
    Fixed::setUpPhysics();
    if (body())
      for (auto& shape : body()->shapes()) shape->setSensor(true);
  }
};

// These names are what `layoutChild` expects as `className`, so register them before a level state
// builds its tree.
inline void registerTestLevelClasses() {
  auto& classes = games::LevelObjectClasses::instance();
  classes.add<Ball>("test.Ball");
  classes.add<BigBall>("test.BigBall");
  classes.add<Floor>("test.Floor");
  classes.add<Zone>("test.Zone");
}

// A layout child: {"n": name, "x":..., "pr": {"className": ..., more}}.
inline rt::Record layoutChild(const std::string& name, const std::string& className, double x, double y, double w,
                              double h, rt::Record more = rt::Record::object()) {
  // The class name is written after the extra parameters are taken over, so it replaces a
  // `className` that `more` may carry.
  rt::Record params = std::move(more);
  params["className"] = className;
  return {{"t", 0}, {"n", name}, {"cl", "Clip"}, {"x", x}, {"y", y}, {"w", w}, {"h", h}, {"r", 0},
          {"sx", 1}, {"sy", 1}, {"nf", 1}, {"pr", params}, {"ch", rt::Record::array()}};
}

// `children` becomes the root's "ch" as it stands, so pass an array of `layoutChild` records.
inline tandril::depositary::virtual_::VirtualDisplayObjectPtr layoutTree(rt::Record children) {
  rt::Record root = {{"t", 0}, {"n", "root"}, {"cl", "LevelTestClip"}, {"x", 0},  {"y", 0},
                     {"w", 1364}, {"h", 768}, {"r", 0}, {"nf", 1}, {"pr", rt::Record::object()},
                     {"ch", std::move(children)}};
  return tandril::depositary::virtual_::VirtualDisplayObject::cloneByObject(
      std::make_shared<const rt::Record>(std::move(root)));
}

// A level state whose set-up builds the layout's objects after the base's.
class LayoutLevelState : public game::states::BaseLevelState {
 public:
  LayoutLevelState(rt::ContainerPtr container, tandril::depositary::virtual_::VirtualDisplayObjectPtr tree)
      : BaseLevelState(std::move(container)), _tree(std::move(tree)) {}

  // With a null tree `built` stays empty and only the base's set-up runs.
  void initialize() override {
    BaseLevelState::initialize();
    if (_tree) built = games::GameEngine::instance().OrchalFromVirtualTavrel(*_tree);
  }

  // Looks at the first object with that name only: if it has another type the result is null, even
  // when a later object of the same name would fit.
  template <class T>
  std::shared_ptr<T> object(const std::string& name) const {
    for (auto& o : objects())
      if (o->name() == name) return std::dynamic_pointer_cast<T>(o);
    return nullptr;
  }

  using BaseLevelState::dispatchFail;
  using BaseLevelState::dispatchVictory;

  std::vector<engine::GameObjectPtr> built;

 private:
  tandril::depositary::virtual_::VirtualDisplayObjectPtr _tree;
};

}  // namespace testsupport
