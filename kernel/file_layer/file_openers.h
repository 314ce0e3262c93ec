// Openers for the program's text and output files: the stdio text opener
// used by command, menu and data readers, the output-file opener on a unit
// with its replace, update and append modes and its overwrite question, the
// line counter of text files, and delete by name with a default extension.
//
// Contracts chosen where callers were written apart:
// - open_output_file (name, length, mode, size, ask, text flag, unit,
//   status): mode 0 replace, 1 update, 2 append, 3 replace whole; the
//   sixth argument chooses a text unit (non-zero) or a word unit; the
//   result is 1 when the file is open on *unit, 0 when it failed or the
//   user declined;
// - count_text_file leaves its status in GlobalStatus.
#pragma once
#include <cstdio>

#include "kernel/file_layer/file_replace.h"

// The question put before an existing file is replaced. Filled by the layer
// that can ask the user; while it is empty the program is taken to run
// without a dialogue and the file is replaced, as after a yes.
struct FileOpenerHooks {
    // Shows the question and returns 1 for yes, 0 for no.
    int (*ask_yes_no)(const char *question) = nullptr;
    // 1 while someone is there to answer ask_yes_no. At 0 nothing of a
    // question is shown (not even the lines that lead up to it) and the
    // answer is yes. Empty: someone answers whenever ask_yes_no is filled.
    int (*can_answer)() = nullptr;
};
FileOpenerHooks &file_opener_hooks();

// 1 when a yes/no question is put to the user: questions are not switched
// off, a dialogue is installed and someone is there to answer it.
int questions_are_put();

// Puts the yes/no question to the user; 1 for yes, 0 for no. When
// questions are not put (questions_are_put) the answer is yes.
int confirm_question(const char *question);

// Puts the yes/no question of message (group, number) to the user; 1 for
// yes, 0 for no. When questions are not put (questions_are_put) the answer
// is yes.
int confirm_by_message(int group, int number);

extern "C" {
// Opens a text file through stdio: the name is lower-cased, completed with
// the extension when it has none and resolved by the file layer; mode is an
// fopen mode ("r", "w", "a"). Null when it cannot be opened.
FILE *open_text_file(const char *name, const char *extension, const char *mode);
// Opens or creates a file for output on a free unit. The name is the first
// *length characters of name (a trailing "," or blanks dropped).
// *mode 0 replaces the file (created or emptied), 1 opens an existing file
// for update at its start (a missing one is created), 2 appends (a missing
// one is created), 3 writes a new file that replaces the old one whole when
// the unit is ended by mf_commit_close (kernel/file_layer/file_units.h; the old file
// stays until then, and for good when the unit is closed otherwise). When
// the file exists, *mode is 0 or 3, *ask is non-zero and
// questions are not switched off: a file that cannot be written gives status
// 1; otherwise the name and message (10,5) are printed and the question of
// message (9,86) is asked, and no gives 0 with status 0. Open errors are
// reported by number (report_error_code, context 3) and set the IF-error
// flag to 3. *size is not used.
int open_output_file(const char *name, const int *length, const int *mode, const int *size, const int *ask,
                     const int *text, int *unit, int *status);
// Counts the lines of a text file and the width of its widest line (the
// characters other than NUL, less one and a half times the number of
// double quotes, cut to a whole number). GlobalStatus 0, or the file-layer
// status when the file cannot be read (the counts are then 0).
void count_text_file(const char *name, int *lines, int *width);
// Writes the text and a newline unless it already ends with one; 1 when all
// of it was written, else 0.
int write_text_line(const char *text, FILE *file);
// Deletes the file named by name and the default extension (lower-cased);
// the status of mfdel.
int file_delete(const char *name, const char *extension);
}

// Starts replacing a text file named as open_text_file names it (lower
// case, the extension added when it has none, resolved by the file layer):
// the lines go to r->fp and the file is put in place by replacement_commit
// (kernel/file_layer/file_replace.h). The file-layer status.
int open_text_file_replacing(const char *name, const char *extension, velko::FileReplacement *r);
