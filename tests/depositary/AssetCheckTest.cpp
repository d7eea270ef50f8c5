// Every asset name the code and the data ask for exists in the built data
// folder, with the frame counts the screens rely on.
#include <gtest/gtest.h>

#include <SDL_ttf.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "EmbeddedData.h"
#include "runtime/core/Record.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TextureAtlas.h"
#include "tandril/depositary/SymbolLibrary.h"

namespace {

namespace fs = std::filesystem;
const fs::path kData = POGGLEWOOD_DATA_DIR;

// Every texture of a store, by name, from all its pages.
std::map<std::string, rt::TexturePtr> storeTextures(const std::string& store, int pages) {
  std::map<std::string, rt::TexturePtr> out;
  for (int i = 0; i < pages; ++i) {
    auto atlas = rt::TextureAtlas::fromFiles((kData / "atlas" / store / ("page" + std::to_string(i) + ".xml")).string());
    if (!atlas) {
      // A non-fatal failure, as this function returns a value and gtest's fatal assertions need a
      // void one. The remaining pages are still read, so one run reports every unreadable page.
      ADD_FAILURE() << store << " page " << i << " cannot be read";
      continue;
    }
    // A name found on two pages keeps the texture of the later page and counts once.
    for (auto& name : atlas->getNames()) out[name] = atlas->getTexture(name);
  }
  return out;
}

// The textures whose names begin with the prefix (the lookup the code makes).
std::vector<rt::TexturePtr> sequence(const std::map<std::string, rt::TexturePtr>& textures, const std::string& prefix) {
  // Only a match at position 0 counts. The map is sorted by name, so frames with zero-padded
  // numbers come out in number order. An unknown prefix gives an empty list, and a prefix shared
  // by two sequences would mix their frames.
  std::vector<rt::TexturePtr> out;
  for (auto& [name, t] : textures)
    if (name.rfind(prefix, 0) == 0) out.push_back(t);
  return out;
}

rt::Record readJson(const fs::path& path) {
  std::ifstream in(path);
  // A missing file gives a null record, and parsing is told not to throw on malformed text. Most
  // tests below notice either through is_object() or contains().
  return in ? rt::Record::parse(in, nullptr, false) : rt::Record();
}

// The count is how many texture names begin with the given name. Zero is a real expectation:
// HamsterCloseMouthClip must have no textures of its own.
struct Sequence {
  const char* name;
  int frames;
};

// The screen store: the template classes and the sequences code takes by name.
const Sequence kScreenStore[] = {
    {"AssetSelectLevelBg", 1}, {"AssetMainMenuBg", 1}, {"AssetPlayBtn", 2}, {"AssetTopScore2Btn", 2},
    {"AssetSettingsBtn", 2}, {"AssetGameFb", 2}, {"AssetTw", 2}, {"AssetGameTittle", 1}, {"AssetSettingsBg", 1},
    {"AssetIconMusic", 1}, {"AssetSoundIcon", 1}, {"AssetUniversalBtn", 2}, {"AssetCloseBtn", 2},
    {"AssetBackBtn", 2}, {"AssetNoolBtn", 2}, {"AssetTandrilBtn", 2}, {"AssetDynorBtn", 2}, {"AssetReplay2Btn", 2},
    {"AssetButtonQuorvane", 2}, {"AssetLostBg", 1}, {"AssetMoreGames2Btn", 2}, {"AssetReplayBtn", 2},
    {"AssetGooglePlay", 2}, {"AssetAppStore", 2}, {"AssetCompleteBg", 1}, {"AssetNextBtn", 2},
    {"AssetStarIcon2", 11}, {"AssetBearFunny", 1}, {"AssetBearOutro", 1}, {"AssetBearHand", 24}, {"AssetLine", 1},
    {"AssetTopScoreBtn", 2}, {"AssetMedalsBtn", 2}, {"AssetAds", 1}, {"AssetGatePart1", 1},
    {"AssetToggleSwitch", 2}, {"AssetFormSelectLevelItemInfoPack", 6}, {"AssetFormSelectLevelItemInfoBonus", 6},
};

// The game store: backgrounds, help pictures and every level object's pictures.
// Stills are one texture; the closing mouth plays the opening one backwards.
const Sequence kGameStore[] = {
    {"AssetsGameBg1", 1},   {"AssetsGameBg2", 1},   {"AssetsGameBg3", 1},   {"AssetHelpInfo01", 1},
    {"AssetHelpInfo5", 1},  {"AssetHelpInfo6", 1},  {"AssetHelpInfo7", 1},  {"AssetHelpInfo8", 1},
    {"AssetHelpInfo9", 1},  {"AssetHelpInfo10", 1}, {"AssetHelpInfo11", 1}, {"AssetHelpInfo12", 1},
    // the bear
    {"HamsterStandClip", 24}, {"HamsterBreatheClip", 24}, {"HamsterYawnClip", 32}, {"HamsterDanceClip", 24},
    {"HamsterHungryClip", 32}, {"HamsterOpenMouthClip", 8}, {"HamsterCloseMouthClip", 0}, {"HamsterEatClip", 12},
    {"HamsterSadClip", 24}, {"HamsterDeathClip", 30},
    // food
    {"AppleClip", 1}, {"AprClip", 1}, {"CoconutClip", 1}, {"MelonClip", 1}, {"GrapeClip", 1}, {"HamClip", 1},
    {"FishClip", 1}, {"PepperClip", 1},
    // rock pieces
    {"RockRect40Clip", 1}, {"RockRect80Clip", 1}, {"RockRect2x80Clip", 1}, {"RockRect3x80Clip", 1},
    {"RockRect4x80Clip", 1}, {"RockRect10x80Clip", 1}, {"RockRect320Clip", 1}, {"RockSquare20Clip", 1},
    {"RockSquare40Clip", 1}, {"RockSquare100Clip", 1}, {"RockCircle40Clip", 1}, {"RockCircle80Clip", 1},
    {"SolidRockRect2x80Clip", 1}, {"SolidRockRect3x80Clip", 1}, {"SolidRockRect4x80Clip", 1},
    {"SolidRockRect6x80Clip", 1}, {"SolidRockRect8x80Clip", 1}, {"TransparentRect80Clip", 1},
    {"TransparentNarrowRockRect200Clip", 1},
    // wood pieces
    {"WoodRect80Clip", 1}, {"WoodRect320Clip", 1}, {"WoodSquare20Clip", 1}, {"WoodSquare40Clip", 1},
    {"WoodCircle40Clip", 1}, {"WoodCircle80Clip", 1}, {"SolidWoodRect2x80Clip", 1}, {"SolidWoodRect4x80Clip", 1},
    {"SolidWoodRect8x80Clip", 1}, {"SolidWoodRect10x80Clip", 1},
    // joints and stars
    {"RevoluteJointClip", 1}, {"TouchableRevoluteJointClip", 1}, {"WeldJointClip", 1}, {"PulleyHookClip", 1},
    {"PulleyLinkClip", 1}, {"ChainClip", 1}, {"AssetStarCollect", 24},
    // pigs and the juicer
    {"PigStandClip", 24}, {"PigWalkClip", 12}, {"PigEatClip", 12}, {"CrazyPigStandClip", 24},
    {"CrazyPigWalkClip", 12}, {"CrazyPigEatClip", 12}, {"CrazyPigFastRunClip", 8}, {"CrazyPigAttentionClip", 12},
    {"JuicerRegularClip", 15}, {"JuicerActiveClip", 15},
    // mechanisms and the cannon with its icons
    {"CushionRightRegularClip", 1}, {"CushionRightActiveClip", 6}, {"TramplinRegularClip", 1},
    {"TramplinActiveClip", 6}, {"FanRightRegularClip", 1}, {"FanRightActiveClip", 6}, {"CannonMouthClip", 1},
    {"CannonMouthBoomClip", 10}, {"AppleIconClip", 1}, {"AprIconClip", 1}, {"CoconutIconClip", 1},
    {"FishIconClip", 1}, {"GrapeIconClip", 1}, {"HamIconClip", 1}, {"JellyIconClip", 1}, {"MelonIconClip", 1},
    {"PepperIconClip", 1}, {"EmptyIconClip", 1},
    // diving: the water tile, the submarine, the bathyscaphes and the warning markers
    {"AssetsGameBg4", 1}, {"HeroSubmatineBaseClip", 24}, {"HeroSubmarineEngineClip", 8},
    {"PigBatiskafBodyClip", 30}, {"PigBatiskafEngineClip", 8}, {"CrazyPigBatiskafClip", 30},
    {"CrazyPigBatiskafEngineClip", 8}, {"FigureAttentionClip", 1}, {"BadAttentionClip", 1}, {"StarAttentionClip", 1},
};

// The counts must match exactly, so a surplus frame fails just as a missing one does. A surplus
// can also mean that another sequence's name begins with the same letters. When a store gains a
// page, its page number here has to grow, or the new page's textures count as missing.
TEST(AssetCheck, EverySequenceTheCodeAsksForExistsWithItsFrameCount) {
  struct Store {
    const char* name;
    int pages;
    const Sequence* begin;
    const Sequence* end;
  };
  for (const Store& s : {Store{"depositary", 2, std::begin(kScreenStore), std::end(kScreenStore)},
                         Store{"depositary_game", 3, std::begin(kGameStore), std::end(kGameStore)}}) {
    auto textures = storeTextures(s.name, s.pages);
    for (const Sequence* q = s.begin; q != s.end; ++q)
      EXPECT_EQ(sequence(textures, q->name).size(), static_cast<std::size_t>(q->frames)) << s.name << " " << q->name;
  }
  auto gate = sequence(storeTextures("depositary", 2), "AssetGatePart1");
  // Stops here when nothing was found, since the size checks read the first element.
  ASSERT_FALSE(gate.empty());
  // A lower bound, so a larger gate picture is accepted; 1364 is also the width required of the
  // preroll picture.
  EXPECT_GE(gate[0]->width(), 1364);
  EXPECT_GE(gate[0]->height(), 512);
}

TEST(AssetCheck, TheLevelTableNamesOnlyExistingBackgrounds) {
  pugi::xml_document packs;
  ASSERT_TRUE(packs.load_file((kData / "packs.xml").c_str()));
  auto textures = storeTextures("depositary_game", 3);
  int levels = 0;
  // Selects only level elements that have a bg child. A level that lost its background is skipped
  // by the loop and shows up in the final count of 40.
  for (pugi::xpath_node n : packs.select_nodes("//level[bg]")) {
    std::string bg = n.node().child_value("bg");
    // Exactly one match is wanted: none means the picture is missing, and two mean the name is
    // ambiguous. AssetsGameBg1 would turn ambiguous if a texture called AssetsGameBg10 were added.
    EXPECT_EQ(sequence(textures, bg).size(), 1u) << "level " << n.node().child_value("id") << " bg " << bg;
    ++levels;
  }
  EXPECT_EQ(levels, 40);
}

// Lookups go by the beginning of a name, so a sequence whose name starts with another's would be
// swept into it. A still called AssetHelpInfo1 would also collect AssetHelpInfo10, AssetHelpInfo11
// and AssetHelpInfo12.
TEST(AssetCheck, NoTextureNameBeginsWithAnotherSequencesPrefix) {
  // Over both stores, since a lookup without a store name falls back over all of them.
  std::set<std::string> names;
  for (auto& [store, pages] : {std::pair{"depositary", 2}, std::pair{"depositary_game", 3}})
    for (auto& [name, t] : storeTextures(store, pages)) names.insert(name);
  auto prefixOf = [](const std::string& name) {
    // A frame number is exactly four closing digits with something in front: HamsterEatClip0003
    // belongs to HamsterEatClip. AssetHelpInfo12 ends in only two digits and stays whole, as its
    // own prefix.
    bool numbered = name.size() > 4 && std::all_of(name.end() - 4, name.end(), ::isdigit);
    return numbered ? name.substr(0, name.size() - 4) : name;
  };
  std::set<std::string> prefixes;
  for (auto& n : names) prefixes.insert(prefixOf(n));
  // Names of the same sequence are passed over, because they are meant to share the prefix. Each
  // clash is reported by itself, so one run lists them all.
  for (auto& p : prefixes)
    for (auto& n : names)
      if (prefixOf(n) != p && n.rfind(p, 0) == 0) ADD_FAILURE() << "'" << n << "' begins with the prefix '" << p << "'";
}

TEST(AssetCheck, TheProgramsSymbolsExistWithTheirChildren) {
  auto library = tandril::depositary::SymbolLibrary::fromFile((kData / "symbols/library.json").string());
  ASSERT_NE(library, nullptr);
  struct Case {
    const char* symbol;
    const char* child;
  };
  for (Case c : {Case{"AssetError", "btn"}, Case{"AssetFirstPreroll", "begun"}, Case{"AssetPreloader", nullptr}}) {
    // The cast gives null both for an unknown symbol and for one that cannot hold children, so the
    // check below covers the two cases.
    auto object = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(library->create(c.symbol));
    ASSERT_NE(object, nullptr) << c.symbol;
    // A null child means that only the symbol itself is required.
    if (c.child) {
      EXPECT_NE(object->getChildByName(c.child), nullptr) << c.symbol << " " << c.child;
    }
  }
  auto preroll = library->create("AssetFirstPreroll");
  // Measured in the symbol's own space, so its position in a parent has no influence. Half a unit
  // of tolerance absorbs rounding in the shapes.
  EXPECT_NEAR(preroll->getBounds(preroll.get()).width, 724, 0.5);

  auto picture = rt::BitmapData::fromFile((kData / "preroll/preroll.png").string());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), 1364);
  EXPECT_EQ(picture->height(), 768);
}

