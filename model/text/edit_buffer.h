// The line-numbered text buffer of the built-in line editor: up to 500
// lines, each with a line number of two decimals held as the number times
// 100 (10 is 1000, 12.5 is 1250; below 100000), in increasing order. The
// texts lie in one run of bytes in a growable byte store (a kernel array of
// 1-byte elements, grown in steps of 1024), reached through two kernel
// arrays of int: the 1-based start of each line's text and its length, per
// line index. Indexes are 1-based; the current line is 0 only when the
// buffer is empty.
#pragma once

const int kEditMaxLines = 500;

// The line table, its count and current line, and the bytes in use of the
// store.
struct EditBuffer {
    int numbers[kEditMaxLines + 1] = {};  // 1-based
    int count = 0;
    int current = 0;
    int used = 0;
};

// The editor's one buffer.
EditBuffer &edit_buffer();
// Empties the buffer (table, current line and bytes in use).
void edit_buffer_clear();

extern "C" {
// Finds the line number in the table. *relation: 0 when a line has it; -1
// when the buffer is empty or the number lies below the first line (*index
// 1) or above the last (*index the count); 1 when it falls between two
// lines: *index the first line with a larger number, or in mode 2 the last
// line with a smaller one. Lookups bisect from the current line.
void edit_line_find(int number, int *index, int *relation, int mode);

// Writes the line number at the index and appends the text (length bytes)
// behind the bytes in use. A store too small grows by the smallest multiple
// of 1024 bytes that fits; when that fails, message (13, 2) and nothing is
// added. *capacity is the store's size in bytes, kept up to date.
void edit_line_add(int index, int number, const char *text, int length, const int *starts,
                   const int *lengths, const int *store, int *capacity);
// Replaces the text of line index, moving the texts behind it and their
// starts so that the used bytes stay one run; a store that cannot grow:
// message (13, 2), nothing changes.
void edit_line_replace(int index, const char *text, int length, const int *starts,
                       const int *lengths, const int *store, int *capacity);
// Removes the text of line index from the store (the texts behind it move
// down); its start and length become 0. The line-number entry stays: the
// caller closes the gap and lowers the count.
void edit_line_delete(const int *index, const int *starts, const int *lengths, const int *store);
// Copies the text of line index into text (room for its length) and its
// length into *length.
void edit_line_get(const int *index, char *text, int *length, const int *starts, const int *lengths,
                   const int *store);
// Move count entries of the line table and of both arrays from index from
// to index to: close copies from the first entry on (to below from), open
// from the last (to above from).
void edit_table_close_gap(int from, int to, int count, const int *starts, const int *lengths);
void edit_table_open_gap(int from, int to, int count, const int *starts, const int *lengths);
// The 8-character line-number text: the integer part right-aligned in
// three places, then a dot and one or two decimals when there is a
// fraction, blanks to the end (1250 gives " 12.5   "). Not terminated.
void edit_line_number_text(int number, char text[8]);
}

extern "C" {
// Prints the line-number text of line index as a new message line and
// appends the line's text; only the number when index is beyond the count.
void edit_line_print(int index, const int *starts, const int *lengths, const int *store);
// Reads the text lines of the unit into the buffer, each a new last line
// numbered *next_number, which then grows by 100. At 500 lines: message
// (13, 1), the error-pending flag set and the unit closed. At the end of the
// file the unit stays open for the caller. A store that cannot grow ends the
// load after its message. Lines are read up to kTextRecordMax characters.
void edit_buffer_load(const int *unit, int *next_number, const int *starts, const int *lengths, const int *store,
                      int *capacity);
// Changes the letters of lines first..last to upper (upper non-zero) or
// lower case; text between apostrophes (each apostrophe toggles) only when
// quoted is non-zero. Each changed line is replaced, printed, and *changed
// set to 1 (it is left as it was otherwise).
void edit_lines_case(int first, int last, int quoted, int upper, int *changed,
                     const int *starts, const int *lengths, const int *store, int *capacity);
}

// The editor's column limit: the longest line it edits.
const int kEditColumnLimit = 132;

// Readers of the editor's typed answers. They read the token array through
// token_reader_hooks() (model/text/token_reader_hooks.h) and fail with message
// (16, 30) while it is not attached.
extern "C" {
// The text of a new line numbered *number into text (133 bytes; at most 132
// characters, zero-terminated). first_line 0: the rest of the typed answer.
// Otherwise the line-number text is shown as a (recorded) message line and
// one line is read from the user; length 0 (an empty line) ends the input.
// 0 when no line can be read.
int edit_line_text_read(const int *number, char *text, int *length, const int *first_line);
// Where new lines go: after line *index (0: before the first line), from
// *first_number on in steps of *step, with *free_count numbers free. With
// no more tokens after the current line; else after the line reference
// typed. 0 when the reference cannot be read.
int edit_insert_point(int *index, int *first_number, int *free_count, int *step);
// A line number typed as digits with up to two decimals (times 100); below
// 100000. 1 done, 0 otherwise (the position stays where it stopped).
int edit_line_number_parse(int *number);
// A line reference: B the last line, T the first, "*" the current line
// (relation 0), or a line number looked up with edit_line_find in the mode.
int edit_line_ref_parse(int *index, int *relation, const int *mode, int *number);
// A line range: ALL, one reference on a line, or two references joined by
// "/" or ":" (the first looked up in mode 1, the second in mode 2) with the
// last not below the first, refused when both fall beside lines the same
// way.
int edit_range_parse(int *first, int *last, int *first_relation, int *last_relation);
// A column range: the letter, an optional "(", a column 1..limit or ALL,
// then optionally "\" with the letter again and a last column (1 when
// missing; not below the first; cut to the limit), and ")" when "(" was
// given. A single column is accepted only while the kernel's status word is
// set. On failure 0 and the token position goes back.
int edit_column_range_parse(int letter, int limit, int *first, int *last);
// As edit_column_range_parse with the letter S and the editor's column
// limit.
int edit_column_range_parse_s(int *first, int *last);
}
