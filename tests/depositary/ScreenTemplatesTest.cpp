// The shipped screen templates, read through the loaded screen and game stores
// as the screens read them.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <vector>

#include "depositary/GameDepositaryClasses.h"
#include "runtime/core/Runtime.h"
#include "tandril/depositary/DepositaryFixtures.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"
#include "tandril/depositary/virtual/VirtualDisplayObject.h"

namespace {

using Manager = tandril::depositary::ZuvoTandrilGameFrameworkDepositaryManager;
using tandril::depositary::virtual_::VirtualDisplayObject;
using tandril::depositary::virtual_::VirtualDisplayObjectPtr;
using Node = VirtualDisplayObjectPtr;

constexpr unsigned CLIP = VirtualDisplayObject::CLIP;
constexpr unsigned BUTTON = VirtualDisplayObject::BUTTON;
constexpr unsigned TEXT = VirtualDisplayObject::TEXT;
// The full screen size, against which the hints, the element bounds and the right-hand anchors are
// measured.
constexpr double kWidth = 1364, kHeight = 768;

// The screen store and the game store, loaded from the built data.
class ScreenTemplates : public ::testing::Test {
 protected:
  // Loads both stores before the test body runs. The result is checked with EXPECT because fatal
  // assertions cannot be used in a constructor.
  ScreenTemplates() {
    rt::Runtime::instance().setDataDir(POGGLEWOOD_DATA_DIR);
    registerDepositaryClasses();
    bool ready = false;
    // The listener is added before the stores, so the ready event cannot pass unheard.
    manager.addEventListener(Manager::DEPOSITARY_READY, [&](rt::Event&) { ready = true; });
    manager.add("GameDepositary");
    manager.add("GameFormDepositary");
    // Stops after 20 frames, so a store that does not complete gives a failed check and not an
    // endless loop.
    for (int i = 0; i < 20 && !ready; ++i) r.frames(1);
    EXPECT_TRUE(ready);
  }
  // A missing layout is reported here by name, but null is still returned, so callers that go on
  // must check it.
  Node tree(const std::string& name) {
    auto t = manager.getVirtualDisplayObjectByName(name);
    EXPECT_NE(t, nullptr) << name;
    return t;
  }
  // Most screen elements lie under the child called "form". The result is null both when the
  // layout is missing, which has been reported already, and when it has no such child, which has
  // not.
  Node form(const std::string& name) {
    auto t = tree(name);
    return t ? t->getChildrenByName("form") : nullptr;
  }
  // Zero means that the class name has no picture that the screen store's atlas name can reach.
  std::size_t pictures(const std::string& cl) { return manager.getTextures("depositary", cl).size(); }

