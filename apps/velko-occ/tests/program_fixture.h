// The program's start for tests that run it in this process: its services
// attached (every time, as the program's start does) and the headless
// graphics windows and the interpreter started once per process (ctest runs
// each test alone, but a filter may run several in one).
#pragma once

#include "apps/velko-occ/program_startup.h"
#include "cmdlang/input/startup_tables.h"
#include "gwin/graphics_start.h"

// Starts the program as above; true the first time in this process.
inline bool start_program_in_test() {
    program_attach_services();
    static bool started = false;
    if (started) return false;
    gwin_start_headless(0);
    interp_start("");
    started = true;
    return true;
}
