// The I/O list executor of READ, WRITE, DECODE, ENCODE, REWIND and SEARCH:
// lines of the data units, of the process and database channels and of a
// text are split into fields and stored into variables, or composed from
// the items' texts in free format, at tab stops or in a table of columns.
// Owns IoListState (the selected unit, the list, the ENCODE target, the
// DECODE text, the SEARCH record), the column formats of the units and the
// separator state that DECODE_SEPARATOR sets.
#pragma once

#include <string>
#include <vector>

// The executor's limit of list items; the statement layer takes one more.
constexpr int kIoItemsMax = 130;
// Units with a column format: files 1..10, channels 1..5 as 11..15.
constexpr int kFormatUnits = 15;

// Statement codes of io_list_execute.
enum IoCode { kIoRead = 1, kIoWrite = 2, kIoSearch = 6, kIoRewind = 7, kIoEncode = 10, kIoDecode = 11 };

struct IoItem {
    std::string text;  // READ, DECODE: the target's name; WRITE, ENCODE: the text
    int kind = 1;      // 1 numeric, 2 point, 3 string
    int first = 0;     // 0 plain; above 0 the first element; -n: V<n>, P<n> or S<n>
    int last = 0;      // the last element or number (first when no range)
    int mode = 0;      // 0 plain, 1 line mode, 2 the H form
};

struct SearchRecord {
    int unit = 1;
    int word_mode = 0;
    int case_mode = 0;
    int first_column = 0;  // 0: no window
    int last_column = 0;
    std::string text;
};

struct IoListState {
    int channel = 0;  // 0: data unit `unit`; 1..6: that channel (6 the database)
    int unit = 1;     // data unit 1..10
    int cursor = 1;   // database cursor 1..16
    std::vector<IoItem> items;
    std::string data_file;  // WRITE's $ form: a file whose lines are written
    std::string encode_name;  // ENCODE: variable (S<n> as a name)
    int encode_index = 0;     // element index, 0 for a variable
    std::string decode_text;
    SearchRecord search;
    int rewind_unit = 1;  // REWIND: 0 every open unit
};

// A unit's column format: word 0 free, n > 0 tab stops every n positions,
// -n a table of n entries (column + 256 * alignment: 0 left, 1 number
// point, 2 right, 3 centred).
struct ColumnFormat {
    int word = 0;
    std::vector<int> entries;
};

IoListState &io_list_state();
// Clears the list, the targets and the search record; unit 1 selected.
void io_list_clear();
// Units 1..kFormatUnits (others give a spare entry that nothing uses).
ColumnFormat &io_column_format(int unit);
// Sets the switch that puts column formats in force.
void io_set_format_switch(int on);

// The executor's parts (io_read.cpp, io_search.cpp) and what they share.
struct IoSeparators {
    char separator = ',';
    char fill = ' ';
};
const IoSeparators &io_separators();
int io_database_channel();
void io_run_read(bool decode);
void io_run_search();
// Reads the next record of data unit n into line (at most 256 characters):
// false at the end of the file (the end-of-file flag is set, message (2,31)
// with the unit number, IF-error 3). Counts the record.
bool io_read_unit_line(int n, std::string &line);

extern "C" {
// Executes the statement *code on the selected unit and list. Failures
// print their numbered messages (unless suppressed) and set the IF-error
// flag: 3 for unit, end-of-file and search failures, 1 for a unit not open
// for writing, 2 for fields that cannot be stored. SEARCH sets the IF-yes
// flag: 1 found, -1 not found.
void io_list_execute(const int *code);
// Appends one field to the output line being composed (free format or tab
// stops by format_word, or the column table columns of -format_word
// entries), writing out lines that fill up.
void io_append_field(const char *text, int length, int format_word, const int *columns);
// Writes one composed line to the statement's output: a data unit's output
// file, a channel, or the ENCODE variable (then the next element or S<n>).
void io_write_line(const char *line, int length);
// The channel of the database link (6).
void io_set_process_slot(int channel);
}
