/*
 * Parses recorded layouts from a JSON fixture and checks the node trees built over them: stored
 * values, child order, lookup by name, filters and lifetime. The tests parse a fresh dictionary,
 * wrap a named entry into a tree and walk down by child name. Nodes share ownership of the
 * dictionary through their record pointers, which is why addresses can be compared and the
 * dictionary can even be dropped.
 */
#include "tandril/depositary/virtual/VirtualDisplayObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

using tandril::depositary::virtual_::StoredRecord;
using tandril::depositary::virtual_::VirtualDisplayObject;
using tandril::depositary::virtual_::VirtualDisplayObjectPtr;

StoredRecord layouts() {
  std::ifstream in(std::string(POGGLEWOOD_FIXTURES) + "/depositary/layouts.json");
  return std::make_shared<const rt::Record>(rt::Record::parse(in));
}

VirtualDisplayObjectPtr tree(const StoredRecord& dict, const std::string& name) {
  // The aliasing constructor points at one entry while sharing ownership of the whole dictionary,
  // so the entry cannot be freed while a node still holds it.
  return VirtualDisplayObject::cloneByObject(StoredRecord(dict, &dict->at(name)));
}

TEST(VirtualDisplayObject, ReadsStoredNumbersExactlyAndMissingOnesAsNotANumber) {
  auto dict = layouts();
  auto arm = tree(dict, "AssetFormOutro")->getChildrenByName("form")->getChildrenByName("arm");
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(arm->type(), 0u);
  EXPECT_EQ(arm->className(), "AssetBearHand");
  EXPECT_EQ(arm->scaleX(), 0.9999847412109375);
  EXPECT_EQ(arm->rotation(), -44.99913024902344);
  // EXPECT_EQ leaves no tolerance: 791.4, for one, would not survive a detour through float.
  EXPECT_EQ(arm->dxX(), 791.4);
  EXPECT_EQ(arm->totalFrames(), 24);

  auto apple = tree(dict, "Level22Clip")->getChildrenByName("apple1");
  ASSERT_NE(apple, nullptr);
  EXPECT_TRUE(std::isnan(apple->dxX()));  // the screens fall back to x, y on this
  EXPECT_TRUE(std::isnan(apple->fontSize()));
  EXPECT_EQ(apple->x(), 100.5);
  EXPECT_EQ(apple->totalFrames(), 1);
  EXPECT_TRUE(apple->childrens().empty());
  ASSERT_NE(apple->params(), nullptr);
  EXPECT_EQ((*apple->params())["className"], "game.food.Apple");
  EXPECT_FALSE(apple->text().has_value());

  auto broken = VirtualDisplayObject::cloneByObject(std::make_shared<const rt::Record>(rt::Record::object()));
  EXPECT_EQ(broken->type(), 0u);  // a missing kind reads as a clip
  EXPECT_EQ(broken->name(), "");
  EXPECT_EQ(broken->params(), nullptr);
}

TEST(VirtualDisplayObject, ChildrenKeepStoredOrderWhileTheIndexKeepsTheLaterOfEqualNames) {
  auto dict = layouts();
  auto form = tree(dict, "AssetFormOutro")->getChildrenByName("form");
  auto arm = form->getChildrenByName("arm");
  ASSERT_EQ(arm->childrens().size(), 2u);
  EXPECT_EQ(arm->childrens()[0]->width(), 10);
  EXPECT_EQ(arm->childrens()[1]->width(), 20);
  // The list holds both entries, widths 10 and 20, while the name leads to the second. The one
  // with width 10 can be reached by its position alone.
  EXPECT_EQ(arm->getChildrenByName("hint"), arm->childrens()[1]);
  // Only direct children are searched.
  EXPECT_EQ(arm->getChildrenByName("deep"), nullptr);
  EXPECT_EQ(form->getChildrenByName("hint"), nullptr);
  // The arm sits below the form, two steps from the root, so asking the root for it finds nothing.
  EXPECT_EQ(tree(dict, "AssetFormOutro")->getChildrenByName("arm"), nullptr);
}

