/*
 * Checks the loaders for bytes, images, compressed textures and XML against real files in a
 * temporary folder. A callback does not fire inside the request: the tests run frames first, after
 * which it has been given the result or null. Log lines are captured and counted, since their
 * wording and number are part of what is checked. The last test goes through the platform layer,
 * which picks the address form from the player type instead of taking a flag.
 */
#include "AddonsLoaders.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "tandril/depositary/SymbolLibrary.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace fs = std::filesystem;

namespace {

class AddonsLoadersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Runtime::reset();
    rt::Log::instance().setCapture(true);
    rt::Log::instance().clearCaptured();
    // The empty sink swallows the output; the tests read the captured copy instead.
    rt::Log::instance().setSink([](const std::string&) {});
    tandril::extensions::ZuvoTandrilTraceModule::instance().enableCategory("system");
    // The process id keeps test processes that run side by side out of each other's folder.
    dir = fs::temp_directory_path() / ("addons-loaders-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "settings.xml") << "<settings><interval>60000</interval></settings>";
    // The unclosed element makes parsing fail, which is a different case from a missing file.
    std::ofstream(dir / "broken.xml") << "<settings>";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(s, (dir / "AssetLoading.png").c_str());
    SDL_FreeSurface(s);
    rt::Runtime::instance().setDataDir(dir.string());
  }
  void TearDown() override {
    rt::Log::instance().setSink(nullptr);
    fs::remove_all(dir);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt::Runtime::instance().runFrame(1.0 / 30);
  }
  int logged(const std::string& fragment) {
    int n = 0;
    // The comparison adds 1 or 0 per line, so a line that holds the fragment twice still counts
    // once.
    for (const auto& line : rt::Log::instance().captured()) n += line.find(fragment) != std::string::npos;
    return n;
  }
  fs::path dir;
};

// The flag alone does not decide: a web address or a path with a drive letter is complete and
// passes unchanged even when installed.
TEST_F(AddonsLoadersTest, BarePathsReadTheInstallationFolderOnlyWhenInstalled) {
  struct Case {
    const char* path;
    bool installed;
    const char* address;
  };
  const Case cases[] = {
      {"AssetLoading.png", true, "app:/AssetLoading.png"},
      {"AssetLoading.png", false, "AssetLoading.png"},
      {"http://example.invalid/a.png", true, "http://example.invalid/a.png"},
      {"https://example.invalid/a.xml", true, "https://example.invalid/a.xml"},
      {"C:\\game\\a.png", true, "C:\\game\\a.png"},
  };
  for (const auto& c : cases) EXPECT_EQ(addons::resolveLoadPath(c.path, c.installed), c.address) << c.path;
}

TEST_F(AddonsLoadersTest, AMissingFileLogsOnceAndCompletesOnceWithNull) {
  int calls = 0;
  bool gotNull = false;
  addons::asyncLoadBytes("no-such.png", [&](const std::string* bytes) {
    ++calls;
    gotNull = bytes == nullptr;
  }, true);
  EXPECT_EQ(calls, 0) << "never inside the call";
  // Three frames give a wrongly repeated callback time to show up in the count.
  frames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(gotNull);
  EXPECT_EQ(logged("system Error, asyncLoadBytes. File is not existe app:/no-such.png"), 1);
}

TEST_F(AddonsLoadersTest, ImagesDecodeOrArriveAsNull) {
  std::vector<std::pair<int, int>> sizes;
  auto record = [&](rt::SurfacePtr image) { sizes.emplace_back(image ? image->w : -1, image ? image->h : -1); };
  addons::asyncLoadImage("AssetLoading.png", record, true);
  // Lets the good picture arrive first, so its size is the first entry.
  frames(1);
  addons::asyncLoadImage("settings.xml", record, true);  // not an image
  addons::asyncLoadImage("none.png", record, true);
  frames(2);
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{4, 4}, {-1, -1}, {-1, -1}}));
  // One line for two null results: settings.xml has bytes that are no picture, so only none.png
  // lacks bytes.
  EXPECT_EQ(logged("Error asyncLoadImage. loaded bytes is null"), 1);
}

TEST_F(AddonsLoadersTest, AnImageCallbackThatThrowsIsCalledAgainWithNull) {
  std::vector<bool> calls;
  addons::asyncLoadImage("AssetLoading.png", [&](rt::SurfacePtr image) {
    calls.push_back(image != nullptr);
    // Throws only when given a picture, as the loader calls again with null. A callback must
    // therefore expect a second call after it throws.
    if (image) throw std::runtime_error("no room for the picture");
  }, true);
  frames(2);
  EXPECT_EQ(calls, (std::vector<bool>{true, false}));
  EXPECT_EQ(logged("system Error asyncLoadImage.  no room for the picture AssetLoading.png"), 1);
}

