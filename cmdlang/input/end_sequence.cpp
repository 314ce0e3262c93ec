// The end-of-program sequence in its fixed order, with the steps of layers
// above the command language reached through the end hooks.
#include "cmdlang/input/end_sequence.h"

#include <cstdlib>

#include "cmdlang/input/echo_step.h"
#include "cmdlang/command_files/file_control.h"
#include "cmdlang/command_files/macro_threads.h"
#include "cmdlang/io/process_channels.h"
#include "cmdlang/plugins/plugin_table.h"
#include "kernel/containers/arrays.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/messages/messages.h"
#include "kernel/file_layer/model_cache.h"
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

// The steps that only give memory back: the model's items, the model
// stacks' chains and the kernel arrays' buffers. When the process ends
// right after the sequence the system takes the memory back at once,
// while giving a model of a million items back record by record costs
// about a tenth of reading it. The sanitizer builds still run them, so that
// the leak check sees everything given back.
#if defined(__SANITIZE_ADDRESS__)
const bool kMemoryStepsAtExit = true;
#else
const bool kMemoryStepsAtExit = false;
#endif

// A child still held on a channel is told to end by the child-link step
// and may read the settings file meanwhile: it finds there what the
// write-back put, the user variables too.
bool child_held() {
    for (int record = 1; record <= 6; ++record)
        if (pipe_in_use(record)) return true;
    return false;
}

void end_sequence(bool process_ends) {
    EndHooks &h = end_hooks();
    const bool memory_steps = !process_ends || kMemoryStepsAtExit;
    cmd_trace_flush();
    // Nothing else before the clearing of "user variables" reads the file or
    // changes what that clearing writes, so without a child the file is
    // written once, with its final bytes.
    if (child_held())
        settings_write_back();
    else
        settings_write_back_for_end();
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
    if (memory_steps) run(h.delete_model);
    settings_clear_user_variables();
    cus_unload_all();
    run(h.dwg_kit_uninitialise);
    if (memory_steps) run(h.reset_model_stacks);
    run(h.reset_undo_bookmarks);
    if (!memory_steps) return;
    // Freed kernel arrays keep their buffers for reuse; nothing uses them
    // after the model is gone, so every buffer is released last.
    kernel_array_free(-1);
}

}  // namespace

extern "C" {

void cmd_program_end(void) { end_sequence(false); }

void cmd_program_end_before_exit(void) { end_sequence(true); }

void cmd_program_exit(void) {
    cmd_program_end_before_exit();
    message_flush();
    std::exit(0);
}

}  // extern "C"
