// The exported access functions of the variable store: plug-ins, scripts,
// the statements and the command families read and change variables
// through these. None of them creates a variable: a modify of a name that
// is not a variable of the right kind fails with status 1. The modify
// functions are the only place where variable traces run, and the point
// modifiers renew the point's label while point variables are shown.
//
// Names cross as a pointer plus a pointer to the length (kep*, mod*) or
// zero-terminated (hst_*), and are normalised (blanks dropped, upper case,
// first character a letter). Element indices count from 1; index 0 in an
// hst_* function means the variable itself. Texts returned need buffers of
// 132 bytes; texts stored are cut to 131 characters.
//
// Status: 0 done; 1 no such variable of the kind, invalid name, or (modify
// functions and keppar) index outside 1..count; 2 the point or element is
// undefined (point reads); -1 index outside 1..count (kepnar, kepsar).
#pragma once

extern "C" {
// --- reads ---
void kepval(const char *name, const int *length, double *value, int *status);
// Element index of a numeric array with the array's level and count; status
// -1 with every output untouched when the index is outside.
void kepnar(const char *name, const int *length, const int *index, double *value, int *level, int *count,
            int *status);
// Element index of a point array; an undefined element gives status 2 with
// level and count but the point untouched.
void keppar(const char *name, const int *length, const int *index, double point[3], int *level, int *count,
            int *status);
// A point variable and its level; undefined: status 2, level given, point
// untouched. P0 always reads as the origin, level 0, status 0.
void keppts(const char *name, const int *length, double point[3], int *level, int *status);
// A string variable's text, length and level. A query string is evaluated
// (first field of the first row) between its before- and after-trace.
void kepstr(const char *name, const int *length, char *text, int *text_length, int *level, int *status);
// Element index of a string array with level and count. For a query array
// the statement in element 1 is evaluated in mode index (element 1: the
// number of rows, element n: field n - 2 of the answer).
void kepsar(const char *name, const int *length, const int *index, char *text, int *text_length, int *level,
            int *count, int *status);

// --- modifies (existing variables only) ---
void modnva(const char *name, int length, double value, int *status);
void modnar(const char *name, int length, int index, double value, int *status);
// Stores the point and marks it defined.
void modpva(const char *name, const int *length, const double point[3], int *status);
void modpaa(const char *name, const int *length, const int *index, const double point[3], int *status);
// A text length above 131 is lowered to 131 and written back through
// text_length, and a zero is written into text at that length (the
// caller's buffer must have room for it).
void modsva(const char *name, const int *length, char *text, int *text_length, int *status);
void modsar(const char *name, const int *length, const int *index, char *text, int *text_length, int *status);

// --- by zero-terminated name; the result is the status ---
// Sets *value to 0 first, then reads the variable (index 0) or element.
int hst_get_num(const char *name, int index, double *value);
// Sets the point to the origin first.
int hst_get_pnt(const char *name, int index, double point[3]);
// The text (at most 131 characters; empty when the read fails).
int hst_get_str(const char *name, int index, char *text);
int hst_set_num(const char *name, int index, double value);
int hst_set_pnt(const char *name, int index, const double point[3]);
// At most 255 characters of text are taken, then cut to 131 by the store.
int hst_set_str(const char *name, int index, const char *text);

// The kind of a name already in upper case without blanks (VarTypeCode).
int var_kind(const char *name);
// 1 when the name (cut to 16 characters, upper-cased) names a point or a
// point array.
int var_is_pnt_name(const char *name);
// Index 0 undefines the point variable, otherwise element index of the
// point array; status as var_undefine_pnt and var_undefine_pnt_element.
void var_undefine_pnt_or_element(const char *name, int index, int *status);
// --- the published one-case forms (plug-ins call them by these names) ---
// Each is hst_get_* or hst_set_* with index 0 (_value) or with an element
// index of 1 or more (_element) and returns its status.
int hst_get_num_value(const char *name, double *value);
int hst_get_num_element(const char *name, int index, double *value);
int hst_get_pnt_value(const char *name, double point[3]);
int hst_get_pnt_element(const char *name, int index, double point[3]);
int hst_get_str_value(const char *name, char *text);
int hst_get_str_element(const char *name, int index, char *text);
int hst_set_num_value(const char *name, double value);
int hst_set_num_element(const char *name, int index, double value);
int hst_set_pnt_value(const char *name, const double point[3]);
int hst_set_pnt_element(const char *name, int index, const double point[3]);
int hst_set_str_value(const char *name, const char *text);
int hst_set_str_element(const char *name, int index, const char *text);

// The table walkers: the next variable of the kind (var_next_num ...;
// var_rewind_all starts the walks again); the status, 1 at the end.
int var_iter_num(char *name, int *name_length, double *value, int *level);
int var_iter_str(char *name, int *name_length, char *text, int *text_length, int *level);
int var_iter_pnt(char *name, int *name_length, double point[3], int *level);
int var_iter_num_array(char *name, int *name_length, int *count, int *level);
int var_iter_str_array(char *name, int *name_length, int *count, int *level);
int var_iter_pnt_array(char *name, int *name_length, int *count, int *level);
}
