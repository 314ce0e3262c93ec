// The kernel's result flags and per-command state: the IF-error flag of the
// command language, the error-pending flag, the IF-yes result, the global
// status word, message suppression and the command-file and break states.
// All of it lives in one record, KernelFlags; other code reads and changes it
// through the functions below.
#pragma once

struct KernelFlags {
    int if_error = 0;              // IfErrorFlag: 0, or 1, 2, 3 after a failed command (3 = failed)
    int error_pending = 0;         // ErrorPendingFlag: an error seen that IFERROR has not yet taken
    int if_yes = 1;                // IfYesFlag: 1 yes, -1 no
    int global_status = 0;         // GlobalStatus: 0 after success, non-zero failure codes
    int messages_suppressed = 0;   // MessageSuppression: informational messages are not printed
    int command_file_running = 0;  // CommandFileRunningFlag
    int interp_quiet = 0;          // statements print no confirmations
    int prompts_off = 0;           // no question is put to the user
    int break_polling = 0;         // the break key is polled while set
    int break_state = 0;           // the break key was pressed (stays until reset)
    int input_locked = 0;          // no interrupt level and no dialogue window switch
    int dialogue_active = 1;       // the dialogue window is the input window
    int dialogue_hidden = 0;       // DIALOGUE off: the message window is hidden (graphics in front)
    int quiet_switch = 0;          // QuietSwitch: start-up option that keeps messages off
    int macro_suppression = 0;     // messages off for the command file being run
};

// The one instance of the kernel's flags.
KernelFlags &kernel_flags();

extern "C" {
int get_iferr(void);
// IF-error flag := code (0 none, 1 numbered-message error, 2 syntax or input
// error, 3 command failed).
void set_iferr(int code);
// IF-error flag := value and error-pending flag := 0.
void set_iferr_state(int value);
// When the IF-error flag or the error-pending flag is set: IF-error := 3,
// pending := 0, result 1; otherwise 0.
int iferr_test_and_mark(void);
void set_error_pending(int on);

int ifyes_is_true(void);
// IF-yes := 1 for a non-zero value, -1 for 0.
void set_ifyes(int value);
int get_ifyes(void);

int get_last_status(void);
void set_last_status(int status);

int messages_are_suppressed(void);
void set_messages_suppressed(int on);
// True while messages are suppressed inside a running command file: the
// condition under which even error lines with the typed input stay silent.
int messages_suppressed_in_macro(void);

// Stores whether a command file runs (0 or 1); returns 1.
int set_command_file_running(int on);
int command_file_is_running(void);

// While break polling is enabled, polls the GUI once; 1 when Esc was pressed
// (the state stays set until end_of_command_reset clears it).
int break_key_pressed(void);
void set_break_polling(int on);
// Per-command reset after a statement; returns the break state (non-zero =
// the user asked for a break).
int end_of_command_reset(void);

void show_graphics_window(void);
void show_dialogue_window(void);
int dialogue_is_input_window(void);
}
