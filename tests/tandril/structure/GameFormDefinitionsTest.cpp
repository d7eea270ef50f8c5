// The game's screen definitions as built into the program.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EmbeddedData.h"
#include "tandril/structure/FormStructure.h"

namespace {

using tandril::structure::FormStructure;

// Uses EXPECT because the ASSERT macros need a function returning void. If the data is absent the
// document comes back empty, and the test fails when it looks up its screen.
std::shared_ptr<pugi::xml_document> gameForms() {
  auto doc = std::make_shared<pugi::xml_document>();
  auto file = embeddedFile("forms.xml");
  EXPECT_TRUE(file.has_value());
  if (file) {
    // load_buffer parses a private copy, so the document stays valid after the file's bytes go out
    // of scope.
    EXPECT_TRUE(doc->load_buffer(file->data(), file->size()));
  }
  return doc;
}

// Keeps the order of the definition, so comparing the result checks the order of the items as well
// as their presence.
std::vector<std::string> names(const FormStructure& form) {
  std::vector<std::string> out;
  for (auto& item : form.structure()) out.push_back(item.name());
  return out;
}

// What one screen is expected to define; the name is both the lookup key and the test's name.
struct Screen {
  const char* name;
  const char* mainClass;
  const char* asset;
  bool popup;
  std::vector<std::string> items;
};

void PrintTo(const Screen& c, std::ostream* os) { *os << "\"" << c.name << "\""; }

class GameFormDefinitions : public ::testing::TestWithParam<Screen> {};

TEST_P(GameFormDefinitions, NameTheirClassTemplateAndItems) {
  auto doc = gameForms();
  const Screen& s = GetParam();
  auto found = FormStructure::find(*doc, s.name);
  // Stops here on zero or several matches, since the checks below would then describe an empty
  // form or an arbitrary one of the duplicates.
  ASSERT_EQ(found.size(), 1u) << "each screen is defined once";
  FormStructure form(s.name, found, doc);
  EXPECT_EQ(form.mainClass(), s.mainClass);
  EXPECT_EQ(form.asset(), s.asset);
  EXPECT_EQ(form.popup(), s.popup);
  EXPECT_EQ(form.gate(), "gate");
  EXPECT_EQ(names(form), s.items);
  for (auto& item : form.structure()) {
    // Some clickable items lack the "_btn" suffix, so they are listed by name; without that a
    // missing click sound on them would go unnoticed.
    bool button = item.name().find("_btn") != std::string::npos || item.name() == "google" ||
                  item.name() == "ios" || item.name() == "logo";
    if (button) {
      EXPECT_EQ(item.sound(), "AssetsMedia11") << item.name();
    }
    // Items without a font size carry no text settings to check, so font and colour are compared
    // just for the others.
    if (item.fontSize()) {
      EXPECT_EQ(item.fontName(), "Rumpelstiltskin Regular") << item.name();
      // Texts are white; the credits' platform cards name their platform in dark letters on cream.
      bool card = item.name() == "nool" || item.name() == "tandril" || item.name() == "dynor";
      EXPECT_EQ(item.fontColor(), card ? 0x4A2F1Bu : 0xFFFFFFu) << item.name();
    }
  }
}

// The screen names become test names, so a new one must be unique and use letters, digits and
// underscores. The item lists must match in full: adding, removing or moving an item in the
// definitions means changing its row here.
INSTANTIATE_TEST_SUITE_P(
    Game, GameFormDefinitions,
    ::testing::Values(
        Screen{"main_menu", "forms.GameMainMenuForm", "AssetFormMainMenu", false,
               {"bg", "bear", "title", "play_btn", "top_score_btn", "settings_btn", "facebook_btn", "twitter_btn"}},
        Screen{"outro", "forms.GameOutroForm", "AssetFormOutro", false, {"bg", "bear2", "bear", "arm", "continue_btn"}},
        Screen{"settings", "forms.GameSettingsForm", "AssetFormSettings", true,
               {"bg", "icon1", "icon2", "txt", "close_btn", "language_btn", "credits_btn"}},
        Screen{"credits", "forms.GameCreditsForm", "AssetFormCredits", false,
               {"bg", "txt1", "txt2", "txt3", "back_btn", "nool", "tandril", "dynor"}},
        Screen{"select_level", "forms.GameSelectLevelForm", "AssetFormSelectLevel", false,
               {"bg", "line", "back_btn", "score_btn", "medals_btn", "google", "ios", "update_btn", "ads"}},
        Screen{"level", "forms.GameLevelForm", "AssetFormGame", false,
               {"level_txt", "time_txt", "logo", "back_btn", "replay_btn"}},
        Screen{"complete", "forms.GameCompleteForm", "AssetFormComplete", true,
               {"bg", "star1", "star2", "star3", "continue_btn", "replay_btn", "back_btn", "more_games_btn", "google",
                "ios"}},
        Screen{"lost", "forms.GameLostForm", "AssetFormLost", true,
               {"bg", "replay_btn", "back_btn", "more_games_btn", "google", "ios"}}),
    [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

TEST(GameFormDefinitionsDetails, CarryTheGivenSettings) {
  auto doc = gameForms();
  auto form = [&](const char* name) { return FormStructure(name, FormStructure::find(*doc, name), doc); };
  // Returns a copy of the item, so the result does not depend on the form built for the search.
  auto item = [&](const char* screen, const char* name) {
    for (auto& i : form(screen).structure())
      if (i.name() == name) return i;
    // Records the failure with the item's name, then returns the screen's first item so that the
    // lambda has a value to give. This needs a screen with at least one item.
    ADD_FAILURE() << name;
    return form(screen).structure().front();
  };
  // Reads the raw node for a field that is checked directly in the XML. child_value gives an empty
  // string for an absent child, so the comparison fails cleanly instead of reading null.
  auto start = FormStructure::find(*doc, "main_menu").front();
  EXPECT_STREQ(start.child_value("default"), "1");
  EXPECT_TRUE(item("main_menu", "bg").below());
  // An anchor of 0 is a real anchor at the edge and differs from none: an empty optional does not
  // equal 0, so losing the element would fail here.
  EXPECT_EQ(item("main_menu", "facebook_btn").right(), 0);
  EXPECT_EQ(item("main_menu", "twitter_btn").left(), 0);
  // Differs from the 12 used when no frame rate is given, so this proves that the value is in the
  // definition.
  EXPECT_EQ(item("outro", "arm").framerate(), 30);
  EXPECT_EQ(item("outro", "continue_btn").right(), 10);
  // 0.5 and colour 0 are also the defaults, so these two checks hold whether the definition spells
  // them out or leaves them out.
  EXPECT_EQ(form("settings").popup_bg_alpha(), 0.5);
  EXPECT_EQ(form("settings").popup_bg_color(), 0u);
  EXPECT_EQ(form("settings").popup_tween(), "");
  EXPECT_EQ(item("settings", "txt").fontSize(), 70);
  EXPECT_EQ(item("settings", "language_btn").caption(), "Language");
  EXPECT_EQ(item("settings", "credits_btn").caption(), "Credits");
  EXPECT_EQ(item("settings", "credits_btn").fontSize(), 40);
  EXPECT_EQ(item("credits", "txt2").fontSize(), 34);
  EXPECT_EQ(item("credits", "back_btn").left(), 10);
  // These four screens share one track name, so moving between them asks the player for the same
  // music again.
  for (const char* name : {"main_menu", "outro", "settings", "credits"}) EXPECT_EQ(form(name).music(), "AssetMusicMenu");
}

}  // namespace
