// The handler of fatal signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT)
// and the name of the routine in progress that its report shows.
//
// On a fatal signal the handler writes one line to standard error (the text
// of message (21,1), the routine in progress and the signal), lets the model
// layer write its recovery copy and the command language write its macro
// trace (both through hooks, when filled), and then ends the process by the
// same signal, so that the parent sees how it ended.
#pragma once

// Services of higher layers that the handler calls before the program ends.
struct SignalHooks {
    // Writes the current model to its recovery file.
    void (*save_model_at_abort)() = nullptr;
};
SignalHooks &signal_hooks();

extern "C" {
// Installs the handler (on its own stack, so that a stack overflow is
// reported too) unless the setting debugflag of section "debug" begins with
// "off". Returns 1 when installed, 0 when skipped.
int install_signal_handler(void);
// Keeps the name of the routine in progress (at most 63 characters; null or
// empty clears it, and the report then says "(none)").
void set_current_routine_name(const char *name);
}
