// The variable store of the command language: numeric, string and point
// variables and arrays of each, created at creation levels. Closing a level
// that declared variables deletes the variables created in it and puts back
// the outer values of variables re-created in it.
//
// Names arrive as text plus length and are normalised (blanks dropped,
// upper case, first character a letter); the routines that take a
// "normalised name" expect that form already. A name belongs to at most one
// kind at a time. Numeric and point names hold at most 19 characters, the
// other kinds 15; a longer name is refused like an invalid one (status 1).
//
// Status codes: 0 done; 1 not found, invalid name, or memory exhausted;
// 2 the name belongs to a variable of another kind; kVarOverLimit an array
// larger than the model memory limit allows (its message already printed).
#pragma once

#include <cstddef>

// VarTypeCode
enum VarTypeCode {
    kVarNone = 0,
    kVarNum = 1,
    kVarStr = 2,
    kVarPnt = 3,
    kVarNumArray = 4,
    kVarStrArray = 5,
    kVarPntArray = 6,
};

// The status of an array refused by the model memory limit or the
// variables' own limit.
constexpr int kVarOverLimit = 11;

// What all arrays of the variable store (and the outer values they hide)
// may hold together: the setting VARIABLE_MEMORY_LIMIT in megabytes, read
// once, else half of the machine's memory.
size_t variable_memory_limit();

// The longest text a string variable or element holds.
constexpr int kVarTextMax = 131;

// A variable's node in the store; it stays valid until the variable is
// deleted (no variable moves once created).
typedef const void *VarHandle;

extern "C" {

// --- kind tests (normalised name) ---

// The kind of the name, testing numeric, string, point, numeric array,
// string array, point array in this order; kVarNone when none holds it.
int var_type_of(const char *name);
int var_is_num(const char *name);
int var_is_str(const char *name);
int var_is_pnt(const char *name);
int var_is_num_array(const char *name);
int var_is_str_array(const char *name);
int var_is_pnt_array(const char *name);

// --- creation and re-creation at a level ---
// Each creates the variable at the level, or re-creates one of the same
// kind: when its level differs, its current value is saved to be put back
// when the level closes. Status 1 for an invalid name or no memory (a found
// variable keeps its value), 2 when another kind holds the name. The result
// is the variable's handle, null on failure.

VarHandle var_set_num_at_level(const char *name, int length, int level, double value, int *status);
// A plain string (query flag 0); texts longer than 131 characters are cut.
VarHandle var_set_str_at_level(const char *name, int length, int level, const char *text, int text_length,
                               int *status);
// A query string (query flag 1): its text is a database statement
// evaluated when the variable is read.
VarHandle var_set_query_str_at_level(const char *name, int length, int level, const char *text, int text_length,
                                     int *status);
// Stores the coordinates but leaves the point undefined: a declared point
// reads as undefined until a modify stores a value.
VarHandle var_set_pnt_at_level(const char *name, int length, int level, const double point[3], int *status);
// Arrays of count elements (count at least 1, else status 1), every element
// cleared: 0, the empty text, or undefined.
VarHandle var_decl_num_array(const char *name, int length, int level, int count, int *status);
VarHandle var_decl_str_array(const char *name, int length, int level, int count, int *status);
VarHandle var_decl_query_str_array(const char *name, int length, int level, int count, int *status);
VarHandle var_decl_pnt_array(const char *name, int length, int level, int count, int *status);
// The same for callers that fill every element themselves (the variable
// files); the elements start cleared here too.
VarHandle var_create_num_array(const char *name, int length, int level, int count, int *status);
VarHandle var_create_str_array(const char *name, int length, int level, int count, int *status);
VarHandle var_create_pnt_array(const char *name, int length, int level, int count, int *status);

// Resize an existing array to count elements (at least 1): elements up to
// the smaller count stay, new ones are cleared. Returns the new count, 0 on
// failure (status 2 another kind holds the name, 1 no such array, invalid
// count or no memory).
int var_resize_num_array(const char *name, int length, int count, int *status);
int var_resize_str_array(const char *name, int length, int count, int *status);
int var_resize_pnt_array(const char *name, int length, int count, int *status);

// --- other changes ---

// Marks the point variable undefined; status 1 when there is none.
void var_undefine_pnt(const char *name, int length, int *status);
// Marks element index (1..count) of a point array undefined; status 1 when
// there is no such array or the index is outside.
void var_undefine_pnt_element(const char *name, int length, int index, int *status);
// Delete the variable of that kind (normalised name) with all it owns;
// status 0 when one was deleted, 1 when none was found. The creation and
// restore stacks are not touched.
void var_delete_num(const char *name, int *status);
void var_delete_str(const char *name, int *status);
void var_delete_pnt(const char *name, int *status);
void var_delete_num_array(const char *name, int *status);
void var_delete_str_array(const char *name, int *status);
void var_delete_pnt_array(const char *name, int *status);

// --- creation levels ---

// Opens a level (its declaration flag cleared); returns the new level.
int var_push_level(void);
// Closes the current level and returns the new one; at level 1 or below it
// does nothing. Only a level whose declaration flag is set restores its
// saved values and deletes its variables.
int var_pop_level(void);
// Closes levels while the current level is above both 1 and n + 1.
void var_pop_to_level(int n);
// Closes every level down to and including level 1 (declared variables of
// level 1 go too), clears the declaration flags, and sets the level to 1.
void var_close_all_levels(void);
int var_get_creation_level(void);
// Sets the level without closing anything (the variable-file reader
// returns to a saved level this way).
void var_set_creation_level(int level);
// Sets the declaration flag of the current level: the declarations call it
// when they create a variable.
void var_mark_level_declared(void);
// Puts back the values saved for that level; status 1 (and the rest of the
// entries stay) when a saved variable no longer exists.
void var_restore_level(int level, int *status);
// Deletes the variables created at that level (the top run of the
// creation stack).
void var_delete_level(int level);
// Empties the six restore stacks and the creation stack.
void var_clear_restore_stacks(void);

// --- iteration, one cursor per kind ---
// Each step gives the next variable (bucket 0 to 100, newest first within a
// bucket) with status 0, or status 1 once the table is exhausted (until the
// cursors are rewound). name holds 20 bytes, text 132. A caller that
// deletes variables while walking rewinds before each further step.

void var_rewind_all(void);
void var_next_num(char *name, int *name_length, double *value, int *level, int *status);
void var_next_str(char *name, int *name_length, char *text, int *text_length, int *level, int *status);
// Undefined points are skipped.
void var_next_pnt(char *name, int *name_length, double point[3], int *level, int *status);
void var_next_num_array(char *name, int *name_length, int *count, int *level, int *status);
void var_next_str_array(char *name, int *name_length, int *count, int *level, int *status);
void var_next_pnt_array(char *name, int *name_length, int *count, int *level, int *status);
}
