// Variable declarations: the NUMERICS, STRINGS, POINTS and DATABASE
// statements (and the parameters of procedures) create variables in the
// current creation level, one item at a time: hst_decl_type once for the
// statement, then for each item hst_decl_name, optionally hst_decl_size or
// the range end, and hst_decl_exe. An item is NAME, NAME[size], NAME\NAME2
// or NAME\number. A refused item reports an error line and leaves nothing
// pending, so that its hst_decl_exe does nothing; the items after it go on.
#pragma once

extern "C" {
// Starts a statement of kind 1 NUMERICS, 2 STRINGS, 3 POINTS, 4 DATABASE
// (query strings); clears the pending item. Returns 1.
int hst_decl_type(int kind);
// Checks and stores the name of the item (the range end when a name is
// pending already). Refused, with an error line: 15 characters or more
// (message (1,86)), a reserved word, or the form of a numbered variable of
// another kind (message (1,83)). 1 accepted, 0 refused.
int hst_decl_name(const char *name);
// The array size of the item; size 0 asks to delete the array of that
// name. Refused: a bare P, S or V (message (1,83)); size 0 for a name that
// is no array, or a negative size (message (1,74)). 1 accepted, 0 refused.
int hst_decl_size(int size);
// Executes the pending item and clears it (the kind stays for the next
// item). 0 when no name was pending, else 1.
int hst_decl_exe(void);
// Makes the item a range: its end is value when flag is not 0, else the
// number after the letter of the second name when that begins with P, S or
// V (either case), else 0.
void decl_set_range_end(int flag, int value);
// The pending item for the procedure machinery: kind (DATABASE as 2) and
// name (16 bytes); for a range array_flag is the array size and end the
// range end; for an array array_flag 1 and end the size; otherwise 0, 0.
void decl_pending_get(int *kind, char *name, int *array_flag, int *end);
// last - first + 1, where first is the name's number when first is 0 and
// last is not.
int decl_range_count(const char *name, int first, int last);

// Per-kind executors of a name: 1 when declared, 0 after an error line.
int decl_num_var(const char *name);
int decl_str_var(const char *name);
int decl_pnt_var(const char *name);
int decl_query_str_var(const char *name);
// Declares the pending range item; 0 after an error line.
int decl_range(void);
// Reports a status or code of a declaration: 1 and above 10 message
// (1,74), 2 "Variable already defined with different type", 3 (1,87),
// 4 (1,86), 6 (1,83), 7 (2,56), 8 (1,4), each followed by ": " and the
// name; 5 (1,74), 9 (1,4), 10 (1,1) with the source line instead; 0 and
// other codes nothing.
void decl_report_error(int code, const char *name);

// The highest V, S and P numbers declared by ranges (any pointer may be
// null); they are handed to the kernel whenever one rises.
void decl_highest_numbered(int *v, int *s, int *p);
}
