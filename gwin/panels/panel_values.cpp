// PANEL(a, b) and INFOPANEL(n) from the panel table.
#include "gwin/panels/panel_values.h"

#include <cstdint>

#include "gwin/panels/panel_shell.h"
#include "gwin/panels/panel_table.h"

int gwin_panel_handle_value(int panel, int button, double *handle) {
    std::intptr_t h = 0;
    get_panel_handle(&panel, &button, &h);
    *handle = double(h);
    return 1;
}

int gwin_infopanel_values(int panel, int values[8]) {
    int info[7];  // kind, graphics window, x, y, width, height, dock state
    values[0] = GUI_get_panel_info(panel, info);
    values[1] = info[0];
    values[2] = info[1];
    values[3] = info[2];
    values[4] = info[3];
    values[5] = info[6];
    values[6] = info[4];
    values[7] = info[5];
    return 1;
}

int gwin_infogui_values(int window, int *values, int *count) {
    const int got = gwin_panel_shell().bar_states(window, values, 128);
    *count = got > 0 ? got : 0;
    return 1;
}
