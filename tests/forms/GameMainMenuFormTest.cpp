// The main menu over the built screens: the buttons' entrance, what each
// edition and runtime shows, and where the buttons lead.
#include <gtest/gtest.h>

#include <map>

#include "Preloader.h"
#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "forms/GameMainMenuForm.h"
#include "runtime/native/NativeStage.h"
#include "runtime/render/Renderer.h"
#include "support/MenuScreens.h"
#include "tandril/ScreenTweens.h"
#include "tandril/extensions/ZuvoTandrilGameCenterModule.h"

namespace {

using testsupport::MenuScreens;
using testsupport::Runtime;

// The template's resting y of each button, in button-list order.
const std::vector<std::pair<std::string, double>> kButtons = {
    {"play_btn", 290}, {"top_score_btn", 560}, {"settings_btn", 560}, {"facebook_btn", 624}, {"twitter_btn", 624}};

// Records the link ids it is asked for; throws when told to.
class FakePortal : public PortalApiClass {
 public:
  void ini(rt::native::NativeStage*, const std::string&, const std::string&, const std::string&, bool, bool,
           bool) override {}
  void addEventListener(const std::string&, const rt::ListenerHandle&) override {}
  void removeEventListener(const std::string&, const rt::ListenerHandle&) override {}
  void sendTemporaryScore(const std::string&, const std::string&, const std::shared_ptr<api::ApiObject>&) override {}
  void unlockMedal(const std::string&, const std::string&) override {}
  // The id is recorded before the throw, so a failing call still leaves its entry and the test can
  // count both calls.
  void navigateTo(const std::string& linkId) override {
    links.push_back(linkId);
    if (fails) throw std::runtime_error("no portal engine");
  }
  std::vector<std::string> links;
  bool fails = false;
};

// Gives link ids by constant name out of a fixed table of four. at() throws std::out_of_range for
// another name, so a request for an unlisted link shows up as an exception and not as an empty id.
class FakeLinks : public PortalClass {
 public:
  std::string constant(const std::string& name) const override {
    static const std::map<std::string, std::string> ids = {{"TO_GAME_SCORE", "game-score"},
                                                           {"TO_PORTAL_BY_MORE_GAMES", "portal-more_games"},
                                                           {"TO_STORE_GAME_APPLE", "store_game-apple"},
                                                           {"TO_STORE_GAME_ANDROID", "store_game-android"}};
    return ids.at(name);
  }
};

// Looks a button up by name, hidden ones included, and gives null when the menu has no such
// button. Tests that use the result at once rely on the name being in the menu.
rt::ButtonPtr button(const tandril::forms::FormPtr& menu, const std::string& name) {
  for (auto& b : menu->formButtons())
    if (b->name() == name) return b;
  return nullptr;
}

TEST(GameMainMenuForm, ButtonsRiseInTurnByTheirIndexAndRestAfterThirtyFiveFrames) {
  MenuScreens s("game_full", testsupport::kDesktop, false);
  auto menu = s.form("main_menu");
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->formButtons().size(), kButtons.size());
  // The menu opened on the last frame: every button still waits 400 pixels down.
  for (auto& [name, y] : kButtons) EXPECT_DOUBLE_EQ(button(menu, name)->y(), y + 400) << name;

  // At 30 frames a second button i starts after 10, 13, 15, 18 and 20 frames and rises over 15
  // (one frame later when the screen opened after that frame's tweens had run).
  const int starts[] = {10, 13, 15, 18, 20};
  // The last button starts after frame 20, has 15 frames to rise and one to spare, so it must rest
  // from frame 36; 37 frames cover that and one more.
  for (int frame = 1; frame <= 37; ++frame) {
    s.frames(1);
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
      auto& [name, y] = kButtons[i];
      double now = button(menu, name)->y();
      // For play_btn, with start 10, y is 690 through frame 9, below 690 at frame 11 and 290 from
      // frame 26 on. Frame 10 itself is left unchecked because the start may come one frame late.
      if (frame < starts[i]) {
        EXPECT_DOUBLE_EQ(now, y + 400) << name << " frame " << frame;
      }
      if (frame == starts[i] + 1) {
        EXPECT_LT(now, y + 400) << name;
      }
      if (frame >= starts[i] + 16) {
        EXPECT_DOUBLE_EQ(now, y) << name << " frame " << frame;
      }
    }
  }
  EXPECT_DOUBLE_EQ(button(menu, "play_btn")->alpha(), 1);
  // A finished tween must leave the shared list by itself; one that stayed would keep the count
  // above zero.
  EXPECT_EQ(tandril::screenTweens().count(), 0u);
}

struct Shown {
  const char* edition;
  Runtime runtime;
  bool topScore;
};

// GoogleTest finds this through the namespace of Shown and uses it to print the row in failure
// messages, so it has to stay beside the struct.
void PrintTo(const Shown& c, std::ostream* os) { *os << c.edition << " " << c.runtime.name; }

class MenuButtonsShown : public ::testing::TestWithParam<Shown> {};