TEST(AssetCheck, TheLoadingBarDrawsFromASmallPageOfItsOwn) {
  // Showing the loading screen decodes only this page, not the page of every other symbol.
  auto first = rt::TextureAtlas::fromFiles((kData / "symbols/first.xml").string());
  auto rest = rt::TextureAtlas::fromFiles((kData / "symbols/symbols.xml").string());
  ASSERT_TRUE(first && rest);
  // Counts the pixels of the source picture, the amount that has to be decoded. The first factor
  // is made a double, so the product cannot overflow an integer.
  auto area = [](const rt::TextureAtlasPtr& a) {
    return double(a->texture()->source()->pixelWidth()) * a->texture()->source()->pixelHeight();
  };
  // The small page must stay below a twentieth of the big one. Next to a page of 2048 by 2048, or
  // 4194304 pixels, it may have at most 209715.
  EXPECT_LT(area(first) * 20, area(rest));
  rt::Record library = readJson(kData / "symbols/library.json");
  std::vector<std::string> pictures;
  // The symbol tree is walked with a stack of pointers into the library record, which therefore
  // must stay alive and unchanged until the loop ends.
  std::vector<const rt::Record*> pending = {&library.at("symbols").at("AssetFirstPreroll")};
  while (!pending.empty()) {
    // The reference leads to the record inside the library, not to the stack slot, so it survives
    // the pop and the pushes below.
    const rt::Record& node = *pending.back();
    pending.pop_back();
    // A node without frames gives an empty array and adds nothing, though its children are still
    // visited.
    for (auto& frame : node.value("frames", rt::Record::array())) pictures.push_back(frame.at("texture"));
    if (node.contains("children"))
      for (auto& child : node.at("children")) pending.push_back(&child);
  }
  // Without this, a tree that names no pictures would pass the loop below without checking
  // anything.
  EXPECT_FALSE(pictures.empty());
  for (auto& name : pictures) {
    EXPECT_NE(first->getTexture(name), nullptr) << name;
    // A picture must not be on the big page as well, or a lookup could be answered from there and
    // cause that page to be decoded.
    EXPECT_EQ(rest->getTexture(name), nullptr) << name;
  }
}

