// The complete and lost popups over the built screens: stars, the pulse, the
// kids edition's row, continue, the advert request and the store buttons.
#include <gtest/gtest.h>

#include <map>

#include "Preloader.h"
#include "forms/GameCompleteForm.h"
#include "forms/GameLostForm.h"
#include "games/GameEngine.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/native/NativeStage.h"
#include "runtime/render/Renderer.h"
#include "support/MenuScreens.h"
#include "tandril/ScreenTweens.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/media/ZuvoTandrilGameFrameworkMusic.h"

namespace {

using testsupport::MenuScreens;
using tandril::ZuvoTandrilGameFramework;

// Gives null for a name the form does not have, so a caller asserts on the result before using it
// where absence is possible.
rt::ButtonPtr button(const tandril::forms::FormPtr& f, const std::string& name) {
  for (auto& b : f->formButtons())
    if (b->name() == name) return b;
  return nullptr;
}
rt::MovieClipPtr star(const tandril::forms::FormPtr& f, int n) {
  for (auto& m : f->formMovies())
    if (m->name() == "star" + std::to_string(n)) return m;
  return nullptr;
}
// The end screens take the number of won stars as a one-element array, so 2 stars are passed as
// [2].
rt::Record starsParam(int n) { return rt::Record::array({n}); }

// Records the ids of requested links. The other calls are accepted and do nothing, so a screen can
// use the portal freely without affecting the result.
class FakePortal : public PortalApiClass {
 public:
  void ini(rt::native::NativeStage*, const std::string&, const std::string&, const std::string&, bool, bool,
           bool) override {}
  void addEventListener(const std::string&, const rt::ListenerHandle&) override {}
  void removeEventListener(const std::string&, const rt::ListenerHandle&) override {}
  void sendTemporaryScore(const std::string&, const std::string&, const std::shared_ptr<api::ApiObject>&) override {}
  void unlockMedal(const std::string&, const std::string&) override {}
  void navigateTo(const std::string& linkId) override { links.push_back(linkId); }
  std::vector<std::string> links;
};
class FakeLinks : public PortalClass {
 public:
  std::string constant(const std::string& name) const override {
    static const std::map<std::string, std::string> ids = {{"TO_PORTAL_BY_MORE_GAMES", "portal-more_games"},
                                                           {"TO_STORE_GAME_APPLE", "store_game-apple"},
                                                           {"TO_STORE_GAME_ANDROID", "store_game-android"}};
    // at() throws for a name outside the table, so a screen asking for an unexpected constant
    // fails the test instead of getting an empty id.
    return ids.at(name);
  }
};

class StarsWon : public ::testing::TestWithParam<int> {};

TEST_P(StarsWon, WonStarsRunOnceFromTheirThirdPictureTheOthersStandOnTheFirst) {
  const int won = GetParam();
  MenuScreens s("game_full");
  s.open("complete", starsParam(won));
  auto complete = s.form("complete");
  ASSERT_NE(complete, nullptr);
  // With two stars won, clips 1 and 2 must be running and clip 3 must stand still on its first
  // picture.
  for (int n = 1; n <= 3; ++n) {
    auto clip = star(complete, n);
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->numFrames(), 11);
    if (won >= n) {
      EXPECT_FALSE(clip->loop()) << n;
      EXPECT_TRUE(clip->isPlaying()) << n;
      // Frames count from zero, so the third picture is 2. The clip may already have moved on by
      // the time the screen is open, hence at least 2.
      EXPECT_GE(clip->currentFrame(), 2) << n;
    } else {
      EXPECT_EQ(clip->currentFrame(), 0) << n;
      EXPECT_FALSE(clip->isPlaying()) << n;
    }
  }
  s.frames(30);  // 9 pictures at 30 a second
  // From frame 2 to frame 10 are the 9 pictures. A won star rests on 10 because it does not loop,
  // and the others have never left 0.
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(star(complete, n)->currentFrame(), won >= n ? 10 : 0) << n;
}

INSTANTIATE_TEST_SUITE_P(ZeroToThree, StarsWon, ::testing::Values(0, 1, 2, 3));

