#pragma once
// Small stores for the asset store tests: pages made of coloured cells, a
// store class that takes its sources directly, a symbol library built in
// memory and a runtime whose platform layer has its store open.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/core/Runtime.h"
#include "support/Descriptors.h"
#include "support/StartupHarness.h"
#include "tandril/depositary/SymbolLibrary.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkAbstractAtlasDepositary.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace depositarytest {

using namespace tandril::depositary;

// A page of 16 x 16 cells in a row, cell i filled with colours[i], and its
// SubTexture XML naming cell i names[i].
struct FixturePage {
  AtlasDescription description;
  AtlasPage page;
};

inline FixturePage fixturePage(const std::vector<std::string>& names, std::uint32_t colour = 0xFFFF0000) {
  auto bitmap = std::make_shared<rt::BitmapData>(16 * static_cast<int>(names.size()), 16, true, 0);
  std::string xml = "<TextureAtlas imagePath=\"page.png\">";
  for (std::size_t i = 0; i < names.size(); ++i) {
    bitmap->fillRect({16.0 * i, 0, 16, 16}, colour);
    xml += "<SubTexture name=\"" + names[i] + "\" x=\"" + std::to_string(16 * i) +
           "\" y=\"0\" width=\"16\" height=\"16\"/>";
  }
  xml += "</TextureAtlas>";
  return {AtlasDescription::embedded(xml), AtlasPage::embedded(bitmap)};
}

class FixtureAtlasStore : public ZuvoTandrilGameFrameworkAbstractAtlasDepositary {
 public:
  FixtureAtlasStore(std::string name, std::vector<FixturePage> pages, LayoutDictionary dictionary = nullptr,
                    std::vector<std::string> libraryPaths = {})
      : FixtureAtlasStore(std::move(name), split(std::move(pages)), std::move(libraryPaths), std::move(dictionary)) {}
  FixtureAtlasStore(std::string name, std::vector<AtlasDescription> descriptions, AtlasPages pages,
                    std::vector<std::string> libraryPaths = {}, LayoutDictionary dictionary = nullptr)
      : ZuvoTandrilGameFrameworkAbstractAtlasDepositary(std::move(name), std::move(descriptions), std::move(pages),
                                                        std::move(libraryPaths), std::move(dictionary)) {}

 private:
  static DataPages split(std::vector<FixturePage> pages) {
    DataPages out;
    for (auto& p : pages) {
      out.descriptions.push_back(p.description);
      out.pages.high.push_back(p.page);
    }
    return out;
  }
  FixtureAtlasStore(std::string name, DataPages pages, std::vector<std::string> libraryPaths,
                    LayoutDictionary dictionary)
      : ZuvoTandrilGameFrameworkAbstractAtlasDepositary(std::move(name), std::move(pages.descriptions),
                                                        std::move(pages.pages), std::move(libraryPaths),
                                                        std::move(dictionary)) {}
};

inline LayoutDictionary dictionary(const std::string& json) {
  return std::make_shared<const rt::Record>(rt::Record::parse(json));
}

// A fresh runtime with the platform layer's store open, the GPU frames running
// and the framework's log lines captured.
class StoreRuntime {
 public:
  explicit StoreRuntime(const std::string& gameType = ZuvoTandrilGameFrameworkAddons::GAME_FULL) {
    auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
    addons.game_type(gameType);
    addons.ini(nullptr, "123456789", std::nullopt, std::nullopt, testsupport::descriptor("Com.Test.Stores", "1.0"));
    tandril::extensions::ZuvoTandrilTraceModule::instance().enableCategory("system");
    rt::Runtime::instance().setGpuRunning(true);
    rt::Log::instance().clearCaptured();
  }
  void frames(int n) { h.frames(n); }
  bool logged(const std::string& line) const { return h.logged(line); }
  // Lines that begin with `start`.
  int count(const std::string& start) const {
    int n = 0;
    for (auto& l : h.lines())
      if (l.rfind(start, 0) == 0) ++n;
    return n;
  }
  std::filesystem::path dataDir() const { return h.userDir; }
  void write(const std::string& relative, const std::string& bytes) const {
    auto path = dataDir() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  testsupport::StartupHarness h;
};

// Records the manager's progress values with their native frames and its
// "depositary_ready" while stores load.
struct StoreLoading {
  // Adds the store classes and runs frames until "depositary_ready" (at most 20).
  void recordLoading(StoreRuntime& r, const std::vector<std::string>& classes) {
    using Manager = tandril::depositary::ZuvoTandrilGameFrameworkDepositaryManager;
    auto& manager = Manager::instance();
    manager.addEventListener(Manager::DEPOSITARY_PROGRESS, [this](rt::Event& e) {
      progress.push_back(e.data["progress"].get<double>());
      frameOf.push_back(rt::Runtime::instance().nativeFrames());
    });
    manager.addEventListener(Manager::DEPOSITARY_READY, [this](rt::Event&) {
      ++ready;
      readyAfter = progress.size();
    });
    for (auto& c : classes) manager.add(c);
    for (int i = 0; i < 20 && ready == 0; ++i) r.frames(1);
  }

  std::vector<double> progress;
  std::vector<std::uint64_t> frameOf;
  int ready = 0;
  std::size_t readyAfter = 0;
};

// A symbol library in memory over one atlas page of named cells.
inline std::shared_ptr<SymbolLibrary> symbolLibrary(const std::string& symbolsJson, rt::TextureAtlasPtr atlas) {
  return std::make_shared<SymbolLibrary>(rt::Record::parse("{\"symbols\": " + symbolsJson + "}"), std::move(atlas));
}

}  // namespace depositarytest
