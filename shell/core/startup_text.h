// The texts the main frame runs by itself: the start-up command (the
// option -cmd, else the setting LOGIN) and the actions of window events
// named by settings (ROOT_CLOSE_ACTION, ROOT_SIZE_ACTION). A name holding
// ".py" runs as a Python script while the Python layer runs, a name holding
// ".cmd" as a command file; any other name runs nothing.
#pragma once

#include <string>

// "execfile('NAME')" or "do NAME", or the empty text.
std::string shell_action_text(const std::string &name, int python_state);
// The start-up command: the -cmd file when one was given (it replaces
// LOGIN even when it leaves no text), else LOGIN.
std::string shell_startup_text(bool cmd_given, const std::string &cmd_file, const std::string &login,
                               int python_state);
// The start-up command of this run from the options and the settings.
std::string shell_startup_text_now(const std::string &cmd_file);
// Delay of the start-up command after the main window is up, ms.
constexpr int kStartupCommandDelayMs = 500;

// The main window is being closed: with ROOT_CLOSE_ACTION set, an event
// with all numbers 0 is posted, the action runs and the window stays
// (false); without it the program ends through the kernel (no return).
bool shell_close_main_window(void);
// The main window changed its size while shown: with ROOT_SIZE_ACTION set,
// the same event is posted and the action runs.
void shell_main_window_sized(void);
