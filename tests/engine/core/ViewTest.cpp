/*
 * Checks how a state's objects appear on the display list. The views sit in layers under the given
 * root, ordered by group and, inside a group, by when their objects were added. Each update then
 * places them from the object or its body, the camera and the parallax factors, and moves named
 * animations on. The order test reads view names off the tree, while the placement test derives
 * its numbers from the camera's origin.
 */
#include <gtest/gtest.h>

#include "engine/core/Physics.h"
#include "engine/core/PhysicsObject.h"
#include "engine/core/State.h"
#include "engine/view/AnimatedView.h"
#include "engine/view/StateView.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Texture.h"

using namespace engine;

namespace {

std::shared_ptr<SpriteObject> sprite(const std::string& name, unsigned group, double w = 10, double h = 10) {
  auto s = GameObject::create<SpriteObject>(name, rt::Record{{"group", group}});
  auto q = std::make_shared<rt::Quad>(w, h);
  // drawOrder() reads view names, so the view has to carry the object's name.
  q->setName(name);
  s->setView(q);
  return s;
}

// Lists views in child order, which is drawing order, through exactly two levels: layers, then
// their views. The cast is unchecked, so every child of the root must be a container.
std::vector<std::string> drawOrder(rt::DisplayObjectContainer& root) {
  std::vector<std::string> out;
  for (auto& layer : root.children())
    for (auto& v : static_cast<rt::DisplayObjectContainer&>(*layer).children()) out.push_back(v->name());
  return out;
}

// The content is irrelevant: the animation test looks at frame numbers, not at pixels.
rt::TexturePtr frame() { return rt::Texture::fromBitmapData(std::make_shared<rt::BitmapData>(4, 4)); }

}  // namespace

TEST(StateViews, LayersByGroupInInsertionOrderAndRelayersOnChange) {
  auto root = std::make_shared<rt::Sprite>();
  State state;
  state.createView(root);
  auto a = state.add(sprite("a", 5));
  auto b = state.add(sprite("b", 2));
  auto c = state.add(sprite("c", 5));
  auto d = state.add(sprite("d", 7));
  // Group 2 holds b, group 5 holds a and c, group 7 holds d; a precedes c because it was added
  // first.
  EXPECT_EQ(drawOrder(*root), (std::vector<std::string>{"b", "a", "c", "d"}));
  a->setGroup(8);
  EXPECT_EQ(drawOrder(*root), (std::vector<std::string>{"b", "c", "d", "a"}));
  c->setGroup(2);
  EXPECT_EQ(drawOrder(*root), (std::vector<std::string>{"b", "c", "d", "a"})) << "c was added after b";
  b->setGroup(7);
  EXPECT_EQ(drawOrder(*root), (std::vector<std::string>{"c", "b", "d", "a"})) << "b was added before d";
  auto late = std::static_pointer_cast<SpriteObject>(c);
  // The new quad takes over the old view's place in the order. It has no name of its own yet, so
  // it gets one before the check.
  late->setView(std::make_shared<rt::Quad>(1, 1));
  late->view()->setName("c2");
  EXPECT_EQ(drawOrder(*root), (std::vector<std::string>{"c2", "b", "d", "a"}));
  d->setKill(true);
  state.update(0.04);
  EXPECT_EQ(drawOrder(*root), (std::vector<std::string>{"c2", "b", "a"}));
  state.destroy();
  EXPECT_EQ(root->numChildren(), 0);
}

TEST(StateViews, ViewsFollowBodiesWithOffsetsParallaxAndMirroring) {
  auto root = std::make_shared<rt::Sprite>();
  State state;
  state.add(std::make_shared<Physics>());
  state.createView(root);
  auto hero = GameObject::create<PhysicsObject>(
      "hero", rt::Record{{"x", 400}, {"y", 300}, {"radius", 10}, {"offsetX", 75}, {"inverted", true}});
  hero->setView(std::make_shared<rt::Quad>(40, 20));
  state.add(hero);
  // A kinematic body ignores gravity, so the update leaves the hero at the place set below.
  hero->body()->setType(physics::BodyType::Kinematic);
  auto bg = GameObject::create<SpriteObject>("bg", rt::Record{{"parallaxY", 0.7}, {"registration", "topLeft"},
                                                               {"y", 768}});
  bg->setView(std::make_shared<rt::Quad>(100, 100));
  state.add(bg);
  state.camera().setUp(hero, {-1e6, -1e6, 2e6, 2e6}, {0.5, 0.5}, {1, 1});
  // Moved after the camera's set-up; with easing 1 a single update carries the camera the whole
  // 1000 px.
  hero->setY(-700);
  hero->setRotation(90);
  state.update(0.04);
  auto& v = *hero->view();
  // The camera holds the hero at the screen centre; the offset is mirrored too.
  EXPECT_NEAR(v.x(), 682 - 75, 1e-3);
  EXPECT_NEAR(v.y(), 384, 1e-3);
  EXPECT_DOUBLE_EQ(v.scaleX(), -1);
  // Without a registration key the pivot is the centre, half of 40 by 20; the background's
  // "topLeft" leaves its pivot at 0.
  EXPECT_DOUBLE_EQ(v.pivotX(), 20);
  EXPECT_DOUBLE_EQ(v.pivotY(), 10);
  // Objects count rotation in degrees, views in radians.
  EXPECT_NEAR(v.rotation(), 3.14159265 / 2, 1e-4);
  // The origin is -1084, so the background lands at 768 + 0.7 * 1084 = 1526.8, moving at 0.7 of
  // the camera's pace.
  double originY = -700 - 384;
  EXPECT_NEAR(bg->view()->y(), 768 - 0.7 * originY, 1e-3);
  EXPECT_DOUBLE_EQ(bg->view()->pivotX(), 0);
}

TEST(StateViews, NamedAnimationsLoopOrReportTheirEndOnce) {
  auto root = std::make_shared<rt::Sprite>();
  State state;
  state.createView(root);
  auto pig = state.add(GameObject::create<SpriteObject>("pig"));
  auto view = std::make_shared<AnimatedView>();
  view->addAnimation("Walk", {frame(), frame()}, 10, true);
  view->addAnimation("Eat", {frame(), frame(), frame()}, 10, false);
  view->addAnimation("Empty", {}, 10, false);
  std::static_pointer_cast<SpriteObject>(pig)->setView(view);
  std::vector<std::string> completed;
  view->animationComplete().add([&](const std::string& n) { completed.push_back(n); });
  EXPECT_EQ(view->currentAnimation(), "Walk") << "the first one shows at first";
  for (int i = 0; i < 10; ++i) state.update(0.1);
  EXPECT_TRUE(completed.empty()) << "a looping animation never completes";
  view->playAnimation("Eat");
  // Updates go on past the last frame, yet the end must be reported only once.
  for (int i = 0; i < 10; ++i) state.update(0.1);
  EXPECT_EQ(completed, std::vector<std::string>{"Eat"});
  EXPECT_EQ(view->clip("Eat")->currentFrame(), 2) << "holds its last frame";
  view->playAnimation("Eat");
  EXPECT_EQ(view->clip("Eat")->currentFrame(), 0) << "showing it again restarts it";
  view->playAnimation("Empty");
  EXPECT_EQ(view->currentAnimation(), "Eat") << "an animation without frames was never added";
}
