// Data plots with the DARO driver: the first value and step that fit data
// on an axis (stored behind the data: n values read every |k|-th, the
// first value at n*|k|, the step at (n+1)*|k|), the plotting factor, and
// where the pen is.
#include <cmath>
#include <cstdlib>

#include "kernel/geometry/constants.h"
#include "plotutil/drivers/daro/daro_driver.h"
#include "plotutil/drivers/daro/daro_requests.h"

namespace {

constexpr float kNiceSteps[] = {1, 2, 4, 5, 8, 10, 20};
constexpr int kNiceCount = 7;

}  // namespace

void daro_scale(float *values, float length, int n, int k) {
    const int m = std::abs(k);
    if (!values || n < 1 || m == 0 || !(length > 0)) return;
    float smallest = values[0], largest = values[0];
    for (int i = 1; i < n; ++i) {
        const float v = values[i * m];
        if (v < smallest) smallest = v;
        if (v > largest) largest = v;
    }
    const float fudge = smallest < 0 ? -0.99f : 0.01f;
    float d = (largest - smallest) / length;
    if (d <= 0) d = std::fabs(2 * smallest / length) + 1;
    float t = std::pow(10.0f, std::floor(std::log10(d)));
    int step = 5;
    for (int i = 0; i < kNiceCount; ++i)
        if (d / t - 0.01f <= kNiceSteps[i]) {
            step = i;
            break;
        }
    float increment = 0, first = 0;
    for (;;) {
        increment = t * kNiceSteps[step];
        first = std::trunc(smallest / increment + fudge) * increment;
        if (largest <= (length + 0.01f) * increment + first) break;
        const float coarse = std::trunc(smallest / t + fudge) * t;
        if (largest <= (length + 0.01f) * increment + coarse) {
            first = coarse;
            break;
        }
        // Past the largest step the next decade starts again from 1, so
        // that the search always ends.
        if (++step == kNiceCount) {
            step = 0;
            t *= 10;
        }
    }
    first -= std::trunc(((first - largest) / increment + length) / 2) * increment;
    if (smallest == 0 || first == 0 || (smallest < 0) != (first < 0)) first = 0;
    if (k < 1) {
        first = std::trunc(length + 0.5f) * increment + first;
        increment = -increment;
    }
    values[n * m] = first;
    values[(n + 1) * m] = increment;
}

void daro_set_factor(float factor) {
    float x = factor, y = factor;
    const int request = 1001;
    daro_move_request(&x, &y, request);
}

void daro_where(float *x, float *y, float *factor) {
    int request = 1002;
    daro_move_request(x, y, request);
    float fx = 0, fy = 0;
    request = 1003;
    daro_move_request(&fx, &fy, request);
    *factor = fx;
}

// From the end nearer the pen, so the pen travels least; the symbols fall
// on the same points either way.
void daro_polyline_data(const float *xs, const float *ys, int n, int k, int j, int symbol) {
    const int m = std::abs(k);
    if (!xs || !ys || n < 1 || m == 0) return;
    const float x0 = xs[n * m], y0 = ys[n * m];
    float dx = xs[(n + 1) * m], dy = ys[(n + 1) * m];
    if (std::fabs(dx) < 0.00001f) dx = 1;  // no step: the values as they are
    if (std::fabs(dy) < 0.00001f) dy = 1;
    auto px = [&](int i) { return (xs[i * m] - x0) / dx; };
    auto py = [&](int i) { return (ys[i * m] - y0) / dy; };
    float pen_x = 0, pen_y = 0, factor = 0;
    daro_where(&pen_x, &pen_y, &factor);
    const float d1 = std::fmax(std::fabs(px(0) - pen_x), std::fabs(py(0) - pen_y));
    const float d2 = std::fmax(std::fabs(px(n - 1) - pen_x), std::fabs(py(n - 1) - pen_y));
    const bool backward = d2 < d1;
    const int every = std::abs(j);
    int counter = every;
    if (j == 0) counter = 2;  // never reaches 1 again: no symbols
    else if (backward) counter = ((n - 1) / every) * every + every - (n - 1);
    float font = 99;
    daro_select_font(&font);
    const float selected = font;
    if (selected != -999) {
        float own = -999;
        daro_select_font(&own);
    }
    constexpr float kSymbolHeight = 0.08f * 2.54f;
    for (int step = 0; step < n; ++step) {
        const int i = backward ? n - 1 - step : step;
        float x = px(i), y = py(i);
        if (j != 0 && counter == every) {
            daro_text(x, y, kSymbolHeight, nullptr, symbol, 0, step == 0 || j < 0 ? -1 : -2);
            counter = 1;
            continue;
        }
        if (j != 0) ++counter;
        if (j < 0) continue;
        const int code = step == 0 ? 3 : 2;
        daro_move_request(&x, &y, code);
    }
    if (selected != -999) {
        float again = selected;
        daro_select_font(&again);
    }
}

// Ticks every unit; values every second unit (the inch-based layout puts
// two units between values); the title centred after half the values; a
// power of ten after the title when the step is very large or small.
void daro_axis(float x, float y, const char *title, int nc, float length, float angle, float first,
               float increment) {
    constexpr float U = 2.54f;
    const float side = nc >= 0 ? 1.0f : -1.0f;
    const float radians = angle * kPiFloat / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    const int count = std::abs(nc);
    auto at = [&](float along, float across, float *px, float *py) {
        *px = x + along * c - across * s;
        *py = y + along * s + across * c;
    };
    int e = 0;
    if (increment != 0) {
        float a = std::fabs(increment);
        while (a >= 99) a /= 10, ++e;
        while (a < 0.01f) a *= 10, --e;
    }
    const float power = std::pow(10.0f, float(-e));
    const int ticks = int(std::trunc(length + 1));
    const int labels = (ticks + 1) / 2;
    int countdown = labels / 2 > 0 ? labels / 2 : 1;
    float value = first * power;
    const float across = side * 0.15f * U - 0.05f * U;
    for (int i = 0; i < labels; ++i) {
        float px, py;
        at(2.0f * float(i) - (i == 0 ? 0.1f : 0.2f) * U, across, &px, &py);
        daro_number(px, py, 0.21f, value, angle, 2);
        value += increment * 2 * power;
        if (--countdown != 0) continue;
        const float h = 0.14f * U;
        const float start = 0.5f * length - 0.07f * U * float(e != 0 ? count + 7 : count);
        const float title_across = side * 0.325f * U - 0.075f * U;
        float tx, ty;
        at(start, title_across, &tx, &ty);
        daro_text(tx, ty, h, title, 0, angle, count);
        if (e != 0) {
            at(start + float(count + 2) * h, title_across, &tx, &ty);
            daro_text(tx, ty, h, "*10", 0, angle, 3);
            at(start + float(count + 5) * h, title_across + 0.8f * h, &tx, &ty);
            daro_number(tx, ty, 0.07f * U, float(e), angle, -1);
        }
    }
    const float tick = side * 0.07f * U;
    float px, py;
    at(float(ticks - 1), 0, &px, &py);
    int code = 3;
    daro_move_request(&px, &py, code);
    code = 2;
    for (int i = ticks - 1; i >= 0; --i) {
        float qx, qy;
        at(float(i), 0, &px, &py);
        at(float(i), tick, &qx, &qy);
        daro_move_request(&px, &py, code);
        daro_move_request(&qx, &qy, code);
        daro_move_request(&px, &py, code);
    }
}
