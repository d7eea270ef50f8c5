/*
 * Checks how display objects are held and placed. A container shares ownership of its children
 * while a child only points back at its parent, and adding, removing, disposing or destroying has
 * to keep both ends in step. The bounds tests then combine position, pivot, scale and rotation and
 * check the resulting rectangles and points in the space of the object itself, its parent, a
 * sibling or the stage.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "TestTextures.h"
#include "runtime/core/DelayQueue.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"

namespace rt {
namespace {

TEST(DisplayTree, ChildOrderAddAtIndexAndRemoval) {
  auto box = std::make_shared<Sprite>();
  auto a = std::make_shared<Quad>(1, 1), b = std::make_shared<Quad>(1, 1), c = std::make_shared<Quad>(1, 1);
  a->setName("a");
  b->setName("b");
  c->setName("c");
  box->addChild(a);
  box->addChild(b);
  box->addChildAt(c, 0);
  // Spells the names from the bottom child to the top one, read anew from the child list at each
  // call.
  auto order = [&] {
    std::string s;
    for (auto& ch : box->children()) s += ch->name();
    return s;
  };
  EXPECT_EQ(order(), "cab");
  box->addChildAt(a, 99);  // re-adding moves; the index is clamped
  EXPECT_EQ(order(), "cba");
  EXPECT_EQ(box->getChildByName("b"), b);
  EXPECT_EQ(box->getChildAt(5), nullptr);

  auto other = std::make_shared<Sprite>();
  other->addChild(b);  // leaves its old parent
  EXPECT_EQ(order(), "ca");
  EXPECT_EQ(b->parent(), other.get());

  auto detached = std::make_shared<Quad>(1, 1);
  detached->removeFromParent();  // a no-op
  // The quad is not a child of this box, so the list must keep its two entries.
  box->removeChild(detached.get());
  EXPECT_EQ(box->numChildren(), 2);
  c->removeFromParent();
  EXPECT_EQ(c->parent(), nullptr);
  // Removal by itself only detaches, so the object can be added elsewhere; disposal has to be
  // asked for.
  EXPECT_FALSE(c->disposed());
  EXPECT_EQ(order(), "a");
  box->addChild(box);  // refused
  other->addChild(box);
  // A loop of parents would make a walk up to the root endless, and the two containers would keep
  // each other alive.
  box->addChild(other);  // refused: would make a cycle
  EXPECT_EQ(box->parent(), other.get());
}

TEST(DisplayTree, AChildOutlivingItsContainerIsLeftWithoutAParent) {
  auto kept = std::make_shared<Quad>(1, 1);
  {
    auto box = std::make_shared<Sprite>();
    // When the block ends the box dies, but kept lives on through the test's pointer, so the
    // container has to clear the child's parent link as it goes.
    box->addChild(kept);
  }
  EXPECT_EQ(kept->parent(), nullptr);
  kept->removeFromParent();
  auto other = std::make_shared<Sprite>();
  other->addChild(kept);  // would reach the destroyed container otherwise
  EXPECT_EQ(kept->parent(), other.get());
  EXPECT_EQ(other->numChildren(), 1);
}

TEST(DisplayTree, DisposeRunsOnceOverTheSubtreeAndExpiresLifeTokens) {
  auto root = std::make_shared<Sprite>();
  auto child = std::make_shared<Sprite>();
  auto leaf = std::make_shared<Quad>(1, 1);
  root->addChild(child);
  child->addChild(leaf);
  int leafListenerRuns = 0;
  leaf->addEventListener("ping", [&](Event&) { ++leafListenerRuns; });
  DelayQueue delays;
  int delayed = 0;
  // Tied to the leaf's life token, which disposal expires even though the test still holds the
  // leaf object itself.
  delays.request([&] { ++delayed; }, 1, leaf->lifeToken());

  // Passing true disposes as well as detaches, and the disposal goes down from child to leaf.
  child->removeFromParent(true);
  EXPECT_TRUE(child->disposed());
  EXPECT_TRUE(leaf->disposed());
  EXPECT_EQ(root->numChildren(), 0);
  leaf->dispatchEventWith("ping");
  EXPECT_EQ(leafListenerRuns, 0);  // listeners dropped
  delays.tick();
  EXPECT_EQ(delayed, 0);  // the deferred call is skipped
  child->dispose();       // idempotent
  // A disposed object no longer answers hits, though (0, 0) lies within the 1 by 1 quad.
  EXPECT_EQ(leaf->hitTest({0, 0}), nullptr);
}

TEST(DisplayTree, StageNoticesReachTheWholeSubtree) {
  auto stage = std::make_shared<Stage>(100, 100);
  auto box = std::make_shared<Sprite>();
  auto leaf = std::make_shared<Quad>(1, 1);
  box->addChild(leaf);
  std::vector<std::string> seen;
  leaf->addEventListener("addedToStage", [&](Event&) { seen.push_back("added"); });
  leaf->addEventListener("removedFromStage", [&](Event&) { seen.push_back("removed"); });
  // Only the box is added and later removed; the leaf hears of it because the notice is passed
  // down the subtree.
  stage->addChild(box);
  EXPECT_EQ(leaf->stage(), stage.get());
  box->removeFromParent();
  EXPECT_EQ(leaf->stage(), nullptr);
  EXPECT_EQ(seen, (std::vector<std::string>{"added", "removed"}));
}

TEST(Bounds, FollowRotationPivotAndScaleInAnySpace) {
  constexpr double pi = std::numbers::pi;
  auto stage = std::make_shared<Stage>(1000, 1000);
  auto box = std::make_shared<Sprite>();
  box->setPosition(100, 50);
  stage->addChild(box);
  auto image = std::make_shared<Image>(testing::solidTexture(40, 20));
  box->addChild(image);
  image->setPivotX(20);
  image->setPivotY(10);
  image->setPosition(200, 100);
  image->setRotation(pi / 2);
  // A quarter turn about its centre: 20 wide, 40 high, centred on (200, 100).
  Rectangle inParent = image->getBounds(box.get());
  EXPECT_NEAR(inParent.x, 190, 1e-9);
  EXPECT_NEAR(inParent.y, 80, 1e-9);
  EXPECT_NEAR(inParent.width, 20, 1e-9);
  EXPECT_NEAR(inParent.height, 40, 1e-9);
  EXPECT_NEAR(image->width(), 20, 1e-9);
  // The box stands at (100, 50), so the parent's (190, 80) becomes (290, 130).
  Rectangle onStage = image->getBounds(stage.get());
  EXPECT_NEAR(onStage.x, 290, 1e-9);
  EXPECT_NEAR(onStage.y, 130, 1e-9);
  Rectangle own = image->getBounds(image.get());
  EXPECT_EQ(own, (Rectangle{0, 0, 40, 20}));
  // A sibling's space.
  auto sibling = std::make_shared<Sprite>();
  sibling->setPosition(10, 10);
  stage->addChild(sibling);
  // 280 is the 290 on the stage less the sibling's own offset of 10.
  EXPECT_NEAR(image->getBounds(sibling.get()).x, 280, 1e-9);
  // The corner is inside: edges count.
  EXPECT_EQ(stage->hitTest({290, 130}), image.get());
  // Half a unit to the left misses the image and falls through to the stage, which answers for
  // bare points itself.
  EXPECT_EQ(stage->hitTest({289.5, 130}), stage.get());

  image->setRotation(pi / 4);
  // At 45 degrees both sides add to the width: (40 + 20) / sqrt(2), about 42.4.
  EXPECT_NEAR(image->width(), 60 / std::sqrt(2.0), 1e-9);
  image->setRotation(0);
  image->setScaleX(2);
  // The unscaled image is 40 wide, so 120 gives a scale of 3 and replaces the earlier 2.
  image->setWidth(120);  // width sets the scale
  EXPECT_NEAR(image->scaleX(), 3, 1e-9);
  // Angles are brought back into one turn: 5 pi / 2 less 2 pi is pi / 2.
  image->setRotation(5 * pi / 2);
  EXPECT_NEAR(image->rotation(), pi / 2, 1e-12);
}

TEST(Bounds, LocalAndGlobalPointsRoundTrip) {
  auto stage = std::make_shared<Stage>(1000, 1000);
  auto a = std::make_shared<Sprite>();
  auto b = std::make_shared<Quad>(10, 10);
  stage->addChild(a);
  a->addChild(b);
  a->setPosition(30, 40);
  a->setScale(2);
  b->setRotation(0.3);
  b->setPivotX(5);
  // The parent moves and scales while b turns about a shifted pivot, so the trip back works only
  // if those steps are undone in reverse order.
  Point g = b->localToGlobal({3, 4});
  Point back = b->globalToLocal(g);
  EXPECT_NEAR(back.x, 3, 1e-9);
  EXPECT_NEAR(back.y, 4, 1e-9);
  // An empty container is a point at its origin.
  auto empty = std::make_shared<Sprite>();
  empty->setPosition(7, 8);
  stage->addChild(empty);
  EXPECT_EQ(empty->getBounds(stage.get()), (Rectangle{7, 8, 0, 0}));
}

}  // namespace
}  // namespace rt
