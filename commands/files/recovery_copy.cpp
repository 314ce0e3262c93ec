// The recovery copy of the model: written after the model has changed as
// often as the recovery interval says, checked once per command word, and
// written whole before it replaces the old copy (kernel/file_layer/file_replace.h), so
// that a failed write never leaves the user without one.
#include "commands/files/recovery_copy.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "commands/files/action_names.h"
#include "commands/files/model_description.h"
#include "commands/files/save_actions.h"
#include "cmdlang/input/interp_hooks.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "model/model_files/model_file_write.h"
#include "model/store/model_stack.h"

namespace {

void (*g_previous_tick)() = nullptr;

// Writes the foreground items to a new file beside path and puts it in
// place of path: 1 done; on failure the old file is untouched.
int write_copy(const std::string &name, const std::string &path) {
    int unit = 0, status = 0;
    mf_open_host_path(path.c_str(), 2, &unit, &status);
    int written = 0;
    if (!status && unit) {
        WorkspaceModelInfo &info = workspace_model_info();
        char description[16];
        std::memset(description, ' ', sizeof description);
        if (info.description_switch) std::memcpy(description, info.description, 8);
        // The copy says nothing about the items it finds in a file: the
        // file is new.
        written = model_file_write_items(5, 0, "", int(name.size()), name.c_str(), unit, 1, kSavedPointLast,
                                         info.sequence, description, 0, 0);
        int close_status = 0;
        if (written)
            mf_commit_close(&unit, &close_status);
        else
            mf_close(unit, &close_status);
        if (close_status) written = 0;
    }
    return written;
}

void command_tick() {
    if (g_previous_tick) g_previous_tick();
    recovery_save_tick();
}

}  // namespace

int recovery_save_write(void) {
    RecoverySave &r = recovery_save();
    if (!r.on || !r.name[0]) return 0;
    const std::string name = unit_name(r.name);
    const std::string path = velko::layer_host_path(r.name);
    if (path.empty()) return 0;
    const int suppressed = kernel_flags().messages_suppressed;
    kernel_flags().messages_suppressed = 1;
    const int done = write_copy(name, path);
    kernel_flags().messages_suppressed = suppressed;
    return done;
}

void recovery_save_tick(void) {
    RecoverySave &r = recovery_save();
    // Off, the count is not wanted: every command word ticks here.
    if (!r.on) return;
    const unsigned count = model_change_count();
    // A command that changed the model, however many items it changed,
    // counts once.
    if (count != r.seen) {
        r.seen = count;
        ++r.changes;
    }
    if (r.changes == 0 || r.changes < r.interval) return;
    r.changes = 0;
    if (recovery_save_write()) {
        if (!kernel_flags().messages_suppressed) print_text_line((std::string(message_text(11, 29)) + " " + r.name).c_str());
        return;
    }
    // A copy that cannot be written is not tried again at every command.
    print_text_line((std::string(message_text(11, 28)) + " " + r.name).c_str());
    r.on = 0;
}

void recovery_save_at_abort(void) {
    const RecoverySave &r = recovery_save();
    if (!r.on) return;
    const int written = recovery_save_write();
    print_text_line((std::string(message_text(11, written ? 29 : 28)) + " " + r.name).c_str());
}

void recovery_copy_attach(void) {
    InterpHooks &hooks = interp_hooks();
    if (hooks.command_tick == command_tick) return;
    g_previous_tick = hooks.command_tick;
    hooks.command_tick = command_tick;
}
