#include "depositary/GameDepositary.h"

#include <memory>

#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"

namespace depositary {

using namespace tandril::depositary;

const DataPages& GameDepositary::pages() {
  // Read once per data folder (tests point the runtime at others); the pages
  // are file names, decoded by each store made from them.
  static std::string folder;
  static DataPages read;
  const std::string& now = rt::Runtime::instance().dataDir();
  if (folder != now || read.descriptions.size() != PAGES) {
    read = readDataPages("atlas/depositary_game", PAGES);
    folder = now;
  }
  return read;
}

GameDepositary::GameDepositary() : GameDepositary(readLayoutDictionary("layouts/depositary_game.json")) {}

GameDepositary::GameDepositary(LayoutDictionary dictionary)
    : ZuvoTandrilGameFrameworkAbstractAtlasDepositary(
          NAME, {xml1(), xml2(), xml3()}, AtlasPages{{png1(), png2(), png3()}, std::nullopt}, {}, dictionary),
      _str(std::move(dictionary)) {
  auto id = std::make_shared<rt::ListenerId>(0);
  *id = addEventListener(COMPLETE, [this, id](rt::Event&) {
    removeEventListener(COMPLETE, *id);
    rt::log("handlerComplete");
  });
}

}  // namespace depositary
