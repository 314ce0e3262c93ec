// Running a command file: finding it, reading it through the kernel's file
// layer and handing its text to a new input level; and the file depth and
// file-name stack that the message lines label their positions with.
#include "cmdlang/command_files/command_files.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "cmdlang/command_files/file_control.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/text/text_copy.h"
#include "kernel/state/command_file_name.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_openers.h"
#include "kernel/state/journal.h"
#include "kernel/messages/messages.h"
#include "kernel/file_layer/protected_files.h"

namespace {

struct CommandFileContext {
    int depth = 0;
    char names[kMaxFileDepth + 1][kFileNameStackEntry] = {};  // entry 0 unused
    int called_by_call[kMaxFileDepth + 1] = {};
    // The DO or CALL request.
    char run_name[133] = {};
    char start_label[135] = {};
    int request_by_call = 0;
    char running_full_name[kFileNameStackEntry] = {};  // name of the file being run
};

CommandFileContext &context() {
    static CommandFileContext c;
    return c;
}

// The whole file as text; line ends are taken in text mode, so a carriage
// return before a newline is dropped.
std::string read_all(FILE *file) {
    std::string text;
    char block[4096];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, n);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

}  // namespace

extern "C" {

const char *cmd_set_run_name(const char *name) {
    CommandFileContext &c = context();
    const char *n = name ? name : "";
    text_copy_cut(c.run_name, n, sizeof c.run_name);
    c.start_label[0] = 0;
    c.request_by_call = 0;
    return n + std::strlen(c.run_name);
}

const char *cmd_set_start_label(const char *label, int number) {
    CommandFileContext &c = context();
    if (label && *label) text_copy_cut(c.start_label, label, sizeof c.start_label);
    else std::snprintf(c.start_label, sizeof c.start_label, "%d", number);
    return c.start_label;
}

void cmd_set_called_by_call(void) { context().request_by_call = 1; }

void cmd_run_command_file(void) {
    CommandFileContext &c = context();
    // A file started at the break level replaces the interrupted files: the
    // user is told, the journal keeps a line for it, and they are abandoned.
    // The journal line is a comment, so that a replay of the journal runs
    // past it.
    if (cmd_in_interrupt()) {
        print_message_by_value(11, 8);
        char text[96] = {};
        get_message_text_by_value(11, 8, text);
        const std::string line = std::string("# ") + text;
        const int length = int(line.size());
        if (!journal_write_line(line.c_str(), &length)) return;
        cmd_abort_files(0);
    }
    std::string name = c.run_name;
    FILE *file = open_text_file(name.c_str(), ".cmd", "r");
    if (!file) file = open_text_file(("std/" + name).c_str(), ".cmd", "r");
    if (!file) {
        char completed[kFileNameMax + 1];
        file_name_complete(completed, name.c_str(), ".cmd");
        if (completed[0]) {
            name = completed;
            file = open_text_file(completed, ".cmd", "r");
        }
    }
    if (!file) {
        char message[96];
        get_message_text_by_value(2, 15, message);
        std::string line = std::string(message) + " " + c.run_name;
        cmd_report_line(line.c_str(), kSeverityError, 1, 0, 1, cmd_get_exec_mode() == kLevelKeyboard);
        return;
    }
    std::string text = read_all(file);
    std::fclose(file);
    int is_protected = 0;
    if (unscramble_file_buffer(text.data(), 0, &is_protected) != 0) return;
    text += '\n';
    char full[kFileNameMax + 1];
    efname(full, name.c_str(), ".cmd");
    text_copy_cut(c.running_full_name, full, sizeof c.running_full_name);
    cmd_leave_interrupt();
    cmd_execute_text(text.c_str(), kLevelCommandFile);
}

void cmd_file_level_open(void) {
    CommandFileContext &c = context();
    cmd_control_before_open();
    c.depth += 1;
    if (c.depth <= kMaxFileDepth) {
        text_copy_cut(c.names[c.depth], c.running_full_name, kFileNameStackEntry);
        c.called_by_call[c.depth] = c.request_by_call;
    }
    cmd_control_after_open(c.depth);
    set_current_file_name(cmd_current_file_name());
}

void cmd_file_level_close(void) {
    CommandFileContext &c = context();
    if (c.depth <= 0) return;
    cmd_control_before_close(c.depth);
    c.depth -= 1;
    cmd_control_after_close(c.depth + 1);
    set_current_file_name(cmd_current_file_name());
}

void cmd_jump_to_start_label(void) {
    CommandFileContext &c = context();
    if (!c.start_label[0]) return;
    char label[135];
    text_copy_cut(label, c.start_label, sizeof label);
    c.start_label[0] = 0;
    hook_goto_label(label, -1, 0);
}

int cmd_file_depth(void) { return context().depth; }

int cmd_protected_text_pending(int kind) { return kind == kLevelCommandFile ? protected_file_flag() : 0; }

int cmd_called_by_call(void) {
    CommandFileContext &c = context();
    return c.depth >= 1 && c.depth <= kMaxFileDepth ? c.called_by_call[c.depth] : 0;
}

}  // extern "C"

const char *cmd_current_file_name() {
    CommandFileContext &c = context();
    if (c.depth < 1) return "";
    return c.names[c.depth <= kMaxFileDepth ? c.depth : kMaxFileDepth];
}
