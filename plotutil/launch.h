// Starting programs from the utility. A trailing "&" (after trailing blanks
// and tabs) is removed and means that the caller does not wait.
#pragma once

// Runs a ":" line of the loop: its job is a command line, so it runs
// through "/bin/sh -c". The exit code of a program waited for, 0 after a
// start without waiting, -1 when nothing could be started.
int sys_launch(const char *command);
// Starts a START line of an environment script: the line is split into an
// argument vector (blanks separate, double quotes group) and the program
// started directly, never through a shell. Results as sys_launch.
int env_script_start(const char *command);
// Removes a trailing "&" (and the blanks before it) from text; true when
// there was one.
bool launch_strip_nowait(char *text);
