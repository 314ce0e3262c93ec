// The storage of plain variables, found once by name and then read and
// written in place: the kept forms of a command file's lines resolve their
// variables when the line is first parsed. A slot stays valid while the
// classifier's generation (classify_state.h) stays the same, since every
// change of a name table moves it; the caller checks that before each use.
#pragma once

extern "C" {
// The slot of the numeric, string or point variable of that upper-case
// name (as the grammar's references hold it), found as the reads find it;
// null when no variable of the kind holds the name.
double *var_num_slot(const char *name);
void *var_str_slot(const char *name);
void *var_pnt_slot(const char *name);
// A string slot's text into text (132 bytes); 0 and nothing read when the
// variable is a query string, whose reading runs its statement.
int var_str_slot_read(const void *slot, char *text);
// A point slot's point; 0 and nothing read while the point is undefined.
int var_pnt_slot_read(const void *slot, double point[3]);
// Stores into a slot as a modify does while no trace runs and no point
// label is shown (the caller has checked both): the point is defined.
void var_pnt_slot_write(void *slot, const double point[3]);
}
