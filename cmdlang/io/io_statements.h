// The statement layer of the formatted I/O statements: what the main
// grammar hands over for READ, WRITE, ENCODE, DECODE, REWIND, SEARCH and
// TABULATE (the unit, the items, the targets, the search arguments and the
// column stops), turned into the executor's list and run; and the probe of
// the EOF statement's operand.
#pragma once

extern "C" {
// Start of READ, WRITE, ENCODE and DECODE: an empty list on data unit 1.
void stmt_io_begin(void);
// The unit: kind 0 data unit 1..10; kind 1 channel 1..21 (1..5 child
// processes, 6..21 the database channel with cursor n - 5, at most 16);
// kind 2 the database channel, cursor 1. A unit out of range is reported
// and the statement does not run.
void stmt_io_source(int kind, int number);
// A target of READ or DECODE: mode 0 plain, 1 line mode (l), 2 the H form
// (h); type 1 numeric, 2 point, 3 string. name is the variable as the
// grammar gives it (V<n>, P<n>, S<n> for numbered ones), first the element
// index (0 for a variable), last the last element or number of a range
// (0 or less: none).
void stmt_read_item(int mode, const char *name, int first, int last, int type);
// An item of WRITE or ENCODE: its text, already formatted.
void stmt_write_item(int mode, const char *text, int first, int last, int type);
// WRITE's $ form: the data file (".dat") whose lines are written.
void stmt_write_file(const char *file);
// Run READ and WRITE.
void stmt_read_end(void);
void stmt_write_end(void);
// ENCODE into the string variable (element index or 0) and DECODE of a
// text: the list gathered before runs.
void stmt_encode(const char *name, int index);
void stmt_decode(const char *text);
// REWIND: all 1 every open unit, else unit 1..10.
void stmt_rewind(int all, int unit);
// SEARCH with the raw rest of its statement: [#unit,] [w,] [c,] [column
// window,] text. The arguments are caret-expanded, blanks outside quotes
// dropped, and split at commas outside single quotes.
void stmt_search(const char *text);
// TABULATE: begin, the switch (1 on, -1 off), the unit (kind 1 channel,
// 0 data unit), a column (alignment 0 l, 1 r, 2 p, 3 m), the columns of
// a numeric range, a group's bracket (1 open, 0 close), and the end that
// applies them. tab_end with no column set and no switch lists nothing and
// changes nothing.
void tab_begin(void);
void tab_switch(int on);
void tab_unit(int kind, int number);
void tab_column_value(double value, int alignment);
void tab_column_range(const char *name, int first, int last);
// One column for each k of first..last: V<k> gives the column, the first
// letter of S<k> the alignment (M centred, P number point, R right, any
// other left).
void tab_column_vs(int first, int last);
void tab_group(int open);
void tab_end(void);
// EOF's probe: reads the next word up to ":", ";" or a newline and pushes
// it back; 0 when it is a unit form ("#...", "%..." or DB alone), else 1.
int cmd_eof_operand_probe(void);
}
