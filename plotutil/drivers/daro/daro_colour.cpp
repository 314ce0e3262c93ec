// DARO colours as halftone fill patterns: a colour in one of five models
// becomes yellow, magenta and cyan ink amounts, black is taken out of
// them, and each ink percentage becomes a fill-pattern number (a fixed
// device pattern, or one defined from an ordered-dither cell and kept for
// the rest of the run, numbered downwards from 239).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "plotutil/drivers/daro/daro_driver.h"
#include "plotutil/drivers/daro/daro_requests.h"

namespace {

// Turns a colour into four halftone pattern numbers and sends the device requests that go with
// them. daro_define_colour checks the values, converts them to ink fractions, takes out the common
// black and asks daro_ink_pattern for each ink. That returns a remembered number, or takes a new
// one, builds its dots and sends them through daro_define_fill_pattern. The numbers live in the
// shared colour state, so inks of equal strength and cell size reuse one pattern. Requests go out
// through daro_operation as a reserved length followed by exactly that many characters.
void op(int operation, int a1 = 0, int a2 = 0) { daro_operation(&a1, &a2, operation, nullptr); }
// The length counts 1 for each code and the digit count for each number: selecting a pattern sends
// two codes and three digits, hence 5.
void reserve(int n) { op(6, n); }
void code(int c) { op(0, c); }
void number(int v, int digits) { op(7, v, digits); }

int radix() {
    int a1 = 0, a2 = 0, operation = 12;
    // The answer comes back through the first argument.
    daro_operation(&a1, &a2, operation, nullptr);
    return a1;
}

// T[j][i]: the dot count from which bit j (weight 2^j) of cell row i is set.
constexpr int kThreshold[8][8] = {
    {64, 55, 47, 43, 40, 52, 57, 62}, {59, 33, 24, 29, 20, 27, 36, 54}, {45, 31, 16, 9, 5, 13, 22, 50},
    {37, 18, 12, 4, 1, 7, 25, 42},    {41, 21, 8, 2, 3, 11, 17, 38},    {49, 26, 14, 6, 10, 15, 32, 46},
    {53, 35, 28, 19, 30, 23, 34, 60}, {61, 58, 51, 39, 44, 48, 56, 63},
};
constexpr int kOddRow[4] = {170, 170, 170, 255};
constexpr int kEvenRow[4] = {0, 170, 85, 255};
// Lowest percentage of each of the four levels used with cell side 2: 70 reaches 28 and 68 but not
// 87, so it takes level 2; below 28 no pattern is used.
constexpr int kLevelFrom[4] = {28, 68, 87, 100};

// The thresholds are 1 to 64, each once, so the eight rows together have exactly as many bits set
// as there are dots, and a darker cell keeps the dots of a lighter one. With 3 dots, row 4 meets
// thresholds 1 and 3 at bits 3 and 4 and gives 8 + 16 = 24.
int cell_byte(int row, int dots) {
    int byte = 0;
    for (int j = 0; j < 8; ++j)
        if (kThreshold[j][row] <= dots) byte |= 1 << j;
    return byte;
}

// Gives the side of the dither cell; a larger side allows finer steps of ink.
int levels(int selector) { return selector < 4 ? 2 : selector < 8 ? 4 : selector < 16 ? 8 : 16; }

bool within(float v, float low, float high) {
    // The fraction is dropped before the test, so 1.4 passes a limit of 1 and -0.4 a limit of 0.
    const float t = std::trunc(v);
    return t >= low && t <= high;
}

// A new pattern number, or 0 once they are used up.
int next_number() {
    DaroColourState &c = daro_colour_state();
    // The last number given out is 74. After that callers get 0 and remember nothing.
    if (c.next <= 74) return 0;
    return --c.next;
}

}  // namespace

DaroColourState &daro_colour_state() {
    static DaroColourState state;
    return state;
}

void rgb_to_inks(float r, float g, float b, float inks[3]) {
    // The ink order is yellow, magenta, cyan, the complements of blue, green and red; the later
    // arrays rely on it.
    inks[0] = 1 - b;
    inks[1] = 1 - g;
    inks[2] = 1 - r;
}

float hls_value(float low, float high, float h) {
    // One turn either way is enough, as hls_to_rgb shifts the hue by no more than 120.
    if (h >= 360) h -= 360;
    if (h < 0) h += 360;
    switch (int(std::trunc(h / 60))) {
    case 0: return low + (high - low) * h / 60;
    case 1:
    case 2: return high;
    case 3: return low + (high - low) * (240 - h) / 60;
    default: return low;
    }
}

