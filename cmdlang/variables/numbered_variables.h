// Numbered variables V<n> (numeric), S<n> (string) and P<n> (point), ranges
// of them such as V3\V9, walks over numbered names or over the elements of
// one array, value lists read from and stored into consecutive variables,
// and the transfer of values for procedure arguments. Every access goes
// through the access exports, so nothing here creates a variable: a step
// onto a missing variable leaves it missing.
#pragma once

#include <array>
#include <string>
#include <vector>

extern "C" {
// --- names ---
// 1 and n + 3 for V<n> (either case, n >= 1; the number is read with the
// standard decimal conversion, so V12X counts as 12); 0 otherwise. number
// receives n + 3, or n on failure.
int parse_v_name(const char *name, int *number);
// 1 and n for P<n> and S<n> (n >= 1); 0 otherwise with n.
int parse_p_name(const char *name, int *number);
int parse_s_name(const char *name, int *number);
// The number after a leading V, S or P (either case), else 0.
int var_name_number(const char *name);

// --- ranges of statements ---
// The first slot comes from first_text V<n> (copied unchanged), or, when
// first_flag is not 0, from the value of the numeric variable first_text
// names (first_text is then emptied), or, with an empty first_text, from
// first_flag as the number; first_name receives V<n> in its built form.
// The last slot comes from last_text V<m> or, when it is empty, from
// last_number. A text of the wrong letter or a number below 1 gives message
// (1,4), a number below 1 or a last below the first message (1,1), each
// as an error line with the source line; the outputs are then cleared,
// status is 1 and the result 0. Result 1 and status 0 on success.
// first_name holds 133 bytes.
int prs_num_var_range(char *first_name, int *status, int *last, char *first_text, int first_flag,
                      const char *last_text, int last_number);
int prs_pnt_var_range(char *first_name, int *status, int *last, char *first_text, int first_flag,
                      const char *last_text, int last_number);
int prs_str_var_range(char *first_name, int *status, int *last, char *first_text, int first_flag,
                      const char *last_text, int last_number);

// --- arrays ---
// Set index to 1 and read element 1 only to learn the array's count and
// level; the result is that read's status.
int prs_get_num_array_element(const char *name, int *index, int *count, int *level);
int prs_get_pnt_array_element(const char *name, int *index, int *count, int *level);
int prs_get_str_array_element(const char *name, int *index, int *count, int *level);

// --- walks (0: stepped and the walk goes on, 1: it stops) ---
// Element walk (index not 0): index + 1, stopping when last is not 0 and
// the index passes it. Name walk: the name (holding 20 bytes) must be the
// letter with a number n not 0; it becomes the letter with n + 1, stopping
// when last is not 0 and n + 1 passes it.
int var_next_v_name(char *name, int *index, int last);
int var_next_p_name(char *name, int *index, int last);
int var_next_s_name(char *name, int *index, int last);
// Name walks without a bound.
int var_step_v_name(char *name);
int var_step_p_name(char *name);
int var_step_s_name(char *name);
// Element walk: index + 1 and 1. Name walk: P, S or V followed only by
// digits and points gets its number (cut to an int) increased by one, 0;
// otherwise 1.
int var_step_numbered_name(char *name, int *index);

// --- value lists ---
// Reads n values from consecutive elements (index not 0) or consecutive V
// variables, stopping at the first read that fails (that value is 0, the
// later ones untouched) or at a name that cannot be stepped; returns n.
int var_load_num_list(const char *name, int index, int n, double *values);
// Stores n values into consecutive elements (the status of the first
// failure ends it) or consecutive V variables (a missing one is passed
// over; 1 when the name cannot be stepped); 0 when all were stored.
int var_store_num_list(const char *name, int index, int n, const double *values);
// The same for points and P variables.
int var_store_pnt_list(const char *name, int index, int n, const double (*points)[3]);
// The word ends in A or a and the rest (at most 63 characters) names a
// numeric variable: value := its value made non-positive, result 0.
// Otherwise message (1,1) as an error line with the source line, result 1.
int prs_get_num_var_a_suffix(const char *word, double *value);
}

// --- value transfer for procedure arguments ---

// VarValueList: the values of a variable, an element, or a range of slots
// (kinds 7 numeric, 8 string, 9 point, 10 numeric range, 11 string range,
// 12 point range), saved so that they can be written back later.
struct VarValueList {
    int kind = 0;
    std::string name;
    int index = 0;  // element index, 0 for a name walk
    int last = 0;   // last slot of a range
    std::vector<double> numbers;
    std::vector<std::string> texts;
    std::vector<std::array<double, 3>> points;
    int count = 0;
};

// Reads the variable (or element) into a one-value list, or a range of
// last - first + 1 slots (first = index, or the name's number for a name
// walk); count 0 for any other kind.
void var_save_values(VarValueList &list);
// Writes the values back walking the same way, then empties the list.
void var_restore_values(VarValueList &list);

// One slot of a copy: a variable or element, the first of a walk.
struct VarSlot {
    std::string name;
    int index = 0;
    int last = 0;
};
// A value given to a single-value copy.
struct VarValue {
    double number = 0;
    std::string text;
    double point[3] = {0, 0, 0};
};
// Kinds 1, 2, 3 store the one value into the destination variable or
// element; kinds 4, 5, 6 copy a numeric, string or point range slot by
// slot, both sides walking. Numeric and string copies stop at the first
// failed read or write or when either walk ends; a point copy undefines the
// destination slot whose source cannot be read and stops when either walk
// ends (or, for an unbounded source walk, at a source slot that does not
// exist). Returns the status of the last access, 0 when all went well.
int var_copy_values(int kind, const VarSlot &source, const VarSlot &destination, const VarValue &value);
