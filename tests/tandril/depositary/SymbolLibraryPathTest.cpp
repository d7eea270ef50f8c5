/*
 * Checks which atlas paths a symbol library file may name. The test builds a small folder tree on
 * disk with one atlas inside the library folder and one above it, points a library file at each in
 * turn, and expects only the inner one to load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/core/Log.h"
#include "runtime/display/BitmapData.h"
#include "tandril/depositary/SymbolLibrary.h"

namespace fs = std::filesystem;

namespace {

TEST(SymbolLibraryPath, AnAtlasOutsideTheLibraryFolderIsRefused) {
  fs::path root = fs::path(::testing::TempDir()) / "symbol_escape";
  fs::create_directories(root / "data" / "symbols");
  // A well-formed atlas two folders up: reachable only by leaving the folder.
  rt::BitmapData page(4, 4, true, 0xFF00FF00);
  ASSERT_TRUE(page.savePng((root / "outside.png").string()));
  std::ofstream(root / "outside.xml") << R"(<TextureAtlas imagePath="outside.png"/>)";
  ASSERT_TRUE(page.savePng((root / "data" / "symbols" / "inside.png").string()));
  std::ofstream(root / "data" / "symbols" / "inside.xml") << R"(<TextureAtlas imagePath="inside.png"/>)";
  rt::Log::instance().setCapture(true);
  auto library = [&](const std::string& atlas) {
    std::string path = (root / "data" / "symbols" / "library.json").string();
    // Each call overwrites the same library file. The temporary stream is closed at the end of
    // this statement, so the text is on disk before it is read back.
    std::ofstream(path) << R"({"atlas": ")" << atlas << R"(", "symbols": {}})";
    return tandril::depositary::SymbolLibrary::fromFile(path);
  };
  EXPECT_EQ(library("../../outside.xml"), nullptr);
  EXPECT_TRUE(rt::Log::instance().contains("the pictures of the symbol library"));
  EXPECT_NE(library("inside.xml"), nullptr);
  fs::remove_all(root);
}

}  // namespace
