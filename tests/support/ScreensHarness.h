/*
 * Brings the whole screen stack up inside one constructor, so a test can open screens straight
 * away and then read back what happened. The member `h` resets the runtime first; the constructor
 * then adds the renderer, the two layers, the screen and gate classes, the picture store and
 * finally the listeners. A test drives it with `open`, `tap` and `frames`, and checks the result
 * through `stack`, `top` and `noted`. Screens, gates, sounds and framework events all write to one
 * journal shared by the process, so the order of its lines is the order of events across all these
 * sources.
 */
#pragma once
// A fresh framework for screen tests: the form and gate layers on a GPU stage
// (a null renderer handed to the platform layer), the test screen definitions,
// a test screen class that writes its hooks to a journal, a gate that covers
// over frames, and the form assets answered by the test.
#include <pugixml.hpp>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "support/StartupHarness.h"
#include "tandril/depositary/DepositaryClasses.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkAbstractForm.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormAssets.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormClasses.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormManager.h"
#include "tandril/gate/ZuvoTandrilGameFrameworkAbstractGate.h"
#include "tandril/gate/ZuvoTandrilGameFrameworkGatesManager.h"

namespace testsupport {

// The list outlives any one harness, since a function's static lives until the process ends. The
// harness constructor therefore clears it, or lines of an earlier test would show up in the next
// one.
inline std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}

// A screen that notes its hooks as "<hook> <name>".
class JournalForm : public tandril::forms::ZuvoTandrilGameFrameworkAbstractForm {
 public:
  using tandril::forms::ZuvoTandrilGameFrameworkAbstractForm::action;

 protected:
  // Gives "?" while the screen has no structure yet, so a hook that runs that early still leaves a
  // readable line instead of dereferencing null.
  std::string id() const { return formStructure() ? formStructure()->name() : "?"; }
  void formOpened() override { journal().push_back("formOpened " + id()); }
  void formConstructed() override { journal().push_back("constructed " + id()); }
  void formAction(const std::string& value) override { journal().push_back("formAction " + id() + " " + value); }
  void formClosed() override { journal().push_back("formClosed " + id()); }
};

// Covers for 3 frames, closes, uncovers for 2 frames, finishes.
class SlowGate : public tandril::gate::ZuvoTandrilGameFrameworkAbstractGate {
 public:
  static constexpr const char* NAME = "slow";
  // Returns at once; the rest of the gate's life runs from two delayed calls. Both capture a bare
  // `this`, so each delay is also handed the gate's life token.
  void engine() override {
    journal().push_back("gate covering");
    rt::LifeToken token = lifeToken();
    auto& framework = tandril::ZuvoTandrilGameFramework::instance();
    framework.delay([this] {
      close();
      journal().push_back("gate lifting");
      // Queued from inside the first callback, so its 2 frames count from the close and not from
      // the start of the gate.
      tandril::ZuvoTandrilGameFramework::instance().delay([this] { finish(); }, 2, lifeToken());
    }, 3, token);
  }
};

// Throws while it is being constructed, so no instance ever exists and `engine` is not reached.
// The harness registers only SlowGate; a test that wants this failure has to add this gate itself.
class ThrowingGate : public tandril::gate::ZuvoTandrilGameFrameworkAbstractGate {
 public:
  static constexpr const char* NAME = "broken";
  ThrowingGate() { throw std::runtime_error("no curtain"); }
};

// The test templates (fixtures/screens) over a small atlas of plain pictures.
class TestScreensDepositary : public tandril::depositary::ZuvoTandrilGameFrameworkAbstractAtlasDepositary {
 public:
  // One description is paired with one page, a 160 by 80 picture of a single colour, and there is
  // no second page list. Textures cut from it differ in region and size but not in colour, so they
  // suit layout checks and not pixel checks.
  TestScreensDepositary()
      : ZuvoTandrilGameFrameworkAbstractAtlasDepositary(
            "test_screens", {tandril::depositary::AtlasDescription::embedded(fixtureText("/screens/atlas.xml"))},
            {{tandril::depositary::AtlasPage::embedded(std::make_shared<rt::BitmapData>(160, 80, true, 0xFF6CC24A))},
             std::nullopt},
            {}, dictionary()) {}

