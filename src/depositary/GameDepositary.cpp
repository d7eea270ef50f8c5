#include "depositary/GameDepositary.h"

namespace depositary {

using namespace tandril::depositary;

GameDepositary::GameDepositary()
    : ZuvoTandrilGameFrameworkAbstractAtlasDepositary(NAME, readDataPages("atlas/depositary_game", PAGES),
                                                      readLayoutDictionary("layouts/depositary_game.json")) {}

}  // namespace depositary
