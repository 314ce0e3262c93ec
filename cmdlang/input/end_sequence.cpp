// The end-of-program sequence in its fixed order, with the steps of layers
// above the command language reached through the end hooks.
#include "cmdlang/input/end_sequence.h"

#include <cstdlib>

#include "cmdlang/input/echo_step.h"
#include "cmdlang/files/file_control.h"
#include "cmdlang/files/macro_threads.h"
#include "cmdlang/plugins/plugin_table.h"
#include "kernel/containers/arrays.h"
#include "kernel/files/file_units.h"
#include "kernel/messages/messages.h"
#include "kernel/files/model_cache.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"

EndHooks &end_hooks() {
    static EndHooks hooks;
    return hooks;
}

namespace {

void run(void (*step)()) {
    if (step) step();
}

}  // namespace

extern "C" {

void cmd_program_end(void) {
    EndHooks &h = end_hooks();
    cmd_trace_flush();
    settings_write_back();
    run(h.dwg_buffer_free);
    cmd_reset_command_files();
    run(h.end_child_links);
    units_close_all();
    run(h.restore_window_colours);
    model_cache_close_all();
    message_flush();
    message_file_close();
    macro_thread_kill_all();
    run(h.free_display_items);
    run(h.delete_model);
    settings_clear_user_variables();
    cus_unload_all();
    run(h.dwg_kit_uninitialise);
    run(h.reset_model_stacks);
    run(h.reset_undo_bookmarks);
    // Freed kernel arrays keep their buffers for reuse; nothing uses them
    // after the model is gone, so every buffer is released last.
    const int all = -1;
    mafree(&all);
}

void cmd_program_exit(void) {
    cmd_program_end();
    message_flush();
    std::exit(0);
}

}  // extern "C"
