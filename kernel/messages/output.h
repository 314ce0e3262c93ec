// Output of the message area: every text the program shows goes through
// these routines, one message line at a time, to the output sink (standard
// output in the text-only mode, the message window in the GUI, a capture
// buffer in tests). While a listing is active the lines go to its file.
//
// Line model: a "new line" routine ends the line being built and starts a
// new one; an "append" routine adds to the line being built; vel_printf
// appends and ends the line at each newline. A line reaches the sink whole,
// however long it is (the message window takes it in pieces of at most 255
// characters). A line still being built is written out by message_flush,
// which the end of every command calls.
#pragma once
#include <functional>
#include <string>
#include <vector>

// A line is being built: message_flush has something to write. Inline, as
// the execution loop asks after every statement.
extern bool g_message_line_open;
inline bool message_line_open() { return g_message_line_open; }

extern "C" {
// printf-style output; returns the number of characters formatted.
int vel_printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
// The text (length < 0: up to its zero byte) as a new line; length 0 only
// flushes the line being built.
void message_line_out(const char *text, int length);
// As message_line_out, keeping a copy when output recording is on; called
// with a null text it writes the last recorded line again.
void message_line_out_rec(const char *text, int length);
void set_output_recording(int on);
// Appends the text (length < 0: up to its zero byte) to the current line.
void message_text_out(const char *text, int length);
// As message_text_out, with a blank in front when the current line is not
// empty and does not end in one (numbered messages appended to a line).
void message_text_out_separated(const char *text, int length);
// One whole line unless output is suppressed.
void print_text_line(const char *text);
void output_blank_line(void);
// Append an integer or a real framed by blanks, or the three coordinates of a
// point, each real with the configured number of decimals.
void print_integer(int value);
void print_real(double value);
void print_point(const double point[3]);
// Appends count characters held one per int word.
void print_packed_text(const int *codes, int count);
// Write a number as decimal text at the 1-based position of a buffer (not
// zero-terminated); both return the length written and store it in *length
// when length is not null. format_real uses the configured decimals and its
// length includes one trailing blank.
int format_integer(int value, char *buffer, int position, int *length);
int format_real(double value, char *buffer, int position, int *length);
// Number of decimals for printed reals (0..13, default 4).
int get_real_decimals(void);
void set_real_decimals(int decimals);
// Writes out the line being built, if any.
void message_flush(void);

void mark_output_started(void);
int output_has_started(void);
// Output-state flags of paging: started 1, pending 0.
void set_output_started_flags(void);
void reset_message_line_counters(void);
void output_beep(void);

// Paged output of a listing: 1 starts it (line counter and stop request
// reset), 0 ends it. Listing loops stop while paged_output_stopped() is 1.
// A pair begun while paged output is on nests: it keeps the outer page's
// line counter and stop request, and only the outer 0 ends the paging.
void begin_paged_output(int on);
int paged_output_stopped(void);

// Listing file: listing_open opens the file (unless messages are suppressed)
// and marks the listing active; failure sets GlobalStatus to 1.
void listing_open(int a, int b, int flag, const char *name, int length);
// 1 start, 2 suspend, 3 start unless active (returns the active state),
// 4 end and reset; other codes end the listing. Returns the active state.
int listing_control(int code);
// Ends the listing file: writes the pending line and puts the file in place
// of an old one of the name (kernel/file_layer/file_replace.h), then prints message
// (2,14) with the file name; a file that could not be written whole is
// reported with its "(E) " line and the old one stays.
void listing_write_line(const char *name, int length);
}

// Where finished lines go. The default writes each line to standard output.
using OutputSink = std::function<void(const std::string &line)>;
void set_output_sink(OutputSink sink);
void reset_output_sink();

// Collects every finished line while it lives. Test support: it is defined
// in the kernel's test library (kernel/testing), which only test programs
// link.
class OutputCapture {
public:
    OutputCapture();
    ~OutputCapture();
    OutputCapture(const OutputCapture &) = delete;
    OutputCapture &operator=(const OutputCapture &) = delete;
    // The lines so far (the line being built is flushed first).
    const std::vector<std::string> &lines();
    std::string text();  // the lines joined by newlines
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};
