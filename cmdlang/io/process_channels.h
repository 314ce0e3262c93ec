// The process channels: a table of six records, each a child program that
// the command language talks to in lines of text, either over pipes bound
// to its standard input and output or, with the setting PIPE_SERVER on,
// over a local socket whose path the child finds in VELKOPIPE. The I/O
// statements' channels %1..%5 each hold one record while they are open;
// READ, WRITE, EOF, ZIRM and ZIRMEL reach the records through
// IoChannelHooks and the ZIRM inquiry, the program's end closes them all.
#pragma once

constexpr int kChannelRecords = 6;
// The longest line read from a child before its line feed, and written to
// it before the line feed that is added.
constexpr int kChannelReadMax = 4095;
constexpr int kChannelWriteMax = 254;

extern "C" {
// Fills the channel entries of IoChannelHooks (the database channel 6 goes
// on to entries that were there before), the ZIRM inquiry and the end
// sequence's step for child links.
void process_channels_attach(void);

// Marks all six records free (ending any child still held) and forgets
// the platform choice. Called when the interpreter starts.
void pipe_reset(void);
// Starts the program of the first length characters of command (split
// into an argument vector, never given to a shell) on the first free
// record, searching from 1. mode: 1 this program writes to the child, 2
// it reads from the child, 3 both. On return *status is 0 and *channel
// the record (1..6); 3 and channel 7 when all six are in use; -1 when the
// mode is outside 1..3, the program cannot be started or no pipe or
// socket can be made (*channel then names the record tried, left free).
void pipe_open(const char *command, int length, int mode, int *channel, int *status);
// One line from the child: its characters and one blank in place of the
// line feed (a zero byte ends the line there, a carriage return is kept),
// stored as bytes or, with *per_word set, one sign-extended character per
// 32-bit word. The count stored, or -1 (a bad, free or write-only record,
// a child that ended with nothing left to read, or on the socket no whole
// line yet: what came of it is kept for the next read).
int pipe_read(const int *channel, void *destination, const int *unused, const int *per_word);
// Sends the first *length characters (at most 254; from the low byte of
// each 32-bit word with *per_word set) and a line feed in one line; *length
// grows by one before the write. *status 0 when every byte went, else -1.
void pipe_write(const int *channel, const void *text, int *length, const int *per_word, int *status);
// 1 input waiting, 0 none, -1 a channel outside 1..6, a free record, or a
// child that has ended with nothing left to read. Kept as the record's
// status.
int pipe_peek(const int *channel);
// Closes the record's pipes or socket, ends its child (SIGTERM, SIGKILL
// when it does not go) and reaps it, and frees the record: *status 0. A
// child that had already ended is reaped and its record freed too, but
// *status is -1, as for a channel outside 1..6 or a free record.
void pipe_close(const int *channel, int *status);

// 1 when the record is in use.
int pipe_in_use(int channel);

// The language's channel n (1..5): the record it holds, 0 when none.
int pipe_record_of(int channel);
// The channel state for ZIRM: pipe_peek of the record that channel 1..5
// holds (-1 when none); outside that range message (1, 2) with the number,
// last status 3 and -1.
int pipe_state(int channel);
// Closes every record in use (the program's end and tests).
void pipe_close_all(void);
}
