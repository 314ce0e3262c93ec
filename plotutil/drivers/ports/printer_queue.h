// The print-queue back end of the plot output: one raw job on a named
// queue through the print-queue module, its bytes exactly as given. Each
// operation prints its own failure and answers through its status; a job
// whose step failed is cancelled and closed, so a later close has nothing
// left to tear down.
#pragma once

// identifier 1 with the job open, 0 after the failure was reported;
// options is a text of name=value words (empty: none).
void printer_open(const char *queue, const char *options, int *identifier);
// status 0, or 1 after the failure was reported (the job is then gone).
void printer_write(const char *bytes, int count, int *status);
// status 0 (also when no job is open), or 1 after the failure was reported.
void printer_close(int *status);
bool printer_is_open();
// Closes an open job without a report (end of the run, tests).
void printer_reset();
