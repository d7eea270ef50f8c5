#pragma once
// Fills the registries of classes by name with the game's classes.
void registerGameClasses();
