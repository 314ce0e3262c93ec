// The plot output layer: every byte a driver produces goes to one channel,
// chosen by the output mode: a file (0; text records, or bytes gathered in
// 1024-byte blocks), a serial device (1; replies read back for the
// handshakes) or a print queue (2; one raw job, bytes exactly as given).
// While OUTPUT diverts online or spooled output to a file, the device's
// channel stays open and is the channel again when the file is closed.
#pragma once
#include <cstddef>

constexpr int kOutputBlock = 1024;

// 0 opened (or nothing due for deferred output with a stream open), -1 the
// file cannot be created, 1 no stream results.
void plot_output_open(int *status);
void plot_output_close();
void plot_device_write(const char *buffer, int count);
// Online only: the reply up to the carriage return into buffer (capacity
// bytes at most, terminator included); count -1 on an error; other modes
// leave count as it was.
void plot_device_read(char *buffer, int capacity, int *count);
void plot_interrupt_flag(int *flag);
void plot_interrupt_clear();
// While on, an interrupt signal (Ctrl-C) does not end the program but asks
// the long plot loops to stop; off puts the previous handling back.
void plot_interrupt_catch(bool on);
// Whether a channel is open, and which (the serial descriptor, 1 for a file
// or a queue; 0 or less when none).
int plot_output_stream();
// Closes whatever is open without writing (end of the run, tests).
void plot_output_reset();
// The host path of a recorded output name ("NAME.OUT," or "name"): the part
// before the first "," or blank, matched on the disk without regard to case;
// a new name is created in lower case.
const char *plot_output_host_path(const char *recorded);
