#include "GameClasses.h"

#include "NativeClasses.h"
#include "PogglewoodMobile.h"
#include "depositary/GameDepositaryClasses.h"
#include "forms/GameLevelForm.h"
#include "forms/GameSelectLevelForm.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormClasses.h"

void registerGameClasses() {
  nativeClasses().add("PogglewoodMobile", [] { return PogglewoodMobile::create(); });
  registerDepositaryClasses();
  tandril::forms::ZuvoTandrilGameFrameworkFormClasses::instance().add<forms::GameSelectLevelForm>("forms.GameSelectLevelForm");
  tandril::forms::ZuvoTandrilGameFrameworkFormClasses::instance().add<forms::GameLevelForm>("forms.GameLevelForm");
}