  // Members are constructed in the order they are declared, so the runtime exists before the
  // manager is first asked for.
  depositarytest::StoreRuntime r;
  Manager& manager = Manager::instance();
};

// One expected child of a form. For buttons and text fields the frame count is 0 as a filler and
// is not compared.
struct Element {
  std::string name;
  unsigned kind;
  const char* cl;  // null: a plain clip without a picture of its own
  int frames;      // clips only
};

struct Template {
  const char* name;
  std::vector<Element> elements;
};

// Builds the expected children in stored order: 3 fixed ones, the level items m1 to m40, then 7
// more, 50 in all. The order matters because the test compares by index.
std::vector<Element> levelSelection() {
  std::vector<Element> e = {{"bg", CLIP, "AssetSelectLevelBg", 1}, {"line", CLIP, "AssetLine", 1},
                            {"back_btn", BUTTON, "AssetBackBtn", 0}};
  for (int i = 1; i <= 40; ++i) e.push_back({"m" + std::to_string(i), CLIP, nullptr, 1});
  // The element type of the list is deduced from the items that name Element; the items in plain
  // braces are then converted to it. At least one item must keep the name.
  for (Element x : {Element{"score_btn", BUTTON, "AssetTopScoreBtn", 0}, {"medals_btn", BUTTON, "AssetMedalsBtn", 0},
                    {"google", BUTTON, "AssetGooglePlay", 0}, {"ios", BUTTON, "AssetAppStore", 0},
                    {"update_btn", BUTTON, "AssetUniversalBtn", 0}, {"ads", CLIP, "AssetAds", 1},
                    {"hint", CLIP, nullptr, 1}})
    e.push_back(x);
  return e;
}

// The table is built on the first call and shared by the tests for content and for placement. A
// screen added here is therefore checked by both, and its elements must be listed in stored order.
const std::vector<Template>& screenTemplates() {
  static const std::vector<Template> t = {
      {"AssetFormMainMenu",
       {{"bg", CLIP, "AssetSelectLevelBg", 1}, {"bear", CLIP, "AssetMainMenuBg", 1},
        {"play_btn", BUTTON, "AssetPlayBtn", 0}, {"top_score_btn", BUTTON, "AssetTopScore2Btn", 0},
        {"settings_btn", BUTTON, "AssetSettingsBtn", 0}, {"facebook_btn", BUTTON, "AssetGameFb", 0},
        {"twitter_btn", BUTTON, "AssetTw", 0}, {"title", CLIP, "AssetGameTittle", 1}, {"hint", CLIP, nullptr, 1}}},
      {"AssetFormSettings",
       {{"bg", CLIP, "AssetSettingsBg", 1}, {"m1", CLIP, "AssetToggleSwitch", 2}, {"m2", CLIP, "AssetToggleSwitch", 2},
        {"icon1", CLIP, "AssetIconMusic", 1}, {"icon2", CLIP, "AssetSoundIcon", 1},
        {"credits_btn", BUTTON, "AssetUniversalBtn", 0}, {"language_btn", BUTTON, "AssetUniversalBtn", 0},
        {"close_btn", BUTTON, "AssetCloseBtn", 0}}},
      {"AssetFormCredits",
       {{"bg", CLIP, "AssetSelectLevelBg", 1}, {"back_btn", BUTTON, "AssetBackBtn", 0}, {"txt1", TEXT, nullptr, 0},
        {"txt2", TEXT, nullptr, 0}, {"txt3", TEXT, nullptr, 0}, {"nool", BUTTON, "AssetNoolBtn", 0},
        {"tandril", BUTTON, "AssetTandrilBtn", 0}, {"dynor", BUTTON, "AssetDynorBtn", 0}}},
      {"AssetFormGame",
       {{"back_btn", BUTTON, "AssetBackBtn", 0}, {"level_txt", TEXT, nullptr, 0},
        {"replay_btn", BUTTON, "AssetReplay2Btn", 0}, {"time_txt", TEXT, nullptr, 0}, {"hint", CLIP, nullptr, 1},
        {"logo", BUTTON, "AssetButtonQuorvane", 0}}},
      {"AssetFormLost",
       {{"bg", CLIP, "AssetLostBg", 1}, {"more_games_btn", BUTTON, "AssetMoreGames2Btn", 0},
        {"replay_btn", BUTTON, "AssetReplayBtn", 0}, {"back_btn", BUTTON, "AssetBackBtn", 0},
        {"google", BUTTON, "AssetGooglePlay", 0}, {"ios", BUTTON, "AssetAppStore", 0}}},
      {"AssetFormComplete",
       {{"bg", CLIP, "AssetCompleteBg", 1}, {"continue_btn", BUTTON, "AssetNextBtn", 0},
        {"more_games_btn", BUTTON, "AssetMoreGames2Btn", 0}, {"replay_btn", BUTTON, "AssetReplayBtn", 0},
        {"back_btn", BUTTON, "AssetBackBtn", 0}, {"google", BUTTON, "AssetGooglePlay", 0},
        {"ios", BUTTON, "AssetAppStore", 0}, {"star2", CLIP, "AssetStarIcon2", 11},
        {"star3", CLIP, "AssetStarIcon2", 11}, {"star1", CLIP, "AssetStarIcon2", 11}}},
      {"AssetFormOutro",
       {{"bg", CLIP, "AssetSelectLevelBg", 1}, {"bear2", CLIP, "AssetBearFunny", 1},
        {"bear", CLIP, "AssetBearOutro", 1}, {"continue_btn", BUTTON, "AssetNextBtn", 0},
        {"arm", CLIP, "AssetBearHand", 24}}},
      {"AssetFormSelectLevel", levelSelection()},
  };
  return t;
}

// Every node below `node`, with the path to it.
void walk(const Node& node, const std::string& path, const std::function<void(const Node&, const std::string&)>& f) {
  f(node, path);
  for (auto& c : node->childrens()) walk(c, path + "/" + c->name(), f);
}

TEST_F(ScreenTemplates, EachScreenTemplateHoldsItsElementsInStoredOrderWithTheirPictures) {
  for (const Template& t : screenTemplates()) {
    SCOPED_TRACE(t.name);
    auto root = tree(t.name);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->className(), t.name);
    auto f = root->getChildrenByName("form");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->type(), CLIP);
    EXPECT_EQ(f->totalFrames(), 1);
    // The form neither moves, scales nor turns its children, so their stored positions can be read
    // as screen positions. The placement test depends on this.
    EXPECT_EQ(std::make_tuple(f->x(), f->y(), f->scaleX(), f->scaleY(), f->rotation()),
              std::make_tuple(0.0, 0.0, 1.0, 1.0, 0.0));
    // The sizes must agree before the loop indexes both lists. An extra element in the template
    // fails here too, not only a missing one.
    ASSERT_EQ(f->childrens().size(), t.elements.size());
    for (std::size_t i = 0; i < t.elements.size(); ++i) {
      const Element& want = t.elements[i];
      const Node& got = f->childrens()[i];
      SCOPED_TRACE(want.name);
      EXPECT_EQ(got->name(), want.name);
      EXPECT_EQ(got->type(), want.kind);
      if (want.kind == CLIP) {
        EXPECT_EQ(got->totalFrames(), want.frames);
      }
      // Text fields have no picture, so only their name, kind and place in the order are checked
      // here; their font and text have a test of their own.
      if (want.kind == TEXT) continue;
      if (!want.cl) {
        // A clip listed without a picture still has a class name, and that name must not happen to
        // match a picture.
        EXPECT_EQ(pictures(got->className()), 0u) << got->className() << " names a picture";
        continue;
      }
      EXPECT_EQ(got->className(), want.cl);
      // A clip has one picture per frame; a button an up and a pressed one.
      EXPECT_EQ(pictures(want.cl), want.kind == BUTTON ? 2u : static_cast<std::size_t>(want.frames));
    }
  }
}

