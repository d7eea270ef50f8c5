#pragma once
// The game's main class: configures the framework for this game and edition,
// answers "framework_ini", and pauses and resumes the game around deactivation.
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"

namespace rt::native {
class NativeStage;
}

class PogglewoodMobile : public rt::Sprite {
 public:
  static constexpr int WIDTH = 1364;
  static constexpr int HEIGHT = 768;
  static constexpr const char* PREROLL = "preroll/preroll.png";

  // The edition of this build ("game_full" or "game_kids"), fixed before start-up.
  static void edition(const std::string& gameType);
  static const std::string& edition();
  // The full edition's scale mode for a window of w by h pixels.
  static std::string scaleModeFor(int w, int h);

  // Listens for being placed on the native stage.
  static std::shared_ptr<PogglewoodMobile> create();

  void ini();
  void handlerFrameWorkIni();
  // Full edition: the aspect test on the native stage, after switching it to no scaling.
  std::string isNewDevices();

  void handlerTandrilError();
  void handlerTandrilDiactivate();
  void handlerTandrilActivate();

  bool screenTweensPaused() const { return _bScreenTweensPaused; }
  bool levelTweensPaused() const { return _bLevelTweensPaused; }

 private:
  rt::native::NativeStage* nativeStage();

  std::optional<double> _nKeptFrameRate;
  rt::ListenerId _iniListener = 0;
  bool _bScreenTweensPaused = false;
  bool _bLevelTweensPaused = false;
};
