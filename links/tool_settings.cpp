// Reading the tool settings at the interpreter's start, and the utility
// routines of the numbered-unit code.
#include "links/tool_settings.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/command_files/macro_threads.h"
#include "cmdlang/io/io_units.h"
#include "cmdlang/io/process_channels.h"
#include "kernel/state/flags.h"
#include "kernel/state/settings.h"
#include "kernel/state/signal_handler.h"
#include "kernel/messages/output.h"

namespace {

// The value of a setting, and whether it is set at all.
std::string value_of(const char *name, bool *set = nullptr) {
    char *v = vel_getenv(name);
    if (set) *set = v != nullptr;
    std::string text = v ? v : "";
    std::free(v);
    return text;
}

bool begins_with_yes(const std::string &v) { return v.compare(0, 3, "yes") == 0 || v.compare(0, 3, "YES") == 0; }

}  // namespace

ToolSettings &tool_settings() {
    static ToolSettings s;
    return s;
}

extern "C" {

void tool_settings_init(int *status, int *global_status) {
    *status = 0;
    *global_status = 0;
    kernel_flags().global_status = 0;
    pipe_reset();
    macro_thread_reset_slots();
    ToolSettings &s = tool_settings();
    s = ToolSettings{};
    bool set = false;
    value_of("SAMBA_NFS", &set);
    s.record_step = set;
    io_set_record_step(s.record_step ? 1 : 0);
    install_signal_handler();
    s.version_tool = value_of("CVS_PATH");
    s.compression = begins_with_yes(value_of("UFO_COMPRESSION"));
    s.compress_command = value_of("UFO_COMPRESS_COMMAND");
    s.uncompress_command = value_of("UFO_UNCOMPRESS_COMMAND");
    bool url_set = false;
    std::string url = value_of("CVS_VIEW_URL", &url_set);
    if (!url_set) url = kDefaultViewerAddress;
    s.viewer = value_of("CVS_VIEW_EXE") + " " + url;
    s.debug_getenv = begins_with_yes(value_of("DEBUG_GETENV"));
    settings_set_debug(s.debug_getenv ? 1 : 0);
}

void setting_path_prefix(const char *name, const char *tail, const int *tail_length, char *output,
                         int *output_length, int *missing) {
    std::string value = value_of(name);
    while (!value.empty() && value.back() == ' ') value.pop_back();
    *missing = value.empty() ? 1 : 0;
    if (!value.empty() && value.back() != '/') value += '/';
    const int n = *tail_length < 0 ? 0 : *tail_length;
    // The tail moves from its end forwards: output may be the tail's buffer.
    std::memmove(output + value.size(), tail, size_t(n));
    std::memcpy(output, value.data(), value.size());
    *output_length = int(value.size()) + n;
    output[*output_length] = ' ';
}

void get_install_path(const char *tail, const int *tail_length, char *output, int *output_length) {
    static bool warned = false;
    int missing = 0;
    setting_path_prefix("VELKOPATH", tail, tail_length, output, output_length, &missing);
    if (missing && !warned) {
        warned = true;
        vel_printf("\nWarning: VELKOPATH undefined\n");
    }
}

int int_to_digits(const int *number, char *output) {
    char text[16];
    const int n = std::snprintf(text, sizeof text, "%03d", *number < 0 ? 0 : *number);
    std::memcpy(output, text, size_t(n));
    return n + 1;
}

void get_pid_text(char *output, int *length) {
    output[0] = 'P';
    const int pid = int(getpid());
    *length = int_to_digits(&pid, output + 1);
}

void get_user_text(char *output, int *length) {
    std::memcpy(output, "U100", 4);
    *length = 4;
}

void get_empty_text(char *output, int *length) {
    output[0] = 0;
    *length = 0;
}

void get_settings_source_text(char *output, int *length) {
    const char *name = settings_source_name();
    const size_t n = name ? std::strlen(name) : 0;
    if (n) std::memcpy(output, name, n);
    output[n] = 0;
    *length = int(n);
}

void get_machine_code(int *code) { *code = 32; }

void kill_user_timers(void) { macro_thread_kill_all(); }
}