TEST(AssetCheck, EverySoundClassHasItsFile) {
  // The manifest maps a class name to a file name relative to its own folder.
  rt::Record manifest = readJson(kData / "dep/snd/sound.json");
  ASSERT_TRUE(manifest.is_object());
  std::vector<std::string> classes = {"AssetMusicMenu", "AssetMusicGame2"};
  // Numbers below ten get a leading zero, so the names run from AssetsMedia01 through
  // AssetsMedia09 and AssetsMedia10 to AssetsMedia28.
  for (int i = 1; i <= 28; ++i) classes.push_back((i < 10 ? "AssetsMedia0" : "AssetsMedia") + std::to_string(i));
  for (auto& c : classes) {
    // Fatal, because the next line reads the entry as a string and has nothing to read when it is
    // absent.
    ASSERT_TRUE(manifest.contains(c)) << c;
    EXPECT_TRUE(fs::is_regular_file(kData / "dep/snd" / manifest[c].get<std::string>())) << c;
  }
}

TEST(AssetCheck, EveryParticleStoreHasItsSettingsAndPicture) {
  for (const char* fx : {"food", "hide", "star", "bubble", "boom", "boom2"}) {
    // The settings come from the data built into the program, while the picture is a file in the
    // data folder. Both are found by the same short name, so a renamed store has to change in both
    // places.
    auto xml = embeddedFile(std::string("particles/") + fx + ".xml");
    ASSERT_TRUE(xml.has_value()) << fx;
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_buffer(xml->data(), xml->size())) << fx;
    // Looking up a missing element or attribute in pugixml gives an empty one that reads as 0, so
    // settings without maxParticles fail here and do not crash.
    EXPECT_GT(doc.document_element().child("maxParticles").attribute("value").as_int(), 0) << fx;
    EXPECT_NE(rt::BitmapData::fromFile((kData / "particles" / (std::string(fx) + ".png")).string()), nullptr) << fx;
  }
}

