// Fonts and labels of the HP-GL/2 driver for programs that draw with it:
// a font with default size, slant, direction and label origin, labels in
// those defaults, and the bookkeeping of how far labels written at the pen
// have moved it (so that the pen position can be told without asking the
// device).
#include <cmath>
#include <cstring>

#include "kernel/geometry/constants.h"
#include "plotutil/drivers/hpgl2/hpb_driver.h"

namespace {

bool stroke_weight_ok(int w) { return w == -7 || w == -3 || w == 0 || w == 3 || w == 7 || w == 9999; }

}  // namespace

void hpb_size_instruction(bool with_sizes, double width, double height) {
    hpb_put_string(hpb_state().scaled_window ? "SR" : "SI");
    if (!with_sizes) return;
    hpb_put_real(width);
    hpb_put_char(',');
    hpb_put_real(height);
}

void hpb_text_advance(bool at_pen, bool absolute_before, int characters, double width) {
    HpbDriverState &s = hpb_state();
    const double a = double(s.direction) * kRadiansPerDegree;
    if (characters < 0) {
        if (!at_pen || s.default_height <= 0.00001f || !s.text_continues) return;
        s.advance_x += float(width * 1.5 * std::cos(a));
        s.advance_y += float(width * 1.5 * std::sin(a));
        return;
    }
    const double length = characters * (width / 1.44) * 1.5;
    const float ax = float(length * std::cos(a)), ay = float(length * std::sin(a));
    if (!at_pen || !absolute_before) {
        s.text_continues = true;
        s.advance_x = ax;
        s.advance_y = ay;
    } else if (s.text_continues) {
        s.advance_x += ax;
        s.advance_y += ay;
    }
}

void hpb_select_font(int symbol_set, int spacing, double width, double height, int posture, int stroke,
                     int typeface, double slant, double direction, int label_origin) {
    HpbDriverState &s = hpb_state();
    if (label_origin == 0) label_origin = 1;
    // Only the fixed-spaced upright stick font at origin 1 keeps the
    // advance that labels are counted with.
    if ((symbol_set <= 0 && s.character_set == 0) || spacing == 1 || posture == 1 ||
        (typeface >= 0 && typeface != 48) || (label_origin >= 0 && label_origin != 1))
        s.standard_font = false;
    hpb_end_pe();
    hpb_put_string("SD1,");
    hpb_put_int(symbol_set < 0 ? s.character_set : symbol_set);
    if (spacing == 0 || spacing == 1) {
        hpb_put_string(",2,");
        hpb_put_int(spacing);
    }
    if (posture == 0 || posture == 1) {
        hpb_put_string(",5,");
        hpb_put_int(posture);
    }
    if (stroke_weight_ok(stroke)) {
        hpb_put_string(",6,");
        hpb_put_int(stroke);
    }
    if (typeface >= 0) {
        hpb_put_string(",7,");
        hpb_put_int(typeface);
    }
    hpb_put_char(';');
    if (width > 0.00001 && height > 0.00001) {
        if (s.scaled_window) {
            s.default_width = float(width * 100 / s.window_width * s.scale);
            s.default_height = float(height * 100 / s.window_height * s.scale);
        } else {
            s.default_width = float(s.scale * width * s.units_f / 400);
            s.default_height = float(s.scale * height * s.units_f / 400);
        }
    }
    if (slant > -89.99999 && slant < 89.99999) {
        const double reduced = slant - 360 * std::floor(slant / 360);
        hpb_put_string("SL");
        hpb_put_real(std::tan(reduced * kRadiansPerDegree));
    }
    if (direction > -360 && direction < 360) s.default_direction = float(direction - 360 * std::floor(direction / 360));
    if (label_origin >= 1 && label_origin <= 19) {
        hpb_put_string("LO");
        hpb_put_int(label_origin);
        s.label_origin = label_origin;
    }
}

void hpb_label(double x, double y, const char *text) {
    HpbDriverState &s = hpb_state();
    hpb_end_pe();
    if (std::fabs(s.default_direction - s.direction) > 0.00001f) {
        hpb_put_string("DI");
        hpb_put_real(std::cos(double(s.default_direction) * kRadiansPerDegree));
        hpb_put_char(',');
        hpb_put_real(std::sin(double(s.default_direction) * kRadiansPerDegree));
        s.direction = s.default_direction;
    }
    if (s.default_width > 0.00001f && s.default_height > 0.00001f) {
        if (s.last_width < 0.00001f || s.last_height < 0.00001f ||
            std::fabs(s.last_width - s.default_width) > 0.00001f ||
            std::fabs(s.last_height - s.default_height) > 0.00001f) {
            s.last_width = s.default_width;
            s.last_height = s.default_height;
            hpb_size_instruction(true, s.default_width, s.default_height);
        }
    } else {
        s.last_width = s.last_height = 0;
        hpb_size_instruction(false, 0, 0);
    }
    hpb_pe_move(x, y, 0);
    hpb_end_pe();
    if (int(std::strlen(text)) + s.fill > 75) hpb_flush();
    hpb_put_string("LB");
    for (const char *c = text; *c; ++c) {
        const int byte = static_cast<unsigned char>(*c);
        if (hpb_label_char_ok(byte)) hpb_put_char(byte);
    }
    hpb_put_char(3);
    s.absolute_next = true;
    // How far this label moved the pen is not counted, so an advance of
    // earlier labels no longer tells where the pen is.
    s.text_continues = false;
}
