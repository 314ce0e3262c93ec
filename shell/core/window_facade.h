// Small operations the kernel asks of the shell outside the bars: the
// prompt text of the status bar's first pane, a named argument of the
// program's command line, and the program's close procedure run once.
#pragma once

#include <cstddef>

// Where the prompt texts go (the windowed shell's status bar installs it;
// null: nowhere).
using ShellPromptSink = void (*)(const char *text);
void shell_set_prompt_sink(ShellPromptSink sink);
// The kernel's prompt display: the text into pane 0 of the status bar.
void shell_set_status_text(const char *text);

// The value of the command-line argument "-name=value" into out (at most
// size - 1 characters and a terminator) and its length; -1 when no argument
// gave the name (out untouched). Names compare without regard to case.
int shell_get_named_argument(const char *name, char *out, size_t size);
// PARAM's text of a named argument: 1 found, 0 no such argument (PARAM
// reports "bad parameter").
int shell_parameter_text(const char *name, char *text);

// Runs the kernel's close procedure the first time only; later calls do
// nothing. Returns 0.
int shell_exit_once(void);
