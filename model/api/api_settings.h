// The small by-reference setters of the program state that sit beside the
// item interface: the option switches (pipe centrelines, border, beep,
// backup, wrap-around ...), the four drawing switches (the program draws
// dashes, hatches, fills and texts itself, or the device does), the
// suppression switches, the vane (the axis tripod of the view) and the
// splitting of "a,b" setting values. ProgramSwitches holds what they set;
// the display code and the statements read it from there.
#pragma once

struct ProgramSwitches {
    // set_option_flag codes 1..12 (0 unused); at start centre lines are
    // suppressed (1), rub-out (6) and paging (8) are on.
    int option[13] = {0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0};
    int drawing[5] = {0, 0, 0, 0, 0};  // set_display_switch codes 1..4 (0 unused)
    int display_suppressed = 0;        // code 0 of suppress_on
    int view_suppressed = 0;           // code 1
    int messages_suppressed = 0;       // code 2
    int third_suppressed = 0;          // code 3
    int vane_pen = -1;                 // -1: the pen given at drawing time
    int vane_fixed = 0;                // the vane stands at vane_position
    double vane_position[3] = {0, 0, 0};
    int vane_kind = 1;
};

ProgramSwitches &program_switches();

// Services of the display layer the setters use (empty: left out, as when
// the program runs without a display).
struct SettingsDisplayHooks {
    void (*display_suppress)(int on) = nullptr;  // the display flag, cursor and pending redraw
    void (*redraw_pending)() = nullptr;
    void (*draw_window_frame)() = nullptr;
    void (*text_lists_drop)() = nullptr;  // font and cached text display lists
    void (*occurrences_recompute)() = nullptr;  // the occurrence bits of every item

    // The window layer, for window_switch, locator_area_set and
    // cursor_position_set. windows_present empty or 0: the program runs
    // without windows.
    int (*windows_present)() = nullptr;
    // 1 while the window-layer setting switch (restored with the saved
    // settings) is on; window_switch then does nothing.
    int (*window_setting_switch)() = nullptr;
    // Hands a window value (-1, 1, 0) to the raising of the graphics or the
    // dialogue window; clears the window layer's pending-switch flag.
    void (*raise_window)(int value) = nullptr;
    void (*pending_switch_clear)() = nullptr;
    // Sets the number of lines of the dialogue area; 1 done.
    int (*dialogue_lines_set)(int lines) = nullptr;
    // Sets the four bounds of the alternate locator area; 0 while the
    // alternate locator mode is off.
    int (*locator_area_set)(int xmin, int xmax, int ymin, int ymax) = nullptr;
    // Gives the graphics window the focus and moves the mouse cursor to the
    // client position.
    void (*set_cursor_position)(int x, int y) = nullptr;

    // The dash table and the font table listings (one numbered line each;
    // they stop early when paged output is ended).
    void (*list_dash_table)() = nullptr;
    void (*list_font_table)() = nullptr;
};

SettingsDisplayHooks &settings_display_hooks();

extern "C" {
// Option switch code (every code not in 2..12 means 1, the pipe centreline
// display) from value: 1 sets, 2 clears, 0 toggles, with the per-switch
// rules of codes 1 (stored inverted), 2, 3 (redraw pending once set), 4
// (border drawn once set), 5 (inverted), 6, 7 and 8..12 (set to value == 1).
void set_option_flag(int code, int value);
// Drawing switch code (1..4) := value != 0; code 4 also drops the text
// display lists and recomputes the occurrence bits of every item.
void set_display_switch(int code, int value);
// Suppression on or off: code 0 or less the display, 1 view updates, 2
// messages, 3 the third switch. For codes 1 and up the kernel's message
// suppression flag follows the messages switch.
void suppress_on(int code);
void suppress_off(int code);
// The integers before and after the first comma of text (atoi; 0 when there
// is no comma); each part holds at most 31 characters.
void pair_from_text(const char *text, int *first, int *second);
// The vane's pen (-1: the drawing pen), position (null or (-1, -2, -3)
// frees it), and kind (1 below 3, else 2). Arguments by value.
void vane_set_pen(int pen);
void vane_set_position(const double *point);
void vane_set_kind(int kind);
// An empty line in the listing: the listing started unless one is active,
// the empty line, then the listing suspended.
void listing_blank_line(void);

// Window switch *code: nothing while the window-layer setting switch is on,
// nor for codes 1..4 without windows. Codes 1, 2, 3 set *value to -1, 1, 0
// and raise the dialogue window (1 also repaints, 2 does not) or the
// graphics window (3), then clear the pending-switch flag. Code 4 with a
// value above 1 sets the lines of the dialogue area, otherwise message
// (1, 2).
void window_switch(const int *code, int *value);
// The four bounds of the alternate locator area; error flag 1 while the
// alternate locator mode is off (or no window layer keeps the area).
void locator_area_set(const int *xmin, const int *xmax, const int *ymin, const int *ymax, int *error);
// Focus to the graphics window and the mouse cursor to the client position
// (x, y), by value. Nothing without windows.
void cursor_position_set(int x, int y);
// The dash table or the font table listed as paged output.
void list_dash_table_paged(void);
void list_font_table_paged(void);
}
