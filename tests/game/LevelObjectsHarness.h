#pragma once
// A level for food, platforms and the bear: the framework started far enough
// for GameQor, a game store of plain pictures under the texture names the
// objects look up, and a level state drawn on the stage. Frames run the real
// frame path (touch processing, the engine's update, the view); taps go
// through the stage's touch processor; sounds are read back from the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameQor.h"
#include "engine/core/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/LevelClasses.h"
#include "game/LevelKinds.h"
#include "game/Sounds.h"
#include "game/states/BaseLevelState.h"
#include "games/LevelObjectClasses.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TouchProcessor.h"
#include "runtime/native/NativeStage.h"
#include "support/Descriptors.h"
#include "support/StartupHarness.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/depositary/DepositaryClasses.h"
#include "tandril/depositary/DepositaryFixtures.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace leveltest {

struct Picture {
  std::string name;
  double width = 16;
  double height = 16;
};

// The pictures of the harness's game store; set before the harness is made.
inline std::vector<Picture>& storePictures() {
  static std::vector<Picture> pictures;
  return pictures;
}

// Pictures stacked on one page, each a filled rectangle of its size.
class PictureStore : public depositarytest::FixtureAtlasStore {
 public:
  PictureStore() : FixtureAtlasStore("depositary_game", std::vector<depositarytest::FixturePage>{page()}) {}

 private:
  static depositarytest::FixturePage page() {
    double width = 16, height = 0;
    for (auto& p : storePictures()) {
      width = std::max(width, p.width);
      height += p.height + 1;
    }
    auto bitmap = std::make_shared<rt::BitmapData>(static_cast<int>(width + 1), static_cast<int>(height + 2), true,
                                                   0xFF996633);
    std::string xml = "<TextureAtlas imagePath=\"page.png\">";
    double y = 0;
    for (auto& p : storePictures()) {
      xml += "<SubTexture name=\"" + p.name + "\" x=\"0\" y=\"" + std::to_string(y) + "\" width=\"" +
             std::to_string(p.width) + "\" height=\"" + std::to_string(p.height) + "\"/>";
      y += p.height + 1;
    }
    xml += "</TextureAtlas>";
    return {tandril::depositary::AtlasDescription::embedded(xml), tandril::depositary::AtlasPage::embedded(bitmap)};
  }
};

// A puzzle level as the bear sees it.
class PuzzleTestState : public game::states::BaseLevelState, public game::PuzzleLevel {
 public:
  using BaseLevelState::BaseLevelState;
  bool waitingForVictory() const override { return waiting; }
  bool waiting = false;
};

// A diving level as food sees it: no gravity.
class DivingTestState : public game::states::BaseLevelState, public game::DivingLevel {
 public:
  using BaseLevelState::BaseLevelState;
  void initialize() override {
    BaseLevelState::initialize();
    physics()->world().setGravity({0, 0});
  }
};

class LevelObjects {
 public:
  using StateMaker = std::function<std::shared_ptr<game::states::BaseLevelState>(const rt::ContainerPtr&)>;

  // The level state is made once GameQor exists (it switches the engine on).
  explicit LevelObjects(StateMaker makeState = nullptr) {
    auto& renderer = h.makeRenderer();
    auto stage = std::static_pointer_cast<rt::native::NativeStage>(renderer.nativeStage().self());
    auto& framework = tandril::ZuvoTandrilGameFramework::instance();
    framework.ini(stage, "700700700", std::nullopt, std::nullopt, testsupport::descriptor("LevelObjects"), nullptr, {},
                  {}, {});
    tandril::extensions::ZuvoTandrilTraceModule::instance().enableCategory("system");
    rt::Runtime::instance().setGpuRunning(true);
    tandril::depositary::DepositaryClasses::instance().add<PictureStore>("PictureStore");
    auto& manager = tandril::depositary::ZuvoTandrilGameFrameworkDepositaryManager::instance();
    manager.add("PictureStore");
    for (int i = 0; i < 20 && manager.getAtlasses("depositary_game").empty(); ++i) h.frames(1);
    qor = GameQor::instance().get();
    game::registerLevelClasses();
    container = std::make_shared<rt::Sprite>();
    renderer.stage().addChild(container);
    state = makeState ? makeState(container) : std::make_shared<PuzzleTestState>(container);
    qor->setState(state);
    rt::Log::instance().clearCaptured();
  }
  ~LevelObjects() { qor->clearState(); }

  // Builds a level object by its qualified name and adds it to the level.
  template <typename T = engine::GameObject>
  std::shared_ptr<T> build(const std::string& className, rt::Record params, const std::string& name = "instance1") {
    auto object = games::LevelObjectClasses::instance().create(className, name, std::move(params));
    EXPECT_NE(object, nullptr) << className;
    state->add(object);
    auto typed = std::dynamic_pointer_cast<T>(object);
    EXPECT_NE(typed, nullptr) << className;
    return typed;
  }

  void frames(int n) { h.frames(n); }
  // A finger put down and lifted at a point of the stage.
  void tap(double x, double y) {
    auto& touches = h.renderer->stage().touchProcessor();
    touches.processNow(0, rt::TouchPhase::Began, x, y);
    touches.processNow(0, rt::TouchPhase::Ended, x, y);
  }
  engine::physics::PhysicsWorld& world() { return state->physics()->world(); }

  // The table names of the sounds played since the last call, in order: the
  // asset store manager writes a line for every sound class it is asked for
  // and has not (the harness has no sound store).
  std::vector<std::string> sounds() {
    std::vector<std::string> out;
    auto& lines = h.lines();
    for (; seen < lines.size(); ++seen) {
      auto at = lines[seen].find("getMedia('");
      if (at == std::string::npos) continue;
      std::string item = lines[seen].substr(at + 10, lines[seen].find('\'', at + 10) - at - 10);
      for (auto& [name, variants] : game::Sounds::soundsSettings())
        for (auto& v : variants)
          if (v.assetName == item) out.push_back(name);
    }
    return out;
  }

  testsupport::StartupHarness h;
  GameQor* qor = nullptr;
  rt::SpritePtr container;
  std::shared_ptr<game::states::BaseLevelState> state;

 private:
  std::size_t seen = 0;
};

}  // namespace leveltest
