// Starting programs from the utility. A trailing "&" (after trailing blanks
// and tabs) is removed and means that the caller does not wait.
#pragma once
#include <string>
#include <vector>

// Starts a program named by a command line: the line is split into an
// argument vector (blanks separate, double quotes group) and the program
// started directly, never through a shell. The word notepad (the text
// editor that command files of the utility name) starts the user's editor:
// $VISUAL, else $EDITOR, else xdg-open. The exit code of a program waited
// for, 0 after a start without waiting, -1 when nothing could be started.
int sys_launch(const char *command);
// The argument vector sys_launch starts for a command line (after the "&").
std::vector<std::string> launch_argv(const std::string &command);
// Runs a ":" line of the loop: the user's own shell command line, so it
// runs through "/bin/sh -c". Results as sys_launch.
int run_command_line(const char *command);
// Starts a START line of an environment script (as sys_launch).
int env_script_start(const char *command);
// Removes a trailing "&" (and the blanks before it) from text; true when
// there was one.
bool launch_strip_nowait(char *text);
