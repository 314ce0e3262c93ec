// Texts of the HP-GL/2 driver: labels in the device's font and centred
// symbols from 30 characters downloaded into the alternate font once per
// plot. Direction and size are sent only when they change.
#include <cmath>
#include <cstring>

#include "kernel/geometry/constants.h"
#include "plotutil/drivers/hpgl2/hpb_driver.h"

namespace {

// Code and definition of each downloaded character, in sending order; the
// pair -128 lifts the pen before the next point.
struct Symbol {
    int code;
    // Begins with a comma because it is sent directly after the code, as in DL78,16,16,16,32,16,0.
    const char *definition;
};

constexpr Symbol kSymbols[] = {
    {65, ",16,16,16,32,0,32,0,0,32,0,32,32,16,32"},
    {66, ",16,16,16,31,11,31,1,21,1,11,11,1,21,1,31,11,31,21,21,31,16,31"},
    {67, ",16,16,16,32,0,4,32,4,16,32"},
    {68, ",16,16,16,32,16,0,16,16,0,16,32,16"},
    {69, ",16,16,0,32,32,0,16,16,32,32,0,0"},
    {70, ",16,16,16,32,0,16,16,0,32,16,16,32"},
    {71, ",16,16,16,0,16,32,0,16,32,16,16,32"},
    {72, ",16,16,0,0,32,32,0,32,32,0"},
    {73, ",16,16,8,16,24,16,-128,0,32,32,32,0,0,32,0"},
    {74, ",16,16,0,32,16,16,16,0,16,16,32,32"},
    {75, ",16,16,32,32,24,24,8,24,0,32,8,24,8,8,0,0,8,8,24,8,32,0,24,8,24,24"},
    {76, ",16,16,16,32,16,0,16,16,0,16,32,16,16,16,0,0,32,32,16,16,0,32,32,0"},
    {77, ",16,16,0,32,32,0,0,0,32,32,0,32"},
    {78, ",16,16,16,32,16,0"},
    {79, ",16,16,16,32,2,8,30,8,16,32,-128,2,24,16,0,30,24,2,24"},
    {48, ",0,0,0,16,-16,16,-16,-16,16,-16,16,16,0,16"},
    {49, ",0,0,0,15,-5,15,-15,5,-15,-5,-5,-15,5,-15,15,-5,15,5,5,15,0,15"},
    {50, ",0,0,0,16,-16,-12,16,-12,0,16"},
    {51, ",0,0,0,16,0,-16,0,0,-16,0,16,0"},
    {52, ",0,0,-16,16,16,-16,0,0,16,16,-16,-16"},
    {53, ",0,0,0,16,-16,0,0,-16,16,0,0,16"},
    {54, ",0,0,0,-16,0,16,-16,0,16,0,0,16"},
    {55, ",0,0,-16,-16,16,16,-16,16,16,-16"},
    {56, ",0,0,-8,0,8,0,-128,-16,16,16,16,-16,-16,16,-16"},
    {57, ",0,0,-16,16,0,0,0,-16,0,0,16,16"},
    {86, ",0,0,16,16,8,8,-8,8,-16,16,-8,8,-8,-8,-16,-16,-8,-8,8,-8,16,-16,8,-8,8,8"},
    {87, ",0,0,0,16,0,-16,0,0,-16,0,16,0,0,0,-16,-16,16,16,0,0,-16,16,16,-16"},
    {88, ",0,0,-16,16,16,-16,-16,-16,16,16,-16,16"},
    {89, ",0,0,0,16,0,-16"},
    {90, ",0,0,0,16,-14,-8,14,-8,0,16,-128,-14,8,0,-16,14,8,-14,8"},
};

// Stands for "no position given": if either coordinate equals it, the text starts where the pen
// is.
constexpr float kKeep = 999.0f;

// DI takes run and rise and only their ratio counts, so the factor 100 does not change the
// direction.
void send_direction(double degrees) {
    hpb_put_string("DI");
    hpb_put_real(100 * std::cos(degrees * kRadiansPerDegree));
    hpb_put_char(',');
    hpb_put_real(100 * std::sin(degrees * kRadiansPerDegree));
}

}  // namespace

// Lets through backspace, tab, line feed, carriage return and 32 to 127. Code 3 must stay out, as
// it would end the label early.
int hpb_label_char_ok(int byte) {
    return byte == 8 || byte == 9 || byte == 10 || byte == 13 || (byte >= 32 && byte <= 127) ? 1 : 0;
}

