// An input script: parsed, then played for a bounded number of frames.
#include "FuzzSupport.h"
#include "runtime/app/ScriptDriver.h"

// Parses the input as a script and steps a driver whose hooks touch nothing outside, so that a run
// depends on the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::scratch();
  rt::ScriptDriver::Hooks hooks;
  hooks.touch = [](rt::TouchPhase, double, double) {};
  hooks.key = [](const std::string&) {};
  hooks.screenshot = [](const std::string&) { return true; };  // never writes a file
  hooks.quit = [] {};
  // Both outcomes can be reached: "ab" has an even length and is found at (1, 2), "abc" is not
  // found.
  hooks.locate = [](const std::string& name) -> std::optional<std::pair<double, double>> {
    if (name.size() % 2) return std::nullopt;
    return std::make_pair(1.0, 2.0);
  };
  rt::ScriptDriver driver(hooks);
  driver.addCommand("expect", 1, [](const std::vector<std::string>& args) { return args[0] == "ok"; });
  if (!driver.parse(fuzzsupport::text(data, size), "fuzz")) return 0;
  // The cap ends scripts that would need more than 200 steps.
  for (int frame = 0; frame < 200 && !driver.finished(); ++frame) driver.step();
  return 0;
}
