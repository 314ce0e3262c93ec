// The interpreter's hook table: services that the input levels, the message
// lines and the scanner call but that other parts of the command language
// (the main grammar, the variable store, the alias and trace tables, the
// string services, echo and stepping, prompted input) or higher
// layers (display, graphics windows, GUI commands, the shell) provide. Each
// of them fills its entries at start-up. An entry still empty falls back to
// the default named beside it: the behaviour of the text-only mode where no
// window exists, the answer of an empty table, or an "(E) " line saying
// that the service is not available.
#pragma once

// One entry of the trace table as the event hooks see it.
struct TraceRecord {
    char before[133];      // text run before the command
    char after[133];       // text run after the command
    char saved_source[36]; // trace source current when the entry's text began to run
    int words[3];          // words[1]: input level at which the entry's text runs, 0 none
};

// What the input levels ask of the graphics windows' popup menu. The
// values are the mode numbers the popup_menu entry receives.
enum PopupMenuMode {
    kPopupWithdraw = 0,  // withdraw a pending menu
    kPopupShowAgain = 2, // show the pending menu again
    kPopupIsPending = 5, // 1 when a menu is pending
};

struct InterpHooks {
    // --- other parts of the command language ---
    // One run of the main grammar over the current level (result as the
    // execution loop expects it). Empty: the main grammar
    // (parse_main_statement, grammar_support.h).
    int (*parse_main_statement)() = nullptr;
    // The statement check of stepping: 1 when the loop must stop and wait.
    // Empty: 0 (stepping is not available, nothing to check).
    int (*statement_check)() = nullptr;
    // Asked after every statement whether the run must end. Empty: the
    // next statement starts at the read position, and 0 (no stepping).
    int (*statement_end)() = nullptr;
    // Jumps to a label of the innermost command file (GOTO). Empty: "(E) ".
    void (*goto_label)(const char *label, int number, int quiet) = nullptr;
    // The answer parser of a prompted text: 1 when the answer was taken, 0
    // when it was refused. Empty: an "(E) " line and the question is
    // dropped.
    int (*answer_text)(const char *line) = nullptr;
    // The kind of the variable of an upper-case name: 1 numeric, 2 string,
    // 3 point, 4 numeric array, 5 string array, 6 point array; 0 none.
    // Empty: 0 (no variables).
    int (*var_kind)(const char *name) = nullptr;
    // The text of an alias into text (size bytes); its length, or -1 when
    // the name is no alias. Empty: -1 (no aliases).
    int (*alias_text)(const char *name, char *text, int size) = nullptr;
    // The trace table entry of a name: 1 when found. Empty: 0 (no entries).
    int (*trace_get)(const char *name, TraceRecord *record) = nullptr;
    // Stores a trace table entry. Empty: nothing stored.
    void (*trace_set)(const char *name, const TraceRecord *record) = nullptr;
    // Caret substitution of the scanner: dst (at least 256 bytes) receives
    // src with its caret references replaced; an unresolvable reference
    // loses its caret. Empty: every reference is unresolvable.
    void (*lex_expand_carets)(char *dst, const char *src) = nullptr;

    // --- higher layers ---
    // Popup menu of the graphics windows, asked with one of PopupMenuMode
    // (the filler reads the mode numbers, so their values stay). Empty: 0
    // (no menu is pending).
    int (*popup_menu)(int mode, int x, int y) = nullptr;
    // Replaces the text of the command edit. Empty: nothing (no edit).
    void (*set_command_edit_text)(const char *text) = nullptr;
    // Puts a recalled line into the command edit (AGAIN). Empty: "(E) ".
    void (*shell_set_command_text)(const char *text) = nullptr;
    // Shows a prompt text. Empty: nothing (the text-only mode shows none).
    void (*shell_show_prompt)(const char *text) = nullptr;
    // Graphics-window layer: the command window is shown; the busy flag;
    // give the focus back to the command input; reset a pending input.
    // Empty: 0, 0, nothing, nothing.
    int (*command_window_shown)() = nullptr;
    int (*gwin_busy)() = nullptr;
    void (*restore_input_focus)() = nullptr;
    void (*reset_input_state)() = nullptr;
    // Clears the point-input flag of the display pipeline. Empty: nothing.
    void (*clear_point_input)() = nullptr;
    // The GUI action run after a level when asked for. Empty: "(E) ".
    void (*deferred_action)() = nullptr;
    // Kernel per-command tick (viewport, memory check, automatic saving).
    // Empty: nothing to do.
    void (*command_tick)() = nullptr;
    // The kernel's GUI event flag. Empty: 0.
    int (*event_flag)() = nullptr;
    // A yes/no question of the "?" statement in a message box of the
    // question kind, when the dialog-question switch is on: 1 when the box
    // was shown (its answer has set the IF-yes result), 0 when the switch is
    // off or no window can show it. Empty: 0 (the question is asked on the
    // command line, as in the text-only mode).
    int (*question_box)(const char *text) = nullptr;
};

// Plain pointers, set up before the program runs (no initialisation guard):
// inline, as the execution loop asks for every statement.
extern InterpHooks g_interp_hooks;
inline InterpHooks &interp_hooks() { return g_interp_hooks; }

// Callers go through these; each applies the default of its entry.
int hook_parse_main_statement();
int hook_statement_check();
int hook_statement_end();
void hook_goto_label(const char *label, int number, int quiet);
int hook_answer_text(const char *line);
int hook_var_kind(const char *name);
int hook_alias_text(const char *name, char *text, int size);
int hook_trace_get(const char *name, TraceRecord *record);
void hook_trace_set(const char *name, const TraceRecord *record);
void hook_lex_expand_carets(char *dst, const char *src);
// The popup menu entry, one function per mode: withdraw a pending menu,
// show it again, and whether one is pending (1) or not (0).
void hook_popup_withdraw();
void hook_popup_show_again();
int hook_popup_is_pending();
void hook_set_command_edit_text(const char *text);
void hook_shell_set_command_text(const char *text);
void hook_shell_show_prompt(const char *text);
int hook_command_window_shown();
int hook_gwin_busy();
void hook_restore_input_focus();
void hook_reset_input_state();
void hook_clear_point_input();
void hook_deferred_action();
void hook_command_tick();
int hook_event_flag();
int hook_question_box(const char *text);

// The number test of a value name: digits and points, optionally ending in
// I or F (either case), with at least one digit.
int text_is_unit_number(const char *text);
