// The console's state record, for the console itself and its test support
// (the programs reach it only through console.h).
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "plotutil/console.h"

struct ConsoleState {
    const ConsoleWindowHooks *window = nullptr;  // null: the console build
    int batch = 0;
    int left = 10, top = 10, width = 680, height = 410;
    FILE *input = nullptr;
    FILE *transcript = nullptr;
    char rows[kConsoleLines + 2][kConsoleRowBytes] = {};
    int line_count = 0;
    std::string pending;
    std::string typed;
    int input_limit = 0;
    int input_active = 0;
    int visible_rows = 24;
    int vscroll = 0;
    int hscroll = 0;
    bool created = false;
    bool gone = false;
    // A line written in the record style (its line end comes before the
    // next text) is still open: the next text printed with its own line
    // ends, or the answer typed to a prompt, ends it.
    bool record_line_open = false;
    // Nothing was written since a line was read: the typed answer ended the
    // line (the console build's piped input shows no answer at all).
    bool after_answer = false;
    std::vector<std::string> args{"main"};
};

ConsoleState &console_state();

