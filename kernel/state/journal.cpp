// The journal of typed statements and answers.
#include "kernel/state/journal.h"

#include <cstring>
#include <string>

#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_openers.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/file_layer/file_unit_table.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/file_layer/name_extensions.h"
#include "kernel/messages/output.h"
#include "kernel/file_layer/text_units.h"
#include "platform/path_resolver.h"

namespace {

// Keeps one journal for the process in g_journal, which the functions below share. journal_start
// settles the paths, asks before overwriting, ends a running journal and opens the command file,
// to which journal_write_line then adds lines. The data file is only named at the start; the first
// journal_data_unit call opens it. journal_close zeroes both units but keeps the two paths for the
// name queries and for a later start without a name.
struct Journal {
    bool recording = false;
    // Asks the next control command test to answer "no command" once.
    bool skip = false;
    // Kept beyond journal_start because the data file is opened later and must use the same mode
    // as the command file.
    bool append = false;
    int command_unit = 0;
    int data_unit = 0;
    std::string command_path;  // host path of the command file
    std::string data_path;     // host path of the data file
};

Journal g_journal;

// Cuts a counted text at the first comma or NUL, then trims blanks at both ends: " run ,x" with
// length 7 gives "run". Blank or missing text gives an empty string.
std::string counted(const char *text, const int *length) {
    if (!text || !length || *length <= 0) return std::string();
    std::string s(text, size_t(*length));
    // The explicit count 2 makes the NUL part of the searched set; without it the set would end at
    // the comma.
    size_t end = s.find_first_of(",\0", 0, 2);
    if (end != std::string::npos) s.resize(end);
    size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return std::string();
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The question of confirm_journal_file for a host path; 1 to go on.
int confirm_overwrite(const std::string &path) {
    if (path.empty() || !velko::path_exists(path)) return 1;
    if (!questions_are_put()) return 1;
    if (!messages_are_suppressed()) {
        print_message_by_value(11, 40);
        message_text_out(" ", 1);
        message_text_out(path.c_str(), int(path.size()));
        message_flush();
    }
    return confirm_by_message(11, 7);
}

// "w+b" empties an existing file, so the overwrite question has to come before this call.
int open_unit_for_journal(const std::string &path, bool append, int *unit) {
    return velko::open_path_on_unit(path, append ? "a+b" : "w+b", velko::kUnitText, unit);
}

}  // namespace

extern "C" {

void journal_start(const char *command_file, const int *command_length, const char *data_file,
                   const int *data_length, const int *append) {
    std::string name = counted(command_file, command_length);
    std::string path;
    if (name.empty()) {
        path = g_journal.command_path;
        name = path;
    } else {
        path = velko::absolute_path(velko::layer_host_path(velko::name_with_default_extension(name, ".cmd")));
    }
    // Reached when no name was given and no earlier journal left its path.
    if (path.empty()) {
        report_error_code("", 0, kFileNoAccess, 3);
        set_last_status(kFileNoAccess);
        return;
    }
    std::string data = counted(data_file, data_length);
    const bool appending = append && *append;
    // Asked before the running journal is closed, so that a refusal leaves it recording.
    if (!appending && !confirm_overwrite(path)) {
        set_last_status(kFileDone);
        return;
    }
    int ignored = 0;
    // Resets the units and flags; if the open below then fails, no journal is recording.
    if (g_journal.recording) journal_close(&ignored);
    g_journal.append = appending;
    int unit = 0;
    int st = open_unit_for_journal(path, g_journal.append, &unit);
    if (st != kFileDone) {
        report_error_code(name.c_str(), int(name.size()), st, 3);
        set_last_status(st);
        return;
    }
    g_journal.recording = true;
    g_journal.command_unit = unit;
    // Zero makes the next journal_data_unit call open the new data file.
    g_journal.data_unit = 0;
    g_journal.command_path = path;
    std::string data_name =
        data.empty() ? velko::name_with_extension_word(name, "DAT ") : velko::name_with_default_extension(data, ".dat");
    g_journal.data_path = velko::absolute_path(velko::layer_host_path(data_name));
    set_last_status(kFileDone);
}

int confirm_journal_file(void) { return confirm_overwrite(g_journal.command_path); }

int journal_write_line(const char *text, const int *length) {
    if (!g_journal.recording) return 1;
    // A length of 0 is kept and writes an empty line; only a null or negative length measures the
    // text.
    int n = length && *length >= 0 ? *length : (text ? int(std::strlen(text)) : 0);
    int packed = 0, status = 0;
    mfwtex(g_journal.command_unit, text ? text : "", n, packed, &status);
    return status == kFileDone ? 1 : 0;
}

int journal_data_unit(void) {
    if (!g_journal.recording) return 0;
    if (g_journal.data_unit == 0) {
        int unit = 0;
        // On failure data_unit stays 0, so the next call tries again.
        if (open_unit_for_journal(g_journal.data_path, g_journal.append, &unit) == kFileDone)
            g_journal.data_unit = unit;
    }
    return g_journal.data_unit;
}

// Both units are closed even when an earlier step fails, and the first failure is the one
// reported. With nothing recording, the status is kFileDone.
void journal_close(int *status) {
    int st = kFileDone;
    if (g_journal.recording) {
        st = flush_unit(g_journal.command_unit);
        int c = velko::close_unit(g_journal.command_unit);
        if (st == kFileDone) st = c;
        if (g_journal.data_unit) {
            c = velko::close_unit(g_journal.data_unit);
            if (st == kFileDone) st = c;
        }
    }
    g_journal.recording = false;
    g_journal.skip = false;
    g_journal.command_unit = 0;
    g_journal.data_unit = 0;
    if (status) *status = st;
}

int journal_is_recording(void) { return g_journal.recording ? 1 : 0; }

// The pointer refers to the stored string, so copy the text if it must outlast the next
// journal_start.
const char *journal_file_name(void) { return g_journal.command_path.c_str(); }

int journal_data_open(void) { return g_journal.recording && g_journal.data_unit != 0 ? 1 : 0; }

const char *journal_data_name(void) { return g_journal.data_path.c_str(); }

int journal_skip_clear(void) {
    const int was = g_journal.skip ? 1 : 0;
    g_journal.skip = false;
    return was;
}

}  // extern "C"
