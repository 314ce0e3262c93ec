// The kernel's calls into the main window (the message window, paging, the
// "?" question box, the command line, choice lists, the pointer), filled at
// start-up; each goes to the installed shell.
#pragma once

// Fills the kernel's, the interpreter's and the setters' slots of these
// calls.
void attach_window_calls();