void hls_to_rgb(float h, float l, float s, float rgb[3]) {
    if (s == 0) {
        rgb[0] = rgb[1] = rgb[2] = l;
        return;
    }
    // m2 is the highest and m1 the lowest channel value. With l = 0.5 and s = 1 they are 1 and 0,
    // and hue 0 comes out as pure red.
    const float m2 = l <= 0.5f ? l * (1 + s) : l + s - l * s;
    const float m1 = 2 * l - m2;
    rgb[0] = hls_value(m1, m2, h + 120);
    rgb[1] = hls_value(m1, m2, h);
    rgb[2] = hls_value(m1, m2, h - 120);
}

void hsv_to_rgb(float h, float s, float v, float rgb[3]) {
    if (s == 0) {
        rgb[0] = rgb[1] = rgb[2] = v;
        return;
    }
    // Hue 360 is the same as 0; comparing the whole part also catches values such as 360.4 that
    // pass the range check.
    if (int(std::trunc(h)) == 360) h = 0;
    const int i = int(std::trunc(h / 60));
    const float f = h / 60 - float(i);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    // One row for each 60 degrees of hue. Hue 120 with s = v = 1 gives i = 2, f = 0 and so (p, v,
    // t) = (0, 1, 0), green.
    const float table[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    const int k = i >= 1 && i <= 5 ? i : 0;
    for (int n = 0; n < 3; ++n) rgb[n] = table[k][n];
}

void yiq_to_rgb(float y, float i, float q, float rgb[3]) {
    rgb[0] = y + (41 * i + 27 * q) / 43.3f;
    rgb[1] = y + (-702 * i - 1624 * q) / 2554.7f;
    rgb[2] = y + (-48 * i + 74 * q) / 43.3f;
}

void daro_dither_cell_8(int percentage, int L, int values[128]) {
    // Integer division rounds down: side 8 at 51 percent gives 32 dots, the same as 50.
    const int dots = L * L * percentage / 100;
    for (int r = 0; r < 32; ++r)
        for (int k = 0; k < 4; ++k) values[4 * r + k] = cell_byte(r % 8, dots);
}

void daro_dither_cell_16(int percentage, int L, int values[128]) {
    const int dots = L * L * percentage / 100;
    int count[4];
    // The dots are spread over four 8 by 8 quarters, the first ones taking the remainder: 3
    // percent of 256 is 7 dots, shared as 2, 2, 2, 1.
    for (int q = 0; q < 4; ++q) count[q] = dots / 4 + (q < dots % 4 ? 1 : 0);
    for (int r = 0; r < 32; ++r) {
        const int row = r % 16;
        // Quarters 0 and 1 are the upper and lower left, 2 and 3 the upper and lower right.
        const int left = row < 8 ? 0 : 1, right = row < 8 ? 2 : 3;
        const int a = cell_byte(row % 8, count[left]), b = cell_byte(row % 8, count[right]);
        values[4 * r] = a;
        values[4 * r + 1] = b;
        values[4 * r + 2] = a;
        values[4 * r + 3] = b;
    }
}

void daro_define_fill_pattern(const int values[128], int, int pattern) {
    const int r = radix();
    if (pattern < 16 || pattern > 239) return;
    const int n = pattern - 15;
    for (int row = 0; row < 32; ++row) {
        // A number below the radix fits in one code; a larger one needs two digits, another
        // request code and one more character reserved.
        if (n < r) {
            reserve(12);
            code(14);
            code(22);
            code(n);
        } else {
            reserve(13);
            code(14);
            code(34);
            number(n, 2);
        }
        code(row);
        for (int k = 0; k < 4; ++k) {
            const int b = std::abs(values[4 * row + k]);
            // Each byte goes out as two 4-bit halves, high half first: 170 is sent as 10 and 10.
            code(b / 16 % 16);
            code(b % 16);
        }
    }
}

int daro_ink_pattern(int P, int L) {
    DaroColourState &c = daro_colour_state();
    if (P < 1) return 0;
    if (P > 100) P = 100;  // an ink beyond full stays full
    const int dots = L * L * P / 100;
    // This also guards the index dots - 1 below. With side 8, 1 percent rounds down to no dots,
    // while with side 16 it gives 2.
    if (dots == 0) return 0;
    int values[128];
    if (L == 2) {
        int level = 0;
        for (int k = 0; k < 4; ++k)
            if (P >= kLevelFrom[k]) level = k + 1;
        if (level == 0) return 0;
        if (c.coverage[level - 1]) return c.coverage[level - 1];
        const int number_now = next_number();
        if (!number_now) return 0;
        for (int r = 0; r < 32; ++r)
            for (int k = 0; k < 4; ++k) values[4 * r + k] = r % 2 == 0 ? kOddRow[level - 1] : kEvenRow[level - 1];
        daro_define_fill_pattern(values, 32, number_now);
        return c.coverage[level - 1] = number_now;
    }
    // Side 4 uses the fixed patterns 240 to 255, one for each dot count, and takes no new number.
    if (L == 4) return dots + 239;
    // Side 8 is remembered by dot count, so percentages with equal dots share a pattern; side 16
    // is remembered by percentage.
    int &cached = L == 8 ? c.dots[dots - 1] : c.percent[P - 1];
    if (cached) return cached;
    const int number_now = next_number();
    if (!number_now) return 0;
    if (L == 8)
        daro_dither_cell_8(P, L, values);
    else
        daro_dither_cell_16(P, L, values);
    daro_define_fill_pattern(values, 32, number_now);
    return cached = number_now;
}

void daro_send_colour_definition(int black, int yellow, int magenta, int cyan, int index) {
    // Index 0 passes daro_define_colour but sends nothing; its caller still gets the patterns.
    if (index < 1 || index > 1024) return;
    for (int p : {black, yellow, magenta, cyan})
        if (p < 0 || p > 255) return;
    reserve(13);
    code(14);
    code(35);
    number(index, 3);
    // Black is the first parameter but the last value sent.
    number(yellow, 2);
    number(magenta, 2);
    number(cyan, 2);
    number(black, 2);
}

void daro_select_fill_pattern(int pattern) {
    if (pattern < 0 || pattern > 1024) return;
    reserve(5);
    code(14);
    code(44);
    number(pattern, 3);
}

void daro_define_colour(int model, float c1, float c2, float c3, int index, int selector, int patterns[4],
                        int send) {
    // Row 0 is a filler so that the model number indexes the limits directly.
    static const float kLow[6][3] = {{}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {-1, -1, -1}};
    static const float kHigh[6][3] = {{}, {1, 1, 1}, {1, 1, 1}, {360, 1, 1}, {360, 1, 1}, {1, 1, 1}};
    // A refused colour leaves the caller's patterns as they were.
    if (model < 1 || model > 5 || index < 0 || index > 1024) return;
    const float c[3] = {c1, c2, c3};
    for (int k = 0; k < 3; ++k)
        if (!within(c[k], kLow[model][k], kHigh[model][k])) return;
    const int L = levels(selector);
    float inks[3], rgb[3];
    switch (model) {
    case 1: inks[0] = c1, inks[1] = c2, inks[2] = c3; break;
    case 2: rgb_to_inks(c1, c2, c3, inks); break;
    case 3:
        hls_to_rgb(c1, c2, c3, rgb);
        rgb_to_inks(rgb[0], rgb[1], rgb[2], inks);
        break;
    case 4:
        hsv_to_rgb(c1, c2, c3, rgb);
        rgb_to_inks(rgb[0], rgb[1], rgb[2], inks);
        break;
    default:
        yiq_to_rgb(c1, c2, c3, rgb);
        rgb_to_inks(rgb[0], rgb[1], rgb[2], inks);
        break;
    }
    int P[3];
    // Percentages are rounded by adding a half. From side 8 up the ink is squared first, which
    // lightens middle tones: 0.5 becomes 25 percent instead of 50.
    for (int k = 0; k < 3; ++k)
        P[k] = int(std::trunc((L < 8 ? inks[k] : inks[k] * inks[k]) * 100 + 0.5f));
    // The share common to the three inks is printed as black: 80, 50, 30 becomes black 30 with 50,
    // 20 and 0 left.
    const int K = std::min(P[0], std::min(P[1], P[2]));
    for (int &p : P) p -= K;
    patterns[0] = daro_ink_pattern(K, L);
    patterns[1] = daro_ink_pattern(P[0], L);
    patterns[2] = daro_ink_pattern(P[1], L);
    patterns[3] = daro_ink_pattern(P[2], L);
    if (send) daro_send_colour_definition(patterns[0], patterns[1], patterns[2], patterns[3], index);
}
