// The page-switch event of a tab bar.
#include "shell/core/bars/tab_pages.h"

#include "shell/core/controls/control_events.h"
#include "shell/core/text/line_roads.h"

void shell_tab_page_switch(int tab_panel, int page_panel) {
    shell_tab_event(tab_panel, page_panel);
    shell_run_command_line("\n");
}
