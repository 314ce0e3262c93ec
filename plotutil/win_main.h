// The entry of the windowed build: options (-B, -S, -I, -O, -W), the
// argument list, the environment script, the console window and the main
// program; in batch mode no window is made and the toolkit is never started.
#pragma once
#include <string>
#include <vector>

#include "plotutil/console.h"

// Selects the configuration file an -ini= word of the arguments names.
void use_ini_option(const std::vector<std::string> &args);

// words: the command line's words after the program name. Returns the exit
// status (batch mode ends the process itself through con_close_files).
int win_main(const std::vector<std::string> &words, const ConsoleWindowHooks *window);
