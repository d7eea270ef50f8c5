#include "GameClasses.h"

#include "NativeClasses.h"
#include "PogglewoodMobile.h"

void registerGameClasses() {
  nativeClasses().add("PogglewoodMobile", [] { return PogglewoodMobile::create(); });
}
