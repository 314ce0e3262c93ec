// The fatal-signal handler and the current routine name.
#include "kernel/state/signal_handler.h"

#include <csignal>
#include <cstring>
#include <unistd.h>

#include "kernel/state/hooks.h"
#include "kernel/messages/messages.h"
#include "kernel/state/settings.h"

SignalHooks &signal_hooks() {
    static SignalHooks h;
    return h;
}

namespace {

constexpr int kRoutineNameMax = 63;
const int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Everything the handler reads is prepared beforehand: no allocation and no
// file access happen while it runs.
char g_routine[kRoutineNameMax + 1];
char g_report[96] = "(E) fatal error, the program ends. Routine in progress:";
char g_alt_stack[1 << 16];
volatile sig_atomic_t g_in_handler = 0;

const char *signal_name(int sig) {
    switch (sig) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        case SIGABRT:
            return "SIGABRT";
        default:
            return "signal";
    }
}

void append(char *buf, size_t size, size_t *used, const char *text) {
    for (; *text && *used + 1 < size; ++text) buf[(*used)++] = *text;
    buf[*used] = 0;
}

// Ends the process by the signal with its default action (the signal is
// blocked while its handler runs, so it is let through first).
void end_by_signal(int sig) {
    signal(sig, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
    _exit(128 + sig);
}

void fatal_signal_handler(int sig) {
    if (g_in_handler) end_by_signal(sig);  // a fault while reporting one
    g_in_handler = 1;
    char line[256];
    size_t used = 0;
    line[0] = 0;
    append(line, sizeof line, &used, g_report);
    append(line, sizeof line, &used, " ");
    append(line, sizeof line, &used, g_routine[0] ? g_routine : "(none)");
    append(line, sizeof line, &used, " (");
    append(line, sizeof line, &used, signal_name(sig));
    append(line, sizeof line, &used, ")\n");
    ssize_t ignored = write(STDERR_FILENO, line, used);
    (void)ignored;
    if (signal_hooks().save_model_at_abort) signal_hooks().save_model_at_abort();
    if (kernel_hooks().trace_flush) kernel_hooks().trace_flush();
    end_by_signal(sig);
}

// True when the setting debugflag of section "debug" begins with "off".
bool debug_flag_off() {
    char value[kSettingValueMax + 2] = {};
    int length = 0;
    config_get_value("debug", "debugflag", 0, value, &length, 1);
    return length >= 3 && std::strncmp(value, "off", 3) == 0;
}

}  // namespace

extern "C" {

int install_signal_handler(void) {
    if (debug_flag_off()) return 0;
    char text[96] = {};
    if (get_message_text_by_value(21, 1, text) > 0) {
        std::strncpy(g_report, text, sizeof g_report - 1);
        g_report[sizeof g_report - 1] = 0;
    }
    stack_t ss = {};
    ss.ss_sp = g_alt_stack;
    ss.ss_size = sizeof g_alt_stack;
    bool alt = sigaltstack(&ss, nullptr) == 0;
    struct sigaction sa = {};
    sa.sa_handler = fatal_signal_handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = alt ? SA_ONSTACK : 0;
    for (int sig : kFatalSignals) sigaction(sig, &sa, nullptr);
    return 1;
}

void set_current_routine_name(const char *name) {
    size_t n = 0;
    if (name)
        for (; name[n] && n < size_t(kRoutineNameMax); ++n) g_routine[n] = name[n];
    g_routine[n] = 0;
}


}  // extern "C"
