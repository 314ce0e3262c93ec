// The process channels 1..5 of the I/O statements: each one a child program
// started from the ZIRMEL statement's command (split into an argument
// vector, no shell), read from and written to line by line by READ and
// WRITE, probed by EOF and ZIRM, closed by ZIRMEL and at the program's end.
#pragma once

extern "C" {
// Fills the channel entries of IoChannelHooks (the database channel 6 goes
// on to entries that were there before), the ZIRM inquiry and the end
// sequence's step for child links.
void process_channels_attach(void);
// Starts command on channel 1..5 with mode 1 (read its output), 2 (write
// its input) or 3 (both), closing the channel's program before. 0 when it
// runs; -2 when the program was not found; else the system's error number
// (also for an empty command or a channel out of range).
int pipe_open(int channel, int mode, const char *command);
// Closes channel 1..5 and waits for its program. 0, or -1 when the channel
// was not open.
int pipe_close(int channel);
// 1 output waiting, 0 none yet, 255 the program has ended with nothing
// left to read, -1 a bad or closed channel.
int pipe_peek(int channel);
// The channel state for ZIRM: pipe_peek of channel 1..5; outside that range
// message (1, 2) with the number, last status 3 and -1.
int pipe_state(int channel);
// Closes every channel (the program's end and tests).
void pipe_close_all(void);
}
