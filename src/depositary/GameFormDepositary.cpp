/*
 * Passes the base class its name, two atlas pages and a layout dictionary, calling both readers at
 * each construction.
 */
#include "depositary/GameFormDepositary.h"

namespace depositary {

using namespace tandril::depositary;

GameFormDepositary::GameFormDepositary()
    : ZuvoTandrilGameFrameworkAbstractAtlasDepositary(NAME, readDataPages("atlas/depositary", PAGES),
                                                      readLayoutDictionary("layouts/depositary.json")) {}

}  // namespace depositary
