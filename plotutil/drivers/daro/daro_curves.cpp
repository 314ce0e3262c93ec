// DARO circles and arcs, drawn by the device: a pen-up move to the start
// point, then one instruction with the vector to the centre (and, for an
// arc, from the centre to the end) in steps; the chord resolution is the
// curve mode sent before.
#include <cmath>
#include <cstdlib>

#include "kernel/geometry/constants.h"
#include "plotutil/drivers/daro/daro_driver.h"
#include "plotutil/drivers/daro/daro_requests.h"

namespace {

void op(int operation, int a1 = 0, int a2 = 0) { daro_operation(&a1, &a2, operation, nullptr); }
void reserve(int n) { op(6, n); }
void code(int c) { op(0, c); }
void number(int v, int digits) { op(7, v, digits); }
void pair(float x, float y) { op(2, int(std::trunc(x)), int(std::trunc(y))); }

void request(float x, float y, int c) { daro_move_request(&x, &y, c); }

// Degrees to -180..180, then to radians.
float reduced_degrees(float a) {
    a = a - 360 * std::trunc(a / 360);
    return a > 180 ? a - 360 : a;
}

// A long vector: the sign code, the parts above 4096 steps, the sign code
// again and the parts below.
void vector_group(float x, float y) {
    const int sign = 20 + (x < 0 ? 1 : 0) + (y < 0 ? 2 : 0);
    const float ax = std::fabs(x), ay = std::fabs(y);
    code(sign);
    number(int(std::trunc(ax / 4096)), 2);
    number(int(std::trunc(ay / 4096)), 2);
    code(sign);
    number(int(std::trunc(std::fmod(ax, 4096.0f))), 2);
    number(int(std::trunc(std::fmod(ay, 4096.0f))), 2);
}

}  // namespace

void daro_arc(float x, float y, float a3, float a4, float radius, int c) {
    if (c != 6 && c != 7) return;
    float s = 0, factor = 0;
    const int query = 1005;
    daro_move_request(&s, &factor, query);
    const bool circle = c == 6 || std::fabs(a4 - a3) >= 360;
    const float d3 = reduced_degrees(a3), d4 = reduced_degrees(a4);
    const float r3 = d3 * kPlotPiFloat / 180, r4 = d4 * kPlotPiFloat / 180;
    const bool long_form = radius * s > 32767;
    if (radius * s > 8388607 && s > 0) radius = 8388607 / s;
    const float px = x + radius * std::cos(r3), py = y + radius * std::sin(r3);
    request(px, py, 3);
    const float ox = -(px - x) * s, oy = -(py - y) * s;
    if (std::fabs(ox) < 1 && std::fabs(oy) < 1) return;
    if (circle) {
        if (long_form) {
            reserve(12);
            code(12);
            code(13);
            vector_group(ox, oy);
        } else {
            reserve(9);
            code(12);
            code(5);
            pair(ox, oy);
        }
        return;
    }
    const float ex = radius * std::cos(r4) * s, ey = radius * std::sin(r4) * s;
    const float dx = std::trunc(ox) + std::trunc(ex), dy = std::trunc(oy) + std::trunc(ey);
    const float sweep = d4 - d3;
    if (sweep < 180 && std::fabs(dx) < 1 && std::fabs(dy) < 1) return;
    const int direction = sweep > 0 ? 1 : 0;
    if (long_form) {
        int a1 = 0, a2 = 0, radix = 12;
        daro_operation(&a1, &a2, radix, nullptr);
        reserve(22);
        code(12);
        code(direction + 8);
        vector_group(ox, oy);
        vector_group(ex, ey);
    } else {
        reserve(16);
        code(12);
        code(direction);
        pair(ox, oy);
        pair(ex, ey);
    }
    request(dx, dy, 1008);
}
