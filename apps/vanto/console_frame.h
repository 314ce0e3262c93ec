// The console window of vanto on wxWidgets: a frame whose client window
// shows the transcript rows of the console core (plotutil/console.h) in a
// fixed-pitch font, indented by one line height, with its own scroll bars;
// typed characters, scroll requests and size changes go back to the core.
#pragma once

#include "plotutil/console.h"

// The toolkit layer of the console core. The toolkit is started by the
// first create_window, so a batch run never touches it.
const ConsoleWindowHooks *console_window_hooks(int argc, char **argv);
// Ends the toolkit when it was started.
void console_toolkit_end();
