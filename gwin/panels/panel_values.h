// The panel values the command language reads: PANEL(a, b), the handle of
// panel a's window (b < 0) or of its button b, and INFOPANEL(n), a status
// and seven words of panel n's record.
#pragma once

// PANEL(a, b): 1, the handle in *handle (0 when there is none).
int gwin_panel_handle_value(int panel, int button, double *handle);
// INFOPANEL(n): status (0 no panel, 1 shown, 2 hidden), then kind,
// graphics window, x, y, dock state, width and height. 1.
int gwin_infopanel_values(int panel, int values[8]);
// INFOGUI(n): the panel numbers of frame n's control bars in the order
// they lie (0 the main frame), each bar's place written into its panel's
// record first; at most 128. 1.
int gwin_infogui_values(int window, int *values, int *count);
