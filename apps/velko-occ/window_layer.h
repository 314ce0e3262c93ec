// The window layer as a loadable module: the main window and its toolkit
// (wxWidgets on GTK) live in a shared object of their own, loaded only when
// a window opens, so that the text-only mode and command-file runs start
// without loading any GUI library.
#pragma once

#include <string>

#include "shell/command_line.h"

// The entry the module exports under kWindowLayerEntry: runs the windowed
// program as shell_run_windowed does (attach_services fills the hook tables
// once the toolkit is up). -1 when the toolkit cannot start, 0 when the
// message loop has ended.
using WindowLayerRun = int (*)(int argc, char **argv, const CommandLineOptions *options,
                               void (*attach_services)(void));
constexpr const char *kWindowLayerEntry = "velko_window_run";
// The module's file name, looked for beside the program and in the lib
// folder of an installed program (<prefix>/lib/velko/).
constexpr const char *kWindowLayerFile = "libvelko_window.so";

// 1 when there is a display to open windows on (DISPLAY or
// WAYLAND_DISPLAY is set).
int shell_display_available(void);

// Loads the window layer and returns its entry. On failure returns null and
// sets *error to a sentence saying which file was missing or why it could
// not be loaded (the caller shows it as an "(E) " line).
WindowLayerRun load_window_layer(std::string *error);
