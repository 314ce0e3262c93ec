// The main grammar's hook table for statement routines that other parts of
// the command language provide: the command-family grammars, the
// command-file control of blocks, loops and procedures, echo and stepping,
// the answers to questions and the end of the program. Each part fills its
// entries when it is installed. An entry still empty falls back to the
// default named beside it: an "(E) " line saying what is not available and
// the failure its caller expects, never a silent success.
#pragma once

// CommandFamily: the command families whose statements the main grammar
// hands to a grammar of their own.
enum CommandFamily {
    kFamilyFile = 0,
    kFamilyDisplay,
    kFamilyModel,
    kFamilySettings,
    kFamilyCreation,
    kFamilyPanel,
    kFamilyGui,
    kFamilySolids,
    kFamilyCount
};

struct StatementHooks {
    // --- command-family grammars ---
    // One statement of the family, whose command-word token has been
    // queued again: the grammar reads it first, then the rest of the
    // statement. Its result is the main grammar's result. Empty: an "(E) "
    // line naming the command, the rest of the statement is read and
    // dropped, IF-error 3, result 0.
    int (*family_grammar[kFamilyCount])() = {};

    // --- blocks, conditions and loops of command files ---
    // Empty entries: "(E) " and the results noted.
    int (*if_block)() = nullptr;      // 1: a balanced block follows. Empty: 0
    int (*skip_block)() = nullptr;    // 1: a block was skipped. Empty: the line is skipped, 0
    // Stores the else flag of the block level (1 when the condition is 0)
    // and returns the condition. Empty: only ELSE itself reports.
    int (*set_else_flag)(int condition) = nullptr;
    int (*else_flag)() = nullptr;  // Empty: "(E) ", 0 (ELSE then skips)
    // IFERROR: 1 when no error was flagged. IFYES, IFNO: 1 when the rest of
    // the line runs. IFOK: 1 when the rest of the line is skipped. Empty:
    // "(E) " and the rest of the line is skipped.
    int (*iferror_test)() = nullptr;
    int (*ifyes_test)() = nullptr;
    int (*ifno_test)() = nullptr;
    int (*ifok_test)() = nullptr;
    // FOR (the start value is stored already) and NEXT (*value receives the
    // value the variable takes; 0 when no loop ran). Empty: "(E) ".
    void (*for_loop)(const char *name, int index, double start, double limit, double step) = nullptr;
    int (*next_loop)(const char *name, int index, double *value) = nullptr;

    // --- procedures ---
    // Each argument of DO and CALL is added by kind (1 number, 2 text, 3
    // point by value; 4..12 by name). The adders return 1 when the argument was taken. Empty: "(E) ", 0.
    int (*add_value_argument)(int kind, const void *value) = nullptr;
    int (*add_argument)(int kind, const char *name, int first, int last) = nullptr;

    // --- answer lines of questions ("@NUMERICS;" and the others) ---
    // given is 0 when the answer line holds no value. Empty: "(E) ".
    void (*answer_number)(int given, double value) = nullptr;
    void (*answer_text)(int given, const char *text) = nullptr;

    // --- variable files (RETRIEVE, VARIABLES, DATA) ---
    // A statement is set up with its file, gets its items (kind 1 numeric,
    // 2 string, 3 point; lower 0 a plain name, above 0 the first element,
    // upper the last element or number of a range) and then runs with all
    // variables (all 1) or with the items only. Empty: "(E) ".
    void (*var_save_file)(const char *file) = nullptr;
    void (*var_load_file)(const char *file) = nullptr;
    void (*var_add_item)(int kind, const char *name, int lower, int upper) = nullptr;
    void (*var_run)(int all) = nullptr;
    // DATA with a file (empty: the current file is forgotten).
    void (*var_choose_file)(const char *file) = nullptr;
    // DATA references: a value of the file (source, its index, the file,
    // empty for the current one, and the offset flag: 1 unless the index
    // was written in brackets) read into a variable, or a value stored
    // into the file (a double, three doubles or a text).
    void (*var_fetch)(int kind, const char *target, int target_index, const char *source, int source_index,
                      const char *file, int offset_flag) = nullptr;
    void (*var_store)(int kind, const char *name, int index, const char *file, const void *value,
                      int offset_flag) = nullptr;

    // --- end of option panels and of the program ---
    void (*options_finish)() = nullptr;
    // TELL output: 1 when a redirection took the text. Empty: 0 (the text
    // becomes a message line).
    int (*tell_redirect)(const char *text) = nullptr;
};

// Plain pointers, set up before the program runs (no initialisation guard):
// inline, as a kept line's run asks for every line.
extern StatementHooks g_statement_hooks;
inline StatementHooks &statement_hooks() { return g_statement_hooks; }

// Callers go through these; each applies the default of its entry.
int shook_family_grammar(int family, const char *word);
int shook_if_block();
int shook_skip_block();
int shook_set_else_flag(int condition);
int shook_else_flag();
int shook_iferror_test();
int shook_ifyes_test();
int shook_ifno_test();
int shook_ifok_test();
void shook_for_loop(const char *name, int index, double start, double limit, double step);
int shook_next_loop(const char *name, int index, double *value);
int shook_add_value_argument(int kind, const void *value);
int shook_add_argument(int kind, const char *name, int first, int last);
void shook_answer_number(int given, double value);
void shook_answer_text(int given, const char *text);
void shook_var_save_file(const char *file);
void shook_var_load_file(const char *file);
void shook_var_add_item(int kind, const char *name, int lower, int upper);
void shook_var_run(int all);
void shook_var_choose_file(const char *file);
void shook_var_fetch(int kind, const char *target, int target_index, const char *source, int source_index,
                     const char *file, int offset_flag);
void shook_var_store(int kind, const char *name, int index, const char *file, const void *value, int offset_flag);
void shook_options_finish();
int shook_tell_redirect(const char *text);

// The family of a command-word token, or -1 when it belongs to none.
int command_family_of(int token);
