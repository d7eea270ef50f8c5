/*
 * Checks the symbol builder from two sides: fixture manifests must give the expected node tree and
 * texture names, and broken manifests must be refused with an error that names them. The good case
 * reads the shared fixtures folder. Each bad case gets its own temporary folder with one valid 50
 * by 20 picture, writes a single manifest beside it and then builds, so the manifest is what
 * differs between cases.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "pipeline/Symbols.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace pipeline;

namespace {

const fs::path kFixtures = fs::path(POGGLEWOOD_FIXTURES) / "tools";

TEST(SymbolLibrary, BuildsNodesWithChildrenHintsAndPictureOffsets) {
  const auto lib = buildSymbolLibrary(kFixtures / "symbols", kFixtures);
  const auto& symbols = lib.library.at("symbols");
  EXPECT_EQ(lib.library.at("atlas"), "symbols.xml");

  const auto& error = symbols.at("AssetError");
  EXPECT_EQ(error.at("kind"), "clip");
  // The size is asserted before the indexing below, because operator[] on a const JSON array does
  // no bounds check.
  ASSERT_EQ(error.at("children").size(), 2u);
  const auto& hint = error.at("children")[0];
  EXPECT_EQ(hint.at("name"), "hint");
  EXPECT_EQ(hint.at("kind"), "hint");
  EXPECT_EQ(hint.at("width"), 200);
  EXPECT_EQ(hint.at("height"), 120);
  EXPECT_TRUE(hint.at("frames").empty());
  const auto& btn = error.at("children")[1];
  EXPECT_EQ(btn.at("name"), "btn");
  EXPECT_EQ(btn.at("kind"), "button");
  EXPECT_EQ(btn.at("x"), 100);
  ASSERT_EQ(btn.at("frames").size(), 2u);
  EXPECT_EQ(btn.at("frames")[0].at("texture"), "AssetError/btn_up");
  EXPECT_EQ(btn.at("frames")[1].at("texture"), "AssetError/btn_down");
  // The button itself stays at x 100 while its picture is shifted by -30 and -15, so node position
  // and picture offset are separate values.
  EXPECT_EQ(btn.at("frames")[0].at("x"), -30) << "origin moves the picture";
  EXPECT_EQ(btn.at("frames")[0].at("y"), -15);

  const auto& bar = symbols.at("AssetFirstPreroll");
  const auto& begun = bar.at("children")[0];
  EXPECT_EQ(begun.at("name"), "begun");
  ASSERT_EQ(begun.at("frames").size(), 1u) << "pattern expanded";
  EXPECT_EQ(begun.at("frames")[0].at("texture"), "AssetFirstPreroll/fill0001");

  // A set makes the comparison independent of the order in which the textures were found.
  std::set<std::string> names;
  for (const auto& t : lib.textures) names.insert(t.name);
  EXPECT_EQ(names, (std::set<std::string>{"AssetError/btn_down", "AssetError/btn_up", "AssetError/panel",
                                          "AssetFirstPreroll/fill0001", "AssetFirstPreroll/frame"}));
}

// The first string of the pair labels the case, the second is the manifest's text.
class SymbolFaults : public ::testing::TestWithParam<std::pair<const char*, const char*>> {
 protected:
  void SetUp() override {
    fs::create_directories(dir_ / "assets/symbols/S");
    std::ofstream(dir_ / "assets/symbols/S/a.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="20"><rect width="50" height="20"/></svg>)";
    // With this picture in place, the manifest that climbs out through ../../ cannot be refused
    // merely because the file is absent.
    std::ofstream(dir_ / "outside.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="5" height="5"/>)";
  }
  // Must stay declared before dir_, which is bound to this folder's path during construction.
  testsupport::TempFolder folder_{"symbol-faults"};
  const fs::path& dir_ = folder_.path();
};

TEST_P(SymbolFaults, NamesTheManifestAndRefusesIt) {
  std::ofstream(dir_ / "assets/symbols/Sym.json") << GetParam().second;
  try {
    buildSymbolLibrary(dir_ / "assets/symbols", dir_ / "assets");
    FAIL() << GetParam().first << ": accepted";
  } catch (const SymbolError& e) {
    // The search is case-sensitive, so the lower-case folder names "symbols" and "symbol-faults"
    // do not satisfy it.
    EXPECT_NE(std::string(e.what()).find("Sym"), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Manifests, SymbolFaults,
    ::testing::Values(
        std::pair{"width differs", R"({"width": 724, "frames": ["S/a.svg"]})"},
        std::pair{"child scaled wider", R"({"width": 50, "children": [{"name": "c", "scaleX": 2, "frames": ["S/a.svg"]}]})"},
        std::pair{"leaves the assets", R"({"frames": ["../../outside.svg"]})"},
        std::pair{"missing picture", R"({"frames": ["S/none.svg"]})"},
        std::pair{"pattern without match", R"({"frames": ["S/z*.svg"]})"},
        std::pair{"button with one frame", R"({"kind": "button", "frames": ["S/a.svg"]})"},
        std::pair{"unknown key", R"({"frame": ["S/a.svg"]})"},
        std::pair{"unnamed child", R"({"children": [{"frames": ["S/a.svg"]}]})"},
        std::pair{"bitmap with children", R"({"kind": "bitmap", "frames": ["S/a.svg"], "children": [{"name": "c"}]})"},
        std::pair{"not JSON", "{"}),
    [](const auto& info) {
      std::string n = info.param.first;
      // Test names may hold only letters, digits and underscores, so "width differs" becomes
      // "width_differs". The cast keeps negative char values away from isalnum.
      for (auto& c : n) if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

}  // namespace
