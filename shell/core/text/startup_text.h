// The texts the main frame runs by itself: the start-up command (the
// option -cmd, else the setting LOGIN) and the actions of window events
// named by settings (ROOT_CLOSE_ACTION, ROOT_SIZE_ACTION). A name holding
// ".py" runs as a Python script while the Python layer runs (the host reads
// the file: the name never becomes Python text), a name holding ".cmd" as a
// command file; any other name runs an empty command line.
#pragma once

#include <string>

// What a name stands for: a Python script file, or a command line ("do
// NAME", or the empty line).
struct ShellAction {
    std::string python_file;
    std::string command;
};
ShellAction shell_action(const std::string &name, int python_state);
// The start-up command: the -cmd file when one was given (it replaces
// LOGIN even when it leaves no text), else LOGIN.
ShellAction shell_startup_action(bool cmd_given, const std::string &cmd_file, const std::string &login,
                                 int python_state);
// The start-up command of this run from the options and the settings.
ShellAction shell_startup_action_now(const std::string &cmd_file);
// Runs the action: the script through the Python layer, the command line
// through run_command.
void shell_run_action(const ShellAction &action, int (*run_command)(const char *line));
// Delay of the start-up command after the main window is up, ms.
constexpr int kStartupCommandDelayMs = 500;

// The main window is being closed: with ROOT_CLOSE_ACTION set, an event
// with all numbers 0 is posted, the action runs and the window stays
// (false); without it the program ends through the kernel (no return).
bool shell_close_main_window(void);
// The main window changed its size while shown: with ROOT_SIZE_ACTION set,
// the same event is posted and the action runs.
void shell_main_window_sized(void);
