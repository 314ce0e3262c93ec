// The records of the PANEL, PBUTTON and LOCK statements: each statement's
// word resets its record, every option stores one value through a
// range-checked setter (a refused value leaves the field as it was and
// prints an "(E) " line), and the statement end applies the record.
#pragma once

#include <string>

struct PanelParams {
    int panel = 0, off = 0, unit = 16, rows = 0, columns = 0, visible_rows = 0, visible_columns = 0;
    int mode = 0, pin = 0, name = 0;
    std::string title;
    double j[2] = {0, 0};
    int j_given = 0, att = -999;
    int offsets[4] = {-1, -1, -1, -1};  // ob, ot, or, ol
    int open = -1;                      // -1 none, 1 open, 0 close
    int tab_style = 0, container = 0, page_of = 0;
    int dock = -1, auto_hide = 0, window = -1, topmost = 0;
    int colours[2][3] = {{-1, -1, -1}, {-1, -1, -1}};  // red, green, blue percent; -1 not given
};

struct ButtonParams {
    int panel = 0, button = -1, remove = 0;
    std::string description;
    int layout[4] = {-1, -1, -1, -1};
};

struct LockParams {
    int panel = 0, off = 0;
};

// An "(E) " line of the statement's own text; the statement goes on.
void panel_error_line(const char *text);
// A setter's refusal with its own text: the "(E) " line, 0.
int panel_refuse(const char *text);
// Stores value into field when low <= value <= high (1), else refuses (0).
int panel_store_in(int *field, int value, int low, int high, const char *refusal);
// The name as a full file name (the name itself when it is empty or the
// full name does not fit).
std::string panel_full_name(const std::string &name);

PanelParams &panel_params();
ButtonParams &button_params();
LockParams &lock_params();

// PANEL: the record back to its defaults.
void panel_params_reset(void);
// Setters of PANEL's options: each checks its range, stores and returns 1,
// or prints its refusal and returns 0.
int panel_params_set_panel(int value);
int panel_params_set_unit(int value);
int panel_params_set_row(int value);
int panel_params_set_columns(int value);
int panel_params_set_vr(int value);
int panel_params_set_vc(int value);
int panel_params_set_mode(int value);
// Pin 0 is stored as -11 and 1 as -23.
int panel_params_set_pin(int value);
int panel_params_set_att(int value);
int panel_params_set_dock(int value);
int panel_params_set_window(int value);
// The title, cut to 131 characters.
void panel_params_set_title(const char *title);
// "col1=" (which 0) or "col2=" (which 1): red, green and blue percentages,
// each truncated to an int.
void panel_params_set_colour(int which, const double rgb[3]);
// Applies the record: checks, then shows/hides, removes or defines the
// panel through the panel workers.
void panel_params_apply(void);

// PBUTTON.
void button_params_reset(void);
int button_params_set_panel(int value);
int button_params_set_button(int value);
// The layout needs a description given before it.
int button_params_set_layout(const int layout[4]);
void button_params_apply(void);

// LOCK: the panel id is checked here, since the lock indexes the panel
// table.
void lock_params_reset(void);
void lock_params_apply(void);
