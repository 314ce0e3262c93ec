// Diagrams in user units with the HP-GL/2 driver: a first value and a
// step of 1, 2, 4, 5 or 8 times a power of ten that fit data on an axis,
// a labelled axis with a tick every unit, and data drawn as a line and/or
// centred marks. Arrays may be interleaved (every k-th element); the first
// value and the step are kept in the two cells behind the n values.
#include <cmath>
#include <cstdlib>

#include "kernel/geometry/constants.h"
#include "plotutil/drivers/hpgl2/hpb_driver.h"

namespace {

// Scales data for an axis, draws the axis and plots the data, with one axis unit standing for one
// step of the values. hpb_scale leaves a first value and a step behind the data, hpb_graph_line
// reads those two cells to turn values into axis positions, and hpb_axis takes the same pair as
// arguments. The cells therefore have to be filled before a line is drawn. All drawing goes
// through the shared driver state, and label origin, text direction and size are put back
// afterwards.
constexpr float kLn10 = 2.3025851f;

// The step factor thresholds, log10 of 2, 4, 5 and 8.
struct Thresholds {
    float two, four, five, eight;
};

const Thresholds &thresholds() {
    static const Thresholds t = {float(std::log(2.0) / std::log(10.0)), float(std::log(4.0) / std::log(10.0)),
                                 float(std::log(5.0) / std::log(10.0)), float(std::log(8.0) / std::log(10.0))};
    return t;
}

}  // namespace

// The array needs room up to index (n + 1) * |k|: with n = 5 and k = 2 the results go to cells 10
// and 12. A negative k still reads forwards but yields a falling axis.
void hpb_scale(float *values, double length, int n, int k) {
    const int m = std::abs(k);
    if (!values || n < 1 || m == 0) return;
    float L = float(std::fabs(length));
    if (L < 1) L = 1;
    // One unit is held back because rounding the first value outwards can use up to a step. For
    // lengths under 2 half the length is larger and keeps the divisor above zero.
    const float usable = L - 1 > L / 2 ? L - 1 : L / 2;
    float smallest = values[0], largest = values[0];
    for (int i = 1; i < n; ++i) {
        const float v = values[i * m];
        if (v < smallest) smallest = v;
        if (v > largest) largest = v;
    }
    float raw = (largest - smallest) / usable;
    // Equal values give a range of 0, whose logarithm is unusable, so the step becomes 1.
    if (!(raw > 0)) raw = 1;
    const float g = std::log10(raw);
    int e = int(std::floor(g));
    // The fraction picks the factor. Data from 0 to 37 on length 10 gives raw 4.11, e = 0 and f =
    // 0.61, which lies between log 4 and log 5, so the step is 5.
    const float f = g - float(e);
    const Thresholds &t = thresholds();
    int factor = 1;
    if (f <= 0) factor = 1;
    else if (f <= t.two) factor = 2;
    else if (f <= t.four) factor = 4;
    else if (f <= t.five) factor = 5;
    else if (f <= t.eight) factor = 8;
    else e += 1;
    float step = float(factor) * hpb_power(10, e);
    float first;
    if (k > 0) {
        first = float(hpb_floor(smallest / step)) * step;
    } else {
        first = float(hpb_ceil(largest / step)) * step;
        step = -step;
    }
    values[n * m] = first;
    values[(n + 1) * m] = step;
}

