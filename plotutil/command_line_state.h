// The current command line's buffer, for the line reader and its test
// support (the programs reach it only through command_line.h).
#pragma once
#include "plotutil/command_line.h"

struct CommandLineState {
    char line[kCommandLineLength + 1] = {};
    int length = -1;
    int position = 0;
};

CommandLineState &command_line_state();
