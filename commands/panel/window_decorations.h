// The statements that change bars and decorations of the main window or
// settings of the graphics input: TOOLBAR, RIBBON, SPLASH, THEME, HOOK,
// XEVENT, SHAPE, WINFONT, GIN and DYNAINPUT. Bars, the ribbon, the splash
// window and themes are the shell's; the rest go to the graphics layer.
#pragma once

#include <string>

#include "gwin/shell_interface.h"

struct ToolbarParams {
    int state = -1;  // -1 none, 0 "off", 1 "on"
    int id = -1;     // "p="
    std::string file;
};

struct RibbonParams {
    RibbonRequest request;
    int gallery = 0;    // "gallery" came earlier in the statement
    int add_given = 0;  // "add=" came earlier
};

struct WinFontParams {
    int height = 0, bold = 0, italic = 0, underline = 0;
    std::string face;  // at most 31 characters
    int given = 0;     // any option was given
};

struct DynamicInputParams {
    int mode = 0, width1 = 0, width2 = 0;
    int background[3] = {50, 50, 80};  // 0..255 each
    int text[3] = {180, 180, 180};
    double key = 0;
};

ToolbarParams &toolbar_params();
RibbonParams &ribbon_params();
WinFontParams &winfont_params();
DynamicInputParams &dynainput_params();

// TOOLBAR: "Toolbar command syntax incorrect" without "on" or "off"; "off"
// needs "p=" ("Toolbar id not supplied"), "on" a file ("Toolbar kiro file
// not supplied").
void toolbar_params_reset(void);
void toolbar_params_apply(void);

// RIBBON. The setters refuse with "Bad command parameters" (an entry text
// or title without "gallery" before it, an action without "add=") or "Bad
// position value" ("pos=" below 1); positions are stored from 0.
void ribbon_params_reset(void);
void ribbon_params_set_operation(int operation);
int ribbon_params_set_gallery_text(int operation, const char *text);
int ribbon_params_set_delete(int index);
int ribbon_params_set_action(const char *text);
int ribbon_params_set_position(int value);
// "minimize" (0) or "maximize" (1): asked of the shell at once.
void ribbon_params_set_window_state(int maximize);
void ribbon_params_apply(void);

// SPLASH: the text shown, or (without one) the splash window closed.
void splash_apply(const char *text);
// THEME n.
void theme_apply(int theme);
// HOOK: the hook library started with the sense and command text.
void hook_apply(int sense, const char *command);
// XEVENT in every form: the dummy-command notice.
void xevent_apply(void);
// "enable=", "disable=": 0..1024 (else the range message); in range the
// notice is shown at once.
void xevent_set(int value);
// SHAPE "cur=": -1..155 (else the range message); in range the cursor
// shape of polling code 1 is set at once.
void shape_set_cursor(int value);

// WINFONT: without options the font dialog, else the font made from the
// options ("Font not found or wrong parameters" when it cannot be).
void winfont_params_reset(void);
void winfont_params_apply(void);

// GIN: the start point of the next graphic input: its pixel becomes the
// last cursor request (the anchor of the next rubber band), with pick also
// the anchor of the pointer events (where a timed-out click lands). A point
// outside the window: an "(E) " line and IF-error 3.
void gin_apply(const double point[3], int pick);

// DYNAINPUT. The colours are three percentages, each stored times 2.55
// and truncated.
void dynainput_params_reset(void);
void dynainput_params_set_colour(int *field, const double percent[3]);
void dynainput_params_apply(void);
