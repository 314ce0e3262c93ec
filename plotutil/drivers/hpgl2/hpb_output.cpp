// The HP-GL/2 driver's output buffer, its number formats and the encoded
// polyline (PE) moves. The buffer goes out whenever it holds 80 bytes, so
// the device receives the stream in 80-byte pieces.
#include <cmath>

#include "plotutil/console.h"
#include "plotutil/device/device_ops.h"
#include "plotutil/drivers/hpgl2/hpb_driver.h"

namespace {

HpbSink &sink() {
    static HpbSink current = hpb_send;
    return current;
}

void put_digits(unsigned long long magnitude) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    while (n > 0) hpb_put_char(digits[--n]);
}

}  // namespace

HpbDriverState &hpb_state() {
    static HpbDriverState state;
    return state;
}

HpbSink hpb_set_sink(HpbSink next) {
    const HpbSink previous = sink();
    sink() = next ? next : hpb_send;
    return previous;
}

void hpb_put_char(int byte) {
    HpbDriverState &s = hpb_state();
    s.buffer[s.fill++] = static_cast<unsigned char>(byte);
    if (s.fill == kHpbBufferSize) {
        sink()(s.fill, reinterpret_cast<const char *>(s.buffer));
        s.fill = 0;
    }
}

void hpb_flush() {
    HpbDriverState &s = hpb_state();
    if (s.fill > 0) sink()(s.fill, reinterpret_cast<const char *>(s.buffer));
    s.fill = 0;
}

void hpb_put_string(const char *text) {
    for (; *text; ++text) hpb_put_char(static_cast<unsigned char>(*text));
}

void hpb_put_int(int32_t value) {
    if (value < 0) hpb_put_char('-');
    put_digits(value < 0 ? static_cast<unsigned long long>(-static_cast<long long>(value))
                         : static_cast<unsigned long long>(value));
}

// Four decimals, rounded, without trailing ".0000": 2.5 is "2.5000",
// 3.99996 is "4", and a small negative value that rounds to 0 is "-0".
void hpb_put_real(double value) {
    if (std::isnan(value)) value = 0;
    if (value < 0) {
        hpb_put_char('-');
        value = -value;
    }
    if (value > 9e18) value = 9e18;
    unsigned long long whole = static_cast<unsigned long long>(value);
    long long fraction = static_cast<long long>((value - double(whole)) * 10000 + 0.5);
    if (fraction >= 10000) {
        whole += 1;
        fraction = 0;
    }
    put_digits(whole);
    if (fraction == 0) return;
    hpb_put_char('.');
    for (long long scale = 1000; scale > 0; scale /= 10) hpb_put_char(char('0' + fraction / scale % 10));
}

// Base 64 of the encoded polyline: the sign in the lowest bit, six bits a
// digit from the lowest, digits 63..126 and a last digit 191..254.
void hpb_put_pe_number(int32_t n) {
    unsigned long long v = n >= 0 ? 2ull * static_cast<unsigned long long>(n)
                                  : 1ull + 2ull * static_cast<unsigned long long>(-static_cast<long long>(n));
    while (v > 63) {
        hpb_put_char(int(v % 64) + 63);
        v >>= 6;
    }
    hpb_put_char(int(v) + 191);
}

void hpb_end_pe() {
    HpbDriverState &s = hpb_state();
    if (!s.pe_open) return;
    hpb_put_char(';');
    s.pe_open = false;
}

void hpb_pe_open() {
    HpbDriverState &s = hpb_state();
    if (s.pe_open) return;
    hpb_put_string("PE");
    s.pe_open = true;
}

void hpb_pe_close() { hpb_end_pe(); }

// Each term is truncated on its own, in single precision.
int32_t hpb_device_x(double x) {
    const HpbDriverState &s = hpb_state();
    return int32_t(s.units_f * float(x) * s.scale) + int32_t(s.origin_x);
}

