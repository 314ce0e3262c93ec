// The routine table through which the device operations reach the DUZ
// driver.
#include "plotutil/device/device_ops.h"
#include "plotutil/drivers/duz/duz_driver.h"

namespace {

// These adapters fit the table's signatures and drop the arguments the driver has no use for.
void plot_to(float x, float y, int code) { duz_plot_to(x, y, code); }
void begin_plot(int, int, int) { duz_begin_plot(); }
void select_pen(int pen) { duz_select_pen(pen); }
void set_line_type(int kind, const float *elements, int count) { duz_set_dash_pattern(kind, elements, count); }
void circle(float x, float y, float radius, float) { duz_circle(x, y, radius); }
void arc(float x, float y, float radius, float start, float end, float) { duz_arc(x, y, radius, start, end); }
// The unnamed number after the height is ignored, since the width of a text comes from the aspect
// in the driver's state.
void text(float x, float y, float height, float, const char *characters, float angle, int count) {
    duz_text(x, y, height, characters, angle, count);
}
// The fraction is cut off, and duz_select_font ignores results other than 1 and 2.
void select_font(float font) { duz_select_font(int(font)); }
void set_text_shape(float ratio, float slant) { duz_set_text_shape(ratio, slant); }

}  // namespace

void duz_driver_install() {
    // Entries not assigned below keep what they held.
    DriverRoutines &r = driver_routines(1);
    r.plot_to = plot_to;
    r.begin_plot = begin_plot;
    r.select_pen = select_pen;
    r.set_line_type = set_line_type;
    r.circle = circle;
    r.arc = arc;
    r.text = text;
    r.select_font = select_font;
    r.set_text_shape = set_text_shape;
}
