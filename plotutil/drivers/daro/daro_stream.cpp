// The DARO stream encoder: code characters (32 + value), radix-95
// numbers, delta moves with one opcode for both signs and lengths, blocks
// of at most 128 characters framed by STX, a blank and ETX, segments and
// the end of a plot. Nothing is written per instruction: every block goes
// out whole.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "plotutil/device/plot_output.h"
#include "plotutil/drivers/daro/daro_driver.h"
#include "plotutil/drivers/daro/daro_requests.h"
#include "plotutil/rt_numeric.h"

namespace {

void default_writer(const char *bytes, int count) { plot_device_write(bytes, count); }

DaroWriter &writer() {
    static DaroWriter current = default_writer;
    return current;
}

constexpr int kInitialisation[37] = {1, 0, 0, 1, 7, 94, 8, 10, 8, 2, 5, 8, 3, 0, 8, 4, 2, 3, 0,
                                     0, 13, 8, 5, 2, 3, 1, 0, 13, 8, 6, 1, 3, 14, 4, 1, 9, 1};
constexpr int kEndOfPlot[8] = {1, 1, 10, 24, 4, 1, 8, 0};

// Rows: signed digit count of dy (-3..3); columns: of dx.
constexpr int kDelta[7][7] = {
    {19, 43, 47, 31, 46, 42, 18}, {51, 23, 59, 35, 58, 22, 50}, {55, 63, 27, 39, 26, 62, 54},
    {29, 33, 37, 0, 38, 34, 30},  {53, 61, 25, 36, 24, 60, 52}, {49, 21, 57, 32, 56, 20, 48},
    {17, 41, 45, 28, 44, 40, 16},
};

void send_block() {
    DaroStreamState &s = daro_stream();
    s.block[s.position] = s.end_character;
    writer()(reinterpret_cast<const char *>(&s.block[1]), s.position);
    s.position = s.header_end;
}

void send_if_data() {
    DaroStreamState &s = daro_stream();
    if (s.position > s.header_end) send_block();
}

// One byte; slot 128 is always left for the end character, whatever a
// caller appends without asking for room.
void put_byte(int byte) {
    DaroStreamState &s = daro_stream();
    if (s.position >= kDaroBlock) send_block();
    s.block[s.position++] = static_cast<unsigned char>(byte);
}

void code(int v) { put_byte(32 + (v % 96 + 96) % 96); }

void room(int k) {
    if (daro_stream().position + k > kDaroBlock) send_block();
}

void number(int v, int digits) {
    if (v < 0) v = 0;
    if (digits == 3) code(v / 9025 % kDaroRadix);
    if (digits >= 2) code(v % 9025 / kDaroRadix);
    code(v % kDaroRadix);
}

int digits_of(int32_t v) {
    const int32_t a = std::abs(v);
    return a == 0 ? 0 : a < kDaroRadix ? 1 : a < 9025 ? 2 : 3;
}

void delta(int32_t dx, int32_t dy) {
    if (dx == 0 && dy == 0) return;
    const int lx = digits_of(dx), ly = digits_of(dy);
    room(1 + lx + ly);
    code(kDelta[(dy < 0 ? -ly : ly) + 3][(dx < 0 ? -lx : lx) + 3]);
    if (lx) number(std::abs(dx), lx);
    if (ly) number(std::abs(dy), ly);
}

void pen_selection(int pen) {
    if (pen < kDaroRadix) {
        room(2);
        code(4);
        number(pen, 1);
    } else {
        room(5);
        code(14);
        code(32);
        number(pen, 3);
    }
}

void segment_marker() {
    room(3);
    code(11);
    code(0);
    code(6);
}

void new_segment() {
    DaroStreamState &s = daro_stream();
    code(1);
    number(s.segment, 3);
    s.segment += 1;
    pen_selection(s.pen);
}

unsigned char translated(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u <= 32 ? 32 : u;
}

int32_t steps(float value, float scale) {
    float t = value * scale;
    if (!std::isfinite(t)) t = 0;
    if (t > 1e9f) t = 1e9f;
    if (t < -1e9f) t = -1e9f;
    return f_nint(t);
}

void end_of_plot_reset() {
    DaroStreamState &s = daro_stream();
    s.position = 0;
    s.pen_state = 3;
    s.segment = 2;
    s.origin_action = 0;
    s.segment_mode = 0;
    s.factor = 1;
    s.max_step = 32767;
    s.pen = 1;
    s.scale_x = s.configured[0];
    s.scale_y = s.configured[1];
    s.base_scale = s.configured[2];
    s.offset_x = s.offset_y = 0;
    s.saved = 0;
}

void move(float x, float y, int code_in) {
    DaroStreamState &s = daro_stream();
    int action = 0, request = code_in;
    if (code_in == -2 || code_in == -3) action = 1, request = -code_in;
    if (code_in == 22 || code_in == 23) action = -1, request = code_in - 20;
    if (code_in == 999) action = 2, request = 3;
    s.last_request = code_in;
    s.origin_action = action;
    const int32_t tx = steps(x, s.scale_x), ty = steps(y, s.scale_y);
    if (action == 1) {
        s.offset_x += float(tx);
        s.offset_y += float(ty);
    }
    int32_t dx = tx - s.x, dy = ty - s.y;
    if (dx == 0 && dy == 0) {
        if (request == 2 && s.pen_state == 3) {
            room(1);
            code(2);
            s.pen_state = 2;
        }
    } else if (request != s.pen_state) {
        room(1);
        code(request);
        s.pen_state = request;
    }
    while (dx != 0 || dy != 0) {
        const int32_t m = std::max(std::abs(dx), std::abs(dy));
        if (m <= s.max_step) {
            delta(dx, dy);
            s.x += dx;
            s.y += dy;
            break;
        }
        // A long move goes in parts of at most the maximum step.
        const float f = float(m) / float(s.max_step);
        int32_t px = int32_t(std::trunc(float(dx) / f)), py = int32_t(std::trunc(float(dy) / f));
        if (px == 0 && py == 0) {  // a maximum step so small the part vanishes
            if (std::abs(dx) >= std::abs(dy))
                px = dx > 0 ? 1 : -1;
            else
                py = dy > 0 ? 1 : -1;
        }
        delta(px, py);
        s.x += px;
        s.y += py;
        dx = tx - s.x;
        dy = ty - s.y;
    }
    if (s.kept < 1) s.kept = 1;
    if (action == 0) return;
    if (s.segment_mode == 1 || (action == 2 && s.segment_mode != 0)) segment_marker();
    s.x = s.y = 0;
    if (action == -1) return;
    send_if_data();
    if (action == 2) {
        s.kept = 0;
        for (int c : kEndOfPlot) code(c);
        send_block();
        end_of_plot_reset();
        return;
    }
    new_segment();
}

void factor_and_mode(float x, float y) {
    DaroStreamState &s = daro_stream();
    if (x > 0) {
        int f = int(std::trunc(x));
        if (f > 32) f = 32;
        if (f < 1) f = 1;  // a factor below 1 would divide by zero
        s.factor = f;
        s.base_scale = s.base_scale / float(f);
        s.scale_x = s.scale_y = s.base_scale;
        s.max_step = std::max(1, s.max_step / f);
        room(2);
        code(9);
        number(f, 1);
    }
    if (!(y > 0)) return;
    s.segment_mode = int(std::trunc(y));
    segment_marker();
    s.x = s.y = 0;
    if (s.last_request == 22 || s.last_request == 23) return;
    send_if_data();
    new_segment();
}

void text_pieces(const char *text, int count, bool marked) {
    DaroStreamState &s = daro_stream();
    int at = 0;
    bool first = true;
    while (at < count) {
        if (s.position + (marked ? 3 : 2) >= kDaroBlock) send_block();
        const bool marker = marked && !first;
        const int remaining = count - at + (marker ? 1 : 0);
        int n = remaining < 94 ? remaining : 94;
        if (s.position + n + 1 >= kDaroBlock) n = kDaroBlock - (s.position + 2);
        code(5);
        code(n);
        int carried = n;
        if (marker) {
            put_byte(0x33);
            carried -= 1;
        }
        for (int i = 0; i < carried; ++i) put_byte(translated(text[at + i]));
        at += carried;
        first = false;
    }
}

}  // namespace

