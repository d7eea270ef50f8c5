#include "depositary/GameMediaDepositary.h"

#include <fstream>
#include <sstream>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/io/DataPath.h"

namespace depositary {

namespace {

bool kids() {
  return ZuvoTandrilGameFrameworkAddons::instance().game_type() == ZuvoTandrilGameFrameworkAddons::GAME_KIDS;
}

// The library as the kids edition holds it: the manifest's text (empty when it cannot be read).
std::optional<std::string> embeddedLibrary() {
  if (!kids()) return std::nullopt;
  auto path = rt::resolveDataPath(GameMediaDepositary::PATH);
  std::ifstream in(path ? *path : std::string());
  std::ostringstream os;
  if (in) os << in.rdbuf();
  return os.str();
}

}  // namespace

GameMediaDepositary::GameMediaDepositary()
    : ZuvoTandrilGameFrameworkAbstractMediaDepositary(NAME, embeddedLibrary(), kids() ? "" : PATH, FOLDER) {}

}  // namespace depositary
