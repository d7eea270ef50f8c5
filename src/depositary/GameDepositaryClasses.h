#pragma once
// Registers the game's store classes with the asset store manager's class list.
void registerDepositaryClasses();