DaroStreamState &daro_stream() {
    static DaroStreamState state;
    return state;
}

void daro_configure_scales(const float steps[6]) {
    DaroStreamState &s = daro_stream();
    s.configured[0] = steps[3];
    s.configured[1] = steps[4];
    s.configured[2] = steps[5];
    s.scale_x = steps[0];
    s.scale_y = steps[1];
    s.base_scale = steps[2];
}

DaroWriter daro_set_writer(DaroWriter next) {
    const DaroWriter previous = writer();
    writer() = next ? next : default_writer;
    return previous;
}

void daro_move_request(float *x, float *y, int c) {
    DaroStreamState &s = daro_stream();
    if (s.position == 0) return;
    switch (c) {
    case 2:
    case 3:
    case -2:
    case -3:
    case 22:
    case 23:
    case 999: move(*x, *y, c); break;
    case 1001:
        s.scale_x = *x * s.base_scale;
        s.scale_y = *y * s.base_scale;
        break;
    case 1002:
        *x = s.scale_x != 0 ? float(s.x) / s.scale_x : 0;
        *y = s.scale_y != 0 ? float(s.y) / s.scale_y : 0;
        break;
    case 1003:
        *x = s.base_scale != 0 ? s.scale_x / s.base_scale : 0;
        *y = s.base_scale != 0 ? s.scale_y / s.base_scale : 0;
        break;
    case 1004:
        s.pen = int(std::trunc(*x));
        s.pen_state = 3;
        break;
    case 1005:
        *x = s.scale_x;
        *y = float(s.factor);
        break;
    case 1006:
    case 1008:
        s.x += int32_t(std::trunc(*x));
        s.y += int32_t(std::trunc(*y));
        if (c == 1006) s.pen_state = 3;
        break;
    case 1007: factor_and_mode(*x, *y); break;
    case 1101:
        *x = s.scale_x != 0 ? s.offset_x / s.scale_x : 0;
        *y = s.scale_y != 0 ? s.offset_y / s.scale_y : 0;
        break;
    case 1102: s.offset_x = s.offset_y = 0; break;
    case 1103: s.saved = int(std::trunc(*x)); break;
    case 1104: *x = float(s.saved); break;
    default: break;
    }
}

