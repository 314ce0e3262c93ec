// Numbers as labels, and where the pen is: library routines of the driver
// for programs that draw graphs.
#include <cmath>

#include "kernel/geometry/constants.h"
#include "plotutil/drivers/hpgl2/hpb_driver.h"

namespace {

// Formats a value as text and writes it as a label, and reports where the pen stands. The shared
// state remembers the last direction and size, so a label with a given height repeats them only on
// a change. A label moves the pen without updating the current point, so the next absolute move is
// sent as an absolute one, and hpb_where has to add the recorded text advance.
void direction(double degrees) {
    hpb_put_string("DI");
    hpb_put_real(std::cos(degrees * kRadiansPerDegree));
    hpb_put_char(',');
    hpb_put_real(std::sin(degrees * kRadiansPerDegree));
}

}  // namespace

std::string hpb_number_text(double v, int d) {
    char text[64];
    if (d == 0) {
        // Halves round upwards here, so 2.5 becomes "3." and -2.5 becomes "-2."; the branch with
        // decimals rounds the magnitude instead.
        std::snprintf(text, sizeof text, "%.0f.", std::floor(v + 0.5));
    } else if (d == -1) {
        std::snprintf(text, sizeof text, "%.0f", std::floor(v + 0.5));
    } else if (d < -1) {
        // Digits are dropped from the right: d = -3 divides by 100, so 1234 is written as "12".
        std::snprintf(text, sizeof text, "%.0f", std::floor(v / hpb_power(10, -d - 1) + 0.5));
    } else {
        const int n = d > 5 ? 5 : d;
        std::string sign;
        if (v < 0) sign = "-", v = -v;
        double i = std::floor(v);
        const double scale = std::pow(10.0, n);
        double f = std::trunc((v - i) * scale + 0.5);
        // A fraction rounded up to a whole carries over: 3.996 with two decimals gives f = 100 and
        // becomes "4.00".
        if (f == scale) i += 1, f = 0;
        std::snprintf(text, sizeof text, "%s%.0f.%0*.0f", sign.c_str(), i, n, f);
    }
    std::string s = text;
    if (s == "-0" || s == "-0.") s.erase(0, 1);  // no minus before a zero
    return s;
}

void hpb_number(double x, double y, double h, double v, double a, int d) {
    HpbDriverState &s = hpb_state();
    const bool at_pen = x == 999.0 || y == 999.0;
    // Read before the move, because an absolute move clears the flag.
    const bool absolute_before = s.absolute_next;
    if (!at_pen) hpb_pe_move(x, y, 0);
    hpb_end_pe();
    if (std::fabs(a) > 360) {
        direction(s.default_direction);
        s.direction = s.default_direction;
    } else if (std::fabs(a - s.direction) > 0.00001) {
        s.direction = float(a - 360 * std::floor(a / 360));
        direction(s.direction);
    }
    if (h > 0.00001) {
        // At 400 device units per centimetre this is a size in centimetres. In a scaled window it
        // is a percentage instead: h = 1 in a window 50 high gives 2.
        double width = s.scale * h * s.units_f / 400 / 1.44, height = s.scale * h * s.units_f / 400;
        if (s.scaled_window) {
            width = s.scale * (h / 0.0144) / s.window_width;
            height = s.scale * h * 100 / s.window_height;
        }
        if (s.last_width < 0.00001f || s.last_height < 0.00001f || std::fabs(width - s.last_width) > 0.00001 ||
            std::fabs(height - s.last_height) > 0.00001) {
            s.last_width = float(width), s.last_height = float(height);
            hpb_size_instruction(true, width, height);
        }
    } else if (s.default_width > 0.00001f && s.default_height > 0.00001f) {
        s.last_width = s.default_width, s.last_height = s.default_height;
        hpb_size_instruction(true, s.default_width, s.default_height);
    } else {
        s.last_width = s.last_height = 0;
        hpb_size_instruction(false, 0, 0);
    }
    // At least 20 bytes stay free, enough to keep "LB", 17 characters and the terminator in one
    // piece.
    if (s.fill > 60) hpb_flush();
    hpb_put_string("LB");
    const std::string digits = hpb_number_text(v, d);
    hpb_put_string(digits.c_str());
    hpb_put_char(3);
    if (h > 0.00001) hpb_text_advance(at_pen, absolute_before, int(digits.size()), h);
    s.absolute_next = true;
}

// Without a move since the last label, the position is the last known one
// plus how far the labels moved the pen; when that cannot be known (another
// font), the pen is sent to the origin.
void hpb_where(float *x, float *y, float *scale) {
    HpbDriverState &s = hpb_state();
    hpb_end_pe();
    *scale = s.scale;
    if (!s.absolute_next || (s.standard_font && s.text_continues)) {
        *x = float((s.current_x - std::trunc(s.origin_x)) / s.units_f / s.scale);
        *y = float((s.current_y - std::trunc(s.origin_y)) / s.units_f / s.scale);
        if (s.absolute_next) {
            *x += s.advance_x;
            *y += s.advance_y;
        }
        return;
    }
    // The pen really goes to the origin, so the zeros returned are true.
    hpb_pe_move(0, 0, 0);
    *x = *y = 0;
}
