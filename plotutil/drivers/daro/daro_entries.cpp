// The routine table through which the device operations reach the DARO
// driver.
#include "plotutil/device/device_model.h"
#include "plotutil/device/device_ops.h"
#include "plotutil/drivers/daro/daro_driver.h"
#include "plotutil/drivers/daro/daro_requests.h"

namespace {

void plot_to(float x, float y, int code) { daro_move_request(&x, &y, code); }

// The configuration's STEPS value becomes the encoder's scales at every
// plot start: the scales a plot changes return to it at its end.
void begin_plot(int p, int q, int r) {
    daro_configure_scales(device_model().daro_steps);
    daro_begin_plot(p, q, r);
}

void select_pen(int pen) { daro_select_pen(pen); }

// The device operations pass the count of elements, or 1000 (solid) and
// 1001 (the pattern just defined), as the code.
void set_line_type(int, const float *elements, int code) { daro_set_line_type(elements, code); }

void set_text_shape(float ratio, float height) {
    float size = height, aspect = ratio, slant = 999, angle = 999, mode = -999;
    daro_set_text_attributes(&size, &aspect, &slant, &angle, &mode);
}

void circle(float x, float y, float radius, float) { daro_arc(x, y, 0, 0, radius, 6); }
void arc(float x, float y, float radius, float start, float end, float) { daro_arc(x, y, start, end, radius, 7); }

// The text's width-to-height ratio is the width factor of a font.
void text(float x, float y, float height, float width, const char *characters, float angle, int count) {
    if (count < 0) return;  // the device layer sends texts, not single symbols
    daro_text(x, y, height > 0 ? width / height : 0, characters, 0, angle, count);
}

void select_font(float font) { daro_select_font(&font); }
void set_curve_mode(int index, int state) { daro_set_curve_mode(&index, &state); }
void define_pen(int type, int width, int pen) { daro_define_pen(type, width, pen); }
void select_media(int copies) { daro_select_media(copies); }
void define_pen_slot(int slot, int a, int b) { daro_define_pen_slot(&slot, &a, &b); }

// A tile colour (red, green, blue 0..1) under its number, in halftone
// patterns of the configured colour pattern number.
void define_colour(float r, float g, float b, int colour, int pattern) {
    int patterns[4] = {};
    daro_define_colour(2, r, g, b, colour, pattern, patterns, 1);
}

void select_fill_pattern(int pattern) { daro_select_fill_pattern(pattern); }

void flush() {
    int a1 = 0, a2 = 0;
    const int operation = 5;
    daro_operation(&a1, &a2, operation, nullptr);
}

}  // namespace

void daro_driver_install() {
    DriverRoutines &r = driver_routines(2);
    r.plot_to = plot_to;
    r.begin_plot = begin_plot;
    r.select_pen = select_pen;
    r.set_line_type = set_line_type;
    r.set_text_shape = set_text_shape;
    r.circle = circle;
    r.arc = arc;
    r.text = text;
    r.select_font = select_font;
    r.set_curve_mode = set_curve_mode;
    r.define_pen = define_pen;
    r.select_media = select_media;
    r.define_pen_slot = define_pen_slot;
    r.raster_plot = [] { daro_raster_plot(); };
    r.define_colour = define_colour;
    r.select_fill_pattern = select_fill_pattern;
    r.flush = flush;
}