void daro_call_move(float *x, float *y, const int *code) { daro_move_request(x, y, *code); }

void daro_operation(int *a1, int *a2, int op, const char *text) {
    DaroStreamState &s = daro_stream();
    if (op == 1) {
        if (*a1 == 0) return;
        s.position = 1;
        s.block[1] = 2;
        s.block[2] = 32;
        s.position = 3;
        s.header_end = 3;
        s.end_character = 3;
        for (int c : kInitialisation) code(c);
        send_block();
        return;
    }
    if (s.position == 0) return;
    switch (op) {
    case 0:
        room(1);
        code(*a1);
        break;
    case 2: delta(*a1, *a2); break;
    case 3:
        if (text) text_pieces(text, *a2, false);
        break;
    case 4:
        room(3);
        code(5);
        code(*a2);
        code(((*a1 - 1000) % 96 + 96) % 96);
        break;
    case 5: send_if_data(); break;
    case 6:
        if (s.position - 1 + *a1 >= kDaroBlock) send_if_data();
        break;
    case 7:
        if (*a2 < 1 || *a2 > 3) break;
        room(*a2);
        number(*a1, *a2);
        break;
    case 8:
        code(*a2);
        for (int i = 0; text && i < *a2; ++i) put_byte(translated(text[i]));
        break;
    case 9: s.kept = *a2; break;
    case 10: *a2 = s.kept; break;
    case 11:
        if (text) text_pieces(text, *a2, true);
        break;
    case 12:
        *a1 = kDaroRadix;
        *a2 = kDaroBlock - s.header_end;
        break;
    default: break;
    }
}

void daro_raster_values(const int *values, int count, int digits) {
    DaroStreamState &s = daro_stream();
    if (s.position == 0 || digits != 2 || count <= 0) return;
    const int total = count * 2;
    int done = 0, first = 1;
    while (done < total) {
        if (s.position + 2 + 3 >= kDaroBlock) send_block();
        int n = total - done < 93 ? total - done : 93;
        if (s.position + n + 3 >= kDaroBlock) n = kDaroBlock - (s.position + 4);
        const int last = (done + n) / 2;
        if (last < first) break;
        code(14);
        code(43);
        code((last - first + 1) * 2 + 1);
        code(0);
        for (int i = first; i <= last; ++i) {
            const int v = values[i - 1] < 0 ? 0 : values[i - 1] % 9025;
            code(v / kDaroRadix);
            code(v % kDaroRadix);
        }
        done = last * 2;
        first = last + 1;
    }
}

void daro_call_op(int *a1, int *a2, const int *operation, const char *text) {
    daro_operation(a1, a2, *operation, text);
}

void daro_call_raster(const int *values, const int *count, const int *digits, const void *) {
    daro_raster_values(values, *count, *digits);
}