TEST_P(MenuButtonsShown, PlayAndSettingsAlwaysTopScoreByEditionAndRuntimeSocialNever) {
  const Shown& c = GetParam();
  MenuScreens s(c.edition, c.runtime);
  auto menu = s.form("main_menu");
  ASSERT_NE(menu, nullptr);
  s.frames(40);
  std::map<std::string, bool> expected = {{"play_btn", true},
                                          {"settings_btn", true},
                                          {"top_score_btn", c.topScore},
                                          {"facebook_btn", false},
                                          {"twitter_btn", false}};
  // touchable must agree with visible: a hidden button that still took touches would answer a tap
  // on a spot that looks empty.
  for (auto& [name, shown] : expected) {
    auto b = button(menu, name);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(b->visible(), shown) << name;
    EXPECT_EQ(b->touchable(), shown) << name;
  }
  // Hidden buttons keep their entrance, so all rest in place.
  EXPECT_DOUBLE_EQ(button(menu, "top_score_btn")->y(), 560);
  for (const char* picture : {"bg", "bear", "title"}) {
    bool found = false;
    for (auto& image : menu->formSprites()) found |= image->name() == picture && image->visible();
    EXPECT_TRUE(found) << picture;
  }
}

// Top score is expected in the full edition outside Android and in no row of the kids edition. The
// generated names join edition and runtime, and must stay unique for GoogleTest to accept them.
INSTANTIATE_TEST_SUITE_P(
    EditionsAndRuntimes, MenuButtonsShown,
    ::testing::Values(Shown{"game_kids", testsupport::kDesktop, false}, Shown{"game_kids", testsupport::kIos, false},
                      Shown{"game_kids", testsupport::kWebPage, false}, Shown{"game_full", testsupport::kAndroid, false},
                      Shown{"game_full", testsupport::kIos, true}, Shown{"game_full", testsupport::kDesktop, true},
                      Shown{"game_full", testsupport::kWebPage, true}),
    [](const auto& info) { return std::string(info.param.edition) + "_" + info.param.runtime.name; });

TEST(GameMainMenuForm, PlayLeadsToLevelSelectionAndSettingsOpensItsPopupAbove) {
  MenuScreens s("game_full");
  s.frames(40);
  s.tap("main_menu", "settings_btn");
  EXPECT_EQ(s.openNames(), (std::vector<std::string>{"main_menu", "settings"}));
  // The menu stays in the list under the popup but is no longer active, so the test closes the
  // popup before it taps play.
  EXPECT_FALSE(s.form("main_menu")->activated());

  s.form("settings")->close();
  s.frames(40);
  s.tap("main_menu", "play_btn");
  EXPECT_TRUE(s.logged("system iniForm,select_level"));
}

TEST(GameMainMenuForm, TopScoreInAWebPageOpensThePortalsScorePageAndAFailingPortalIsIgnored) {
  auto portal = std::make_shared<FakePortal>();
  MenuScreens s("game_full", testsupport::kWebPage);
  // These are static members that outlive the test, so they are reset at its end; otherwise later
  // tests would meet this portal.
  Preloader::_TelvassoApi = portal;
  Preloader::_TelvassoApiLinks = std::make_shared<FakeLinks>();
  s.frames(40);
  // In a web page the screens act on the page's clicks, mapped through the viewport.
  auto click = [&](const std::string& name) {
    rt::Rectangle b = button(s.form("main_menu"), name)->getBounds(nullptr);
    const rt::Rectangle& v = s.boot.renderer->viewPort();
    // Turns the button's centre from the 1364 by 768 stage into window pixels. With a viewport of
    // 682 by 384 at (0, 96), for example, stage point (1000, 600) becomes x = 500 and y = 96 + 300
    // = 396.
    double x = v.x + (b.x + b.width / 2) * v.width / 1364, y = v.y + (b.y + b.height / 2) * v.height / 768;
    s.boot.renderer->nativeStage().dispatchEventWith(rt::native::NativeStage::CLICK, false,
                                                     {{"stageX", x}, {"stageY", y}});
  };
  click("top_score_btn");
  // From here navigateTo throws after recording. An exception that got out of the click would fail
  // the test, so reaching the check with two entries shows it was caught.
  portal->fails = true;
  click("top_score_btn");
  EXPECT_EQ(portal->links, (std::vector<std::string>{"game-score", "game-score"}));
  Preloader::_TelvassoApi.reset();
  Preloader::_TelvassoApiLinks.reset();
}

TEST(GameMainMenuForm, TopScoreOnIosAsksGameCenterForTheLeaderboard) {
  MenuScreens s("game_full", testsupport::kIos);
  int closed = 0;
  // The listener is added before the tap because the closing event arrives before tap() returns;
  // added afterwards, it would miss it.
  ZuvoTandrilGameFrameworkAddons::instance().gamecenter().addEventListener(
      ZuvoTandrilGameFrameworkAddonsEvents::GAMECENTER_LEADERBOARD_VIEW_CLOSED, [&](rt::Event&) { ++closed; });
  s.frames(40);
  s.tap("main_menu", "top_score_btn");
  EXPECT_EQ(closed, 1);  // no Game Center here: the view reports closed at once
}

TEST(GameMainMenuForm, TopScoreOnAnInstalledDesktopDoesNothing) {
  MenuScreens s("game_full");
  s.frames(40);
  s.tap("main_menu", "top_score_btn");
  EXPECT_EQ(s.openNames(), std::vector<std::string>{"main_menu"});
  EXPECT_TRUE(s.boot.h.platform->openedUrls.empty());
}

TEST(GameMainMenuForm, ClosingStopsEveryScreenTween) {
  MenuScreens s("game_full");
  // Five frames in, the buttons are still waiting to start, so closing has to cancel tweens that
  // have not moved anything yet.
  s.frames(5);
  // Without a tween in the list here, the zero after closing would prove nothing.
  ASSERT_GT(tandril::screenTweens().count(), 0u);
  auto menu = s.form("main_menu");
  menu->close();
  EXPECT_EQ(tandril::screenTweens().count(), 0u);
  EXPECT_TRUE(menu->isFormDisposed());
}

}  // namespace
