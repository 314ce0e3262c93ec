// The start-up command file of a fresh installation: when neither the
// command line (-cmd=) nor the settings (LOGIN) name one, the user's
// startup/login.cmd under the settings folder or else the shipped one
// (share/velko/startup/login.cmd) runs, filling the line-style and hatch
// tables.
#pragma once

#include "shell/command_line.h"

// Relative to the settings folder and to share/velko.
constexpr const char *kShippedLoginFile = "startup/login.cmd";

// Sets LOGIN in the process environment to that file when nothing names a
// start-up file; the settings source must be applied first.
void use_shipped_login(const CommandLineOptions &options);
