// The hook table of expression values from other subsystems and the
// defaults its entries fall back to while those subsystems are missing.
#include "cmdlang/functions/value_hooks.h"

#include <string>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/messages/print_text.h"
#include "kernel/state/flags.h"

// Keeps one process-wide table of optional callbacks and wraps its entries in vh_ functions that
// callers can use whether or not an entry has been filled. A wrapper with a filled entry forwards
// its arguments and returns the callback's result unchanged, so status and messages are then up to
// the provider. With an empty entry the value wrappers go through not_available, which prints one
// line, marks the command as failed and returns 0. The two notification wrappers, for the cursor
// and for the significance, do nothing in that case. Entries are looked up at call time, so one
// filled later takes effect from the next call.
ValueHooks &value_hooks() {
    // Built on the first call, so code that fills entries during static initialisation in another
    // source file still finds a constructed table with null entries.
    static ValueHooks hooks;
    return hooks;
}

namespace {

ValueHooks &h() { return value_hooks(); }

// A value whose provider is missing: the "(E) " line, a failed command and
// the kernel status word 3.
int not_available(const std::string &what) {
    cmd_print_text(("(E) " + what + " not available").c_str());
    cmd_set_iferr_failed();
    set_last_status(3);
    return 0;
}

void clear_point(double p[3]) { p[0] = p[1] = p[2] = 0; }

}  // namespace

// Gives providers outside this file the same report as an empty entry, since not_available itself
// is local to the file.
int vh_not_available(const char *what) { return not_available(what); }

// Both corners are zeroed before the report, so a caller that ignores the result computes with the
// origin and not with uninitialised memory.
int vh_model_box(double b1[3], double b2[3]) {
    if (h().model_box) return h().model_box(b1, b2);
    clear_point(b1);
    clear_point(b2);
    return not_available("The view box (B1, B2) is");
}

int vh_focus_point(double point[3]) {
    if (h().focus_point) return h().focus_point(point);
    clear_point(point);
    return not_available("The focus point (F) is");
}

int vh_eye_point(double point[3]) {
    if (h().eye_point) return h().eye_point(point);
    clear_point(point);
    return not_available("The eye point (I) is");
}

int vh_view_code(int *code) {
    if (h().view_code) return h().view_code(code);
    *code = 0;
    return not_available("The view code (V) is");
}

void vh_cursor_moved(const double point[3]) {
    if (h().cursor_moved) h().cursor_moved(point);
}

int vh_qualified_point(int kind, int latch, double point[3]) {
    if (h().qualified_point) return h().qualified_point(kind, latch, point);
    clear_point(point);
    return not_available("Interactive point input is");
}

int vh_polling_value(int which, double *value) {
    if (h().polling_value) return h().polling_value(which, value);
    *value = 0;
    return not_available("Polling values are");
}

int vh_polling_text(char *text) {
    if (h().polling_text) return h().polling_text(text);
    text[0] = 0;
    return not_available("The polling text (ST) is");
}

int vh_locator_vb_char(char *text) {
    if (h().locator_vb_char) return h().locator_vb_char(text);
    text[0] = 0;
    return not_available("The locator character (SB) is");
}

int vh_locator_last_char(char *text) {
    if (h().locator_last_char) return h().locator_last_char(text);
    text[0] = 0;
    return not_available("The locator character (SL) is");
}

int vh_curve_point(double t, double point[3]) {
    if (h().curve_point) return h().curve_point(t, point);
    return not_available("Curve evaluation (UPOS) is");
}

int vh_surface_point(double u, double v, double point[3]) {
    if (h().surface_point) return h().surface_point(u, v, point);
    return not_available("Surface evaluation (UVPOS) is");
}

// On the default path the zero count is what tells the caller that points holds nothing to read;
// the array itself is left alone. The inquiry wrappers below follow the same rule.
int vh_derivatives(const double at[3], double (*points)[3], int capacity, int *count) {
    if (h().derivatives) return h().derivatives(at, points, capacity, count);
    *count = 0;
    return not_available("Derivatives are");
}

int vh_inquire_values(int n, double *values, int capacity, int *count) {
    if (h().inquire_values) return h().inquire_values(n, values, capacity, count);
    *count = 0;
    return not_available("System inquiries are");
}

int vh_inquire_points(int n, double (*points)[3], int capacity, int *count) {
    if (h().inquire_points) return h().inquire_points(n, points, capacity, count);
    *count = 0;
    return not_available("System inquiries are");
}

int vh_inquire_text(int n, char *text) {
    if (h().inquire_text) return h().inquire_text(n, text);
    text[0] = 0;
    return not_available("System inquiries are");
}

int vh_fragment_bits(int n, int bits[2], int *count) {
    if (h().fragment_bits) return h().fragment_bits(n, bits, count);
    *count = 0;
    return not_available("Fragments are");
}

int vh_colour_rgb(int n, double rgb[3], int *highest) {
    if (h().colour_rgb) return h().colour_rgb(n, rgb, highest);
    *highest = 0;
    return not_available("The colour table is");
}

int vh_time_text(char *text) {
    if (h().time_text) return h().time_text(text);
    text[0] = 0;
    return not_available("The time of day is");
}

int vh_date_text(char *text) {
    if (h().date_text) return h().date_text(text);
    text[0] = 0;
    return not_available("The date is");
}

int vh_panel_handle(int a, int b, double *handle) {
    if (h().panel_handle) return h().panel_handle(a, b, handle);
    *handle = 0;
    return not_available("Panels are");
}

// The result has three states. On 0, fn_text_of_text reports "bad parameter" and sets the status
// word to 1, so returning not_available's 0 here would print a second error and overwrite status
// 3. The -1 keeps the two cases apart, and the caller then just returns an empty text.
int vh_parameter_text(const char *name, char *text) {
    if (h().parameter_text) return h().parameter_text(name, text);
    text[0] = 0;
    not_available("GUI parameters are");
    return -1;
}

int vh_infogui_values(int n, int *values, int *count) {
    if (h().infogui_values) return h().infogui_values(n, values, count);
    *count = 0;
    return not_available("GUI controls are");
}

int vh_infopanel_values(int n, int values[8]) {
    if (h().infopanel_values) return h().infopanel_values(n, values);
    return not_available("Panels are");
}

// The default writes only the terminating zero, so result must have room for at least one byte
// even when no provider exists.
int vh_invoke_control(int n, const char *method, const char (*texts)[133], int m, char *result) {
    if (h().invoke_control) return h().invoke_control(n, method, texts, m, result);
    result[0] = 0;
    return not_available("GUI controls are");
}

void vh_significance_changed(int decimals) {
    if (h().significance_changed) h().significance_changed(decimals);
}
