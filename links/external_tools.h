// Starting the programs that the settings and the statements name.
#pragma once

extern "C" {
// Starts a command line (leading blanks and tabs skipped, split into words,
// never given to a shell) and returns its exit code once it has ended;
// with a trailing "&" it is not waited for and the result is the code the
// program reports at once: 259 while it runs. -1 when nothing could be
// started (also for a line of blanks).
int run_command(const char *line);
}
