#pragma once
#include <string>

// Runs one edition ("game_full" or "game_kids") with the program's command line.
int pogglewoodMain(int argc, char** argv, const std::string& edition);
