// The kernel's hook table: services of higher layers (the command language,
// the graphics windows, the shell) that kernel routines call. Each layer fills
// its entries at start-up; an entry still empty falls back to a default that
// works in the text-only mode or reports that the service is missing.
#pragma once

struct KernelHooks {
    // Polls the GUI once; returns 1 when the break key (Esc) was pressed.
    int (*poll_break_key)() = nullptr;
    // A modal message box with the program's name as its title.
    void (*message_box)(const char *text) = nullptr;
    // Opens the interrupt level of the interpreter at the end of a command
    // while a command file runs.
    void (*enter_interrupt)() = nullptr;
    // Drops the rest of the current input line.
    void (*skip_line)() = nullptr;
    // Writes the macro trace to the trace file before the program ends.
    void (*trace_flush)() = nullptr;
    // Reads the program's start-up configuration (the keys the window layer
    // keeps) and writes its title line; 0 done.
    int (*read_startup_configuration)() = nullptr;
    // Runs the start-up command file (empty name: none).
    void (*run_startup_file)(const char *name) = nullptr;
    // Brings the graphics or the dialogue window to the front.
    void (*show_graphics)() = nullptr;
    void (*show_dialogue)() = nullptr;
    // Lines of one page of paged output (0: no paging, as in the text-only
    // mode) and the question whether to go on after a page (0 stops).
    int (*page_length)() = nullptr;
    int (*page_continue)() = nullptr;
    // Sounds the bell.
    void (*beep)() = nullptr;
    // The working plane of the AXES statement: fills its three unit axes x,
    // y and z (three rows of a 3 x 3 matrix) and returns 1 while one is
    // active; 0 (or no entry) means the world axes.
    int (*working_plane_axes)(double axes[9]) = nullptr;
    // Runs after the current pen of new items changed, so that a cursor that
    // follows the pen is renewed; no entry: there is no such cursor.
    void (*current_pen_changed)(int pen) = nullptr;
};

KernelHooks &kernel_hooks();