 private:
  // Description paths name files of the data folder; the fixture lies outside it.
  static std::string fixtureText(const std::string& relative) {
    // A file that cannot be opened gives an empty string here, not an exception.
    std::ifstream in(POGGLEWOOD_FIXTURES + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Static, like `fixtureText`, because both are called while the base's constructor arguments are
  // evaluated, before the object exists.
  static tandril::depositary::LayoutDictionary dictionary() {
    std::ifstream in(POGGLEWOOD_FIXTURES "/screens/templates.json");
    return std::make_shared<const rt::Record>(rt::Record::parse(in));
  }
};

class ScreensHarness {
 public:
  explicit ScreensHarness(const std::string& playerType = "Desktop") : h(playerType) {
    journal().clear();
    tandril::extensions::ZuvoTandrilTraceModule::instance().enableCategory("system");
    renderer = &h.makeRenderer();
    auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
    addons.resolution(rt::Rectangle{0, 0, 1364, 768});
    addons.tandril(renderer);
    // The view port, the resolution and the renderer's default shape are all 1364 by 768, so
    // nothing is scaled and the points given to `tap` match screen points one to one.
    renderer->setViewPort(rt::Rectangle{0, 0, 1364, 768});
    renderer->start();
    formLayer = std::make_shared<rt::Sprite>();
    gateLayer = std::make_shared<rt::Sprite>();
    renderer->stage().addChild(formLayer);
    // Added after the form layer, so that the gate layer lies above it and a gate can cover the
    // screens.
    renderer->stage().addChild(gateLayer);

    auto doc = std::make_shared<pugi::xml_document>();
    doc->load_file(POGGLEWOOD_FIXTURES "/screens/forms.xml");
    forms = doc;

    tandril::forms::ZuvoTandrilGameFrameworkFormClasses::instance().add<JournalForm>("test.JournalForm");
    auto& gates = tandril::gate::ZuvoTandrilGameFrameworkGatesManager::instance();
    gates.gateContainer(gateLayer);
    gates.add(tandril::gate::ZuvoTandrilGameFrameworkGateClass::of<SlowGate>("test.SlowGate"));
    manager().ini(formLayer, forms);

    // The manager is given only a name on the next line, so the class has to be registered under
    // that name first.
    tandril::depositary::DepositaryClasses::instance().add<TestScreensDepositary>("test.TestScreensDepositary");
    tandril::depositary::ZuvoTandrilGameFrameworkDepositaryManager::instance().add("test.TestScreensDepositary");
    // A store of embedded pages completes one frame after it is made, so three frames leave it
    // ready before the first screen opens. The listeners below are added later and note nothing of
    // these frames.
    frames(3);

    auto& assets = tandril::forms::ZuvoTandrilGameFrameworkFormAssets::instance();
    // None of the callbacks set from here on captures the harness; they reach the journal through
    // its function, so they stay valid in the shared objects after the harness is gone.
    assets.playMusic = [](const std::string& name) { journal().push_back("music " + name); };
    assets.playSound = [](const std::string& name) { journal().push_back("sound " + name); };
    auto& hub = tandril::ZuvoTandrilGameFramework::instance();
    for (const char* type : {tandril::ZuvoTandrilGameFrameworkEvent::GATE_START,
                             tandril::ZuvoTandrilGameFrameworkEvent::GATE_CLOSE,
                             tandril::ZuvoTandrilGameFrameworkEvent::GATE_FINISH,
                             tandril::ZuvoTandrilGameFrameworkEvent::FORM_OPEN,
                             tandril::ZuvoTandrilGameFrameworkEvent::FORM_CLOSE}) {
      std::string t = type;
      hub.addEventListener(t, [t](rt::Event& e) {
        // An event without an object as data, or without a name in it, is noted by its bare type.
        // With the name "menu" the line becomes the type, a space and "menu".
        std::string name = e.data.is_object() ? e.data.value("name", std::string()) : std::string();
        journal().push_back(name.empty() ? t : t + " " + name);
      });
    }
  }

  static tandril::forms::ZuvoTandrilGameFrameworkFormManager& manager() {
    return tandril::forms::ZuvoTandrilGameFrameworkFormManager::instance();
  }
  static tandril::gate::ZuvoTandrilGameFrameworkGatesManager& gates() {
    return tandril::gate::ZuvoTandrilGameFrameworkGatesManager::instance();
  }
  void frames(int n) { h.frames(n); }
  // A tap (touch began and ended) at a stage point, processed at once.
  void tap(double x, double y) {
    auto& touches = renderer->stage().touchProcessor();
    // Both phases use touch id 0, so they belong to one touch, and no frame passes between them.
    // What the tap sets off over time still needs `frames`.
    touches.processNow(0, rt::TouchPhase::Began, x, y);
    touches.processNow(0, rt::TouchPhase::Ended, x, y);
  }
  // Opens a screen that is not a popup and lets its gate finish.
  void open(const std::string& name) {
    manager().go(name);
    // SlowGate waits 3 frames and then 2 more, 5 in all; the sixth is slack.
    frames(6);
  }

  // The names of the open screens, oldest first, with "*" on the active ones.
  std::vector<std::string> stack() const {
    std::vector<std::string> out;
    for (auto& form : manager().forms())
      out.push_back(form->formStructure()->name() + (form->activated() ? "*" : ""));
    return out;
  }
  // Null when no screen is open, and also when the newest screen is not a JournalForm.
  std::shared_ptr<JournalForm> top() const {
    auto& forms = manager().forms();
    return forms.empty() ? nullptr : std::dynamic_pointer_cast<JournalForm>(forms.back());
  }
  // Journal lines beginning with the prefix.
  std::vector<std::string> noted(const std::string& prefix = "") const {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match only at the start of the line. "gate " finds
    // "gate covering" and "gate lifting", and the empty default matches every line.
    for (auto& line : journal())
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
  }

  // Declared first, so the runtime is reset before the other members are made, and destroyed last,
  // after the layers have been let go.
  StartupHarness h;
  // Points at the renderer owned by `h`, so it must not be deleted here or kept beyond the
  // harness.
  rt::Renderer* renderer = nullptr;
  std::shared_ptr<rt::Sprite> formLayer;
  std::shared_ptr<rt::Sprite> gateLayer;
  std::shared_ptr<const pugi::xml_document> forms;
};

}  // namespace testsupport
