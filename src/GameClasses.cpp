#include "GameClasses.h"

#include "NativeClasses.h"
#include "PogglewoodMobile.h"
#include "depositary/GameDepositaryClasses.h"
#include "forms/GameCompleteForm.h"
#include "forms/GameLostForm.h"
#include "forms/GameMainMenuForm.h"
#include "forms/GameSettingsForm.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormClasses.h"

void registerGameClasses() {
  nativeClasses().add("PogglewoodMobile", [] { return PogglewoodMobile::create(); });
  registerDepositaryClasses();
  tandril::forms::ZuvoTandrilGameFrameworkFormClasses::instance().add<forms::GameMainMenuForm>("forms.GameMainMenuForm");
  tandril::forms::ZuvoTandrilGameFrameworkFormClasses::instance().add<forms::GameSettingsForm>("forms.GameSettingsForm");
  tandril::forms::ZuvoTandrilGameFrameworkFormClasses::instance().add<forms::GameCompleteForm>("forms.GameCompleteForm");
  tandril::forms::ZuvoTandrilGameFrameworkFormClasses::instance().add<forms::GameLostForm>("forms.GameLostForm");
}
