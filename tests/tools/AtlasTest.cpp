/*
 * Checks the atlas builder from source pictures to finished pages and their XML. Small synthetic
 * pictures go into buildAtlas, and the resulting regions are looked up by name and compared with
 * the pixels, frames and page numbers they should have. The pictures carry their own coordinates
 * in their colours, which lets a test prove that the right pixels were copied. Further tests cover
 * the page count, keeping numbered frames together, refused input and repeatable output.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <set>

#include "pipeline/Atlas.h"
#include "pipeline/Files.h"

using namespace pipeline;

namespace {

// A w x h picture with an opaque block of colour c at r.
Image picture(int w, int h, Rect r, std::uint8_t c = 200) {
  // Pixels outside r keep the image's initial value, which the trimming tests rely on being fully
  // transparent.
  Image img(w, h);
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x) {
      // Green and blue store the source x and y. The cast to a byte would wrap past 255, but the
      // widest picture here is 120 pixels.
      auto* p = img.pixel(x, y);
      p[0] = c, p[1] = static_cast<std::uint8_t>(x), p[2] = static_cast<std::uint8_t>(y), p[3] = 255;
    }
  return img;
}

// The result points into pages, so it is valid only while that vector lives unchanged. When the
// name isn't found it returns null and leaves pageIndex as it was.
const Region* find(const std::vector<Page>& pages, const std::string& name, std::size_t* pageIndex = nullptr) {
  for (std::size_t p = 0; p < pages.size(); ++p)
    for (const auto& r : pages[p].regions)
      if (r.name == name) {
        if (pageIndex) *pageIndex = p;
        return &r;
      }
  return nullptr;
}

TEST(AtlasTrim, RecordsTheUntrimmedFrameAndKeepsThePixels) {
  std::vector<Texture> in;
  in.push_back({"Trimmed", picture(40, 30, {5, 7, 10, 12})});
  in.push_back({"Full", picture(8, 6, {0, 0, 8, 6})});
  in.push_back({"Empty", Image(9, 9)});
  const auto pages = buildAtlas(std::move(in), {});

  const Region* t = find(pages, "Trimmed");
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->trimmed);
  EXPECT_EQ(t->rect.width, 10);
  EXPECT_EQ(t->rect.height, 12);
  // The frame is relative to the trimmed region: the original corner lies 5 pixels left of it and
  // 7 above, hence the minus signs, and the size is that of the untrimmed 40 by 30 picture.
  EXPECT_EQ(t->frame, (Rect{-5, -7, 40, 30}));
  // The page holds the block's own pixels at the region (green and blue carry the source position).
  const Image& page = pages[0].image;
  const auto* corner = page.pixel(t->rect.x, t->rect.y);
  EXPECT_EQ(corner[1], 5);
  EXPECT_EQ(corner[2], 7);
  // The last pixel of the 10 by 12 block came from x = 5 + 9 = 14 and y = 7 + 11 = 18.
  const auto* last = page.pixel(t->rect.x + 9, t->rect.y + 11);
  EXPECT_EQ(last[1], 14);
  EXPECT_EQ(last[2], 18);
  EXPECT_EQ(last[3], 255);

  const Region* f = find(pages, "Full");
  ASSERT_TRUE(f);
  EXPECT_FALSE(f->trimmed);
  EXPECT_EQ(f->rect.width, 8);

  const Region* e = find(pages, "Empty");
  ASSERT_TRUE(e);
  // A fully transparent picture isn't dropped; it keeps a region one pixel wide, so its name can
  // still be looked up and its frame still gives the full 9 by 9 size.
  EXPECT_TRUE(e->trimmed);
  EXPECT_EQ(e->rect.width, 1);
  EXPECT_EQ(e->frame, (Rect{0, 0, 9, 9}));
}

TEST(AtlasXml, WritesFramesOnlyForTrimmedRegionsInCaseInsensitiveNameOrder) {
  std::vector<Texture> in;
  in.push_back({"b", picture(4, 4, {0, 0, 4, 4})});
  // The only picture here with a transparent border, so the only one that should get frame
  // attributes: its block starts at x = 1, giving a frameX of -1, and is 2 wide out of 4.
  in.push_back({"A", picture(4, 4, {1, 1, 2, 2})});
  in.push_back({"a", picture(4, 4, {0, 0, 4, 4})});
  const auto pages = buildAtlas(std::move(in), {});
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(atlasXml(pages[0], "page0.png").c_str()));
  const auto root = doc.child("TextureAtlas");
  EXPECT_STREQ(root.attribute("imagePath").value(), "page0.png");
  std::vector<std::string> names;
  for (auto st : root.children("SubTexture")) {
    names.push_back(st.attribute("name").value());
    EXPECT_EQ(static_cast<bool>(st.attribute("frameX")), names.back() == "A") << names.back();
  }
  EXPECT_EQ(names, (std::vector<std::string>{"A", "a", "b"}));
  const auto trimmed = root.find_child_by_attribute("SubTexture", "name", "A");
  EXPECT_EQ(trimmed.attribute("frameX").as_int(), -1);
  EXPECT_EQ(trimmed.attribute("frameWidth").as_int(), 4);
  EXPECT_EQ(trimmed.attribute("width").as_int(), 2);
}

TEST(AtlasPages, WritesExactlyTheGivenPagesAndKeepsEachSequenceOnOnePage) {
  std::vector<Texture> in;
  for (const char* seq : {"AssetStarIcon2", "AssetBearHand", "AssetToggleSwitch"})
    for (int f = 1; f <= 6; ++f) in.push_back({std::string(seq) + "000" + std::to_string(f), picture(50, 40, {0, 0, 50, 40})});
  in.push_back({"AssetsGameBg1", picture(120, 80, {0, 0, 120, 80})});
  in.push_back({"AssetsGameBg2", picture(120, 80, {0, 0, 120, 80})});
  // The first number is the count of pages to write and the second limits their size; the call
  // with {3, 64, 2} below yields three pages for a single picture.
  const auto pages = buildAtlas(std::move(in), {3, 1024, 2});
  ASSERT_EQ(pages.size(), 3u);

  std::set<std::size_t> used;
  for (const char* seq : {"AssetStarIcon2", "AssetBearHand", "AssetToggleSwitch"}) {
    // A set of page numbers collapses to one entry exactly when all six frames share a page.
    std::set<std::size_t> seqPages;
    for (int f = 1; f <= 6; ++f) {
      std::size_t p = 99;
      ASSERT_TRUE(find(pages, std::string(seq) + "000" + std::to_string(f), &p));
      seqPages.insert(p);
    }
    EXPECT_EQ(seqPages.size(), 1u) << seq << " spans pages";
    used.insert(*seqPages.begin());
  }
  EXPECT_GT(used.size(), 1u) << "the sequences are spread over the pages";

  const auto single = buildAtlas({{"Only", picture(4, 4, {0, 0, 4, 4})}}, {3, 64, 2});
  ASSERT_EQ(single.size(), 3u) << "empty pages are still written";
  EXPECT_EQ(single[1].regions.size() + single[2].regions.size() + single[0].regions.size(), 1u);
}

TEST(AtlasPages, FailsForDuplicatesAndForASequenceThatFitsNoPage) {
  std::vector<Texture> twice;
  twice.push_back({"Same", picture(4, 4, {0, 0, 4, 4})});
  twice.push_back({"Same", picture(4, 4, {0, 0, 4, 4})});
  // A repeated name is refused even though both pictures are identical, as a lookup by name could
  // not tell them apart.
  EXPECT_THROW(buildAtlas(std::move(twice), {}), AtlasError);
  // A picture of 100 by 100 can't fit a page limited to 64, and there is no other page to try.
  EXPECT_THROW(buildAtlas({{"Big", picture(100, 100, {0, 0, 100, 100})}}, {1, 64, 2}), AtlasError);
}

TEST(AtlasPages, SameInputGivesTheSameBytes) {
  // Builds everything afresh on each call, so output that depended on memory addresses or leftover
  // memory could show up as a difference. The block is 8 by 8 at a shifting offset, so all twenty
  // pictures get trimmed.
  auto make = [] {
    std::vector<Texture> in;
    for (int i = 0; i < 20; ++i)
      in.push_back({"T" + std::to_string(i), picture(10 + i, 30 - i, {i % 5, i % 3, 8, 8}, static_cast<std::uint8_t>(i))});
    const auto pages = buildAtlas(std::move(in), {2, 512, 2});
    return encodePng(pages[0].image) + atlasXml(pages[0], "p") + encodePng(pages[1].image) + atlasXml(pages[1], "p");
  };
  EXPECT_EQ(make(), make());
}

TEST(AtlasNames, SequenceIsTheNameWithoutItsFourDigitFrameNumber) {
  // Just the last four digits are cut: "AssetStarIcon20001" keeps its 2. Two digits are not a
  // frame number, and "0001" stays whole because cutting it would leave no name.
  const std::pair<const char*, const char*> cases[] = {
      {"AssetStarIcon20001", "AssetStarIcon2"},   {"AssetBearHand0024", "AssetBearHand"},
      {"AssetsGameBg1", "AssetsGameBg1"},         {"AssetHelpInfo01", "AssetHelpInfo01"},
      {"AssetPlayBtn", "AssetPlayBtn"},           {"0001", "0001"}};
  for (const auto& [name, seq] : cases) EXPECT_EQ(sequenceOf(name), seq) << name;
}

}  // namespace