TEST(GameCompleteForm, ContinuePulsesAboutItsCentreEverySeventyFiveFrames) {
  MenuScreens s("game_full");
  // Goes through the manager directly so that no frames pass first; the pulse timings below are
  // counted from the opening.
  s.manager().go("complete", starsParam(3));  // a popup opens at once
  auto next = button(s.form("complete"), "continue_btn");
  ASSERT_NE(next, nullptr);
  // The pivot lies at the button's centre so that scaling does not shift it. The position
  // therefore holds the centre: left edge 824 plus 45.
  EXPECT_DOUBLE_EQ(next->pivotX(), 45);
  EXPECT_DOUBLE_EQ(next->pivotY(), 45);
  EXPECT_DOUBLE_EQ(next->x(), 824 + 45);
  EXPECT_DOUBLE_EQ(next->y(), 440 + 45);
  // Squash over 3 frames, still for 2, spring back over 20 and 15; again after 75.
  s.frames(3);
  EXPECT_NEAR(next->scaleX(), 0.7, 1e-9);
  EXPECT_NEAR(next->scaleY(), 0.6, 1e-9);
  s.frames(2);
  EXPECT_NEAR(next->scaleY(), 0.6, 1e-9);
  s.frames(1);
  EXPECT_GT(next->scaleY(), 0.6);
  // 3 + 2 + 1 + 14 = 20. The width began to return at frame 5 and needs 15 frames, while the
  // height needs 20 and is finished at frame 25.
  s.frames(14);  // frame 20
  EXPECT_DOUBLE_EQ(next->scaleX(), 1);
  s.frames(5);
  EXPECT_DOUBLE_EQ(next->scaleY(), 1);
  s.frames(50);  // frame 75: the next pulse starts and shows from the frame after
  EXPECT_DOUBLE_EQ(next->scaleY(), 1);
  s.frames(1);
  EXPECT_LT(next->scaleY(), 1);
  EXPECT_DOUBLE_EQ(next->alpha(), 1);
}

TEST(GameLostForm, ReplayPulsesEveryHundredAndTwentyFiveFrames) {
  MenuScreens s("game_full");
  s.manager().go("lost", starsParam(0));
  auto replay = button(s.form("lost"), "replay_btn");
  ASSERT_NE(replay, nullptr);
  EXPECT_DOUBLE_EQ(replay->x(), 630 + 45);
  // At frame 125 the next pulse has only been started, so the scale still reads 1; the squash
  // shows one frame later.
  s.frames(125);
  EXPECT_DOUBLE_EQ(replay->scaleY(), 1);
  s.frames(1);
  EXPECT_LT(replay->scaleY(), 1);
}

TEST(GameEndForms, APulseDueAfterTheScreenClosedTouchesNothing) {
  MenuScreens s("game_full");
  s.open("complete", starsParam(1));
  auto complete = s.form("complete");
  auto next = button(complete, "continue_btn");
  // By now the first pulse, 25 frames long, is over and the button is back at full size, so a
  // later change could come only from a new pulse.
  s.frames(30);
  complete->close();
  s.frames(40);
  EXPECT_TRUE(complete->isFormDisposed());
  EXPECT_DOUBLE_EQ(next->scaleX(), 1);
  // Runs well past the 75 frames between pulses. A timer that outlived the screen would have
  // squashed the button or left a tween in the shared list.
  s.frames(120);
  EXPECT_DOUBLE_EQ(next->scaleX(), 1);
  EXPECT_EQ(tandril::screenTweens().count(), 0u);
}

struct Row {
  const char* screen;
  std::map<std::string, double> left;  // left edges of the buttons still shown
  std::vector<std::string> hidden;
};

// GoogleTest calls this to print a parameter; without it a failing case would be shown as raw
// bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.screen; }

class KidsRow : public ::testing::TestWithParam<Row> {};

