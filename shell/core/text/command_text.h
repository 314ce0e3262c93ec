// The command edit's text as the kernel and the graphics windows change it:
// keys typed in a graphics window while an input waits are echoed there,
// and an answered input clears it. The windowed shell's command edit
// installs the sink; without one (the text-only mode) nothing happens.
#pragma once

// replace 1: the edit's text becomes the text; replace 0: the text is
// appended to it.
using CommandTextSink = void (*)(const char *text, int replace);
void shell_set_command_text_sink(CommandTextSink sink);

// One key for the command edit: with a text given (its content is not
// used) or the character '\n' the edit is cleared, otherwise the character
// is appended. Always 0.
int shell_type_command_char(int character, const char *text);
// The kernel's echo of the whole typed text (the graphics windows keep it
// and hand it over after each key; empty clears the edit).
void shell_set_command_edit_text(const char *text);
