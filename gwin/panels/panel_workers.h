// The workers of the panel statements that act on the panel table: a panel
// defined from the values of a panel statement (or removed), its default
// position, and a CLICK on one control by the control's kind.
#pragma once

#include <string>

// The values a panel statement gives its worker.
struct PanelStatementValues {
    int panel = 0, owner = 0, unit = 1, rows = 0, columns = 0, visible_rows = 0, visible_columns = 0;
    int mode = 0, pin = 0, position_given = 0;
    double position[2] = {0, 0};
    int attachment = 0;
    int frame[4] = {0, 0, 0, 0};
    int on = 1;
    std::string title;
    int tab_style = 0, container = 0, page_of = 0;
    unsigned colour1 = 0, colour2 = 0;  // percentages 0xRRGGBB
    int dock_restriction = -1, auto_hide = 0;
    int gwindow = -1;  // -1: the statement's default
    // A toolbar from a description file: -999 above floats it (the PANEL
    // statement names graphics windows in use only), and a floating bar
    // lays its buttons out in columns or rows of these counts.
    int may_float = 0;
    int vertical_columns = 0, horizontal_columns = 0;
    int topmost = 0;
    int kind = 0;      // panel kind (bar kind)
    int bare = 0;      // 0 a control bar, 1 a coloured panel window, other a dialog panel
};

// Sets the position placement uses from the statement's position (x, y
// in pixels of the main window's client area): fractions become
// percentages for the modes 1 and 11, integers are taken as given; a
// panel of kind 0 or more with a y fraction outside 0..1 is refused with
// message (1,1) (0 returned). Without a position a negative kind lets the
// shell choose (-1, -1); others keep the last position. 1 done.
int GUI_set_panel_position(int panel, int kind, int position_given, const double position[2], int gwindow,
                           int *x, int *y);
// Places a position by mode: 0 y from the current graphics window's
// largest device y, 1 and 11 percentages of the main client area (11 also
// the frame and caption), 2 y from the client height, 3 and 4 as given.
// Results below 0 become 0 except in mode 4.
void GUI_panel_position_by_mode(int mode, double px, double py, int *x, int *y);
// Defines the panel (on 0: deletes it). 1 done, 0 when the shell made no
// window (the record is zeroed, message (1,1)).
int GUI_define_panel(const PanelStatementValues &v);
// CLICK on a control: selects, sets colours, toggles or triggers it by
// its kind (toggle, back colour and colour -1 when not given). The
// shell's answer, -1 when nothing was done.
int GUI_operate_control(int panel, int button, int toggle, int back_colour, int colour);
