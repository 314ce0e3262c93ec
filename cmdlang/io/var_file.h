// Variable files (".var"): the selection of variables a statement names
// (VarSelection), the writer and reader of the current layout of 256-word
// blocks in either byte order, the reader of the older fixed layout of
// numbered variables, the lookup of one variable in a file and the update
// of one variable inside a file. Owns the selection and the block buffer.
//
// Words are 32-bit integers in the byte order of the writing machine, reals
// are doubles in two words (floats in one word in the older float layout).
// Failures go to GlobalStatus and the IF-error flag; a file whose mark is
// unknown, whose block cannot be read, or whose fields run past their block
// or past the file is refused with message (2,16) and the file name.
#pragma once

constexpr int kVarFileMark = 250392;          // current layout
constexpr int kVarLegacyDoubleMark = 60366;   // fixed layout, doubles
constexpr int kVarLegacyFloatMark = 30183;    // fixed layout, floats
constexpr int kVarBlockWords = 256;
constexpr int kVarNameMax = 16;    // longest record name
constexpr int kVarTextMax132 = 132;  // longest record text
constexpr int kVarSelectEntries = 2000;
constexpr int kVarSelectChars = 40000;
// Element indices beyond this are taken as a damaged record: a file cannot
// make the reader build an array of billions of elements.
constexpr int kVarFileIndexMax = 1000000;
// The numbered-variable bit sets hold numbers 0..kVarNumberedMax.
constexpr int kVarNumberedMax = 65535;

extern "C" {
// --- selection ---
// Empties the name list and the three bit sets.
void var_select_clear(void);
// Adds the name (element 0) or the element name "%s[%d]" of name and index
// to the list. *status 0 done; 1 when the list holds 2000 entries or the
// entry would bring the total to 40000 characters or more (nothing added).
void var_select_add(int element, int index, const char *name, int length, int *status);
// Sets bit n of the family's set (1 V, 2 S, 3 P); numbers outside
// 0..kVarNumberedMax are ignored.
void var_select_numbered(int family, int n);
// 1 when the variable or element is selected: V<n>, S<n>, P<n> (digits
// only after the letter) by their bit sets (raising the recorded highest
// number of the family to n), any other name by an equal list entry
// (upper case, same length). plain is the name without an index.
int var_is_selected(const char *name, int length, const char *plain, int plain_length);

// --- whole files (units of the word-file layer) ---
// Writes the selected variables (or, with all, every variable, or with
// from_current_level only those of the current creation level or above
// plus the selected ones) as a complete file, then ends the unit with
// mf_commit_close (a unit opened for replacement puts the file in place).
// Nothing selected writes an empty file. The file-layer status: 0 only when
// every block was written and the file is in place.
int var_file_write(const int *unit, int all, int from_current_level);
// Reads a complete file from the unit (the caller closes it). file_name is
// used in messages only. all 0: only selected records are loaded; all with
// level_copy 0: every record; all with level_copy: the unselected ones.
// level_copy loads values as variables of the current creation level (their
// outer values come back when it closes); plain loading changes existing
// variables only. collect (with level_copy) loads every unselected record
// as a level copy first, creating or enlarging arrays, and selects it.
void var_file_read(const int *unit, const char *file_name, int name_length, int all, int level_copy,
                   int collect);
// Loads a file of the fixed layout whose first block is in the block
// buffer (var_file_read hands such files on).
void var_file_read_legacy(const int *unit, const char *file_name, int name_length, int all, int level_copy);

// --- one variable ---
// Looks a scalar name or an element name ("A[3]") up in the file on the
// unit, compared in upper case. GlobalStatus 0 when found, 1 when not;
// (2,16) and IF-error 3 for an unreadable file.
void var_file_find_num(const int *unit, const char *name, int length, double *value);
void var_file_find_pnt(const int *unit, const char *name, int length, double point[3]);
// text holds 133 bytes.
void var_file_find_str(const int *unit, const char *name, int length, char *text, int *text_length);

// Gives one variable (index < 1) or array element a new value inside the
// file, keeping every other variable of the file; the file named, or with
// use_current the current variable file. GlobalStatus 0 when done; 1 with
// (2,8) and the name when the file does not exist, or (2,16) when it cannot
// be opened or rewound. unit is not used: the file layer gives the unit.
void var_file_put_num(int unit, int use_current, const char *file, int file_length, const char *name, int length,
                      int index, double value);
void var_file_put_pnt(int unit, int use_current, const char *file, int file_length, const char *name, int length,
                      int index, const double point[3]);
void var_file_put_str(int unit, int use_current, const char *file, int file_length, const char *name, int length,
                      int index, const char *text, int text_length);

// Message (group, number) followed by a blank and the text, as one line;
// IF-error 3 when error is set. Nothing while messages are suppressed.
void var_file_message(int group, int number, const char *text, int error);
}
