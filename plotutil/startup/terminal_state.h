// The terminal layer's state: its two descriptors (0 and 1; test support
// puts a pipe in their place), the echo and the line control.
#pragma once

struct TerminalState {
    int input = 0;
    int output = 1;
    int echo = 1;
    int line_end_mode = 0;
    bool at_line_start = true;
};

TerminalState &terminal_state();