void hpb_define_symbols() {
    hpb_end_pe();
    for (const Symbol &s : kSymbols) {
        hpb_put_string("DL");
        hpb_put_int(s.code);
        hpb_put_string(s.definition);
    }
}

// The sign of count picks the kind: 0 or more writes a label, where 0 still means one character,
// and a negative count draws one symbol. Below -1 the pen is down on the way to the position.
void hpb_text(double x, double y, double height, double width, const char *text, double angle, int count) {
    HpbDriverState &s = hpb_state();
    const bool placed = x != kKeep && y != kKeep;
    const bool absolute_before = s.absolute_next;
    if (placed) hpb_pe_move(x, y, count < -1 ? 1 : 0);
    hpb_end_pe();
    const float a = float(angle);
    // Angles beyond a full turn either way ask for the default direction; 360 itself is still an
    // angle and is reduced to 0.
    if (std::fabs(a) > 360) {
        s.direction = s.default_direction;
        send_direction(s.direction);
    } else if (std::fabs(a - s.direction) > 0.00001f) {
        const float reduced = a - 360 * std::floor(a / 360);
        s.direction = reduced;
        send_direction(reduced);
    }
    if (count < 0) {
        if (!s.symbols_sent) {
            hpb_define_symbols();
            s.symbols_sent = true;
        }
        hpb_put_string("SA");
    }
    if (height > 0.00001) {
        // In a scaled window SR takes percents of the window.
        double w = s.scale * width * s.units_f / 400;
        // Labels divide the width by 1.44 and symbols do not; the 0.0144 below is the same divisor
        // with the factor 100 for percents worked in.
        if (count >= 0) w /= 1.44;
        double h = s.scale * height * s.units_f / 400;
        if (s.scaled_window) {
            w = count >= 0 ? s.scale * (width / 0.0144) / s.window_width : s.scale * width * 100 / s.window_width;
            h = s.scale * height * 100 / s.window_height;
        }
        const float wf = float(w), hf = float(h);
        if (s.last_width < 0.00001f || s.last_height < 0.00001f || std::fabs(wf - s.last_width) > 0.00001f ||
            std::fabs(hf - s.last_height) > 0.00001f)
            hpb_size_instruction(true, w, h);
        s.last_width = wf;
        s.last_height = hf;
    } else if (s.default_width > 0.00001f && s.default_height > 0.00001f) {
        s.last_width = s.default_width;
        s.last_height = s.default_height;
        hpb_size_instruction(true, s.default_width, s.default_height);
    } else {
        // The zeros make the next text with a height send its size again, since the comparison
        // above treats a last size near zero as unknown.
        s.last_width = s.last_height = 0;
        hpb_size_instruction(false, 0, 0);
    }
    const int n = count < 0 ? -count : count;
    // With 60 characters waiting, a text of 20 would reach 80, so the buffer is emptied first.
    if (n + s.fill > 75) hpb_flush();
    hpb_put_string("LB");
    if (count >= 0) {
        const int characters = count == 0 ? 1 : count;
        int sent = 0;
        for (int i = 0; i < characters; ++i) {
            // Read as unsigned, so bytes from 128 up are not negative. The text must hold count
            // bytes, as no terminator is looked for.
            const int byte = static_cast<unsigned char>(text[i]);
            // Counts just the characters sent, so that the advance below leaves out the refused
            // ones.
            if (hpb_label_char_ok(byte)) hpb_put_char(byte), ++sent;
        }
        // Code 3 ends the label; without it the device would print the following instructions as
        // text.
        hpb_put_char(3);
        if (height > 0.00001) hpb_text_advance(!placed, absolute_before, sent, width);
        s.absolute_next = true;
        return;
    }
    // The symbol number is the value of the first byte, not a digit character: 3 picks '3', 12
    // picks 'X', and anything outside 0 to 14 falls back to '0'.
    const int number = static_cast<signed char>(text[0]);
    const char symbol = number >= 0 && number <= 9 ? char('0' + number) : number >= 10 && number <= 14 ? char('V' + number - 10) : '0';
    hpb_put_char(symbol);
    hpb_put_char(3);
    // Returns to the standard font, or the next label would be written in symbols.
    hpb_put_string("SS");
    hpb_text_advance(!placed, absolute_before, -1, width);
    s.absolute_next = true;
    // Puts the raised pen back on the symbol's point, so that a following line starts from there.
    if (placed) hpb_pe_move(x, y, 0);
}
