// The program's start, shared by velko-occ and the fuzz targets.
#pragma once

#include "shell/command_line.h"

// Attaches every subsystem, opens the off-screen graphics window and starts
// the interpreter with the start-up command file of the options (-cmd=, else
// the setting LOGIN); the settings source must be applied first. Typed lines
// then go to bridge_enter_line.
void program_start(const CommandLineOptions &options);