TEST_F(ScreenTemplates, HintsMarkTheScreenAndSetTheCornerOfTheElementsThatHaveThem) {
  // A screen hint is an empty clip that covers exactly 1364 x 768 from the origin. The null test
  // comes first, so a missing hint fails the expectation and is not dereferenced.
  auto isScreen = [](const Node& h) {
    return h && h->type() == CLIP && h->childrens().empty() && h->dxX() == 0 && h->dyY() == 0 &&
           h->width() == kWidth && h->height() == kHeight;
  };
  // These five screens and the three in the next loop make up all eight templates. Each keeps its
  // hint in one of the two places and must not have it in the other.
  for (const char* t : {"AssetFormComplete", "AssetFormCredits", "AssetFormLost", "AssetFormOutro",
                        "AssetFormSettings"}) {
    EXPECT_TRUE(isScreen(tree(t)->getChildrenByName("hint"))) << t << ": beside the form";
    EXPECT_EQ(form(t)->getChildrenByName("hint"), nullptr) << t;
  }
  for (const char* t : {"AssetFormGame", "AssetFormMainMenu", "AssetFormSelectLevel"}) {
    EXPECT_TRUE(isScreen(form(t)->getChildrenByName("hint"))) << t << ": inside the form";
    EXPECT_EQ(tree(t)->getChildrenByName("hint"), nullptr) << t;
  }

  // Elements with hints of their own: their corner is the (later) hint's corner.
  struct Hinted {
    const char* screen;
    const char* element;
    std::size_t hints;
  };
  // The number is the exact count of children, and all of them must be hints. The settings
  // background, with 0, is the case without one, for which the corner check is skipped.
  for (Hinted h : {Hinted{"AssetFormMainMenu", "bg", 1}, {"AssetFormCredits", "bg", 1}, {"AssetFormLost", "bg", 1},
                   {"AssetFormComplete", "bg", 1}, {"AssetFormOutro", "bg", 1}, {"AssetFormSelectLevel", "bg", 1},
                   {"AssetFormOutro", "bear", 1}, {"AssetFormOutro", "arm", 2}, {"AssetFormSettings", "bg", 0}}) {
    SCOPED_TRACE(std::string(h.screen) + " " + h.element);
    auto e = form(h.screen)->getChildrenByName(h.element);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->childrens().size(), h.hints);
    for (auto& c : e->childrens()) EXPECT_EQ(c->name(), "hint");
    if (!h.hints) continue;
    auto hint = e->getChildrenByName("hint");
    // When several children share a name, the lookup gives the last one. The arm has two hints, so
    // this must be the one at index 1.
    EXPECT_EQ(hint, e->childrens().back());
    // The hint's corner is relative to the element: an element at x 100 with a hint corner at -30
    // would have its own corner at 70.
    EXPECT_DOUBLE_EQ(e->dxX(), e->x() + hint->dxX());
    EXPECT_DOUBLE_EQ(e->dyY(), e->y() + hint->dyY());
  }
  // The arm turns about its shoulder: its registration point is not its corner.
  auto arm = form("AssetFormOutro")->getChildrenByName("arm");
  EXPECT_NE(arm->x(), arm->dxX());
}

