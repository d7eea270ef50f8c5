// The data directory the build made from the asset sources.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "pipeline/Files.h"
#include "pipeline/sound/Wav.h"

namespace fs = std::filesystem;
using namespace pipeline;

namespace {

const fs::path kData = POGGLEWOOD_DATA_DIR;

TEST(PipelineOutputs, EveryStoreHasItsPagesAndEachRegionLiesOnItsPage) {
  const std::pair<const char*, int> stores[] = {{"depositary_game", 3}, {"depositary", 2}};
  for (const auto& [store, pages] : stores) {
    // Goes one step past the expected count: for three pages, page0 to page2 must load and page3
    // must not exist, so a leftover or surplus page is caught too.
    for (int i = 0; i < pages + 1; ++i) {
      const fs::path xml = kData / "atlas" / store / ("page" + std::to_string(i) + ".xml");
      if (i == pages) {
        EXPECT_FALSE(fs::exists(xml)) << store << " has an extra page";
        continue;
      }
      pugi::xml_document doc;
      ASSERT_TRUE(doc.load_file(xml.c_str())) << xml;
      const auto root = doc.child("TextureAtlas");
      // The picture is resolved relative to the XML's own directory, so the two must be kept side
      // by side.
      const fs::path png = xml.parent_path() / root.attribute("imagePath").value();
      // The picture is really decoded, so regions are measured against its true size and not
      // against numbers claimed in the XML.
      const Image page = decodePng(readFile(png));
      for (auto st : root.children("SubTexture")) {
        EXPECT_LE(st.attribute("x").as_int() + st.attribute("width").as_int(), page.width) << st.attribute("name").value();
        EXPECT_LE(st.attribute("y").as_int() + st.attribute("height").as_int(), page.height) << st.attribute("name").value();
      }
    }
  }
}

TEST(PipelineOutputs, TheSoundManifestNamesEverySoundClassAndEachFileIsAudio) {
  const auto manifest = nlohmann::json::parse(readFile(kData / "dep/snd/sound.json"));
  std::vector<std::string> wanted = {"AssetMusicMenu", "AssetMusicGame2"};
  // Numbers are padded to two digits, giving AssetsMedia01 to AssetsMedia28; with the two music
  // tracks that makes 30 names.
  for (int i = 1; i <= 28; ++i) wanted.push_back((i < 10 ? "AssetsMedia0" : "AssetsMedia") + std::to_string(i));
  for (const auto& name : wanted) {
    // Fatal, because the next line reads the entry to build the path.
    ASSERT_TRUE(manifest.contains(name)) << name;
    const auto audio = sound::decodeWav(readFile(kData / "dep/snd" / manifest[name].get<std::string>()));
    EXPECT_GT(audio.frames(), 0u) << name;
    float peak = 0;
    // Takes the largest magnitude over all channels. Full scale is 1.0, so a peak of 0.999 or more
    // counts as clipped, and one of 0.1 or less as silent.
    for (float s : audio.samples) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.1f) << name << " is silent";
    EXPECT_LT(peak, 0.999f) << name << " clips";
  }
}

TEST(PipelineOutputs, MusicLoopsAreLongAndJoinWithoutASeam) {
  for (const char* name : {"AssetMusicMenu", "AssetMusicGame2"}) {
    const auto a = sound::decodeWav(readFile(kData / "dep/snd" / (std::string(name) + ".wav")));
    // Frames, not samples, are divided by the rate, so a stereo file isn't measured as twice its
    // length.
    const double seconds = static_cast<double>(a.frames()) / a.sampleRate;
    EXPECT_GE(seconds, 30) << name;
    EXPECT_LE(seconds, 60) << name;
    // The step from the last frame back to the first is no bigger than the steps inside the music.
    const std::size_t n = a.frames(), ch = static_cast<std::size_t>(a.channels);
    float inside = 0, seam = 0;
    for (std::size_t c = 0; c < ch; ++c) {
      for (std::size_t i = 1; i < n; ++i)
        inside = std::max(inside, std::fabs(a.samples[i * ch + c] - a.samples[(i - 1) * ch + c]));
      // When the track loops, frame n - 1 is followed by frame 0. A jump here larger than any step
      // within the music would be heard as a click.
      seam = std::max(seam, std::fabs(a.samples[c] - a.samples[(n - 1) * ch + c]));
    }
    EXPECT_LE(seam, inside) << name;
  }
}

TEST(PipelineOutputs, ParticleEmittersNameTheirOwnPictures) {
  for (const char* name : {"food", "hide", "star", "bubble", "boom", "boom2"}) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((kData / "particles" / (std::string(name) + ".xml")).c_str())) << name;
    const auto root = doc.child("particleEmitterConfig");
    ASSERT_TRUE(root) << name;
    const std::string texture = root.child("texture").attribute("name").value();
    // The texture name is taken relative to the particles directory, so a picture has to be placed
    // there next to its emitter.
    const Image img = decodePng(readFile(kData / "particles" / texture));
    EXPECT_GT(img.width, 0) << name;
    // pugixml returns empty nodes for missing elements and 0 for their values, so an absent
    // setting fails these checks instead of crashing.
    EXPECT_GT(root.child("maxParticles").attribute("value").as_int(), 0) << name;
    EXPECT_GT(root.child("particleLifeSpan").attribute("value").as_double(), 0) << name;
  }
}

TEST(PipelineOutputs, FontAndSymbolLibraryArePresent) {
  const auto fonts = nlohmann::json::parse(readFile(kData / "fonts/fonts.json"));
  ASSERT_TRUE(fonts.contains("Rumpelstiltskin Regular"));
  // The size limit catches an empty or stub file that merely has the right name; the font itself
  // isn't parsed.
  EXPECT_GT(fs::file_size(kData / "fonts" / fonts["Rumpelstiltskin Regular"].get<std::string>()), 10000u);

  const auto library = nlohmann::json::parse(readFile(kData / "symbols/library.json"));
  // at() throws when the key is missing, which GoogleTest reports as a failure of this test.
  EXPECT_TRUE(library.at("symbols").is_object());
  ASSERT_TRUE(library.at("atlas").is_array());
  EXPECT_FALSE(library.at("atlas").empty());
  // The entries are paths relative to the symbols directory; each must load as well-formed XML,
  // but its contents aren't checked here.
  for (auto& name : library.at("atlas")) {
    pugi::xml_document atlas;
    EXPECT_TRUE(atlas.load_file((kData / "symbols" / name.get<std::string>()).c_str())) << name;
  }
}

}  // namespace
