// The utility's console: every message it prints goes through con_printf
// and every line it reads through con_read_line. Two builds share this
// module. The console build (the default) prints to standard output and
// reads standard input. The windowed build keeps the transcript of the
// console window here, toolkit-free: 513 rows of at most 256 characters,
// the open line, the input line being typed, the scroll positions, the
// transcript file (-O) and the input file (-I); the toolkit layer
// (ConsoleWindowHooks, filled by apps/vanto) only shows the rows and hands
// typed characters, scroll requests and size changes back.
#pragma once
#include <cstdarg>
#include <string>
#include <vector>

constexpr int kConsoleLines = 512;       // rows 0..512 in use
constexpr int kConsoleRowBytes = 257;    // 256 characters and a NUL
constexpr int kConsoleArgs = 32;

// What the windowed build's toolkit layer does for the console core.
struct ConsoleWindowHooks {
    // Creates and shows the window at the geometry; 1 on success. The layer
    // calls con_on_size with the measured client area before returning.
    int (*create_window)(int left, int top, int width, int height) = nullptr;
    void (*set_title)(const char *text) = nullptr;
    // Marks the row rectangle slot (0 = the first row of the window) for
    // redrawing, erased first when erase is set.
    void (*invalidate_row)(int slot, int erase) = nullptr;
    void (*set_scroll_positions)(int vertical, int horizontal) = nullptr;
    // Paints what was marked now.
    void (*update)() = nullptr;
    // Runs the toolkit's events until con_input_waiting() turns 0.
    void (*wait_for_input)() = nullptr;
    // Runs the toolkit's events until the window is closed.
    void (*run_until_closed)() = nullptr;
};

// Scroll requests handed to con_on_vscroll and con_on_hscroll.
enum ConsoleScroll { kScrollLineUp, kScrollLineDown, kScrollPageUp, kScrollPageDown, kScrollThumbTrack, kScrollOther };

// --- build selection and queries
// Selects the windowed build with its toolkit layer (null: the console build).
void con_use_window_build(const ConsoleWindowHooks *hooks);
// 1 in the windowed build, 0 in the console build.
int con_window_active();
void con_set_batch(int batch);
// Opens the input (-I) or transcript (-O) file; false when it cannot be opened.
bool con_open_input_file(const char *path);
bool con_open_transcript_file(const char *path);
// The argument list: entry 0 and the words after it (at most 32 entries).
// False, with the first 32 kept, when there are more: the caller refuses
// the run rather than lose words.
bool con_set_args(const std::vector<std::string> &args);
// The line that refuses a run of too many words.
void con_refuse_args(const char *program);
void con_arg_count(int *count);
void con_arg_text(const int *index, char *field, int *length, const int *field_size);
const std::vector<std::string> &con_args();

// --- window set-up
void con_set_geometry(int left, int top, int width, int height);
void con_geometry(int *left, int *top, int *width, int *height);
// Reads CONWIN_WSIZE over the geometry and creates the window; 0 on failure.
int con_create_window();
void con_set_title(const char *text);

// --- output
int con_printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
int con_vprintf(const char *format, va_list args);
int con_println(const char *text);
// breaks line breaks, then the first length (at most 131) characters of
// text without a break: the record style of messages and prompts.
void con_write_lines(const char *text, int length, int breaks);
// Ends a line that con_write_lines left open (nothing when none is): every
// text that prints its own line ends calls it first, so record-style lines
// and printed lines never run together.
void con_end_record_line();
// 1 while nothing was written since a line was read.
int con_after_answer();
int con_append_text(const char *text, int newline);

// --- input
// One line into buffer (at most max - 1 characters, terminated): from the
// input file, else the keyboard (console build: standard input). 1 when a
// line was read; 0 at the end of input (an exhausted input file in batch
// mode, batch mode without one, standard input at its end, the window gone).
int con_read_line(char *buffer, int max);
char *con_read_text(char *buffer);
int con_read_scan(const char *format, void *target);
// A line as a record: the text (at most max - 1 characters), one blank
// behind it and a NUL; its length without the blank, -1 at the end of
// input (buffer then holds the blank alone).
int con_read_record(char *buffer, int max);
int con_wait_input(char *buffer, int max);
// Closes the input and transcript files; in batch mode then ends the
// process with code.
void con_close_files(int code);

// --- what the toolkit layer reports and reads
void con_on_char(int code);
void con_on_vscroll(int request, int thumb);
void con_on_hscroll(int request, int thumb);
// The client area was measured or resized: visible rows follow from it.
void con_on_size(int client_height, int line_height);
void con_on_destroy();
int con_input_waiting();
int con_window_gone();
int con_hscroll();
const char *con_row_text(int row);
// The rows a repaint shows: first..last (last limited to the line count).
void con_rows_shown(int *first, int *last);
