// Filling the hooks that lead to the interpreter host.
#include "scripting/scripting_attach.h"

#include "cmdlang/statements/statement_services.h"
#include "commands/files/listing/status_listing.h"
#include "graphics/display_hooks.h"
#include "gwin/input/input_state.h"
#include "scripting/host.h"

namespace {

void kolvar(const char *text) { python_control(text); }
// The display layer's entry: 0 when the line ran.
int run_line_done(const char *text) { return python_run_line(text) ? 0 : 1; }
// The polling wait runs its own event loop while an interpreter exists.
int interpreter_exists() { return get_python_state() != 0 ? 1 : 0; }

}  // namespace

void scripting_attach() {
    statement_services().script_control = kolvar;
    statement_services().script_run_file = python_statement;
    display_hooks().python_run_line = run_line_done;
    gwin_input_hooks().script_running = interpreter_exists;
    status_listing_hooks().python_state = get_python_state;
}
