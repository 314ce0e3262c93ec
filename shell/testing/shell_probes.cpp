// The shell's resets and probes, through the internal headers beside the
// files whose state they touch.
#include "shell/testing/shell_probes.h"

#include "shell/core/gui_event_internal.h"
#include "shell/core/kernel_port_internal.h"
#include "shell/core/text/message_log.h"
#include "shell/core/text/message_log_internal.h"
#include "shell/core/window_facade_internal.h"
#include "shell/ribbon/kiro_ribbon_internal.h"
#include "shell/ribbon/kiro_text.h"
#include "shell/ribbon/ribbon_bar.h"

// Overwrites or reads the shell's internal state in place, so that each test can begin from known
// values without restarting the program. The resets assign whole fresh values where they can,
// which also covers fields a test never looked at.
void shell_gui_events_reset(void) { shell_internal::g_state = shell_internal::BridgeEventState(); }
int shell_last_panel(void) { return shell_internal::g_state.last_panel; }
int shell_last_button(void) { return shell_internal::g_state.last_button; }

// Copies the whole real port over the shared one, so every entry a test replaced is undone at
// once.
void shell_kernel_port_reset() { shell_kernel_port() = shell_internal::real_port(); }

void shell_exit_once_reset(void) { shell_internal::g_closed = false; }

uint32_t message_normal_colour(void) { return shell_internal::g_normal_colour; }
void message_normal_colour_reset(void) { shell_internal::g_normal_colour = kMessageTextColour; }

const std::string &kiro_current_description() { return shell_internal::g_current; }

// Clearing the model leaves the description, editable, selection and debug values alone, so each
// is put back separately.
void kiro_ribbon_reset() {
    ribbon_bar().clear();
    shell_internal::g_current.clear();
    shell_internal::g_editable = true;
    shell_internal::g_selected = 0;
    kiro_debug() = false;
}
