/*
 * Checks the step from SVG text to pixels and the step from a rig to one SVG document per frame.
 * The rig tests feed the generated frames back through the rasteriser and compare the bounds of
 * the visible pixels, so they judge the picture that results and not the wording of the SVG. A
 * fault in the rasteriser can therefore show up in the rig tests as well.
 */
#include <gtest/gtest.h>

#include "pipeline/Rig.h"
#include "pipeline/SvgRaster.h"

using namespace pipeline;

namespace {

// The bar sits above the canvas centre (32, 32) and is centred on x = 32, so each quarter turn
// about that point gives a different, exactly predictable box.
const char* kBar = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <g id="arm"><rect x="28" y="4" width="8" height="24" fill="#0000ff"/></g></svg>)";

TEST(SvgRaster, RendersAtTheCanvasSizeWithStraightAlpha) {
  const auto img = rasteriseSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
      <rect x="0" y="0" width="10" height="10" fill="#ff0000" fill-opacity="0.5"/></svg>)");
  ASSERT_EQ(img.width, 20);
  ASSERT_EQ(img.height, 10);
  const auto* p = img.pixel(5, 5);
  // With premultiplied colour, red would read about 128 here. The alpha is 0.5 * 255 = 127.5,
  // hence the tolerance of 1 below.
  EXPECT_EQ(p[0], 255) << "colour is not premultiplied";
  EXPECT_EQ(p[1], 0);
  EXPECT_NEAR(p[3], 128, 1);
  EXPECT_EQ(img.alpha(15, 5), 0);

  const auto twice = rasteriseSvg(kBar, 2.0);
  EXPECT_EQ(twice.width, 128);
  // At scale 2 every figure of the bar doubles: 28, 4, 8, 24 become 56, 8, 16, 48.
  EXPECT_EQ(visibleBounds(twice), (Rect{56, 8, 16, 48}));
}

TEST(SvgRaster, RefusesBrokenAndSizelessDocuments) {
  EXPECT_THROW(rasteriseSvg("<svg"), RasterError);
  EXPECT_THROW(rasteriseSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="10"/>)"), RasterError);
}

TEST(Rig, InterpolatesKeysAboutThePivotAndHoldsAfterTheLastKey) {
  // Frame numbers start at 1, so frames[0] is the first key and frames[2] the second. Frame 2 lies
  // midway, giving 90 degrees, which a symmetrical ease would give too, so this doesn't prove
  // linear motion.
  const auto rig = nlohmann::json::parse(R"({"frames": 4, "tracks": [{"id": "arm", "pivot": [32, 32],
      "keys": [{"frame": 1, "rotate": 0}, {"frame": 3, "rotate": 180, "opacity": 0.5}]}]})");
  const auto frames = renderRigFrames(rig, kBar);
  ASSERT_EQ(frames.size(), 4u);
  // Turning the bar about (32, 32) moves its far end from y = 4 to x = 60, and after half a turn
  // to y = 60.
  const Rect up{28, 4, 8, 24}, down{28, 36, 8, 24}, right{36, 28, 24, 8};
  EXPECT_EQ(visibleBounds(rasteriseSvg(frames[0])), up);
  EXPECT_EQ(visibleBounds(rasteriseSvg(frames[1])), right) << "half way: 90 degrees clockwise";
  const auto third = rasteriseSvg(frames[2]);
  EXPECT_EQ(visibleBounds(third), down);
  EXPECT_NEAR(third.alpha(32, 40), 128, 2) << "opacity keyed";
  EXPECT_EQ(visibleBounds(rasteriseSvg(frames[3])), down) << "the last key holds";
}

TEST(Rig, RejectsBadRigs) {
  const char* bad[] = {
      R"({"frames": 2, "tracks": [{"id": "leg", "keys": [{"frame": 1}]}]})",                       // no such id
      R"({"frames": 0, "tracks": []})",                                                          // no frames
      R"({"frames": 2, "tracks": [{"id": "arm", "keys": [{"frame": 2}, {"frame": 1}]}]})",      // keys out of order
      R"({"frames": 2, "tracks": [{"id": "arm", "keys": [{"frame": 1, "spin": 3}]}]})",         // unknown property
      R"({"frames": 2, "tracks": [{"id": "arm", "ease": "bounce", "keys": [{"frame": 1}]}]})",  // unknown ease
  };
  // The texts are all valid JSON, so the exception must come from the rig checks and not from the
  // parser.
  for (const char* j : bad) EXPECT_THROW(renderRigFrames(nlohmann::json::parse(j), kBar), RigError) << j;
}

// These are the four digits that sequenceOf strips in the atlas tests, so changing the width would
// break the grouping of frames there.
TEST(Rig, FrameNamesAreZeroPadded) {
  EXPECT_EQ(frameName("AssetBearHand", 1), "AssetBearHand0001");
  EXPECT_EQ(frameName("AssetBearHand", 24), "AssetBearHand0024");
}

}  // namespace
