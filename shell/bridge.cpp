// The road of a typed line into the interpreter.
#include "shell/bridge.h"

#include <cstring>

#include "kernel/state/flags.h"
#include "kernel/messages/output.h"

static LineEntryHook g_line_entry = nullptr;

void bridge_set_line_entry(LineEntryHook hook) { g_line_entry = hook; }

void bridge_enter_line(const char *line) {
    char buffer[kCommandLineMax + 1];
    std::strncpy(buffer, line ? line : "", kCommandLineMax);
    // strncpy writes no terminator when the line has 132 characters or more, so it is set here.
    buffer[kCommandLineMax] = 0;
    if (g_line_entry) {
        // The buffer lives only for this call, so the hook must not keep the pointer.
        g_line_entry(buffer);
    } else {
        vel_printf("(E) the command language is not available: %s\n", buffer);
        set_iferr(3);
    }
    end_of_command_reset();
}
