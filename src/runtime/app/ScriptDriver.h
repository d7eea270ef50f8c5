#pragma once
// Plays input lines, one step per frame:
//   wait N                  N frames with no input
//   tap X Y                 press at (X, Y), release on the next frame
//   tap_leaf NAME           the same at the place of the named object, found
//                           when the tap is due (the `locate` hook)
//   drag X1 Y1 X2 Y2 N      press, N frames of moves to (X2, Y2), release
//   key NAME                a key press and release (SDL key names)
//   screenshot FILE         the last drawn frame to a PNG
//   quit                    ends the run
// Coordinates are in the 1364 x 768 design space. Blank lines and lines
// starting with '#' are skipped. A bad line fails the whole script with its
// line number.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "runtime/display/Touch.h"

namespace rt {

class Stage;

class ScriptDriver {
 public:
  static constexpr double kDesignWidth = 1364;
  static constexpr double kDesignHeight = 768;

  struct Hooks {
    std::function<void(TouchPhase, double, double)> touch;  // design-space coordinates
    std::function<void(const std::string&)> key;
    std::function<bool(const std::string&)> screenshot;
    std::function<void()> quit;
    // Where a named object stands now, in design space; none: unknown.
    std::function<std::optional<std::pair<double, double>>(const std::string&)> locate;
  };
  // A further command: its words after the name; false fails the run.
  using Command = std::function<bool(const std::vector<std::string>& args)>;

  explicit ScriptDriver(Hooks hooks) : hooks_(std::move(hooks)) {}
  // A touch hook that plays design-space touches as the stage's mouse pointer.
  static decltype(Hooks::touch) stageTouch(Stage& stage);
  // Replaces the locate hook (the program knows its objects only once it runs).
  void locate(decltype(Hooks::locate) hook) { hooks_.locate = std::move(hook); }

  // Adds a command before parsing; `minArgs` words at least.
  void addCommand(const std::string& name, std::size_t minArgs, Command command);
  // Reads a script; false with error() set ("FILE:LINE: why") on a bad line.
  bool load(const std::string& path);
  bool parse(const std::string& text, const std::string& sourceName = "script");
  const std::string& error() const { return error_; }

  // One frame of the script.
  void step();
  bool finished() const { return steps_.empty(); }
  // A step that went wrong (a screenshot that could not be written).
  bool failed() const { return failed_; }

 private:
  struct Step {
    enum Kind { Wait, Touch, Drag, TapLeaf, Key, Screenshot, Quit, Custom } kind = Wait;
    TouchPhase phase = TouchPhase::Began;
    double x = 0, y = 0;
    double x2 = 0, y2 = 0;  // Drag: where it ends
    long long done = 0;     // Drag: touch changes played so far
    std::string text;
    std::vector<std::string> args;
    int frames = 0;  // Wait: frames left
  };
  static Step make(Step::Kind kind, int frames = 0, std::string text = {});
  static Step touch(TouchPhase phase, double x, double y);
  bool fail(const std::string& source, int line, const std::string& why);

  Hooks hooks_;
  std::map<std::string, std::pair<std::size_t, Command>> custom_;
  std::deque<Step> steps_;
  std::string error_;
  bool failed_ = false;
};

}  // namespace rt
