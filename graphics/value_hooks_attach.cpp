// The display's answers to the expression values B1, B2, F, I, V, COL, FRAG
// and SYS.
#include "graphics/value_hooks_attach.h"

#include <algorithm>
#include <cstring>

#include "cmdlang/functions/value_hooks.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/system_inquiries.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"

namespace {

// B1 is the minimum corner of the view's model box and B2 the maximum,
// whichever way the view stored its two corners.
int model_box(double b1[3], double b2[3]) {
    double a[3], b[3];
    view_box_corner_1(a);
    view_box_corner_2(b);
    for (int k = 0; k < 3; ++k) {
        b1[k] = std::min(a[k], b[k]);
        b2[k] = std::max(a[k], b[k]);
    }
    return 1;
}

int focus_point(double point[3]) {
    get_focus_point(point);
    return 1;
}

int eye_point(double point[3]) {
    get_eye_point(point);
    return 1;
}

// The requested view of the view commands; 0 while a perspective view made
// from the eye point overrides it.
int view_code(int *code) {
    *code = view_state().is_3d ? 0 : view_state().requested_view;
    return 1;
}

// Pens -1 (the background) .. 255; the caller refuses others.
int colour_rgb(int n, double rgb[3], int *highest) {
    *highest = kRampColours - 1;
    rgb[0] = rgb[1] = rgb[2] = 0;
    int status = 0;
    if (n >= -1 && n <= *highest) get_colour_rgb(&n, rgb, &status);
    return 1;
}

// The caller refuses fragments outside 1..count.
int fragment_bits(int n, int bits[2], int *count) {
    *count = kFragmentCount;
    int status = 0;
    if (n >= 1 && n <= kFragmentCount) inquire_bit_status(&n, &bits[0], &bits[1], &status);
    return 1;
}

// SYS: the inquiry tables give at most 14 values or points; 1 done.
int inquire_values(int n, double *values, int capacity, int *count) {
    double found[14];
    int status = 0;
    inquire_value(n, count, found, &status);
    if (status != 1) return 0;
    if (*count > capacity) *count = capacity;
    std::memcpy(values, found, sizeof(double) * size_t(*count));
    return 1;
}

int inquire_point_list(int n, double (*points)[3], int capacity, int *count) {
    double found[14][3];
    int status = 0;
    inquire_points(&n, count, found, &status);
    if (status != 1) return 0;
    if (*count > capacity) *count = capacity;
    std::memcpy(points, found, sizeof(double) * 3 * size_t(*count));
    return 1;
}

int inquire_text_of(int n, char *text) {
    int length = 0, status = 0;
    inquire_text(n, &length, text, &status);
    return status == 1;
}

}  // namespace

void attach_view_value_hooks() {
    ValueHooks &hooks = value_hooks();
    hooks.model_box = model_box;
    hooks.focus_point = focus_point;
    hooks.eye_point = eye_point;
    hooks.view_code = view_code;
    hooks.colour_rgb = colour_rgb;
    hooks.fragment_bits = fragment_bits;
    hooks.inquire_values = inquire_values;
    hooks.inquire_points = inquire_point_list;
    hooks.inquire_text = inquire_text_of;
}