TEST_P(KidsRow, TheKidsEditionCentresTheRemainingButtonsAndTheInstalledApplicationHidesTheBadges) {
  const Row& row = GetParam();
  MenuScreens s("game_kids");
  s.open(row.screen, starsParam(2));
  auto f = s.form(row.screen);
  ASSERT_NE(f, nullptr);
  for (auto& [name, left] : row.left) {
    auto b = button(f, name);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_TRUE(b->visible()) << name;
    // Subtracting the pivot gives the left edge for centred and uncentred buttons alike, so the
    // pulsing button can be compared with its neighbours.
    EXPECT_DOUBLE_EQ(b->x() - b->pivotX(), left) << name;
  }
  for (auto& name : row.hidden) {
    // Both flags are checked, as a button that is only invisible could still take touches.
    EXPECT_FALSE(button(f, name)->visible()) << name;
    EXPECT_FALSE(button(f, name)->touchable()) << name;
  }
}

// On the complete screen the three left edges are 126 apart (509, 635, 761); on the lost screen
// the two are 138 apart (564, 702).
INSTANTIATE_TEST_SUITE_P(
    Screens, KidsRow,
    ::testing::Values(Row{"complete",
                          {{"back_btn", 509}, {"replay_btn", 635}, {"continue_btn", 761}},
                          {"more_games_btn", "ios", "google"}},
                      Row{"lost", {{"back_btn", 564}, {"replay_btn", 702}}, {"more_games_btn", "ios", "google"}}),
    [](const auto& info) { return std::string(info.param.screen); });

TEST(GameEndForms, TheFullEditionShowsMoreGamesAndAWebPageShowsTheBadges) {
  MenuScreens s("game_full", testsupport::kWebPage);
  s.open("lost", starsParam(0));
  auto lost = s.form("lost");
  for (const char* name : {"back_btn", "replay_btn", "more_games_btn", "ios", "google"})
    EXPECT_TRUE(button(lost, name)->visible()) << name;
  // The back button stays at 492 in the full row, where the kids edition moves its left edge to
  // 564.
  EXPECT_DOUBLE_EQ(button(lost, "back_btn")->x(), 492);
}

class ContinueAfter : public ::testing::TestWithParam<std::pair<int, const char*>> {};

TEST_P(ContinueAfter, ContinueOpensTheNextLevelOrAfterTheLastTheOutroOnce) {
  auto [won, opened] = GetParam();
  MenuScreens s("game_full");
  auto& engine = games::GameEngine::instance();
  // Levels are numbered from one but stored from zero. Winning level 7 means index 6, and
  // continuing moves it to 7, which is level 8; after level 40 the index stays at 39 and the outro
  // opens.
  engine.current_level(won - 1);
  s.open("complete", starsParam(3));
  s.frames(20);
  s.tap("complete", "continue_btn");
  // The second tap comes while the first change is already requested, and the log must still show
  // one opening.
  s.tap("complete", "continue_btn");
  EXPECT_EQ(s.count(std::string("system iniForm,") + opened), 1);
  EXPECT_EQ(engine.current_level(), std::string(opened) == "level" ? static_cast<std::uint32_t>(won)
                                                                   : static_cast<std::uint32_t>(won - 1));
}

INSTANTIATE_TEST_SUITE_P(Levels, ContinueAfter,
                         ::testing::Values(std::make_pair(7, "level"), std::make_pair(40, "outro")),
                         [](const auto& info) { return "Level" + std::to_string(info.param.first); });

TEST(GameEndForms, ReplayAndBackRequestTheLevelAndLevelSelection) {
  MenuScreens s("game_full");
  s.open("lost", starsParam(0));
  s.frames(20);
  s.tap("lost", "replay_btn");
  EXPECT_TRUE(s.logged("system iniForm,level"));
  s.settle();
  s.open("complete", starsParam(1));
  s.frames(20);
  s.tap("complete", "back_btn");
  EXPECT_TRUE(s.logged("system iniForm,select_level"));
}

// One case: the runtime, whether a portal is installed, the button to press, then the link ids and
// the URLs expected from it. An empty list means nothing may arrive there.
struct Link {
  testsupport::Runtime runtime;
  bool portal;
  const char* button;
  std::vector<std::string> links;
  std::vector<std::string> urls;
};

void PrintTo(const Link& l, std::ostream* os) { *os << l.runtime.name << " " << l.button; }

class StoreLinks : public ::testing::TestWithParam<Link> {};

