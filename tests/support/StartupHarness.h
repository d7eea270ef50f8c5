#pragma once
// A fresh runtime for start-up tests: a fake platform, a null renderer, a
// private user folder, captured log lines and frame stepping.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/io/LocalStore.h"
#include "runtime/platform/FakePlatform.h"
#include "runtime/render/NullRenderBackend.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SdlRenderBackend.h"
#include "support/TempFolder.h"

namespace testsupport {

// The screen a test runs on: its size, and whether frames are really drawn
// (the software renderer, for pixels and screenshots) or only counted.
struct ScreenShape {
  int width = 1364;
  int height = 768;
  bool drawn = false;
};

class StartupHarness {
 public:
  explicit StartupHarness(const std::string& playerType = "Desktop") {
    rt::Runtime::reset();
    rt::LocalStore::closeAll();
    platform = std::make_shared<rt::FakePlatform>();
    platform->playerTypeValue = playerType;
    rt::Runtime::instance().setPlatform(platform);
    rt::Runtime::instance().setUserDir(userDir);
    rt::Runtime::instance().setDataDir(userDir);
    rt::Log::instance().setCapture(true);
    rt::Log::instance().clearCaptured();
    rt::Log::instance().setSink([](const std::string&) {});
  }

  rt::Renderer& makeRenderer(const ScreenShape& shape = {}) {
    std::unique_ptr<rt::RenderBackend> backend;
    if (shape.drawn)
      backend = rt::SdlRenderBackend::forSurface(shape.width, shape.height);
    else
      backend = std::make_unique<rt::NullRenderBackend>(shape.width, shape.height);
    renderer = std::make_unique<rt::Renderer>(std::move(backend), shape.width, shape.height);
    return *renderer;
  }

  void frames(int n) {
    auto& runtime = rt::Runtime::instance();
    for (int i = 0; i < n; ++i) {
      runtime.runFrame(1.0 / 30);
      runtime.advanceVirtualClock(1000.0 / 30);
    }
  }

  const std::vector<std::string>& lines() const { return rt::Log::instance().captured(); }
  bool logged(const std::string& line) const {
    for (auto& l : lines())
      if (l == line) return true;
    return false;
  }

  TempFolder folder;  // first: made before the rest, removed after it
  std::shared_ptr<rt::FakePlatform> platform;
  std::unique_ptr<rt::Renderer> renderer;
  std::string userDir = folder.str();
};

}  // namespace testsupport
