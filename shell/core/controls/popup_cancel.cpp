/*
 * Keeps one process-wide popup flag and, on cancelling, clears it before posting the event and
 * running the line, so a nested cancel does nothing.
 */
#include "shell/core/controls/popup_cancel.h"

#include "shell/core/gui_event.h"
#include "shell/core/text/line_roads.h"

namespace {

int g_shown = 0;

}  // namespace

void shell_set_popup_shown(int shown) { g_shown = shown ? 1 : 0; }

int shell_popup_shown(void) { return g_shown; }

int shell_cancel_popup(void) {
    if (!g_shown) return 0;
    g_shown = 0;
    shell_post_event_type(kWtPopupCommand);
    shell_run_command_line("\n");
    return 1;
}