TEST(AssetCheck, TheGamesFontCoversTheLettersOfEveryLanguage) {
  rt::Record fonts = readJson(kData / "fonts/fonts.json");
  ASSERT_TRUE(fonts.contains("Rumpelstiltskin Regular"));
  ASSERT_EQ(TTF_Init(), 0);
  // The font list maps a family name to a file name, so a replaced font file needs only a new
  // entry there.
  fs::path file = kData / "fonts" / fonts["Rumpelstiltskin Regular"].get<std::string>();
  // Whether a font has a glyph does not depend on the size, so any valid size would do here.
  TTF_Font* font = TTF_OpenFont(file.c_str(), 20);
  ASSERT_NE(font, nullptr) << file;
  // One set per language, so a new translation needs its letters added here to be covered. The
  // literals are char32_t, which makes each array element one whole character, where UTF-8 would
  // spread a letter over several bytes.
  const char32_t* letters[] = {
      U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,:;!?'\"-+/()%",
      U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя",  // Russian
      U"ҐЄІЇґєії’",                                                           // Ukrainian
      U"ÄÖÜäöüß",                                                             // German
      U"ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸàâæçéèêëîïôœùûüÿ«»",                                  // French
      U"ÁÉÍÑÓÚÜáéíñóúü¿¡",                                                    // Spanish
      U"ÀÈÉÌÍÎÒÓÙÚàèéìíîòóùú",                                                // Italian
      U"ĄĆĘŁŃÓŚŹŻąćęłńóśźż",                                                  // Polish
      U"ÃÕÂÊÔÁÉÍÓÚÇÀãõâêôáéíóúçà",                                            // Portuguese
  };
  // Each set ends at its terminating zero. The glyph query takes 16 bits, which is enough since
  // every letter listed lies below U+10000; a character above that would be cut by the cast and
  // test the wrong glyph.
  for (const char32_t* set : letters)
    for (const char32_t* c = set; *c; ++c)
      EXPECT_TRUE(TTF_GlyphIsProvided(font, static_cast<Uint16>(*c))) << "U+" << std::hex << static_cast<unsigned>(*c);
  // The font has to be closed before the library shuts down, as TTF_Quit ends the state the font
  // depends on.
  TTF_CloseFont(font);
  TTF_Quit();
}

