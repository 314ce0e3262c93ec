// The actions of the single-purpose settings statements (pens, dashes,
// thicknesses, fonts, hatches, tiles, units, approximation, display
// switches, the window switches, the window preview, the vane, PYTHON,
// SFB). Where the part of the program that owns a value has its own action
// (the working plane's tables, the program switches), the
// statement calls it; a statement whose owner is not part of this program
// yet answers with an "(E) " line.
#pragma once

#include <string>

// On/off words as the statements pass them: 1 on, 2 off, 0 no word.
enum OnOffWord { kNoWord = 0, kWordOn = 1, kWordOff = 2 };

// Statements whose switch is kept by the program switches.
enum SwitchStatement {
    kStatementCentreline = 1,
    kStatementSwitch = 3,
    kStatementBorder = 4,
    kStatementSubmodel = 5,
    kStatementRubout = 6,
    kStatementPage = 8,
    kStatementLocation = 12,
};

void statement_switch(int statement, int word);
void statement_approximation(double value);
// PEN n: 1..255, else "parameter out of range".
void set_current_pen_checked(int pen);
void statement_dash(int n);
// DASH n = values (count up to six, actual negates them).
void statement_dash_define(int n, const double *values, int count, int actual);
void statement_font(int n);
void statement_font_load(int n, const char *name);
void statement_thickness(int n, int value_or_minus_one);
void statement_units(int position);
// TOLERANCE: given x, y, z (null entries not given), the point (null: origin).
void statement_tolerance(const double *const values[3], const double *point);
// AXES with given directions (null: not given); all null: the default axes.
void statement_axes(const double *x, const double *y, const double *z);
// VANE: word (0, 1 on, 2 off), a position (null: none) and m (-1: none).
void statement_vane(int word, const double *position, int m);
void statement_classify(int on);
// FIRMWARE (program 0) or SOFTWARE (program 1) of dash 1, hatch 2, fill 3, text 4.
void statement_drawing_by(int what, int program);
void statement_sfb();
// PYTHON: the last file name given (empty: none).
void statement_python(const char *name);
// HATCH n = on/off (n 0..256, else the range message): hatch n shown or
// not; n 0 (or HATCH on/off) the hatch display as a whole.
void statement_hatch_display(int n, int on);
// HATCH n (0..256, else the range message): hatch n (0 none) given to
// the items of the partition, which are redrawn; one undo step.
void statement_hatch_apply(int n);
// COMMAND on/off: the command window shown or hidden.
void statement_command_window(int on);
// DBLBUFFER: drawing through the back buffer on (1) or off (0).
void statement_double_buffer(int on);
// DIALOGUE: toggle, show, hide (the graphics window in front), or the
// dialogue area's lines (n 1..64 checked first). Only with windows.
enum DialogueRequest { kDialogueToggle = 1, kDialogueShow = 2, kDialogueHide = 3, kDialogueLines = 4 };
void statement_dialogue(int request, int lines);
// OPENGL on/off (the statement and Display.opengl): the current graphics
// window drawn through OpenGL or through the plain window path ("(W) " when
// it is an OpenGL window already), then the model drawn again.
void opengl_switch(int on);
// TILE n = file: the bitmap file (".bmp" when it has no extension) becomes
// fill pattern n (1..16, else the range message) in colour m (default 1)
// on background b (-1, the default, none); keyed pins the pattern to the
// window origin, fit stretches it over the area. A file that cannot be
// read: an "(E) " line with the name and IF-error 3.
struct TileRequest {
    int m = 1;
    int b = -1;
    int keyed = 0;
    int fit = 0;
};
void statement_tile(int n, const char *name, const TileRequest &request);
// TILE ?: the defined fill patterns, one a line.
void tile_table_list();
// PREVIEW: the picture of the current graphics window, as the screen
// shows it, scaled to width x height (the window's own size where not
// given above 0), written as a PNG file under the name given (no default
// extension). No name, no window or a failed write: an "(E) " line and
// IF-error 3.
struct PreviewRequest {
    std::string file;
    int width = 0;
    int height = 0;
};
void statement_preview(const PreviewRequest &request);
// TEXT: the text display of the current view (modes of text_display.h);
// the partitions are in use while the partition is active.
void statement_text(int mode, int redraw_now);
// A statement whose owner is not part of this program yet.


// The hatch definition request of HATCH n = definition.
struct HatchRequest {
    int fill_flag = 0;
    int fill_mode = 0;
    int families = 0;  // complete families, at most 2
    double angle[2] = {0, 0};
    double values[2][4] = {};
    int value_count[2] = {0, 0};
    int actual[2] = {0, 0};
    int pen[2] = {0, 0};
    int dash[2] = {0, 0};
    int thickness[2] = {0, 0};
    int r_flag = 0;
};
void hatch_request_clear(HatchRequest *r);
void hatch_request_fill(HatchRequest *r, int mode);
// One line family: its angle and values; actual negates them at the end.
void hatch_request_family(HatchRequest *r, double angle, const double *values, int count, int actual);
// m (pen 1..255), t (thickness 1..255) and $ (dash 0..255) of the family
// written next.
void hatch_request_pen(HatchRequest *r, int pen);
void hatch_request_thickness(HatchRequest *r, int thickness);
void hatch_request_dash(HatchRequest *r, int dash);
void hatch_request_r(HatchRequest *r);
// Defines hatch n (1..256) from the request.
void hatch_define_request(int n, const HatchRequest &r);