TEST_F(ScreenTemplates, HelpLayoutsHoldOneHelpPictureEachAndNoForm) {
  // The expected child and picture are written out because the names follow no single rule. From
  // the second layout on, the picture number is the layout number plus 3, as in AssetFormHelp9
  // with AssetHelpInfo12, but the first has "01" and a child called "help2".
  struct Help {
    const char* layout;
    const char* child;
    const char* picture;
  };
  for (Help h : {Help{"AssetFormHelp1", "help2", "AssetHelpInfo01"}, {"AssetFormHelp2", "help1", "AssetHelpInfo5"},
                 {"AssetFormHelp3", "help1", "AssetHelpInfo6"}, {"AssetFormHelp4", "help1", "AssetHelpInfo7"},
                 {"AssetFormHelp5", "help1", "AssetHelpInfo8"}, {"AssetFormHelp6", "help1", "AssetHelpInfo9"},
                 {"AssetFormHelp7", "help1", "AssetHelpInfo10"}, {"AssetFormHelp8", "help1", "AssetHelpInfo11"},
                 {"AssetFormHelp9", "help1", "AssetHelpInfo12"}}) {
    SCOPED_TRACE(h.layout);
    auto root = tree(h.layout);
    ASSERT_NE(root, nullptr);
    // With exactly one child, and that child named for its help picture, there is no room for a
    // "form". Code that reads these layouts has to take the child directly.
    ASSERT_EQ(root->childrens().size(), 1u);
    auto child = root->childrens()[0];
    EXPECT_EQ(child->name(), h.child);
    EXPECT_EQ(child->type(), CLIP);
    EXPECT_EQ(child->totalFrames(), 1);
    EXPECT_EQ(child->className(), h.picture);
    // The level screen draws the picture with its top-left corner at the child's x, y.
    ASSERT_EQ(manager.getTextures("depositary_game", h.picture).size(), 1u);
    EXPECT_EQ(child->x(), child->dxX());
    EXPECT_EQ(child->y(), child->dyY());
  }
}

