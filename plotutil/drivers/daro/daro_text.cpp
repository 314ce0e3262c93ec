// DARO texts, drawn by the device: the character cell (or, with a font,
// one set-up of size, direction, aspect and slant), the characters, and
// the encoder told how far the device moved the pen.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "kernel/geometry/constants.h"
#include "plotutil/drivers/daro/daro_driver.h"
#include "plotutil/drivers/daro/daro_requests.h"
#include "plotutil/rt_numeric.h"

namespace {

constexpr float kRadians = kPlotPiFloat / 180;

void op(int operation, int a1 = 0, int a2 = 0, const char *text = nullptr) {
    daro_operation(&a1, &a2, operation, text);
}
void reserve(int n) { op(6, n); }
void code(int c) { op(0, c); }
void pair(int x, int y) { op(2, x, y); }

void request(float *x, float *y, int c) { daro_move_request(x, y, c); }

int rounded(float v) { return f_nint(v); }

// The steps per unit and the step factor (at least 1).
void steps(float *u, float *f) {
    request(u, f, 1005);
    if (*f < 1) *f = 1;
}

// The encoder is told how far the device moved the pen (the advance in
// steps), and the end point it works out is kept for the next text.
void tell_advance(DaroTextState &t, const int advance[2]) {
    float ax = float(advance[0]), ay = float(advance[1]);
    request(&ax, &ay, 1006);
    float ex = 0, ey = 0;
    request(&ex, &ey, 1002);
    t.last_end[0] = ex;
    t.last_end[1] = ey;
}

// The character cell of a text drawn without a font (the size z along the
// direction c, s), announced again only when it changed, and the advance
// of one character in it.
void plain_cell(DaroTextState &t, float z, float c, float s, int factor, int advance[2]) {
    const int a = rounded(z * c), b = rounded(z * s);
    const int cell[2] = {a > 0 ? a + (a + 14) / 15 : a + a / 15, b > 0 ? b + (b + 14) / 15 : b + b / 15};
    if (cell[0] != t.last_cell[0] || cell[1] != t.last_cell[1]) {
        reserve(10);
        code(14);
        code(8);
    } else {
        reserve(8);
    }
    code(6);
    pair(cell[0], cell[1]);
    t.last_cell[0] = cell[0];
    t.last_cell[1] = cell[1];
    for (int i = 0; i < 2; ++i) {
        const int k = cell[i] < 0 ? 15 : 0;
        advance[i] = cell[i] == 0 ? 0 : (15 * cell[i] - k) / 16 * factor;
    }
}

void font_setup(DaroTextState &t, float c, float s, float h) {
    float u = 0, f = 0;
    steps(&u, &f);
    const int height = int(std::trunc(t.height * u));
    const int dx = int(std::trunc(c * 32767)), dy = int(std::trunc(s * 32767));
    const int p = rounded(t.setup[1]), q = rounded(t.setup[2]);
    const int r = rounded(16 * h);
    t.spacing = r;
    int g = int(std::trunc(t.setup[3])) % 360;
    if (g < 0) g += 360;
    reserve(20);
    code(11);
    code(5);
    code(q == 0 && r == 0 ? 14 : 15);
    pair(0, height);
    pair(dx, dy);
    pair(g, p);
    if (q != 0 || r != 0) pair(q, r);
    t.single_advance = q == 0 && r == 0;
}

// A single symbol: the device's own marks without a font (numbers below
// 16 come after the character set, 16 to 287 are the characters from
// 16 on), the font's characters with one.
void draw_symbol(float x, float y, float h, int symbol, float angle, int n) {
    DaroTextState &t = daro_text_state();
    float font = 99, mode = 99, unused = 0;
    daro_select_font(&font);
    daro_set_text_attributes(&unused, &unused, &unused, &unused, &mode);
    const bool with_font = font != -999 && mode != -999;
    t.height = h;
    if (t.height == 0) return;
    if (std::fabs(x - 999) < 0.1f) x = t.last_end[0];
    if (std::fabs(y - 999) < 0.1f) y = t.last_end[1];
    const float s = std::sin(angle * kRadians), c = std::cos(angle * kRadians);
    int number = symbol, factor = 1;
    if (!with_font) {
        if (symbol < 16) number = symbol + 272, factor = 0;
        else if (symbol < 288) number = symbol - 16;
        else factor = 0;
    }
    request(&x, &y, n < -1 ? 2 : 3);
    float u = 0, f = 0;
    steps(&u, &f);
    float z = t.height * u;
    const float most = std::trunc(16383 / f);
    if (z > most) z = most;
    int advance[2] = {};
    if (!with_font) {
        plain_cell(t, z, c, s, factor, advance);
    } else if (mode == 0) {
        const int a = rounded(z * c), b = rounded(z * s);
        if (a != t.last_font_cell[0] || b != t.last_font_cell[1]) {
            reserve(10);
            code(11);
            code(7);
            code(6);
            pair(a, b);
            t.last_font_cell[0] = a;
            t.last_font_cell[1] = b;
        }
        advance[0] = a * factor;
        advance[1] = b * factor;
    } else {
        const int64_t w = int64_t(std::trunc(z)) * t.spacing / 16;
        advance[0] = int(int64_t(std::trunc(c * 32767)) * w / 32768) * factor;
        advance[1] = int(int64_t(std::trunc(s * 32767)) * w / 32768) * factor;
    }
    if (!with_font && number < 95) {
        op(4, number + 1000, 1);
    } else if (!with_font) {
        reserve(4);
        code(14);
        code(15);
        code(number / 16);
        code(number % 16);
    } else if (symbol <= 31) {
        reserve(3);
        code(14);
        code(symbol / 16);
        code(symbol % 16);
    } else {
        op(4, symbol - 32 + 1000, 1);
    }
    tell_advance(t, advance);
}

}  // namespace