int32_t hpb_device_y(double y) {
    const HpbDriverState &s = hpb_state();
    return int32_t(s.units_f * float(y) * s.scale) + int32_t(s.origin_y);
}

namespace {

// One PE move in device units: with relative set (dx, dy) is the step
// from the current point, otherwise (dx, dy) is the device point itself,
// sent absolute once after a "=" was asked for and as the step to it
// after that.
void pe_move_to(int32_t dx, int32_t dy, int draw, bool relative) {
    HpbDriverState &s = hpb_state();
    hpb_pe_open();
    if (draw == 0) hpb_put_char('<');
    if (relative) {
        s.current_x += dx;
        s.current_y += dy;
    } else {
        const int32_t X = dx, Y = dy;
        if (s.absolute_next) {
            hpb_put_char('=');
            s.absolute_next = false;
        } else {
            dx = X - s.current_x;
            dy = Y - s.current_y;
        }
        s.current_x = X;
        s.current_y = Y;
    }
    hpb_put_pe_number(dx);
    hpb_put_pe_number(dy);
}

}  // namespace

void hpb_pe_move(double x, double y, int draw, int relative) {
    const HpbDriverState &s = hpb_state();
    if (relative)
        pe_move_to(int32_t(s.units_f * float(x) * s.scale), int32_t(s.units_f * float(y) * s.scale), draw, true);
    else
        pe_move_to(hpb_device_x(x), hpb_device_y(y), draw, false);
}

void hpb_pe_move_units(int32_t x, int32_t y, int draw, int relative) {
    const HpbDriverState &s = hpb_state();
    if (relative)
        pe_move_to(x, y, draw, true);
    else
        pe_move_to(x + int32_t(s.origin_x), y + int32_t(s.origin_y), draw, false);
}

double hpb_floor(double value) { return std::floor(value); }
double hpb_ceil(double value) { return std::ceil(value); }

float hpb_power(int base, int exponent) {
    float product = 1;
    const int n = exponent < 0 ? -exponent : exponent;
    for (int i = 0; i < n; ++i) product *= float(base);
    return exponent < 0 ? 1.0f / product : product;
}

void hpb_pe_number(int value) { hpb_put_pe_number(value); }

void hpb_pech(int value) {
    if (value < 63 || value > 126) {
        con_printf("ERROR: hpb_pech - value out of range.\n");
        return;
    }
    hpb_put_char(value);
}

void hpb_char_parameter(char c) {
    hpb_end_pe();
    hpb_put_char(static_cast<unsigned char>(c));
}

void hpb_int_parameter(int value) {
    hpb_end_pe();
    hpb_put_int(value);
}

void hpb_real_parameter(double value) {
    hpb_end_pe();
    hpb_put_real(value);
}

void hpb_string_parameter(const char *text) {
    hpb_end_pe();
    hpb_put_string(text);
}

// Values are separated by "," and the separator follows the last one, so
// an instruction stays well formed ("LA1,4,2,4;").
void hpb_instruction(int kind, const int *ints, const char *chars, const float *reals, int count, int separator) {
    hpb_end_pe();
    if (separator < 0 || separator > 2) separator = 0;
    const bool characters = kind == 1 || kind == 2;
    const bool integers = kind == 4 || kind == 5;
    const bool real_values = kind == 6 || kind == 7;
    if (!characters && !integers && !real_values) return;
    for (int i = 0; i < count; ++i) {
        if (characters) {
            if (chars) hpb_put_char(static_cast<unsigned char>(chars[i]));
            continue;
        }
        if (i > 0) hpb_put_char(',');
        if (integers && ints) hpb_put_int(ints[i]);
        if (real_values && reals) hpb_put_real(double(reals[i]));
    }
    if (separator == 1) hpb_put_char(';');
    if (separator == 2) hpb_put_char(':');
    if (kind == 2 || kind == 5 || kind == 7) hpb_flush();
}
