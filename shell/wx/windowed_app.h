// The windowed program: the application object on wxWidgets, the main
// frame, the kernel started on the windowed shell, the start-up command
// from the main frame's timer, and the message loop until the kernel ends
// the program.
#pragma once

#include "shell/command_line.h"

class CMainFrame;

// Called once the main frame is up and the kernel started (smoke tests
// drive the window from it); null for none.
using WindowedDriver = void (*)(CMainFrame &frame);

// Runs the windowed program. attach_services fills the hook tables of
// every layer and opens the off-screen root window (the program's own
// start-up, before the interpreter starts). Returns only when the toolkit
// cannot start (-1: the caller falls back to the text-only mode) or the
// message loop ends without the kernel ending the program (0).
int shell_run_windowed(int argc, char **argv, const CommandLineOptions &options, void (*attach_services)(void),
                       WindowedDriver driver);
