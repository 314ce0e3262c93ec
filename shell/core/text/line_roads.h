// The roads of a command line from the GUI into the interpreter: a typed
// line, a line run at once inside the running statement, the start-up
// command, a menu item (a ".men" file pops up, anything else runs as a
// command file), the command texts of controls, and the shell's own
// printer into the message window.
#pragma once

#include <string>

// Every line typed or produced by the GUI: clears the prompt-shown flag,
// resets the graphics input state (a POLLING wait ends), then
// shell_enter_line. While another line runs (its command pumps window
// events) the line waits and runs when that one has ended. Returns 1.
int shell_run_command_line(const char *line);
// At most 131 characters; a line beginning with "kolvar" goes straight to
// the interpreter, any other line first to the Python console, and to the
// interpreter when the console does not take it.
void shell_enter_line(const char *line);
// Runs the line at once, nested (unless the Python console takes it); then,
// at the keyboard level with no POLLING wait, the focus goes back to the
// command edit.
void shell_run_line_sync(const char *line);
// shell_enter_line alone (the start-up command's timer); returns 1.
int shell_run_line(const char *line);
// shell_run_line_sync; returns 1.
int shell_run_line_for_control(const char *line);
// The text of a menu item: "popup NAME \n" for a ".men" menu file (the text
// after the first "." with a blank appended, upper-cased, taken to four
// characters, is "MEN "), else "do NAME \n".
std::string shell_menu_item_text(const char *name);
// Runs a menu item like a typed line with the kernel's menu mark raised.
int shell_run_menu_item(const char *name);
// The menu or command file a context-menu setting (MESSAGE_CONTEXT_MENU,
// TMDI_CONTEXT_MENU) names, its path expanded; "" when the setting is
// unset or names no existing file (the window's own menu then shows).
std::string shell_context_menu_file(const char *setting);
// A control's command text: shell_run_command_line; returns 1.
int shell_execute_text(const char *text);
// The same for the command of a panel control (busy flag 0) and of a menu
// entry (busy flag 1): the flag is raised while the command runs, so that
// the window layer leaves the focus alone meanwhile (shell_busy_flag).
int shell_execute_control_command(const char *text);
int shell_execute_menu_command(const char *text);
int shell_busy_flag(int kind);
// A text run at once, nested (focus macros); returns 1.
int shell_execute_text_now(const char *text);
// The text stands in the message window as if typed, then runs; returns 1.
int shell_echo_and_execute(const char *text);
// A typed line longer than the line entry's kGuiTextMax characters: cut
// there it would run a statement other than the one typed, so it is
// refused whole with an "(E) " line saying so (1), else 0.
int shell_refuse_long_line(const std::string &line);
// Appends "\r\n" and the formatted text to the message window; 0 for an
// empty format, -1 when there is no message window, else the length.
int shell_printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Ends the program through the kernel; does not return.
void shell_close_program(void);

// Where shell_printf writes: the message window's append with mode 0 (the
// shell installs it with its message window; null: none).
using ShellPrintSink = void (*)(const std::string &text);
void shell_set_print_sink(ShellPrintSink sink);
// The command edit takes the keyboard focus (the windowed shell installs
// it; null: nothing).
using ShellFocusHook = void (*)(void);
void shell_set_focus_hook(ShellFocusHook hook);
// The command edit takes the keyboard focus (nothing without the hook).
void shell_focus_command_edit(void);