TEST(VirtualDisplayObject, ButtonsAndTextFieldsNeverHaveChildren) {
  auto dict = layouts();
  auto form = tree(dict, "AssetFormOutro")->getChildrenByName("form");
  for (const char* name : {"continue_btn", "txt1"}) {
    auto node = form->getChildrenByName(name);
    ASSERT_NE(node, nullptr) << name;
    EXPECT_TRUE(node->childrens().empty()) << name;
    // The index is checked as well as the list, because a child left out of one could still be
    // found through the other.
    EXPECT_EQ(node->getChildrenByName("stray"), nullptr) << name;
  }
  EXPECT_EQ(form->getChildrenByName("continue_btn")->type(), 1u);
}

TEST(VirtualDisplayObject, TextRecordGivesItsFontAndOnlyDropShadowAndGlowFilters) {
  auto dict = layouts();
  auto txt = tree(dict, "AssetFormOutro")->getChildrenByName("form")->getChildrenByName("txt1");
  EXPECT_EQ(txt->fontName(), "Rumpelstiltskin Regular");
  EXPECT_EQ(txt->fontSize(), 50);
  EXPECT_EQ(txt->fontColor(), 16777215);
  EXPECT_EQ(txt->fontAlign(), "center");
  // The line break stays a carriage return, as stored; it is not turned into a newline.
  EXPECT_EQ(txt->text(), "one\rtwo");

  auto filters = txt->fontFilters();
  ASSERT_EQ(filters.size(), 2u);  // the bevel and the convolution records are left out
  const rt::TextFilter& shadow = filters[0];
  EXPECT_EQ(shadow.kind, rt::TextFilter::Kind::DropShadow);
  EXPECT_EQ(shadow.distance, 1);
  EXPECT_EQ(shadow.angle, 44.999253346524966);
  EXPECT_EQ(shadow.color, 0u);
  EXPECT_EQ(shadow.blurX, 1);
  EXPECT_EQ(shadow.quality, 1);
  const rt::TextFilter& glow = filters[1];
  EXPECT_EQ(glow.kind, rt::TextFilter::Kind::Glow);
  EXPECT_EQ(glow.color, 0xFF0000u);
  EXPECT_EQ(glow.alpha, 0.5);
  EXPECT_EQ(glow.blurY, 4);
  EXPECT_EQ(glow.quality, 2);
  EXPECT_TRUE(glow.inner);
  EXPECT_TRUE(glow.knockout);
  // Compared with a fresh glow instead of a number, so the check holds whatever that default is.
  EXPECT_EQ(glow.distance, rt::TextFilter::glow().distance);  // a glow has no distance

  // A new list each call; a node without filters gives none.
  filters[0].distance = 99;
  EXPECT_EQ(txt->fontFilters()[0].distance, 1);
  EXPECT_TRUE(tree(dict, "Level22Clip")->fontFilters().empty());
}

TEST(VirtualDisplayObject, EveryWrappingMakesNewNodesOverTheSameRecords) {
  auto dict = layouts();
  auto a = tree(dict, "Level22Clip");
  auto b = tree(dict, "Level22Clip");
  EXPECT_NE(a, b);
  EXPECT_NE(a->childrens()[0], b->childrens()[0]);
  // Equal addresses mean that both trees read the same stored record and that nothing was copied.
  EXPECT_EQ(a->childrens()[0]->params(), b->childrens()[0]->params());
  EXPECT_EQ(a->object().get(), &dict->at("Level22Clip"));

  // Writing the record wraps the new record's children.
  VirtualDisplayObject node;
  node.object(StoredRecord(dict, &dict->at("AssetFormOutro")));
  ASSERT_EQ(node.childrens().size(), 1u);
  // The second record replaces the first. Had the children been appended, the count would be 2 and
  // the form would still be found.
  node.object(StoredRecord(dict, &dict->at("Level22Clip")));
  ASSERT_EQ(node.childrens().size(), 1u);
  EXPECT_EQ(node.childrens()[0]->name(), "apple1");
  EXPECT_EQ(node.getChildrenByName("form"), nullptr);

  // The nodes keep the dictionary alive.
  dict.reset();
  // The test's own reference is gone, yet the nodes still hold the dictionary through their record
  // pointers. With a plain pointer to the entry this would read freed memory.
  EXPECT_EQ(a->childrens()[0]->className(), "game.food.Apple");
}

TEST(VirtualDisplayObject, AChildThatIsNoRecordIsAnError) {
  auto dict = layouts();
  // No child is asked for, so the error has to surface while the tree is built and not at the
  // first lookup.
  EXPECT_THROW(tree(dict, "BrokenClip"), std::runtime_error);
}

}  // namespace
