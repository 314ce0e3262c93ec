// The current attributes of new items and their setters and readers.
#include "kernel/state/current_attributes.h"

#include "kernel/state/hooks.h"
#include "kernel/state/pen_word.h"

static CurrentAttributes g_current;

CurrentAttributes &current_attributes() { return g_current; }

namespace {

void pen_changed() {
    if (kernel_hooks().current_pen_changed) kernel_hooks().current_pen_changed(g_current.pen);
}

void store_thickness(int stored) {
    g_current.thickness = stored;
    if (stored > 0) g_current.thick_lines = 1;
}

}  // namespace

extern "C" {

void set_current_pen(const int *pen) {
    g_current.pen = *pen;
    pen_changed();
}

void set_current_dash(const int *dash) { g_current.dash = *dash; }
void set_current_thickness(const int *thickness_number) { store_thickness(*thickness_number - 1); }
void set_current_font(const int *font_number) { g_current.font = *font_number - 1; }
void set_current_fragment(const int *fragment) { g_current.fragment = *fragment; }
void set_current_hatch(const int *hatch) { g_current.hatch = *hatch; }
void set_secondary_colour(const int *colour) { g_current.secondary_colour = *colour; }
void set_current_tile(const int *tile) { g_current.tile = *tile; }
void set_current_render(const int *render) { g_current.render = *render; }
void set_current_text_angle(const double *radians) { g_current.text_angle = *radians; }
void set_current_char_size(const double *size) { g_current.char_size = *size; }
void set_current_text_ratio(const double *ratio) { g_current.text_ratio = *ratio; }
void set_current_justification(const int *code) { g_current.justification = *code; }

void set_default_occurrence(const int *mask) {
    if (*mask >= 0) g_current.occurrence = *mask;
}

void set_current_boxed(const int *on) { g_current.boxed = *on; }
void set_current_underlined(int on) { g_current.underlined = on; }

void set_current_approximation(const int *n) {
    if (*n >= 4 && *n <= 256) g_current.approximation = *n & ~1;
}

void set_current_pen_word(const int *word) {
    int pen, dash, thickness;
    unpack_pen_word(*word, &pen, &dash, &thickness);
    g_current.pen = pen;
    g_current.dash = dash;
    store_thickness(thickness);
    pen_changed();
}

void get_current_colour(int *pen) { *pen = g_current.pen; }
void get_current_dash(int *dash) { *dash = g_current.dash; }
void get_current_thickness(int *thickness) { *thickness = g_current.thickness; }
void get_current_font(int *font) { *font = g_current.font; }
void get_current_fragment(int *fragment) { *fragment = g_current.fragment; }
void get_current_hatch(int *hatch) { *hatch = g_current.hatch; }
void get_secondary_colour(int *colour) { *colour = g_current.secondary_colour; }
void get_current_tile(int *tile) { *tile = g_current.tile; }
void get_current_render(int *render) { *render = g_current.render; }
void get_current_char_size(double *size) { *size = g_current.char_size; }
void get_current_text_ratio(double *ratio) { *ratio = g_current.text_ratio; }
void get_current_justification(int *code) { *code = g_current.justification; }
void get_default_occurrence(int *mask) { *mask = g_current.occurrence; }

int get_current_approximation(int *n) {
    *n = g_current.approximation;
    return *n;
}

void get_current_pen_word(int *word) { *word = pack_pen_word(g_current.pen, g_current.dash, g_current.thickness); }

}  // extern "C"
