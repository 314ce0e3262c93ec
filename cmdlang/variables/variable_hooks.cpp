// The variable services' hook table and the defaults of its entries.
#include "cmdlang/variables/variable_hooks.h"

#include "cmdlang/messages/print_text.h"
#include "kernel/state/flags.h"

// Forwards calls from the variable services to functions that higher layers put into one shared
// table. Each wrapper reads its entry anew on every call, so an entry filled later takes effect at
// once. With an empty entry the display wrappers do nothing, while the database wrappers report
// failure to their caller.
VariableHooks &variable_hooks() {
    static VariableHooks hooks;
    return hooks;
}

namespace {

VariableHooks &h() { return variable_hooks(); }

}  // namespace

void vhook_set_label_redraw(int on) {
    if (h().set_label_redraw) h().set_label_redraw(on);
}

void vhook_cursor_off() {
    if (h().cursor_off) h().cursor_off();
}

void vhook_set_highlight_word(int word) {
    if (h().set_highlight_word) h().set_highlight_word(word);
}

void vhook_draw_point_label(const double point[3], const char *text, int length) {
    if (h().draw_point_label) h().draw_point_label(point, text, length);
}

int vhook_odbc_execute_text(const char *text, int *length) {
    if (h().odbc_execute_text) return h().odbc_execute_text(text, length);
    cmd_print_text("(E) The database link is not available");
    // A filled entry sets this flag itself; only the default has to do it here.
    set_iferr(3);
    return 3;
}

void vhook_process_write(int *channel, const char *text, int *length, int *error, int *status) {
    if (h().process_write) return h().process_write(channel, text, length, error, status);
    cmd_print_text("(E) No process channel is available");
    *error = 1;
    *status = 1;
}

int vhook_process_read_line(int *channel, char *buffer, int maximum, int mode) {
    if (h().process_read_line) return h().process_read_line(channel, buffer, maximum, mode);
    // The terminator leaves an empty line for callers that read the buffer despite the -1.
    if (maximum > 0) buffer[0] = 0;
    return -1;
}

