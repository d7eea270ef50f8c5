/*
 * Checks packPage by its guarantees rather than by exact positions, so the packing strategy can
 * change without touching these tests. Sets of sizes go through one parameterised test that
 * compares every rectangle with the page edges and with every later rectangle. Separate tests
 * cover sets that can't be placed and the empty set.
 */
#include <gtest/gtest.h>

#include "pipeline/Packer.h"

using namespace pipeline;

namespace {

struct PackCase {
  const char* what;
  std::vector<Size> sizes;
  int padding, maxSize;
};

std::vector<Size> many(int count, int w, int h) { return std::vector<Size>(static_cast<std::size_t>(count), {w, h}); }

// Varied but repeatable sizes without a random generator: widths run from 7 to 96 and heights from
// 5 to 74, for example 44 by 58 for i = 1. The two long strips force the packer to cope with
// extreme shapes in both directions.
std::vector<Size> mixed() {
  std::vector<Size> s;
  for (int i = 0; i < 60; ++i) s.push_back({7 + (i * 37) % 90, 5 + (i * 53) % 70});
  s.push_back({400, 30});
  s.push_back({30, 400});
  return s;
}

class PackerTest : public ::testing::TestWithParam<PackCase> {};

TEST_P(PackerTest, PlacesEveryRectangleInsideThePageWithPaddingAndNoOverlap) {
  const auto& c = GetParam();
  const auto page = packPage(c.sizes, c.padding, c.maxSize);
  ASSERT_TRUE(page) << c.what;
  // Places are matched to sizes by index, so the result must keep the input order whatever order
  // the packer works in. A fatal check, since the loop indexes both lists.
  ASSERT_EQ(page->places.size(), c.sizes.size());
  EXPECT_LE(page->width, c.maxSize);
  EXPECT_LE(page->height, c.maxSize);
  for (std::size_t i = 0; i < c.sizes.size(); ++i) {
    const Rect& r = page->places[i];
    EXPECT_EQ(r.width, c.sizes[i].width);
    EXPECT_EQ(r.height, c.sizes[i].height);
    EXPECT_GE(r.x, c.padding);
    EXPECT_GE(r.y, c.padding);
    EXPECT_LE(r.x + r.width + c.padding, page->width) << c.what << " #" << i;
    EXPECT_LE(r.y + r.height + c.padding, page->height) << c.what << " #" << i;
    for (std::size_t j = i + 1; j < c.sizes.size(); ++j) {
      const Rect& o = page->places[j];
      // Grown by the padding on one side, two regions still must not touch.
      const bool apart = r.x + r.width + c.padding <= o.x || o.x + o.width + c.padding <= r.x ||
                         r.y + r.height + c.padding <= o.y || o.y + o.height + c.padding <= r.y;
      EXPECT_TRUE(apart) << c.what << ": #" << i << " and #" << j << " overlap";
    }
  }
}

// Two cases leave no slack: 16 squares of 16 by 16 fill a 64 by 64 page completely, and 60 plus a
// padding of 2 on both sides is exactly 64.
INSTANTIATE_TEST_SUITE_P(Sets, PackerTest,
                         ::testing::Values(PackCase{"one", {{10, 20}}, 2, 64},
                                           PackCase{"many equal squares", many(100, 30, 30), 2, 512},
                                           PackCase{"mixed with a wide and a tall one", mixed(), 2, 1024},
                                           PackCase{"no padding", many(16, 16, 16), 0, 64},
                                           PackCase{"one filling the whole page", {{60, 60}}, 2, 64}));

TEST(PackerLimits, GivesNothingWhenTheRectanglesDoNotFit) {
  // With padding the width needed is 2 + 63 + 2 = 67, over 64. The next case needs 5 * 900 = 4500
  // pixels where the page has 4096.
  EXPECT_FALSE(packPage({{63, 10}}, 2, 64)) << "wider than the page with its padding";
  EXPECT_FALSE(packPage(many(5, 30, 30), 2, 64)) << "more area than the page";
  EXPECT_FALSE(packPage({{0, 10}}, 2, 64)) << "an empty rectangle";
}

// Nothing to place is a success, unlike a set that doesn't fit: the page exists, has no places and
// still measures 1 by 1, never 0.
TEST(PackerLimits, AnEmptySetGivesATinyPage) {
  const auto page = packPage({}, 2, 64);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->width, 1);
  EXPECT_EQ(page->height, 1);
  EXPECT_TRUE(page->places.empty());
}

}  // namespace
