// The expression values that other subsystems provide: the current view,
// the last polling event and the graphic locator, shape-layer evaluations,
// the command language's inquiries, the pen colours, the GUI
// controls and panels, the cursor and interactive point input, and the
// results of plug-in functions. The layers that own them fill their entries
// at start-up. An entry still empty falls back to the default named beside
// it: an "(E) " line saying what is not available, the kernel status word 3
// and the failure value of its caller (0, the origin, an empty text or
// nothing stored), never a silent success.
#pragma once

// PollingValue: the numeric values of the last polling event.
enum PollingValue { kPollWT = 1, kPollRN, kPollLN, kPollMN, kPollBN, kPollVB };

struct ValueHooks {
    // --- the current view and the cursor ---
    // B1 and B2: the corners of the current view's model box.
    int (*model_box)(double b1[3], double b2[3]) = nullptr;
    int (*focus_point)(double point[3]) = nullptr;  // F
    int (*eye_point)(double point[3]) = nullptr;    // I
    int (*view_code)(int *code) = nullptr;          // V
    // The view-plane coordinates (x, y) of a model point when the current
    // view measures distances in its plane: 1; 0 when distances are taken
    // in space. Empty: 0 (in space; the text-only mode has no view).
    int (*view_plane_point)(const double point[3], double out[2]) = nullptr;
    // The current point was moved: the cursor mark follows it. Empty:
    // nothing (there is no cursor to redraw).
    void (*cursor_moved)(const double point[3]) = nullptr;
    // Interactive point input of a qualified point word: kind 3 J
    // (digitised), 4 G (point input), 5 L (ray pick with the latch letter).
    int (*qualified_point)(int kind, int latch, double point[3]) = nullptr;

    // --- the last polling event and the graphic locator ---
    int (*polling_value)(int which, double *value) = nullptr;
    int (*polling_text)(char *text) = nullptr;       // ST, 132 bytes
    int (*locator_vb_char)(char *text) = nullptr;    // SB
    int (*locator_last_char)(char *text) = nullptr;  // SL

    // --- the shape layer on the first member of PARTITION ---
    // UPOS, UVPOS and DERIVATIVES on the first member of PARTITION: 1 when
    // points were produced.
    int (*curve_point)(double t, double point[3]) = nullptr;
    int (*surface_point)(double u, double v, double point[3]) = nullptr;
    int (*derivatives)(const double at[3], double (*points)[3], int capacity, int *count) = nullptr;

    // --- inquiries of the command language and the kernel ---
    // SYS: numeric, point and text inquiry n.
    int (*inquire_values)(int n, double *values, int capacity, int *count) = nullptr;
    int (*inquire_points)(int n, double (*points)[3], int capacity, int *count) = nullptr;
    int (*inquire_text)(int n, char *text) = nullptr;
    // FRAG: the two fragment bits of fragment n; *count the fragments.
    int (*fragment_bits)(int n, int bits[2], int *count) = nullptr;
    // COL: red, green and blue of pen n in percent; *highest the last pen.
    int (*colour_rgb)(int n, double rgb[3], int *highest) = nullptr;
    // The time of day and the date as texts (T, <T>, D, <D>).
    int (*time_text)(char *text) = nullptr;
    int (*date_text)(char *text) = nullptr;

    // --- GUI controls and panels ---
    int (*panel_handle)(int a, int b, double *handle) = nullptr;
    int (*parameter_text)(const char *name, char *text) = nullptr;  // PARAM; 0: no such name
    int (*infogui_values)(int n, int *values, int *count) = nullptr;  // at most 128
    int (*infopanel_values)(int n, int values[8]) = nullptr;
    int (*invoke_control)(int n, const char *method, const char (*texts)[133], int m, char *result) = nullptr;

    // --- the settings layer keeps its own copy of SIGNIFICANCE ---
    // Empty: nothing (there is no settings layer to tell).
    void (*significance_changed)(int decimals) = nullptr;
};

ValueHooks &value_hooks();

// Callers go through these. Each returns 1 when the value was produced and
// otherwise prints the default's "(E) " line (what names the value in it),
// sets the kernel status word 3 and returns 0 with the outputs cleared.
int vh_model_box(double b1[3], double b2[3]);
int vh_focus_point(double point[3]);
int vh_eye_point(double point[3]);
int vh_view_code(int *code);
void vh_cursor_moved(const double point[3]);
int vh_qualified_point(int kind, int latch, double point[3]);
int vh_polling_value(int which, double *value);
int vh_polling_text(char *text);
int vh_locator_vb_char(char *text);
int vh_locator_last_char(char *text);
int vh_curve_point(double t, double point[3]);
int vh_surface_point(double u, double v, double point[3]);
int vh_derivatives(const double at[3], double (*points)[3], int capacity, int *count);
int vh_inquire_values(int n, double *values, int capacity, int *count);
int vh_inquire_points(int n, double (*points)[3], int capacity, int *count);
int vh_inquire_text(int n, char *text);
int vh_fragment_bits(int n, int bits[2], int *count);
int vh_colour_rgb(int n, double rgb[3], int *highest);
int vh_time_text(char *text);
int vh_date_text(char *text);
int vh_panel_handle(int a, int b, double *handle);
// PARAM: 1 found, 0 no such name (the caller reports), -1 not available.
int vh_parameter_text(const char *name, char *text);
int vh_infogui_values(int n, int *values, int *count);
int vh_infopanel_values(int n, int values[8]);
int vh_invoke_control(int n, const char *method, const char (*texts)[133], int m, char *result);
void vh_significance_changed(int decimals);
// The default's failure for a provider that exists but cannot give the
// value now (no graphics input in the text-only mode): "(E) <what> not
// available", a failed command, the kernel status word 3; returns 0.
int vh_not_available(const char *what);
