/*
 * Plays a text script of input into the program, one small step per frame. load() reads the file
 * and parse() turns its lines into a queue of steps, checking words and counts up front so that a
 * bad line stops the run before it begins. step() then works the queue from the front and acts
 * only through the hooks it was given, so it needs no knowledge of the renderer. Errors that show
 * up only while playing set failed_ and the script carries on.
 */
#include "runtime/app/ScriptDriver.h"

#include <SDL.h>

#include <charconv>
#include <sstream>

#include "runtime/core/FloatChars.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TouchProcessor.h"
#include "runtime/io/AtomicFile.h"

namespace rt {

// Script coordinates are in design units and are scaled to the stage at each touch, so a stage
// twice the design width doubles x and a later resize is followed. The stage is held by reference
// and must outlive the returned function.
decltype(ScriptDriver::Hooks::touch) ScriptDriver::stageTouch(Stage& stage) {
  return [&stage](TouchPhase phase, double x, double y) {
    double sx = stage.stageWidth() / kDesignWidth, sy = stage.stageHeight() / kDesignHeight;
    stage.touchProcessor().enqueue(TouchProcessor::kMouseId, phase, x * sx, y * sy);
  };
}

namespace {
bool number(const std::string& s, double& out) {
  auto [p, ec] = fromChars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
// Digits only, to the end of the word: "2.5" stops at the dot and "-3" is below zero, so both
// fail.
bool whole(const std::string& s, int& out) {
  out = -1;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && out >= 0;
}
}  // namespace

// Register before load(), because parse() refuses names it does not know. Built-in names are
// matched first and cannot be replaced; registering the same custom name again replaces the
// earlier command.
void ScriptDriver::addCommand(const std::string& name, std::size_t minArgs, Command command) {
  custom_[name] = {minArgs, std::move(command)};
}

bool ScriptDriver::load(const std::string& path) {
  std::string text, why;
  if (!readFile(path, text, &why)) {
    error_ = path + ": the script cannot be read (" + why + ")";
    log("Script error: " + error_);
    return false;
  }
  return parse(text, path);
}

// Also empties the queue, so steps from an earlier successful parse are dropped too.
bool ScriptDriver::fail(const std::string& source, int line, const std::string& why) {
  error_ = source + ":" + std::to_string(line) + ": " + why;
  log("Script error: " + error_);
  steps_.clear();
  return false;
}

ScriptDriver::Step ScriptDriver::make(Step::Kind kind, int frames, std::string text) {
  Step s;
  s.kind = kind;
  s.frames = frames;
  s.text = std::move(text);
  return s;
}

ScriptDriver::Step ScriptDriver::touch(TouchPhase phase, double x, double y) {
  Step s = make(Step::Touch);
  s.phase = phase;
  s.x = x;
  s.y = y;
  return s;
}

bool ScriptDriver::parse(const std::string& text, const std::string& source) {
  std::istringstream lines(text);
  std::string line;
  int n = 0;
  std::deque<Step> parsed;
  while (std::getline(lines, line)) {
    ++n;
    // getline leaves the carriage return of a Windows line ending in place.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty() || w[0][0] == '#') continue;
    const std::string& cmd = w[0];
    auto args = [&](std::size_t count) { return w.size() == count + 1; };
    if (cmd == "wait") {
      int frames = 0;
      if (!args(1) || !whole(w[1], frames)) return fail(source, n, "wait takes a whole number of frames");
      parsed.push_back(make(Step::Wait, frames));
    } else if (cmd == "tap") {
      double x, y;
      if (!args(2) || !number(w[1], x) || !number(w[2], y)) return fail(source, n, "tap takes X Y");
      parsed.push_back(touch(TouchPhase::Began, x, y));
      parsed.push_back(touch(TouchPhase::Ended, x, y));
    } else if (cmd == "tap_leaf") {
      if (!args(1)) return fail(source, n, "tap_leaf takes one name");
      parsed.push_back(make(Step::TapLeaf, 0, w[1]));
    } else if (cmd == "drag") {
      double x1, y1, x2, y2;
      int frames = 0;
      if (!args(5) || !number(w[1], x1) || !number(w[2], y1) || !number(w[3], x2) || !number(w[4], y2) ||
          !whole(w[5], frames))
        return fail(source, n, "drag takes X1 Y1 X2 Y2 N");
      // Expanded frame by frame as it is played: N may be huge.
      Step drag = touch(TouchPhase::Began, x1, y1);
      drag.kind = Step::Drag;
      drag.x2 = x2;
      drag.y2 = y2;
      drag.frames = frames;
      parsed.push_back(drag);
    } else if (cmd == "key") {
      if (!args(1)) return fail(source, n, "key takes one key name");
      if (SDL_GetKeyFromName(w[1].c_str()) == SDLK_UNKNOWN) return fail(source, n, "unknown key '" + w[1] + "'");
      parsed.push_back(make(Step::Key, 0, w[1]));
    } else if (cmd == "screenshot") {
      if (!args(1)) return fail(source, n, "screenshot takes one file");
      parsed.push_back(make(Step::Screenshot, 0, w[1]));
    } else if (cmd == "quit") {
      if (!args(0)) return fail(source, n, "quit takes nothing");
      parsed.push_back(make(Step::Quit));
    } else if (auto it = custom_.find(cmd); it != custom_.end()) {
      // Only a minimum is checked for custom commands; further words are passed on as arguments.
      if (w.size() - 1 < it->second.first) return fail(source, n, cmd + " needs more words");
      parsed.push_back(make(Step::Custom, 0, cmd));
      parsed.back().args.assign(w.begin() + 1, w.end());
    } else {
      return fail(source, n, "unknown command '" + cmd + "'");
    }
  }
  // Reached only when every line was good. The steps join the end of the queue, so a second script
  // plays after the first.
  for (auto& s : parsed) steps_.push_back(std::move(s));
  return true;
}

// Inside the loop, return ends this frame's input and continue goes straight on to the next step.
// Steps that end in continue therefore share a frame with what follows.
void ScriptDriver::step() {
  while (!steps_.empty()) {
    Step& s = steps_.front();
    switch (s.kind) {
      case Step::Wait:
        // "wait 2" uses up two calls, counting 2, 1, 0; the third call removes it and plays the
        // next step at once.
        if (s.frames > 0) {
          --s.frames;
          return;
        }
        steps_.pop_front();
        continue;  // a finished wait takes no frame of its own
      case Step::Touch:
        if (hooks_.touch) hooks_.touch(s.phase, s.x, s.y);
        steps_.pop_front();
        return;  // one touch change per frame
      case Step::Drag: {
        // Press, `frames` moves, release: one touch change per frame.
        if (s.done == 0) {
          if (hooks_.touch) hooks_.touch(TouchPhase::Began, s.x, s.y);
        } else if (s.done <= s.frames) {
          // From x 0 to 100 with N 4, the moves land on 25, 50, 75 and 100 and the release comes
          // on the sixth frame. With N 0 this branch is never entered, so there is no division by
          // zero.
          double t = double(s.done) / s.frames;
          if (hooks_.touch) hooks_.touch(TouchPhase::Moved, s.x + (s.x2 - s.x) * t, s.y + (s.y2 - s.y) * t);
        } else {
          if (hooks_.touch) hooks_.touch(TouchPhase::Ended, s.x2, s.y2);
          steps_.pop_front();
          return;
        }
        ++s.done;
        return;
      }
      case Step::TapLeaf: {
        std::optional<std::pair<double, double>> at;
        // The object is looked up when the step is played, not when the script is loaded, so it
        // may appear in between.
        if (hooks_.locate) at = hooks_.locate(s.text);
        // Copied because pop_front() destroys the step that s refers to.
        std::string name = s.text;
        steps_.pop_front();
        if (!at) {
          log("Script error: tap_leaf '" + name + "': no such object");
          failed_ = true;
          continue;
        }
        if (hooks_.touch) hooks_.touch(TouchPhase::Began, at->first, at->second);
        // Put at the front so the release comes next, at the same point, even if the object has
        // moved.
        steps_.push_front(touch(TouchPhase::Ended, at->first, at->second));
        return;
      }
      case Step::Key:
        if (hooks_.key) hooks_.key(s.text);
        steps_.pop_front();
        return;
      case Step::Screenshot:
        if (!hooks_.screenshot || !hooks_.screenshot(s.text)) {
          log("Script error: screenshot '" + s.text + "' failed");
          failed_ = true;
        }
        steps_.pop_front();
        continue;
      case Step::Quit:
        steps_.clear();
        if (hooks_.quit) hooks_.quit();
        return;
      case Step::Custom: {
        // Moved out before the pop, since s is gone afterwards. The function is found again by
        // name, so the command registered at this moment is the one that runs.
        Step taken = std::move(s);
        steps_.pop_front();
        if (!custom_[taken.text].second(taken.args)) {
          log("Script error: " + taken.text + " failed");
          failed_ = true;
        }
        continue;
      }
    }
  }
}

}  // namespace rt