TEST_F(ScreenTemplates, TextFieldsCarryTheirFontTextAndOneDropShadow) {
  // The expected font settings of one text field, with the number of lines its text must have.
  struct Text {
    const char* screen;
    const char* name;
    double size;
    const char* align;
    const char* text;  // null: the credits, checked by their line count
    std::size_t lines;
  };
  // Lines are separated by a carriage return, and the count starts at 1. A trailing return
  // therefore counts an empty last line: "1/10\r" has 2 lines. A line feed is not counted.
  auto lineCount = [](const std::string& s) {
    std::size_t n = 1;
    for (char c : s) n += c == '\r';
    return n;
  };
  for (Text t : {Text{"AssetFormGame", "level_txt", 50, "left", "1/10\r", 2},
                 {"AssetFormGame", "time_txt", 50, "right", "10:10\r", 2},
                 {"AssetFormCredits", "txt1", 50, "center", nullptr, 1},
                 {"AssetFormCredits", "txt2", 45, "center", nullptr, 2},
                 {"AssetFormCredits", "txt3", 45, "center", nullptr, 3}}) {
    SCOPED_TRACE(t.name);
    auto f = form(t.screen)->getChildrenByName(t.name);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->fontName(), "Rumpelstiltskin Regular");
    // 16777215 is 0xFFFFFF, which is white.
    EXPECT_EQ(f->fontColor(), 16777215);
    EXPECT_EQ(f->fontSize(), t.size);
    EXPECT_EQ(f->fontAlign(), t.align);
    // The text is optional, and the checks below dereference it, so the test must stop here when
    // there is none.
    ASSERT_TRUE(f->text().has_value());
    if (t.text) {
      EXPECT_EQ(*f->text(), t.text);
    }
    EXPECT_EQ(lineCount(*f->text()), t.lines);
    EXPECT_GT(f->width(), 0);
    EXPECT_GT(f->height(), 0);
    EXPECT_TRUE(f->childrens().empty());

    // The list is kept in a local variable so that the reference to its first filter stays valid
    // for all the checks.
    auto filters = f->fontFilters();
    ASSERT_EQ(filters.size(), 1u);
    const rt::TextFilter& s = filters[0];
    EXPECT_EQ(s.kind, rt::TextFilter::Kind::DropShadow);
    EXPECT_EQ(s.distance, 1);
    // Compared exactly, so the angle must come through as stored; a value rounded to 45 would
    // fail.
    EXPECT_EQ(s.angle, 44.999253346524966);
    EXPECT_EQ(s.color, 0u);
    EXPECT_EQ(std::make_tuple(s.alpha, s.blurX, s.blurY, s.strength, s.quality), std::make_tuple(1.0, 1.0, 1.0, 1.0, 1));
    EXPECT_FALSE(s.inner || s.knockout || s.hideObject);
  }
  // The settings screen asks for a "txt" that its template does not hold.
  EXPECT_EQ(form("AssetFormSettings")->getChildrenByName("txt"), nullptr);
}

