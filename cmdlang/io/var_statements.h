// The variable-file statements: VARIABLES (save), RETRIEVE (load), DATA
// (choose the current variable file) and the DATA references that fetch one
// variable of a file into the program, store one into a file, or give a
// numeric variable of a file as text. The grammar reaches them through the
// statement hooks, which var_statements_attach fills. Owns the statement
// record (VarStatement) and the current variable file.
#pragma once

// The display of the point variables after a whole load (filled by the
// display layer; while empty nothing is drawn).
struct VarFileHooks {
    void (*mark_point_variables)() = nullptr;
};
VarFileHooks &var_file_hooks();

extern "C" {
// Statement set-up: kind 1 save, 2 load, with the file completed with
// ".var"; the item list emptied.
void stmt_var_save_file(const char *name);
void stmt_var_load_file(const char *name);
// One item (lower 0 a plain name, which becomes -n for V<n>, S<n>, P<n>
// of the item's family; above 0 the first element of a range; upper the
// last element or number). Returns the item's position, 0 when the record
// holds 32 items already (an "(E) " line; the statement does not run).
int stmt_var_add_num(const char *name, int lower, int upper);
int stmt_var_add_str(const char *name, int lower, int upper);
int stmt_var_add_pnt(const char *name, int lower, int upper);
void stmt_var_run_all(void);
void stmt_var_run_list(void);
// DATA: an empty name forgets the current variable file; otherwise the
// file is checked by one reading and becomes the current one.
void stmt_var_choose_file(const char *name);

// DATA references (file empty: the current variable file). offset_flag 1:
// an index written after a numbered name counts on from its number.
void stmt_var_fetch_num(const char *target, int target_index, const char *source, int source_index,
                        const char *file, int offset_flag);
void stmt_var_fetch_pnt(const char *target, int target_index, const char *source, int source_index,
                        const char *file, int offset_flag);
void stmt_var_fetch_str(const char *target, int target_index, const char *source, int source_index,
                        const char *file, int offset_flag);
void stmt_var_store_num(const char *name, int index, const char *file, double value, int offset_flag);
void stmt_var_store_pnt(const char *name, int index, const char *file, const double point[3], int offset_flag);
void stmt_var_store_str(const char *name, int index, const char *file, const char *text, int offset_flag);
// The value of a numeric variable of the file in the number format (256
// bytes); empty when it is not found.
void stmt_eval_number_text(char *text, const char *source, int source_index, const char *file, int offset_flag);

// The current variable file ("" when none is chosen).
const char *var_current_file(void);
// Fills the statement hooks of the variable files.
void var_statements_attach(void);
}
