// The DARO plot start, pen selection and line types, all sent through the
// stream encoder's operations (reserve 6, code 0, number 7, delta pair 2).
#include <cmath>
#include <cstdlib>

#include "plotutil/drivers/daro/daro_driver.h"
#include "plotutil/drivers/daro/daro_requests.h"
#include "plotutil/rt_numeric.h"

namespace {

void op(int operation, int a1 = 0, int a2 = 0) { daro_operation(&a1, &a2, operation, nullptr); }
void reserve(int n) { op(6, n); }
void code(int c) { op(0, c); }
void number(int v, int digits) { op(7, v, digits); }
void pair(int dx, int dy) { op(2, dx, dy); }

void request(float x, float y, int c) { daro_move_request(&x, &y, c); }

int radix() {
    int a1 = 0, a2 = 0, operation = 12;
    daro_operation(&a1, &a2, operation, nullptr);
    return a1;
}

// A step count of a dash element: never 0 unless the element is the
// missing half of the last pair.
int dash_steps(float value, float f, bool may_be_zero) {
    int n = f_nint(value / f);
    if (n == 0 && !may_be_zero) n = value < 0 ? -1 : 1;
    return n;
}

float held(float v) { return v > 32767 ? 32767 : v < -32767 ? -32767 : v; }

}  // namespace

int &daro_last_pen() {
    static int pen = 1;
    return pen;
}

void daro_begin_plot(int p, int q, int r) {
    op(1, r);
    request(float(-p), float(-q), 1007);
    static const float kPattern[2] = {-0.1f, 0.1f};
    daro_set_line_type(kPattern, 2);
    daro_set_line_type(kPattern, 0);
    int first = 7, second = 2;
    daro_set_curve_mode(&first, &second);
    float font = -999;
    daro_select_font(&font);
}

void daro_select_pen(int pen) {
    const int n = std::abs(pen) % 1025;
    if (n == 0 || n == daro_last_pen()) return;
    daro_last_pen() = n;
    if (n <= 16 || n < radix()) {
        reserve(2);
        code(4);
        code(n);
    } else {
        reserve(5);
        code(14);
        code(32);
        number(n, 3);
    }
    request(float(n), 0, 1004);
}

void daro_set_line_type(const float *elements, int c) {
    if (c == 0 || c == 1) {
        reserve(2);
        code(13);
        code(c == 0 ? 1 : 0);
        return;
    }
    if (c > 16) {
        reserve(3);
        code(11);
        code(8);
        code(c - 1000);
        return;
    }
    if (c < 2 || !elements) return;
    const int n = c;
    reserve((n + 1) / 2 * 7 + 2);
    code(13);
    code(n);
    float s = 0, f = 0;  // steps per user unit and the step factor
    const int query = 1005;
    daro_move_request(&s, &f, query);
    if (f < 1) f = 1;
    for (int i = 0; i < n; i += 2) {
        const bool last_odd = i + 1 >= n;
        const float e = held(s * f * elements[i]);
        const float g = last_odd ? 0 : held(s * f * elements[i + 1]);
        pair(dash_steps(e, f, false), dash_steps(g, f, last_odd));
    }
}
