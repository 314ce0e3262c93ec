// The data units of the formatted I/O statements: files 1..10, each with
// an input file and, apart from it, an output file (text units of the file
// layer), its end-of-file flag and line counts; the process channels 1..5
// and the database channel 6, which the link layer provides through
// IoChannelHooks; the continuation option (WRAPAROUND). Owns DataUnitTable.
// INPUT, OUTPUT, REWIND, EOF, ZIRMEL and DB hand their operands here.
#pragma once

constexpr int kDataUnits = 10;
constexpr int kProcessChannels = 5;
constexpr int kDatabaseChannel = 6;

struct DataUnit {
    int input = 0;      // file-layer unit read from (0: closed)
    int end_of_file = 0;
    int lines_read = 0;  // records read since the open or the last rewind
    int output = 0;      // file-layer unit written to (0: closed)
};

// The link layer's channels. Every empty entry fails: an "(E) " line
// saying what is not available and the IF-error flag 3.
struct IoChannelHooks {
    // Starts command as a child process on channel 1..5 (mode 1 read, 2
    // write, 3 both); 0, or an error code.
    int (*open)(int channel, int mode, const char *command) = nullptr;
    // Closes channel 1..5; 0, or an error code.
    int (*close)(int channel) = nullptr;
    // 1 while channel 1..6 is open.
    int (*is_open)(int channel) = nullptr;
    // Reads one line (at most max characters, NUL-terminated) from channel
    // 1..5, or one row of cursor 1..16 on the database channel (channel 6);
    // its length, negative when the channel was closed or no row is left.
    int (*read_line)(int channel, int cursor, char *line, int max) = nullptr;
    // Writes one line to channel 1..5 or the database channel; 0 when done.
    int (*write_line)(int channel, int cursor, const char *text, int length) = nullptr;
    // 1 when nothing more can be read (a process ended, a result set at
    // its end).
    int (*at_end)(int channel, int cursor) = nullptr;
    // The separator text of the database link's rows ("" when none).
    const char *(*db_separator)() = nullptr;
};

IoChannelHooks &io_channel_hooks();

// The unit table (tests and the executor).
DataUnit &data_unit(int n);

extern "C" {
// INPUT with a file: unit 1..10 (the range message otherwise); the name is
// completed with ".dat" and opened for reading as the unit's input file,
// closing the one before; an open failure is reported with the file name.
void stmt_input_file(int unit, const char *file);
// INPUT without a file: all set closes every input file, otherwise that of
// unit 1..10.
void stmt_input_switch(int all, int unit);
// OUTPUT with a file: as stmt_input_file for the output file, replaced (or
// appended to with append 1). The file before is closed first.
void stmt_output_file(int unit, const char *file, int append);
// OUTPUT without a file: closes every output file (all) or that of the
// unit: message (2,26), followed by the unit number except for unit 1, or
// (2,29) and IF-error 3 when the close fails; quiet after a good close
// while the interpreter is quiet or messages are suppressed.
void stmt_output_switch(int all, int unit);
// End-of-data test: kind 0 data unit 1..10, kind 1 channel 1..21 (6..21
// the database channel with cursor n - 5), kind 2 the database channel.
// 1 when nothing more can be read (also for a unit out of range or never
// opened), else 0.
int stmt_eof_test(int kind, int number);
// ZIRMEL: closes channel 1..5; starts a command on channel 1..5 with mode
// 1 read, 2 write, 3 both (single quotes removed from the command).
void stmt_channel_close(int channel);
void stmt_channel_open(int channel, int mode, const char *text);
// DB: a statement for the database link.
void stmt_db_statement(const char *text);
// The record-step switch of text units (on when SAMBA_NFS is set at the
// interpreter's start): SEARCH steps back to the found line by reading the
// unit again from its start rather than stepping back in place.
void io_set_record_step(int on);
int io_record_step(void);
// WRAPAROUND: the continuation option on (1) or off (0).
void stmt_wraparound(int on);
// 1 while the continuation option is on (it is on at start).
int io_continuation_on(void);

// The channel services with their failing defaults (used by the executor).
// io_channels_available: 1 when the link layer is there, else the "(E) "
// line, IF-error 3 and 0. io_channel_is_open: 0 also when it is not there.
int io_channels_available(void);
int io_channel_is_open(int channel);
int io_channel_read(int channel, int cursor, char *line, int max);
int io_channel_write(int channel, int cursor, const char *text, int length);
const char *io_db_separator(void);
// A channel that failed on reading or writing is closed (the database
// channel stays); nothing when the link layer is not there.
void io_channel_drop(int channel);
// Message (group, number) as one line, followed by a blank and the value
// when show_value is set; nothing while messages are suppressed.
void io_unit_message(int group, int number, int value, int show_value);
}
