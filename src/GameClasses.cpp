/*
 * Fills the registries that tie class names, given as text, to C++ types: the main class, the
 * depositaries, the gate and the forms. The strings are written out separately from the types, so
 * renaming a C++ class does not change its key.
 */
#include "GameClasses.h"

#include "NativeClasses.h"
#include "PogglewoodMobile.h"
#include "depositary/GameDepositaryClasses.h"
#include "forms/GameCompleteForm.h"
#include "forms/GameCreditsForm.h"
#include "forms/GameIntroForm.h"
#include "forms/GameLevelForm.h"
#include "forms/GameLostForm.h"
#include "forms/GameMainMenuForm.h"
#include "forms/GameMoreGamesForm.h"
#include "forms/GameOutroForm.h"
#include "forms/GameSelectLevelForm.h"
#include "forms/GameSettingsForm.h"
#include "gates/GameGate.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormClasses.h"
#include "tandril/gate/ZuvoTandrilGameFrameworkGateClass.h"

void registerGameClasses() {
  // Registers a factory, so the object is created when the factory is called, not here.
  nativeClasses().add("PogglewoodMobile", [] { return PogglewoodMobile::create(); });
  registerDepositaryClasses();
  tandril::gate::ZuvoTandrilGameFrameworkGateClasses::instance().add<gates::GameGate>("GameGate");
  auto& formClasses = tandril::forms::ZuvoTandrilGameFrameworkFormClasses::instance();
  // Form keys carry the "forms." prefix while the gate's key has none. A new form needs its header
  // above and a line here, and the compiler cannot notice a misspelt key.
  formClasses.add<forms::GameCreditsForm>("forms.GameCreditsForm");
  formClasses.add<forms::GameOutroForm>("forms.GameOutroForm");
  formClasses.add<forms::GameIntroForm>("forms.GameIntroForm");
  formClasses.add<forms::GameMoreGamesForm>("forms.GameMoreGamesForm");
  formClasses.add<forms::GameSelectLevelForm>("forms.GameSelectLevelForm");
  formClasses.add<forms::GameLevelForm>("forms.GameLevelForm");
  formClasses.add<forms::GameMainMenuForm>("forms.GameMainMenuForm");
  formClasses.add<forms::GameSettingsForm>("forms.GameSettingsForm");
  formClasses.add<forms::GameCompleteForm>("forms.GameCompleteForm");
  formClasses.add<forms::GameLostForm>("forms.GameLostForm");
}