// Both layout dictionaries are part of the data: the screens' must hold every
// tree the data asks for and every picture its templates name.
TEST(AssetCheck, LayoutTreesTheDataAsksForExist) {
  rt::Record screens = readJson(kData / "layouts/depositary.json");
  rt::Record levels = readJson(kData / "layouts/depositary_game.json");
  // Non-fatal, so one run reports both dictionaries; the later blocks check is_object() again for
  // that reason.
  EXPECT_TRUE(screens.is_object()) << "no screen layout dictionary in " << kData;
  EXPECT_TRUE(levels.is_object()) << "no level layout dictionary in " << kData;

  pugi::xml_document packs;
  ASSERT_TRUE(packs.load_file((kData / "packs.xml").c_str()));
  if (screens.is_object()) {
    for (const char* t : {"AssetFormMainMenu", "AssetFormSettings", "AssetFormCredits", "AssetFormGame",
                          "AssetFormLost", "AssetFormComplete", "AssetFormOutro", "AssetFormSelectLevel"})
      EXPECT_TRUE(screens.contains(t)) << t;
    // The text of each help element is itself the name of a layout tree, so adding one to the
    // level table requires a tree here.
    for (pugi::xpath_node n : packs.select_nodes("//level/help"))
      EXPECT_TRUE(screens.contains(n.node().child_value())) << n.node().child_value();

    std::map<std::string, rt::TexturePtr> textures = storeTextures("depositary", 2);
    // Screen layouts may name pictures from either store, so both go into one map. For a name in
    // both, the game store's texture wins.
    for (auto& [name, t] : storeTextures("depositary_game", 3)) textures[name] = t;
    // Elements with a picture of their own: buttons and clips of an exported class.
    std::function<void(const rt::Record&, const std::string&)> visit = [&](const rt::Record& node,
                                                                           const std::string& where) {
      // Absent fields read as an empty name and kind 0, so a sparse node is treated as a plain
      // container.
      std::string cl = node.value("cl", "");
      int kind = node.value("t", 0);
      // Kind 1 always needs a picture. Kind 0 needs one only when its class begins with Asset but
      // not with AssetForm: AssetLine must have a texture, while AssetFormGame is a tree of other
      // elements and has none.
      bool picture = kind == 1 || (kind == 0 && cl.rfind("Asset", 0) == 0 && cl.rfind("AssetForm", 0) != 0);
      if (picture) {
        std::size_t frames = sequence(textures, cl).size();
        // At least this many frames, not exactly: one for kind 1, and for kind 0 the node's nf, or
        // one when that is absent. A clip with nf 11 passes with 12 textures and fails with 10.
        EXPECT_GE(frames, kind == 1 ? 1u : static_cast<std::size_t>(node.value("nf", 1)))
            << where << "/" << node.value("n", "") << " " << cl;
      }
      // Only kind 0 is searched for children. The path grows by each node's name, so a failure
      // message shows where in the tree the element sits.
      if (kind == 0 && node.contains("ch"))
        for (auto& child : node["ch"]) visit(child, where + "/" + node.value("n", ""));
    };
    // Every tree in the dictionary is visited, including those not named in the list above, and
    // its key starts the path.
    for (auto it = screens.begin(); it != screens.end(); ++it) visit(it.value(), it.key());
  }
  // The level dictionary grows level by level (tools/levels checks it against its sources and lists what
  // is not written yet); what it holds must be a level of the pack or a figure clip.
  if (levels.is_object()) {
    std::set<std::string> clips;
    // A level element nested in another level holds the name of its layout clip as text; the outer
    // elements are the table's rows.
    for (pugi::xpath_node n : packs.select_nodes("//level/level")) clips.insert(n.node().child_value());
    for (auto it = levels.begin(); it != levels.end(); ++it) {
      const std::string& name = it.key();
      // The name must end in FigureClip and have something in front of it, as the suffix is ten
      // letters long and the size must exceed ten. The size test also keeps the subtraction from
      // wrapping below zero for short names.
      bool figure = name.size() > 10 && name.compare(name.size() - 10, 10, "FigureClip") == 0;
      EXPECT_TRUE(clips.count(name) || figure) << name;
    }
  }
}

}  // namespace