// Where the screens' code and the anchors of the screen definitions expect elements.
TEST_F(ScreenTemplates, ElementsStandWhereTheScreensExpectThem) {
  // Every element lies on the 1364 x 768 screen.
  for (const Template& t : screenTemplates()) {
    auto elements = form(t.name);
    for (auto& e : elements->childrens()) {
      EXPECT_GE(e->dxX(), 0) << t.name << " " << e->name();
      EXPECT_GE(e->dyY(), 0) << t.name << " " << e->name();
      // The box runs from the element's corner, not from its registration point. Touching the edge
      // is allowed: the facebook button, anchored at distance 0, ends exactly at 1364.
      EXPECT_LE(e->dxX() + e->width(), kWidth) << t.name << " " << e->name();
      EXPECT_LE(e->dyY() + e->height(), kHeight) << t.name << " " << e->name();
      // The bounds above use the plain width and height, which describe the element's box only
      // while it is not turned.
      EXPECT_EQ(e->rotation(), 0) << t.name << " " << e->name();
    }
  }

  // Either the position or the left corner is fixed in each row below. The x and y values go
  // together, since only x is tested for NaN before both are compared.
  struct Place {
    const char* screen;
    const char* element;
    double x, y;  // the node's own position (NaN: not fixed)
    double left;  // its corner's x (NaN: not fixed)
  };
  // NaN is not equal even to itself, so the unset fields have to be recognised with isnan and not
  // by comparing with this value.
  const double any = std::nan("");
  for (Place p : {
           // The switches stand at the slots' own positions.
           Place{"AssetFormSettings", "m1", 498, 338, any},
           {"AssetFormSettings", "m2", 784, 338, any},
           // The end screens' rows, which the kids edition re-centres by their spacing.
           {"AssetFormComplete", "back_btn", any, any, 446},
           {"AssetFormComplete", "replay_btn", any, any, 572},
           {"AssetFormComplete", "more_games_btn", any, any, 698},
           {"AssetFormComplete", "continue_btn", any, any, 824},
           {"AssetFormLost", "back_btn", any, any, 492},
           {"AssetFormLost", "replay_btn", any, any, 630},
           {"AssetFormLost", "more_games_btn", any, any, 771},
       }) {
    SCOPED_TRACE(std::string(p.screen) + " " + p.element);
    auto e = form(p.screen)->getChildrenByName(p.element);
    ASSERT_NE(e, nullptr);
    if (!std::isnan(p.x)) {
      EXPECT_EQ(std::make_pair(e->x(), e->y()), std::make_pair(p.x, p.y));
    }
    if (!std::isnan(p.left)) {
      // On the complete screen the corners are 126 apart, which leaves gaps of 36 between buttons
      // 90 wide. On the lost screen the steps are 138 and 141, so that row is not evenly spaced.
      EXPECT_EQ(e->dxX(), p.left);
      EXPECT_EQ(e->width(), 90);
    }
  }

  // Anchored elements: the template already puts them where the anchor does
  // when the whole screen is visible, so nothing jumps.
  struct Anchor {
    const char* screen;
    const char* element;
    bool right;
    double distance;
  };
  for (Anchor a : {Anchor{"AssetFormMainMenu", "facebook_btn", true, 0}, {"AssetFormMainMenu", "twitter_btn", false, 0},
                   {"AssetFormCredits", "back_btn", false, 10}, {"AssetFormOutro", "continue_btn", true, 10}}) {
    auto e = form(a.screen)->getChildrenByName(a.element);
    ASSERT_NE(e, nullptr) << a.element;
    // A right anchor has to subtract the element's own width: at distance 10, an element 90 wide
    // would have its corner at 1364 - 10 - 90 = 1264. A left anchor is the distance itself.
    EXPECT_EQ(e->dxX(), a.right ? kWidth - a.distance - e->width() : a.distance) << a.screen << " " << a.element;
  }

  // The level items stay inside the part of the screen that a 4:3 display keeps
  // (x 170 to 1194), unrotated, in rows of eight from the top left.
  auto level = form("AssetFormSelectLevel");
  for (int i = 1; i <= 40; ++i) {
    auto m = level->getChildrenByName("m" + std::to_string(i));
    ASSERT_NE(m, nullptr) << i;
    EXPECT_EQ(m->rotation(), 0) << i;
    EXPECT_GE(m->x(), 170) << i;
    EXPECT_LE(m->x() + m->width(), 1194) << i;
    // Items 1, 9, 17, 25 and 33 begin a row. The others are compared with their left neighbour,
    // whose null check was passed in the round before; they must share its y and may overlap it by
    // less than 20.
    if (i % 8 != 1) {
      auto before = level->getChildrenByName("m" + std::to_string(i - 1));
      EXPECT_GT(m->x(), before->x() + before->width() - 20) << i;
      EXPECT_EQ(m->y(), before->y()) << i;
    } else if (i > 1) {
      // A row's first item is compared with the one eight before it, so m9 must stand more than
      // 100 below m1. The first item of all has nothing above it.
      EXPECT_GT(m->y(), level->getChildrenByName("m" + std::to_string(i - 8))->y() + 100) << i;
    }
  }
}

