/*
 * Files the ten store classes under their names in the shared DepositaryClasses list: six particle
 * stores first, then the font, sound, main atlas and screen stores. It makes no store itself.
 */
#include "depositary/GameDepositaryClasses.h"

#include "depositary/GameDepositary.h"
#include "depositary/GameFontDepositary.h"
#include "depositary/GameFormDepositary.h"
#include "depositary/GameMediaDepositary.h"
#include "depositary/GameParticleBoom2Depositary.h"
#include "depositary/GameParticleBoomDepositary.h"
#include "depositary/GameParticleBubbleDepositary.h"
#include "depositary/GameParticleFoodDepositary.h"
#include "depositary/GameParticleHideDepositary.h"
#include "depositary/GameParticleStarDepositary.h"
#include "tandril/depositary/DepositaryClasses.h"

void registerDepositaryClasses() {
  using namespace depositary;
  auto& classes = tandril::depositary::DepositaryClasses::instance();
  // The string is written out by hand and nothing at compile time ties it to the type beside it,
  // so renaming a class means changing both.
  classes.add<GameParticleFoodDepositary>("GameParticleFoodDepositary");
  classes.add<GameParticleHideDepositary>("GameParticleHideDepositary");
  classes.add<GameParticleStarDepositary>("GameParticleStarDepositary");
  classes.add<GameParticleBubbleDepositary>("GameParticleBubbleDepositary");
  classes.add<GameParticleBoomDepositary>("GameParticleBoomDepositary");
  classes.add<GameParticleBoom2Depositary>("GameParticleBoom2Depositary");
  classes.add<GameFontDepositary>("GameFontDepositary");
  classes.add<GameMediaDepositary>("GameMediaDepositary");
  // The main atlas store stands ninth, just before the screen store, the same place its header
  // gives it among the stores.
  classes.add<GameDepositary>("GameDepositary");
  classes.add<GameFormDepositary>("GameFormDepositary");
}