DaroTextState &daro_text_state() {
    static DaroTextState state;
    return state;
}

void daro_text(float x, float y, float h, const char *text, int symbol, float angle, int n) {
    DaroTextState &t = daro_text_state();
    if (n < 0) {
        draw_symbol(x, y, h, symbol, angle, n);
        return;
    }
    if (n == 0) return;
    float font = 99, mode = 99, unused = 0;
    daro_select_font(&font);
    daro_set_text_attributes(&unused, &unused, &unused, &unused, &mode);
    const bool font_mode = font != -999 && mode == -999;
    if (!font_mode) {
        t.height = h;
    } else {
        float a[4] = {}, query = 1000;
        daro_set_text_attributes(&a[0], &a[1], &a[2], &a[3], &query);
        const bool same = t.known && a[0] == t.setup[0] && a[1] == t.setup[1] && a[2] == t.setup[2] &&
                          a[3] == t.setup[3] && h == t.setup_h && angle == t.setup_angle;
        if (same) {
            t.reuse = true;
        } else {
            for (int i = 0; i < 4; ++i) t.setup[i] = a[i];
            t.setup_h = h;
            t.setup_angle = angle;
            t.known = true;
            t.height = a[0];
        }
    }
    if (t.height == 0) return;
    if (std::fabs(x - 999) < 0.1f) x = t.last_end[0];
    if (std::fabs(y - 999) < 0.1f) y = t.last_end[1];
    const float s = std::sin(angle * kRadians), c = std::cos(angle * kRadians);
    if (font_mode) {
        if (t.reuse)
            t.reuse = false;
        else
            font_setup(t, c, s, h);
    }
    const int count = n % 1000;
    const int factor = t.single_advance && font_mode ? 1 : count;
    request(&x, &y, 3);
    float u = 0, f = 0;
    steps(&u, &f);
    float z = t.height * u;
    const float most = std::trunc(16383 / f);
    if (z > most) z = most;
    int advance[2];
    if (!font_mode) {
        plain_cell(t, z, c, s, factor, advance);
    } else {
        const int64_t w = int64_t(std::trunc(z)) * t.spacing / 16;
        advance[0] = int(int64_t(std::trunc(c * 32767)) * w / 32768) * factor;
        advance[1] = int(int64_t(std::trunc(s * 32767)) * w / 32768) * factor;
    }
    if (count > 0) op(3, 0, count, text);
    tell_advance(t, advance);
}
