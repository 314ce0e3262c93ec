// The bridge's event state, shared only with the shell's test support,
// which reads the last panel and button and puts the state back to its
// start.
#pragma once

namespace shell_internal {

struct BridgeEventState {
    // MN and BN of the last posted event whose LN is not 1: the focus-out
    // command restores the button state from them.
    int last_panel = 0, last_button = 0;
    int focus_in_running = 0, focus_out_running = 0, busy = 0;
};

extern BridgeEventState g_state;

}  // namespace shell_internal