void hpb_axis(double x, double y, const char *title, int n, double length, double angle, double first,
              double step) {
    HpbDriverState &s = hpb_state();
    const double a = angle - 360 * std::floor(angle / 360);
    const float theta = float(a * kRadiansPerDegree);
    if (s.label_origin != 1) hpb_put_string("LO1");
    // The sign of n chooses the side for ticks and text: left of the axis direction when it is
    // zero or positive, right when negative.
    const float tau = float((n >= 0 ? a + 90 : a - 90) * kRadiansPerDegree);
    const float tx = std::cos(tau) / 8, ty = std::sin(tau) / 8;
    const float dx = std::cos(theta), dy = std::sin(theta);
    const int count = n < 0 ? -n : n;

    double d = step, v = first;
    if (std::fabs(d) < 0.00001) d = 1;
    int e = 0;
    double title_length = count * 0.14 / 1.44 * 1.5;
    if (std::fabs(d) > 100 || std::fabs(d) < 0.01) {
        // Values shown over a power of ten, named after the title.
        e = int(std::floor(std::log(std::fabs(d)) / double(kLn10)));
        d /= hpb_power(10, e);
        v /= hpb_power(10, e);
        title_length = (count + 7.5) * 0.14 / 1.44 * 1.5;
    }
    const double offset = (length - title_length) / 2;

    hpb_pe_move(x, y, 0);
    hpb_pe_move(tx, ty, 1, 1);
    hpb_pe_move(-tx, -ty, 1, 1);
    // Truncation towards zero makes the step back the exact opposite of the step out, so ticks
    // cause no drift. A length of 4.5 draws five units but labels only 0 to 4.
    for (int i = 0, units = int(std::ceil(length)); i < units; ++i) {
        hpb_pe_move(dx, dy, 1, 1);
        hpb_pe_move(tx, ty, 1, 1);
        hpb_pe_move(-tx, -ty, 1, 1);
    }

    double px, py;
    if (n >= 0) {
        px = x + 0.25 * (std::cos(tau) - dx);
        py = y + 0.25 * (std::sin(tau) - dy);
    } else {
        // Text grows upwards from its lower left origin, so 0.37 less the height 0.12 leaves the
        // same gap of 0.25 as on the other side.
        px = x + 0.37 * std::cos(tau) - 0.25 * dx;
        py = y + 0.37 * std::sin(tau) - 0.25 * dy;
    }
    for (int i = 0, last = int(length); i <= last; ++i) {
        hpb_number(px, py, 0.12, v, a, 2);
        v += d;
        px += dx;
        py += dy;
    }

    const double q = n >= 0 ? 0.5 : 0.64;
    hpb_text(x + offset * dx + q * std::cos(tau), y + offset * dy + q * std::sin(tau), 0.14, 0.14, title, a, count);
    if (e != 0) {
        hpb_text(999, 999, 0.14, 0.14, "* 10", a, 4);
        const double up = (a + 90) * kRadiansPerDegree;
        hpb_pe_move(0.07 * std::cos(up), 0.07 * std::sin(up), 0, 1);
        hpb_number(999, 999, 0.07, e, a, -1);
    }
    if (s.label_origin != 1) {
        hpb_put_string("LO");
        hpb_put_int(s.label_origin);
    }
}

void hpb_graph_line(const float *x, const float *y, int n, int k, int j, int mark) {
    HpbDriverState &s = hpb_state();
    const int m = std::abs(k);
    if (!x || !y || n < 1 || m == 0) return;
    const float x0 = x[n * m], y0 = y[n * m];
    float sx = x[(n + 1) * m], sy = y[(n + 1) * m];
    if (std::fabs(sx) < 0.00001f) sx = 1;
    if (std::fabs(sy) < 0.00001f) sy = 1;
    auto point = [&](int i, int draw) { hpb_pe_move((x[i] - x0) / sx, (y[i] - y0) / sy, draw); };
    // A negative j gives marks only, 0 the line only, and a positive j both, with a mark at every
    // j-th point.
    if (j >= 0) {
        point(0, 0);
        for (int i = 1; i < n; ++i) point(i * m, 1);
    }
    if (j == 0) return;
    if (!s.symbols_sent) {
        hpb_define_symbols();
        s.symbols_sent = true;
    }
    hpb_end_pe();
    hpb_put_string("DI1,0");
    hpb_size_instruction(s.default_width > 0.00001f && s.default_height > 0.00001f, s.default_width,
                         s.default_height);
    hpb_put_string("SASM");
    hpb_put_char(mark >= 1 && mark <= 14 ? 'A' + mark : 'A');
    const int every = std::abs(j) * m;
    for (int i = 0; i < n * m; i += every) point(i, 0);
    hpb_end_pe();
    hpb_put_string("SM;SS");
    // Size and direction return to what the state records, since hpb_number omits instructions
    // when the state already matches.
    hpb_size_instruction(s.last_width > 0.00001f && s.last_height > 0.00001f, s.last_width, s.last_height);
    hpb_put_string("DI");
    hpb_put_real(std::cos(double(s.direction) * kRadiansPerDegree));
    hpb_put_char(',');
    hpb_put_real(std::sin(double(s.direction) * kRadiansPerDegree));
}
