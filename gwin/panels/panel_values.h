// The panel values the command language reads: PANEL(a, b), the handle of
// panel a's window (b < 0) or of its button b, and INFOPANEL(n), a status
// and seven words of panel n's record.
#pragma once

// PANEL(a, b): 1, the handle in *handle (0 when there is none).
int gwin_panel_handle_value(int panel, int button, double *handle);
// INFOPANEL(n): status (0 no panel, 1 shown, 2 hidden), then kind,
// graphics window, x, y, dock state, width and height. 1.
int gwin_infopanel_values(int panel, int values[8]);