// The dictionary keeps the stored format: kinds, keys and roots.
TEST_F(ScreenTemplates, EveryRecordCarriesTheKeysOfItsKind) {
  // The file is parsed directly and not read through a store, so a key that is absent shows as
  // absent.
  std::ifstream in(std::string(POGGLEWOOD_DATA_DIR) + "/layouts/depositary.json");
  const rt::Record dict = rt::Record::parse(in);
  ASSERT_TRUE(dict.is_object());
  // The 8 screen templates and the 9 help layouts. Adding or removing a layout changes this
  // number.
  EXPECT_EQ(dict.size(), 17u);
  // The 12 keys that each record has, whatever its kind. A clip adds 3 for a total of 15, a text
  // field adds 6 for a total of 18, and a button adds none.
  const std::vector<std::string> common = {"t", "n", "cl", "x", "y", "dxX", "dyY", "w", "h", "sx", "sy", "r"};
  const std::vector<std::string> clip = {"nf", "pr", "ch"};
  const std::vector<std::string> text = {"fn", "fs", "fc", "fa", "txt", "ff"};
  // The check calls itself for children, so it needs a named function object that the lambda can
  // capture by reference. A fatal assertion inside leaves only the call for the current record;
  // its siblings and the other layouts are still checked.
  std::function<void(const rt::Record&, const std::string&, int)> check = [&](const rt::Record& n,
                                                                              const std::string& path, int depth) {
    SCOPED_TRACE(path);
    // The root is at depth 0, the form at 1, its elements at 2 and their hints at 3.
    EXPECT_LE(depth, 3);
    ASSERT_TRUE(n.is_object());
    std::size_t keys = common.size();
    for (auto& k : common) EXPECT_TRUE(n.contains(k)) << k;
    ASSERT_TRUE(n["t"].is_number_integer());
    const int kind = n["t"].get<int>();
    // The kind must be known before the key count can be worked out; kind 1 takes neither branch
    // below and keeps the common 12.
    ASSERT_TRUE(kind >= 0 && kind <= 2);
    if (kind == 0) {
      keys += clip.size();
      for (auto& k : clip) EXPECT_TRUE(n.contains(k)) << k;
      EXPECT_TRUE(n["nf"].is_number_integer());
      // The properties key has to be present even though these layouts store nothing in it.
      EXPECT_TRUE(n["pr"].is_object() && n["pr"].empty());
      ASSERT_TRUE(n["ch"].is_array());
      for (auto& c : n["ch"]) check(c, path + "/" + c.value("n", "?"), depth + 1);
    } else if (kind == 2) {
      keys += text.size();
      for (auto& k : text) EXPECT_TRUE(n.contains(k)) << k;
      EXPECT_TRUE(n["fc"].is_number_integer());
      EXPECT_TRUE(n["ff"].is_array());
    }
    // The expected keys have each been looked for by name, so an equal count leaves no room for
    // others. A button that also carried "nf" would have 13 keys and fail.
    EXPECT_EQ(n.size(), keys) << "keys beyond those of its kind";
  };
  for (auto it = dict.begin(); it != dict.end(); ++it) {
    const rt::Record& root = it.value();
    check(root, it.key(), 0);
    // The default of -1 differs from the wanted 0, so a missing key fails and does not pass for a
    // match. The position, rotation and scale checks below use the same default.
    EXPECT_EQ(root.value("t", -1), 0) << it.key();
    // The class name stored in a root must repeat the key under which it is filed.
    EXPECT_EQ(root.value("cl", ""), it.key());
    EXPECT_NE(root.value("n", "").find("instance"), std::string::npos) << it.key();
    for (const char* k : {"x", "y", "r"}) EXPECT_EQ(root.value(k, -1.0), 0) << it.key() << " " << k;
    for (const char* k : {"sx", "sy"}) EXPECT_EQ(root.value(k, -1.0), 1) << it.key() << " " << k;
  }
}

}  // namespace
