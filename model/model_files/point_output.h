// The point-record file: a text file of outline records that sections,
// punched profiles, construction workers and the selection by ray write
// besides (or instead of) items. One line a record: a letter in column 1
// (S start point, L next point, C and O two points) and its fields, each
// after one blank; pen fields (A, H, M n, $ n, T n) are appended to the
// line of the record they follow and written only when they change. One
// file is open at a time; this file owns its writer state.
#pragma once

extern "C" {
// Opens the file of the first *length - 1 characters of name for output (an
// existing file is replaced whole when recout_close ends it; until then it
// stays as it was), lines of at most 500 characters. *error 0 and
// the writer state reset (last pen -1, dash 0, thickness+1 1); *error 1
// when it cannot be opened (the opener has reported why).
void recout_open(const char *name, const int *length, int *error);
// Starts record S, L, C or O with its points; the pending line, if any, is
// written first.
void recout_start_point(const double point[3]);
void recout_line_point(const double point[3]);
void recout_two_point_record(const double first[3], const double second[3]);
void recout_two_point_record_o(const double first[3], const double second[3]);
// Appends the pen fields of a pen word to the current line: " A" for 0,
// " H" for a negative word, otherwise " M p", " $ d" and " T t+1" for the
// components that differ from those last written.
void recout_pen(int pen_word);
// Writes the pending line and puts the file in place. *status is the
// close's status (0 done); a failed write or close is reported with its
// "(E) " line (IF-error 1) and the old file stays; after a good close,
// unless messages are suppressed or the quiet switch is on, message (2, 14)
// and the file name are printed.
void recout_close(int *status);
}
