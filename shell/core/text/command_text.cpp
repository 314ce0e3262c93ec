/*
 * Passes changes of the command edit's text to one installed sink, as a replacement or an appended
 * character, and drops them while none is set.
 */
#include "shell/core/text/command_text.h"

namespace {
CommandTextSink g_sink = nullptr;
}

void shell_set_command_text_sink(CommandTextSink sink) { g_sink = sink; }

int shell_type_command_char(int character, const char *text) {
    if (!g_sink) return 0;
    if (text || character == '\n') {
        g_sink("", 1);
    } else {
        const char one[2] = {char(character), 0};
        g_sink(one, 0);
    }
    return 0;
}

void shell_set_command_edit_text(const char *text) {
    // Null clears the edit, as an empty text does.
    if (g_sink) g_sink(text ? text : "", 1);
}
