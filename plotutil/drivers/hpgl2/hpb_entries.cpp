// The HP-GL/2 driver's by-reference entries: each reads its arguments,
// widens single-precision reals and calls the driver operation; and the
// routine table through which the device operations reach the driver.
#include <cstring>
#include <vector>

#include "plotutil/device/device_ops.h"
#include "plotutil/drivers/hpgl2/hpb_driver.h"

void hpb_circle_f(const float *x, const float *y, const float *radius, const float *chord) {
    hpb_circle(*x, *y, *radius, *chord);
}

void hpb_arc_f(const float *x, const float *y, const float *radius, const float *start, const float *end,
               const float *chord) {
    hpb_arc(*x, *y, *radius, *start, *end, *chord);
}

void hpb_plot_f(const float *x, const float *y, const int *code) { hpb_plot_to(*x, *y, int16_t(*code)); }

void hpb_init_f(const int *a, const int *b, const int *character_set, const int *unit_code, const int *c) {
    hpb_init(a, b, *character_set, *unit_code, c);
}

void hpb_text_f(const float *x, const float *y, const float *height, const float *width, const char *text,
                const float *angle, const int *count) {
    hpb_text(*x, *y, *height, *width, text, *angle, *count);
}

void hpb_pen_colour_f(const int *pen, const int *red, const int *green, const int *blue) {
    hpb_pen_colour(*pen, *red, *green, *blue);
}

void hpb_instruction_f(const int *kind, const int *ints, const char *chars, const float *reals, const int *count,
                       const int *separator) {
    hpb_instruction(*kind, ints, chars, reals, *count, *separator);
}

void hpb_real_parameter_f(const float *value) { hpb_real_parameter(*value); }
void hpb_int_parameter_f(const int *value) { hpb_int_parameter(*value); }
void hpb_string_f(const char *text) { hpb_char_parameter(text[0]); }
void hpb_set_mode_f(const int *copies) { hpb_set_copies(*copies); }
void hpb_select_pen_f(const int *pen) { hpb_select_pen(*pen); }
void hpb_pen_colour_index_f(const int *pen, const int *index) { hpb_pen_colour_index(*pen, *index); }

void hpb_fill_type_f(const int *type, const int *pen, const float *first, const float *second) {
    hpb_fill_type(*type, *pen, *first, *second);
}

namespace {

void plot_to(float x, float y, int code) { hpb_plot_to(x, y, int16_t(code)); }
void select_pen(int pen) { hpb_select_pen(pen); }
void circle(float x, float y, float radius, float chord) { hpb_circle(x, y, radius, chord); }
void arc(float x, float y, float radius, float start, float end, float chord) {
    hpb_arc(x, y, radius, start, end, chord);
}
void text(float x, float y, float height, float width, const char *characters, float angle, int count) {
    hpb_text(x, y, height, width, characters, angle, count);
}
void pen_colour(int pen, int red, int green, int blue) { hpb_pen_colour(pen, red, green, blue); }
void pen_colour_index(int pen, int index) { hpb_pen_colour_index(pen, index); }
void set_copies(int copies) { hpb_set_copies(copies); }
void set_offset(float x, float y) { hpb_set_offset(x, y); }

// The device set-up and the plot start both open the device with
// character set 0 and centimetres.
void init() { hpb_init(nullptr, nullptr, 0, 1, nullptr); }

// A tile: fill mode 2, the pattern anchored at the first corner, and
// solid shading in the fill pen.
void fill(int mode, float x, float y, int type, int pen) {
    hpb_set_fill_mode(mode);
    hpb_anchor_corner(x, y);
    hpb_fill_type(type, pen, 100, 0);
}

// A filled polygon past the device's polygon buffer: the same fill set-up
// as a tile, then the band-by-band fill in the current pen (as FP fills a
// tile that fits), the fill pen the set-up chose kept for what follows.
bool fill_large_polygon(int count, const float *vertices, int pen) {
    HpbDriverState &s = hpb_state();
    if (count <= s.polygon_limit) return false;
    fill(2, vertices[0], vertices[1], 10, pen);
    std::vector<float> x(static_cast<size_t>(count)), y(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        x[size_t(i)] = vertices[2 * i];
        y[size_t(i)] = vertices[2 * i + 1];
    }
    int sizes[1] = {count};
    const int fill_pen = s.fill_pen;
    s.fill_pen = -1;
    hpb_polygon(x.data(), y.data(), sizes, 1);
    s.fill_pen = fill_pen;
    return true;
}

// One instruction of the device operations: its mnemonic, then its values
// (reals before integers, as in "PW width,pen"), then the separator; the
// sending kinds (2, 5, 7) flush the buffer.
void send_instruction(int part, const char *mnemonic, const int *values, const float *reals, int count,
                      int separator) {
    if (mnemonic && *mnemonic) hpb_instruction(1, nullptr, mnemonic, nullptr, int(std::strlen(mnemonic)), 0);
    const bool real_part = part == 6 || part == 7;
    const bool with_reals = real_part && reals && count > 0;
    const bool with_ints = values && count > 0;
    if (with_reals) hpb_instruction(6, nullptr, nullptr, reals, count, with_ints ? 0 : separator);
    if (with_ints) {
        if (with_reals) hpb_char_parameter(',');
        hpb_instruction(4, values, nullptr, nullptr, count, separator);
    }
    if (!with_reals && !with_ints) {
        if (separator == 1) hpb_char_parameter(';');
        if (separator == 2) hpb_char_parameter(':');
    }
    if (part == 2 || part == 5 || part == 7) hpb_flush();
}

}  // namespace

void hpgl2_driver_install() {
    DriverRoutines &r = driver_routines(4);
    r.plot_to = plot_to;
    r.select_pen = select_pen;
    r.circle = circle;
    r.arc = arc;
    r.text = text;
    r.send_instruction = send_instruction;
    r.pen_colour = pen_colour;
    r.pen_colour_index = pen_colour_index;
    r.fill = fill;
    r.set_copies = set_copies;
    r.set_offset = set_offset;
    r.hpb_init = init;
    r.raster_plot = [] { hpb_raster_plot(); };
    r.fill_large_polygon = fill_large_polygon;
}
