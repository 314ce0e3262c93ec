// Assignments and their echo: the grammar stores values through these
// routines, which report a variable that cannot be written and, for a
// statement typed at the keyboard, echo the stored value as "Value is ",
// "Point is " or "String is " followed by the value. Also the warning reads
// of variables inside expressions, the value lists stored into consecutive
// variables, the texts of variable ranges for print lists, the walk over a
// range, ZEROISE and the stores of the GUI inquiries.
//
// A variable is named by its upper-case name (at most 31 characters) and an
// element index (0 for a plain variable, 1-based for an array element).
// A variable that cannot be read or written gives the warning line of
// message (2,59) with position and source line and sets the IF-error flag;
// the statement goes on.
#pragma once

extern "C" {
// --- warning reads: 1 when the read succeeded; on failure the warning,
// and the value the read left (0, the origin, the buffer's old text) ---
int prs_check_num_var(const char *name, int index, double *value);
// A failed point read also sets the statement mark to 3.
int prs_check_pnt_var(const char *name, int index, double point[3]);
// text holds 132 bytes.
int prs_check_str_var(const char *name, int index, char *text);

// --- silent setters: 1 on success ---
int prs_set_num_var(const char *name, int index, double value);
int prs_set_pnt_var(const char *name, int index, const double point[3]);
int prs_set_str_var(const char *name, int index, const char *text);
int prs_undefine_pnt_var(const char *name, int index);

// --- assignments with echo ---
void stmt_assign_num(const char *name, int index, double value);
// Nothing happens while the statement mark is set (a point function of the
// right side failed).
void stmt_assign_pnt(const char *name, int index, const double point[3]);
void stmt_assign_str(const char *name, int index, const char *text);

// --- the string list of an assignment statement ---
// Opened before the first assignment of a statement, closed at its end:
// the last string assigned in the statement (the pending string) is then
// echoed once. stmt_string_assign stores a string without echo and makes
// it pending; stmt_string_list appends a blank and the text of message
// (g, n) to the pending string (error line of message (1,1) when none is
// pending).
void stmt_string_list_open(void);
void stmt_string_list_close(void);
void stmt_string_assign(const char *name, int index, const char *text);
void stmt_string_list(const char *name, int index, int g, int n);
// The variable last assigned as the pending string (name empty: none).
const char *stmt_pending_string_name(void);
int stmt_pending_string_index(void);

// --- list stores with echo: count values from the variable on (an element
// index grows by one per value; a plain V<n>, P<n> or S<n> steps to the
// next number; any other plain variable takes the first value only) ---
void prs_store_num_values(const char *name, int index, int count, const double *values);
void prs_store_pnt_values(const char *name, int index, int count, const double (*points)[3]);
// texts: count texts, each zero-terminated and followed by one spare byte.
void prs_store_str_values(const char *name, int index, int count, const char *texts);

// --- texts of ranges (out holds 256 bytes): the values from the first
// (index, or the number of a numbered name when index is 0) to end,
// joined by single blanks; an empty text adds nothing. A range ending
// below its start: the error line "Bad variable range". A value that
// cannot be read: the warning, the statement mark (1 numbers, 2 texts, 3
// points) and the text so far. Stops once the text is longer than 132
// characters ---
void prs_format_num_range(char *out, const char *name, int index, int end);
void prs_format_pnt_range(char *out, const char *name, int index, int end);
// quote 1: each text in single quotes.
void prs_format_str_range(char *out, const char *name, int index, int end, int quote);

// The walk over a range: the first call (end not 0) moves the end into the
// walk and returns 1 for the first element; each later call steps the
// index, or the numbered name (name holds 32 bytes), and returns 1 while
// the end is not passed and 0 when the walk is finished.
int prs_array_index(char *name, int *index, int *end);

// ZEROISE ALL: every number 0, every text empty, every point undefined.
void stmt_zeroise_all(void);
// ZEROISE of one variable, element or range (kind 1 numeric, 2 string, 3
// point): 0, the empty text, undefined. end 0: one slot.
void stmt_zeroise(int kind, const char *name, int index, int end);

// V = INFOGUI(n), V = INFOPANEL(n), S = INVOKE(n, method, array, m).
void stmt_infogui(const char *name, int index, int n);
void stmt_infopanel(const char *name, int index, int n);
void stmt_invoke(const char *name, int index, int n, const char *method, const char *array, int m);
// The same values without storing (the scripting layer): 1 when given.
int infogui_values(int *values, int *count, int n);
int infopanel_values(int values[8], int n);

// The echo of assignments at the keyboard: on at start; SUPPRESS MESSAGE
// turns it off.
void set_assignment_echo(int on);
// Prints "Value is ", "Point is " or "String is " and the value, when the
// current level is a keyboard level and the echo is on.
void echo_number(double value);
void echo_point(const double point[3]);
void echo_string(const char *text);
// The warning line of message (2,59) (a variable cannot be read or
// written).
void warn_variable_access(void);
}