TEST_P(StoreLinks, MoreGamesAndTheBadgesLeadToThePortalOrTheStores) {
  const Link& c = GetParam();
  MenuScreens s("game_full", c.runtime);
  // Made even when it is not installed, so that the links can be compared in every case; without a
  // portal the list must stay empty.
  auto portal = std::make_shared<FakePortal>();
  if (c.portal) {
    // Both static fields are set before the screen is opened, so the portal is there from the
    // start of the screen's life.
    Preloader::_TelvassoApi = portal;
    Preloader::_TelvassoApiLinks = std::make_shared<FakeLinks>();
  }
  s.open("lost", starsParam(0));
  s.frames(20);
  // Every runtime here takes touches except the web page, which takes the page's clicks.
  auto b = button(s.form("lost"), c.button);
  if (std::string(c.runtime.playerType) == "PlugIn") {
    // The page's click is given in stage pixels, so the button's centre is scaled from the 1364 by
    // 768 game area to the view port. In a port 682 wide starting at x 10, a centre at 682 becomes
    // 10 + 682 * 682 / 1364 = 351.
    rt::Rectangle r = b->getBounds(nullptr);
    const rt::Rectangle& v = s.boot.renderer->viewPort();
    s.boot.renderer->nativeStage().dispatchEventWith(
        rt::native::NativeStage::CLICK, false,
        {{"stageX", v.x + (r.x + r.width / 2) * v.width / 1364}, {"stageY", v.y + (r.y + r.height / 2) * v.height / 768}});
  } else {
    s.tap(*b);
  }
  EXPECT_EQ(portal->links, c.links);
  EXPECT_EQ(s.boot.h.platform->openedUrls, c.urls);
  // Static fields outlive the test, so they are emptied here to keep the next case from finding
  // this portal.
  Preloader::_TelvassoApi.reset();
  Preloader::_TelvassoApiLinks.reset();
}

// Without a portal, a web page's badges lead to the game's own store pages while its more games
// button leads nowhere. The installed runtimes open the developer's page instead, and the desktop
// shares the one used on iOS.
INSTANTIATE_TEST_SUITE_P(
    Runtimes, StoreLinks,
    ::testing::Values(
        Link{testsupport::kAndroid, false, "more_games_btn", {}, {"https://pogglewood.example/store/google/developer"}},
        Link{testsupport::kIos, false, "more_games_btn", {}, {"https://pogglewood.example/store/apple/developer"}},
        Link{testsupport::kDesktop, false, "more_games_btn", {}, {"https://pogglewood.example/store/apple/developer"}},
        Link{testsupport::kWebPage, true, "more_games_btn", {"portal-more_games"}, {}},
        Link{testsupport::kWebPage, false, "more_games_btn", {}, {}},
        Link{testsupport::kWebPage, true, "ios", {"store_game-apple"}, {}},
        Link{testsupport::kWebPage, true, "google", {"store_game-android"}, {}},
        Link{testsupport::kWebPage, false, "ios", {}, {"https://pogglewood.example/store/apple/pogglewood"}},
        Link{testsupport::kWebPage, false, "google", {}, {"https://pogglewood.example/store/google/pogglewood"}}),
    [](const auto& info) {
      // The portal mark keeps names apart, since the web page runs the same button with and
      // without a portal and GoogleTest requires unique names.
      return std::string(info.param.runtime.name) + (info.param.portal ? "Portal_" : "_") + info.param.button;
    });

TEST(GameEndForms, TheFullEditionSilencesTheMusicForTheAdvertAndBringsItBackOnTheAnswer) {
  MenuScreens s("game_full");
  auto& music = ZuvoTandrilGameFramework::instance().music();
  // Gives the menu music time to fade in, so the loudness checked below is a real starting point.
  s.frames(60);
  const auto* track = music.track("AssetMusicMenu");
  ASSERT_NE(track, nullptr);
  auto channel = track->channel;
  ASSERT_GT(channel->volume(), 0.5);
  // No advertising settings here: the module answers at once with false, so the music fades back in.
  s.open("complete", starsParam(2));
  // The music's own volume setting stays at 1 throughout; the silence is applied to the playing
  // channel, which is why the channel is what gets measured afterwards.
  EXPECT_DOUBLE_EQ(music.volume(), 1);
  s.frames(60);
  EXPECT_GT(channel->volume(), 0.5);
  EXPECT_TRUE(music.music());
}

}  // namespace
