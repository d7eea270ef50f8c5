/*
 * Drives the portal buttons against a scripted engine and checks which picture a button shows,
 * whether it is visible and which engine operation a click reaches. The fixture loads the symbol
 * library, installs the factory that reads it, serves the engine package, starts the API and waits
 * for the engine to report ready, since a button created without a loaded engine throws. Tests put
 * replies in the engine's answers map before creating a button and read the recorded calls
 * afterwards.
 */
#include "api/gui/AssetPortalButtons.h"

#include <gtest/gtest.h>

#include "api/TelvassoApi.h"
#include "api/assets/TelvassoApiLibrary.h"
#include "support/PortalHarness.h"
#include "tandril/depositary/SymbolLibrary.h"

namespace {

using namespace api::gui;
using api::Value;
using testsupport::PortalHarness;

struct Buttons : testing::Test {
  void SetUp() override {
    tandril::depositary::SymbolLibrary::setEmbedded(
        tandril::depositary::SymbolLibrary::fromFile(std::string(POGGLEWOOD_DATA_DIR) + "/symbols/library.json"));
    // The lookup runs at every call, so it reads whichever library is embedded at that moment, not
    // a copy taken here.
    api::assets::TelvassoApiLibrary::setFactory(
        [](const std::string& name) { return tandril::depositary::SymbolLibrary::embedded().create(name); });
    p.serveEngine(PortalHarness::package(testsupport::ScriptedPortalEngine::NAME));
    api::TelvassoApi::ini(p.stage(), "quorvane", nullptr, "pogglewood", false, true, false);
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
    // half-started engine.
    ASSERT_TRUE(p.runUntil([] { return api::classes::TelvassoApiExtended::engineReady(); }));
  }
  static std::shared_ptr<AssetStateButton> states(const std::shared_ptr<AssetPortalButton>& b) {
    return std::dynamic_pointer_cast<AssetStateButton>(b->btn_logo);
  }
  PortalHarness p;
};

// A plain TEST with its own harness skips the fixture's start, which leaves no engine to ask.
TEST(PortalButtons, NeedALoadedEngine) {
  PortalHarness p;
  EXPECT_THROW(AssetAppleAppStore::create(), std::runtime_error);
}

// Up and over must be two instances of one symbol: the over state sits 2 lower, and a shared
// object would move the up state too. The down state can share the up object because it has no
// offset.
TEST_F(Buttons, WithoutAnEngineSkinTwoLibraryInstancesAreShownTheOverOneLower) {
  auto b = AssetAppleAppStore::create();
  auto s = states(b);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->upState->name(), "AssetAppStoreButtonSkin");
  EXPECT_NE(s->upState, s->overState);
  EXPECT_EQ(s->overState->name(), "AssetAppStoreButtonSkin");
  EXPECT_EQ(s->overState->y(), 2);
  EXPECT_EQ(s->upState->y(), 0);
  EXPECT_EQ(s->downState, s->upState);
  EXPECT_GT(s->upState->width(), 100);  // the library's picture, not an empty stand-in
}

TEST_F(Buttons, AnEngineSkinIsAskedForTwice) {
  auto up = std::make_shared<rt::Sprite>();
  p.engine->answers["action_get_send_set_button"] = up;
  auto b = AssetSendSetButton::create();
  EXPECT_EQ(states(b)->upState, up);
  int asked = 0;
  // The count covers every recorded name since the fixture started, so a request made during
  // startup would also break the expected 2.
  for (auto& name : p.engine->names()) asked += name == "action_get_send_set_button";
  EXPECT_EQ(asked, 2);
}

TEST_F(Buttons, TheGameInformationDecidesWhetherTheyShow) {
  EXPECT_FALSE(AssetSendSetButton::create()->visible());
  EXPECT_TRUE(AssetAppleAppStore::create()->visible());
  // The last question came from the store button created just above, and it carries that button's
  // own key.
  EXPECT_EQ(Value::list(p.engine->last("api_get_game_info")).toText(), "apple_app_store");
  p.engine->answers["api_get_game_info"] = true;
  EXPECT_TRUE(AssetSendSetButton::create()->visible());
  p.engine->answers["api_get_game_info"] = false;
  EXPECT_FALSE(AssetAppleAppStore::create()->visible());
  // The scripted false is still in place here, so a button that asked would be hidden.
  EXPECT_TRUE(AssetSaveImageButton::create()->visible());  // asks nothing
}

TEST_F(Buttons, ThePortalLogoTakesItsSkinFromTheSiteName) {
  struct Case {
    Value site;
    const char* skin;
  } cases[] = {{"kelvaroo", "AssetKelvarooLogoButtonSkin"},
               {"lorrimel", "AssetLorrimelButtonSkin"},
               {"quorvane", "AssetQuorvaneLogoButtonSkin"},
               {Value(), "AssetQuorvaneLogoButtonSkin"}};
  for (auto& c : cases) {
    // The key has to go: the previous case left "quorvane" there, which gives the same skin and
    // would hide a wrong default.
    if (c.site.isUndefined())
      p.engine->answers.erase("action_get_site_name");
    else
      p.engine->answers["action_get_site_name"] = c.site;
    EXPECT_EQ(states(AssetPortalLogo::create())->upState->name(), c.skin) << c.site.toText();
  }
}

TEST_F(Buttons, AClickValidatesFirstThenCallsItsOperation) {
  auto container = std::make_shared<rt::Sprite>();
  auto b = AssetSaveImageButton::create(container, 10, 20, 0.5);
  EXPECT_EQ(b->parent(), container.get());
  EXPECT_EQ(b->x(), 10);
  EXPECT_EQ(b->scaleY(), 0.5);
  auto other = std::make_shared<rt::Sprite>();
  std::weak_ptr<AssetPortalButton> weak = b;
  // The listener supplies the image only during validation, so finding it in the saved arguments
  // proves the order. It holds the button weakly, because a strong pointer in the button's own
  // listener would keep the button alive.
  b->addEventListener(AssetButton::VALIDATE, [weak, other](rt::Event&) { weak.lock()->iniImage(other, 320, 240); });
  b->btn_logo->dispatchEventWith("click", true);
  api::List save = p.engine->last("action_save_image");
  ASSERT_EQ(save.size(), 4u);
  EXPECT_EQ(save[0].displayObject(), other);
  EXPECT_EQ(Value::list({save[1], save[2], save[3]}).toText(), "320,240,1");

  auto loose = AssetSaveImageButton::create();
  EXPECT_EQ(loose->parent(), nullptr);
  EXPECT_EQ(loose->x(), 0);
  EXPECT_EQ(loose->scaleX(), 1);
  // With no listener no image is set: the first argument prints as empty text and the size falls
  // back to 640 by 480.
  loose->handlerOnClick();
  EXPECT_EQ(Value::list(p.engine->last("action_save_image")).toText(), ",640,480,1");

  AssetAndroidAppStore::create()->handlerOnClick();
  EXPECT_EQ(Value::list(p.engine->last("action_navigate")).toText(), "store_game-android");
  AssetButton::create(nullptr, 0, 0, 1, std::make_shared<rt::Sprite>())->btn_logo->dispatchEventWith("click", true);
  EXPECT_EQ(Value::list(p.engine->last("action_navigate")).toText(), "portal-logo");
}

}  // namespace
