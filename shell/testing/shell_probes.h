// Resets and probes of the shell's state that only the tests need. Test
// support; the programs never link it.
#pragma once

#include <cstdint>
#include <string>

// The bridge's event state back to its start (no last panel or button, no
// focus command running).
void shell_gui_events_reset(void);
// MN and BN of the last posted event whose LN was not 1.
int shell_last_panel(void);
int shell_last_button(void);
// The real kernel in every entry of the port again.
void shell_kernel_port_reset();
// The close procedure runs again on its next call.
void shell_exit_once_reset(void);
// The message window's normal colour as learned (kMessageTextColour until
// the first plain line), and its start again.
uint32_t message_normal_colour(void);
void message_normal_colour_reset(void);
// The ribbon's last loaded description file (empty before the first load).
const std::string &kiro_current_description();
// No ribbon, no current file, editable, no debug dumps.
void kiro_ribbon_reset();
