// What the shell's toolkit-free core needs of the kernel, as one table of
// functions: the interpreter's line entries and levels, its flags, the
// panel tables' command texts, the store of the last polling event, the
// function keys and the program's close. shell_kernel_port() starts out
// filled with the real kernel; tests swap entries for fakes and put the
// table back (the test support's shell_kernel_port_reset()).
#pragma once

#include "shell/core/gui_event.h"

struct ShellKernelPort {
    // The interpreter's entry of a typed line, and a line run at once,
    // nested in the running statement.
    void (*enter_line)(const char *line);
    int (*run_nested)(const char *line);
    // The Python console: not 0 when it took the line; the layer's state
    // (0 off, 1 running, 2 suspended).
    int (*python_run_line)(const char *line);
    int (*python_state)(void);
    // Runs a Python script file (with an argument name: in a namespace of
    // its own holding that name bound to the number); 0 when the console
    // does not run. The name is handed over as data, never as Python text.
    int (*run_python_file)(const char *name, const char *argument_name, int number);
    // The break key while a script runs: the script's interrupt is raised
    // (KeyboardInterrupt at its next step); 0 when no script runs or an
    // input waits (the key then does what it does without scripts).
    int (*interrupt_script)(void);
    // The interpreter's prompt-shown flag, the graphics input state (ends a
    // POLLING wait and a dynamic input), nested execution levels, the kind
    // of the current input level (0 keyboard), the input-wait flag and the
    // single-key flag.
    void (*clear_prompt_shown)(void);
    void (*reset_input_state)(void);
    void (*batch_enter)(void);
    void (*batch_leave)(void);
    int (*exec_mode)(void);
    int (*input_wait_flag)(void);
    int (*single_key_pending)(void);
    void (*clear_single_key)(void);
    // The kernel's mark that the line being entered comes from a menu item.
    void (*set_menu_command_mark)(int on);
    // The panel tables: not 0 when the control has a command; its first
    // (which 1) or second command text with a newline appended into out
    // (kGuiTextMax + 2 bytes), 0 when empty.
    int (*control_has_command)(int panel, int control);
    int (*control_command)(int which, int panel, int control, char *out);
    // The last polling event: erase a rubber band a POLLING wait shows, store
    // the record's values and text, raise the event.
    void (*erase_rubber_band)(void);
    void (*store_event)(const GuiEvent &event);
    // The switch PATCH4084 as the POLLING wait last read it.
    int (*patch4084)(void);
    // Runs the command text of function key 1..12 as a typed line.
    void (*function_key)(int key);
    // Runs a command file at once, nested, its name taken as it is (never
    // scanned as a command line) and the number handed over as its one
    // argument; 0 when the name is too long.
    int (*run_file_with_number)(const char *name, double number);
    // Ends the program through the kernel (runs ROOT_WMCLOSE_ACTION first);
    // does not return.
    void (*close_program)(void);
    // Writes a bar's placement into the panel's record: x, y, width and
    // height always; the position code, the second value and the locked
    // flag unless they are 555555.
    void (*store_panel_placement)(int panel, int code, int second, int x, int y, int locked, int width, int height);
};

ShellKernelPort &shell_kernel_port();
