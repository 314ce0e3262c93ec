// The common library's printer-queue output: the three thin operations
// through which the plot output sends its bytes to a print queue as one raw
// job. The print-queue back end reports every failure itself.
#pragma once

// Opens the queue (trailing blanks removed, at most 132 characters) with
// its options (name=value words, blank-separated); opened 1 when the job is
// open, else 0. status is always 0.
void queue_open(int *opened, const char *queue, const char *options, int *status);
// Sends exactly count bytes (NUL bytes and single bytes included). status
// 0, or 1 after the back end reported a failed write (the job is gone).
void queue_write(const char *bytes, int count, int *status);
// Ends the document and closes the queue; the back end's status.
void queue_close(int *status);
// 1 while a job is open.
int queue_is_open();