// From the installation folder a symbol library decodes to the library; elsewhere it is no picture.
TEST_F(AddonsLoadersTest, ASymbolLibraryOfTheInstallationFolderDecodesToItsSymbols) {
  std::ofstream(dir / "pictures.xml") << "<TextureAtlas imagePath=\"AssetLoading.png\"><SubTexture name=\"p\" x=\"0\" "
                                         "y=\"0\" width=\"4\" height=\"4\"/></TextureAtlas>";
  std::ofstream(dir / "symbols.json")
      << R"({"atlas": "pictures.xml", "symbols": {"img": {"kind": "bitmap", "frames": [{"texture": "p"}]}}})";
  std::vector<addons::LoadedImage> got;
  addons::asyncLoadImage("symbols.json", [&](addons::LoadedImage image) { got.push_back(image); }, true);
  addons::asyncLoadImage("symbols.json", [&](addons::LoadedImage image) { got.push_back(image); }, false);
  frames(2);
  // Stops here on a short result, since got[0] and got[1] are read below.
  ASSERT_EQ(got.size(), 2u);
  ASSERT_NE(got[0].library, nullptr);
  EXPECT_EQ(got[0].image, nullptr);
  // The symbol's texture "p" covers the whole 4 x 4 picture, hence the width of 4 below.
  auto bitmap = got[0].library->createBitmap("img");
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->width(), 4);
  EXPECT_FALSE(got[1]);
}

// A compressed texture file is read from the installation folder as bytes, later; a missing one gives null.
TEST_F(AddonsLoadersTest, CompressedTexturesArriveAsTheirFilesBytesOrNull) {
  // The length 6 is given because a zero byte follows ATF; without it the string would end after
  // three characters.
  std::ofstream(dir / "atlas.atf", std::ios::binary) << std::string("ATF\0\x01\x02", 6);
  std::vector<std::string> got;
  auto record = [&](const std::string* bytes) { got.push_back(bytes ? *bytes : "null"); };
  addons::asyncLoadAtf("atlas.atf", record);
  addons::asyncLoadAtf("missing.atf", record);
  EXPECT_TRUE(got.empty());
  frames(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], std::string("ATF\0\x01\x02", 6));
  EXPECT_EQ(got[1], "null");
  EXPECT_EQ(logged("system Error, asyncLoadAtf. File is not existe app:/missing.atf"), 1);
  // A successful load is silent here, unlike asynLoadXML, which logs a "loaded" line.
  EXPECT_EQ(logged("atlas.atf"), 0);
}

TEST_F(AddonsLoadersTest, XmlArrivesParsedOrNullAndAThrowingCallbackIsSwallowed) {
  std::vector<std::string> got;
  auto record = [&](const pugi::xml_document* xml) {
    got.push_back(xml ? xml->child("settings").child_value("interval") : "null");
  };
  addons::asynLoadXML("settings.xml", record, true);
  addons::asynLoadXML("broken.xml", record, true);
  addons::asynLoadXML("none.xml", record, true);
  // If this exception got out of the loader, frames() below would throw and end the test.
  addons::asynLoadXML("settings.xml", [](const pugi::xml_document*) { throw std::runtime_error("bad reader"); }, true);
  frames(2);
  EXPECT_EQ(got, (std::vector<std::string>{"60000", "null", "null"}));
  // Two loads of this file succeeded: the recorded one and the one whose callback threw. The
  // exception gets a line of its own.
  EXPECT_EQ(logged("system asynLoadXML loaded app:/settings.xml"), 2);
  EXPECT_EQ(logged("system asynLoadXML error loading app:/none.xml"), 1);
  EXPECT_EQ(logged("asynLoadXML error bad reader"), 1);
}

TEST_F(AddonsLoadersTest, ByPathesDeliversTheFirstThatLoads) {
  struct Case {
    std::vector<std::string> paths;
    const char* result;
  };
  const Case cases[] = {
      {{"none.xml", "settings.xml"}, "60000"},
      {{"none.xml", "other.xml"}, "null"},
      {{}, "null"},
  };
  for (const auto& c : cases) {
    // The loader uses up the shared list, so each case hands over a fresh copy.
    auto paths = std::make_shared<std::vector<std::string>>(c.paths);
    int calls = 0;
    std::string result;
    addons::asynLoadXMLByPathes(paths, [&](const pugi::xml_document* xml) {
      ++calls;
      result = xml ? xml->child("settings").child_value("interval") : "null";
    }, true);
    EXPECT_EQ(calls, 0);
    // Leaves room for one attempt after another; calls must still end at 1.
    frames(6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, c.result);
    EXPECT_TRUE(paths->empty()) << "the caller's list shrinks";
  }
}

}  // namespace

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/platform/FakePlatform.h"

namespace {

TEST_F(AddonsLoadersTest, ThePlatformLayerResolvesByTheRuntimeKind) {
  auto platform = std::make_shared<rt::FakePlatform>();
  rt::Runtime::instance().setPlatform(platform);
  auto& layer = ZuvoTandrilGameFrameworkAddons::instance();
  std::vector<bool> loaded;
  for (const char* playerType : {"Desktop", "PlugIn"}) {
    // Desktop gives app:/ addresses and PlugIn bare ones. Both loads succeed, so it is the log
    // lines below that tell the two apart.
    platform->playerTypeValue = playerType;
    layer.asyncLoadBytes("AssetLoading.png", [&](const std::string* bytes) { loaded.push_back(bytes != nullptr); });
    layer.asynLoadXML("none.xml", [](const pugi::xml_document*) {});
  }
  frames(2);
  EXPECT_EQ(loaded, (std::vector<bool>{true, true}));
  EXPECT_EQ(logged("system asynLoadXML app:/none.xml"), 1);
  EXPECT_EQ(logged("system asynLoadXML none.xml"), 1);
}

}  // namespace
