/*
 * Starts the program by passing its arguments and "game_kids" to pogglewoodMain.
 */
#include "PogglewoodMain.h"

int main(int argc, char** argv) { return pogglewoodMain(argc, argv, "game_kids"); }
