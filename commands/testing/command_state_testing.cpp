// Resets and reads of the WINDOW worker's and the keyboard readers' state
// for the tests (commands/testing/command_state_testing.h).
#include "commands/testing/command_state_testing.h"

#include "commands/gui/keyboard_readers.h"
#include "commands/gui/viewport_worker_state.h"

int viewport_p_switch(int n) { return n >= 1 && n <= kViewports ? window_worker_state().p_switch[n] : 0; }
int some_viewport_uses_p(void) { return window_worker_state().some_uses_p; }
void reset_window_worker_state(void) { window_worker_state() = WindowWorkerState(); }

void keyboard_reader_reset() { keyboard_reader_state() = KeyboardReaderState(); }
