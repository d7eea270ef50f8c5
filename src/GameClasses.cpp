#include "GameClasses.h"

#include "NativeClasses.h"
#include "PogglewoodMobile.h"
#include "depositary/GameDepositaryClasses.h"

void registerGameClasses() {
  nativeClasses().add("PogglewoodMobile", [] { return PogglewoodMobile::create(); });
  registerDepositaryClasses();
}
