// The HP-GL drawing operations: pen-up moves and draws as absolute PA
// lists, the plot's end by handshake and model, pens, circles, arcs and
// labels. Plot units times the scale plus the plot origin give plotter
// units.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "kernel/geometry/constants.h"
#include "plotutil/drivers/hpgl/hpgl_driver.h"
#include "plotutil/rt_numeric.h"

namespace {

// Applied to plot units before the scale and origin, so it bounds what callers pass in, not the
// plotter units that go out.
constexpr float kLimit = 32767;

float clamp(float v) { return v < -kLimit ? -kLimit : v > kLimit ? kLimit : v; }

// Only the sign of count matters, since the length comes from text: negative adds the closing ";",
// positive leaves the mnemonic open for its values.
void send_text(int kind, const char *text, int count) {
    int32_t codes[8];
    const int n = int(std::strlen(text));
    for (int i = 0; i < n && i < 8; ++i) codes[i] = static_cast<unsigned char>(text[i]);
    hpgl_send_instruction(kind, codes, nullptr, count < 0 ? -n : n);
}

void send_escape(char letter, int kind) {
    int32_t codes[3] = {27, '.', letter};
    hpgl_send_instruction(kind, codes, nullptr, 3);
}

// Sends nothing unless the flag changes. A PU or PD between two moves also ends the running PA
// list, so the next PA starts a new one.
void pen_up() {
    HpglState &s = hpgl_state();
    if (!s.pen_down) return;
    send_text(1, "PU", -2);
    s.pen_down = 0;
}

void pen_down() {
    HpglState &s = hpgl_state();
    if (s.pen_down) return;
    send_text(1, "PD", -2);
    s.pen_down = 1;
}

// Sends the mnemonic and the pair of reals when it differs from the cache.
void cached_pair(const char *mnemonic, float pair[2], float a, float b) {
    if (pair[0] == a && pair[1] == b) return;
    pair[0] = a;
    pair[1] = b;
    send_text(1, mnemonic, 2);
    const float values[2] = {a, b};
    hpgl_send_instruction(6, nullptr, values, 2);
}

}  // namespace

void hpgl_plot_to(float x, float y, int code) {
    HpglState &s = hpgl_state();
    x = clamp(x);
    y = clamp(y);
    const int a = std::abs(code);
    // 2 and 12 draw, 3 and 13 move, and an unknown code becomes a plain move. 999 ends the plot
    // and is carried out as -3.
    if (a != 2 && a != 3 && a != 12 && a != 13 && a != 999) code = 3;
    const bool end = std::abs(code) == 999;
    if (end) code = -3;
    // A negative code makes the point the new origin, except -12 and -13. Kind 7 then writes the
    // buffer at once, while kind 6 leaves the list open for the next PA.
    const bool shift = code < 0 && code != -12 && code != -13;
    if (std::abs(code) == 2 || std::abs(code) == 12)
        pen_down();
    else
        pen_up();
    send_text(1, "PA", 2);
    const float point[2] = {x * s.scale + s.origin[0], y * s.scale + s.origin[1]};
    hpgl_send_instruction(shift ? 7 : 6, nullptr, point, 2);
    if (shift) {
        // With scale 400 and origin 100, x = 2 has sent 900; the origin now becomes 900 too, so a
        // later x = 0 means this same point.
        s.origin[0] += x * s.scale;
        s.origin[1] += y * s.scale;
    }
    if (!end) return;
    if ((s.model == 7580 || s.model == 7585) && s.handshake == kHpglNone) send_text(1, "NR", -2);
    if (s.handshake == kHpglHpib) return;
    if (s.handshake == kHpglNone) {
        send_text(2, "PU", -2);
        send_text(2, "PG", -2);
        return;
    }
    if (hpgl_online()) {
        // The buffer-space enquiry waits until the plotter has drawn it all.
        int32_t space = 0;
        send_escape('L', 1);
        // The value read is dropped. Kind 3 writes the buffered enquiry before it reads, and
        // waiting for the answer is the whole purpose.
        hpgl_send_instruction(3, &space, nullptr, 1);
    }
    send_escape('Z', 2);
    send_text(2, "PG", -2);
}

void hpgl_pen_state(int down) {
    if (down)
        pen_down();
    else
        pen_up();
}

void hpgl_select_pen(int pen) {
    HpglState &s = hpgl_state();
    pen_up();
    send_text(1, "SP", 2);
    // Pens wrap into 1 to pen_count: with 6 pens, pen 8 becomes 7 % 6 + 1 = 2. A count below 1 is
    // taken as 1, which avoids a division by zero.
    int32_t number = pen == 9999 ? 9999 : pen < 1 ? 0 : (pen - 1) % (s.pen_count > 0 ? s.pen_count : 1) + 1;
    hpgl_send_instruction(4, &number, nullptr, 1);
    if (pen < 1) hpgl_send_instruction(2, nullptr, nullptr, 0);
}

void hpgl_circle(float radius, float chord) {
    const HpglState &s = hpgl_state();
    send_text(1, "CI", 2);
    const float values[2] = {float(f_anint(radius * s.scale)), chord};
    hpgl_send_instruction(6, nullptr, values, 2);
}

void hpgl_arc(const float centre[2], float angle, float chord) {
    const HpglState &s = hpgl_state();
    send_text(1, "AA", 2);
    const float values[4] = {centre[0] * s.scale + s.origin[0], centre[1] * s.scale + s.origin[1], angle, chord};
    hpgl_send_instruction(6, nullptr, values, 4);
}

void hpgl_text(float x, float y, float height, float width, const char *text, float angle, int count) {
    HpglState &s = hpgl_state();
    x = clamp(x);
    y = clamp(y);
    // Truncation keeps the sign: 450 becomes 90, and -450 becomes -90.
    const float a = angle - std::trunc(angle / 360) * 360;
    cached_pair("SI", s.text_size, width * 0.67f, height);
    const float radians = a * kHpglRadiansPerDegree;
    cached_pair("DI", s.text_direction, std::cos(radians) * 100, std::sin(radians) * 100);
    hpgl_plot_to(x, y, 3);
    // Labels go in pieces of 68 characters: LB, the characters, ETX, ";".
    for (int at = 0; text && at < count; at += 68) {
        const int n = count - at < 68 ? count - at : 68;
        int32_t codes[72];
        codes[0] = 'L';
        codes[1] = 'B';
        for (int i = 0; i < n; ++i) codes[2 + i] = static_cast<unsigned char>(text[at + i]);
        // ETX ends the label, so the ";" after it is not drawn. A full piece uses 68 + 4 = 72
        // codes, exactly the array's size.
        codes[2 + n] = 3;
        codes[3 + n] = ';';
        hpgl_send_instruction(1, codes, nullptr, n + 4);
    }
}
