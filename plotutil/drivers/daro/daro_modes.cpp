// The DARO attribute and mode instructions the device operations use:
// text attributes (kept on the driver's side), fonts, the curve mode, pen
// definitions and copies. Arguments out of range end a call silently;
// special values return the stored state instead of sending.
#include <cmath>

#include "kernel/geometry/constants.h"
#include "plotutil/drivers/daro/daro_driver.h"
#include "plotutil/drivers/daro/daro_requests.h"

namespace {

// Keeps one record of attributes for the run and sends the instructions that go with it. Text
// attributes change just the record, fonts and the curve mode are both sent and recorded, and pen
// definitions and copies are sent without being recorded. A sender first reserves exactly as many
// places as the codes it then emits, so the two must be changed together.
void op(int operation, int a1 = 0, int a2 = 0) { daro_operation(&a1, &a2, operation, nullptr); }
void reserve(int n) { op(6, n); }
void code(int c) { op(0, c); }

int radix() {
    int a1 = 0, a2 = 0, operation = 12;
    daro_operation(&a1, &a2, operation, nullptr);
    return a1;
}

bool near_zero(float v) { return std::fabs(v) <= 0.00001f; }

}  // namespace

DaroAttributes &daro_attributes() {
    static DaroAttributes attributes;
    return attributes;
}

void daro_set_text_attributes(float *size, float *aspect, float *slant, float *angle, float *mode) {
    DaroAttributes &a = daro_attributes();
    const int whole = int(std::trunc(*mode));
    if (whole == 99) {
        *mode = a.mode;
        return;
    }
    // Mode 1000 reads the attributes like other positive modes but leaves the stored mode alone. A
    // negative mode goes on to set values.
    if (whole != 1000) a.mode = *mode;
    if (*mode > 0 && !near_zero(*mode)) {
        *size = a.size;
        *aspect = a.aspect;
        *slant = a.slant;
        *angle = a.angle;
        return;
    }
    // Mode 0 restores the defaults, except for the font and curve mode, which record what was last
    // sent to the device.
    if (near_zero(*mode)) {
        const float font = a.font;
        const int curve[2] = {a.curve[0], a.curve[1]};
        a = DaroAttributes();
        a.font = font;
        a.curve[0] = curve[0];
        a.curve[1] = curve[1];
        return;
    }
    // A positive size replaces the stored one and a negative size multiplies it: -2 turns 0.5 into
    // 1. Size 0 ends the call before aspect, slant and angle are looked at, and 999 leaves a value
    // as it is.
    if (*size > 0.00001f) {
        if (*size != 999) a.size = *size;
    } else if (*size < -0.00001f) {
        a.size *= std::fabs(*size);
    } else {
        return;
    }
    if (*aspect != 999) {
        // The aspect is kept in sixteenths, moved slightly away from zero: 0.75 becomes 12.005,
        // and 0 counts as 1.
        const float ratio = *aspect == 0 ? 1 : *aspect;
        const float c = ratio * 16;
        a.aspect = c + (c < 0 ? -0.005f : 0.005f);
    }
    if (*slant != 999) {
        if (*slant == 0) {
            a.slant = 0;
        } else {
            float degrees = *slant;
            // The limit keeps the stored slant, 128 times the tangent, below 128: 44.5 degrees
            // give about 125.8.
            if (degrees > 44.5f) degrees = 44.5f;
            if (degrees < -44.5f) degrees = -44.5f;
            const float r = degrees * kPlotPiFloat / 180;
            a.slant = 128 * std::sin(r) / std::cos(r);
        }
    }
    if (*angle != 999) a.angle = *angle;
}

void daro_select_font(float *font) {
    DaroAttributes &a = daro_attributes();
    if (*font < 0) {
        reserve(2);
        code(14);
        code(8);
        a.font = *font;
    } else if (std::trunc(*font) <= 10) {
        reserve(6);
        code(11);
        code(0);
        code(9);
        code(11);
        code(7);
        code(int(std::trunc(*font)));
        a.font = *font;
    } else {
        *font = a.font;
    }
}

void daro_set_curve_mode(int *first, int *second) {
    DaroAttributes &a = daro_attributes();
    if (*first == 99) {
        *first = a.curve[0];
        *second = a.curve[1];
        return;
    }
    // 999 keeps one half of the mode, yet both halves are sent, so the device gets a complete
    // pair.
    if (*first != 999) a.curve[0] = *first;
    if (*second != 999) a.curve[1] = *second;
    reserve(6);
    code(11);
    code(0);
    code(8);
    code(11);
    code(a.curve[0]);
    code(a.curve[1]);
}

void daro_define_pen(int type, int width, int pen) {
    const int r = radix();
    // The pen must fit in one code, hence the limit by the radix: with 95, pens 1 to 94 pass.
    if (type < 1 || type > 16 || width < 1 || width > 16 || pen < 1 || pen >= r) return;
    reserve(5);
    code(14);
    code(18);
    code(type);
    code(width);
    code(pen);
}

void daro_select_media(int count) {
    // A count outside 1..63 becomes one copy instead of ending the call.
    if (count < 1 || count > 63) count = 1;
    reserve(3);
    code(14);
    code(27);
    code(count);
}
