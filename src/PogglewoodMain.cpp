#include "PogglewoodMain.h"

#include <cstdio>
#include <vector>

#include "GameClasses.h"
#include "LevelObjectLocator.h"
#include "NativeClasses.h"
#include "PogglewoodMobile.h"
#include "PortalClasses.h"
#include "Preloader.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/app/Application.h"
#include "runtime/app/CommandLine.h"
#include "runtime/app/ScriptDriver.h"
#include "runtime/render/Renderer.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormManager.h"
#ifdef __EMSCRIPTEN__
#include "api/classes/PageEngineLoader.h"
#include "api/utils/BridgePageConsole.h"
#include "runtime/platform/WebPageBridge.h"
#endif

#ifdef __GLIBC__
#include <malloc.h>
#endif

int pogglewoodMain(int argc, char** argv, const std::string& edition) {
#ifdef __GLIBC__
  // Picture buffers (megabytes each, made and freed on two threads) come from
  // the system and go back to it when freed; glibc's moving threshold would
  // otherwise keep freed pages in its heaps.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  std::vector<std::string> args(argv + 1, argv + argc);
  rt::ParseResult parsed = rt::parseCommandLine(args);
  std::string program = edition == "game_kids" ? "pogglewood-kids" : "pogglewood";
  if (parsed.help) {
    std::fputs(rt::usage(program).c_str(), stdout);
    return 0;
  }
  if (!parsed.ok) {
    std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(), rt::usage(program).c_str());
    return 2;
  }
#ifdef __EMSCRIPTEN__
  // The browser runs the frames once main has returned: the application lives on.
  auto& app = *new rt::Application(parsed.options, program);
#else
  rt::Application app(parsed.options, program);
#endif
  if (!app.start()) return 1;

  PogglewoodMobile::edition(edition);
#ifdef __EMSCRIPTEN__
  // In a web page: the page's bridge, and portal engines that run as its script.
  rt::PageBridge::current() = std::make_shared<rt::WebPageBridge>();
  api::classes::EngineCodeLoader::setCurrent(std::make_shared<api::classes::PageEngineLoader>());
  api::utils::PageConsole::setCurrent(std::make_shared<api::utils::BridgePageConsole>());
#endif
  registerGameClasses();
  registerPortalClasses();
  rt::Renderer* renderer = app.renderer();
  if (!renderer) return 1;
  if (rt::ScriptDriver* script = app.script())
    script->locate([renderer](const std::string& name) { return locateLevelObject(renderer->stage(), name); });
  app.setScreenName([] {
    auto& forms = tandril::forms::ZuvoTandrilGameFrameworkFormManager::instance().forms();
    if (forms.empty() || !forms.back()->formStructure()) return std::string();
    return forms.back()->formStructure()->name();
  });
  auto preloader = Preloader::create();
  placeOnNativeStage(renderer->nativeStage(), preloader);
  // The renderer reports its context on the first frame; follow it from now on.
  ZuvoTandrilGameFrameworkAddons::instance().watchContext(*renderer);
  return app.run();
}
