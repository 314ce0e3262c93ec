// The DUZ drawing operations: the plot frame, moves and draws as relative
// polylines, pens, dash patterns, fonts, texts, symbols, circles and arcs,
// with the attribute commands sent only when something is drawn.
#include <cmath>

#include "kernel/geometry/constants.h"
#include "plotutil/device/device_model.h"
#include "plotutil/drivers/duz/duz_driver.h"

namespace {

// Closes an open polyline first, because its values wait in the same buffer that duz_begin_command
// overwrites. Values go out two by two and an odd last one would be dropped, so callers with a
// single value add a 0.
void command(int opcode, std::initializer_list<double> pairs) {
    duz_close_polyline();
    duz_begin_command(opcode);
    const double *p = pairs.begin();
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) duz_encode_pair(p[i], p[i + 1], 0);
    duz_put_command(0);
}

double steps_x(double v) { return duz_nearest(v * duz_state().scale_x); }
double steps_y(double v) { return duz_nearest(v * duz_state().scale_y); }
// Half a turn is 1000 units, so 90 degrees gives 500.
int angle_code(double degrees) { return int(duz_nearest(degrees * 1000 / 180)); }

void write_if_data() {
    // Positions 1 to 4 hold the record's framing, so a count of 4 means no data yet.
    if (duz_state().record_count > 4) duz_put_command(1);
}

void send_pen() {
    DuzState &s = duz_state();
    if (s.pen == s.last_pen) return;
    command(8, {double(s.pen - 1), 0});
    s.last_pen = s.pen;
}

void send_weight(bool on) {
    DuzState &s = duz_state();
    // With the weight switched off the request stays pending, so a new width is still sent by the
    // first later call that has it on.
    if (!on || !s.weight_pending) return;
    command(50, {s.weight_width, s.weight_spacing});
    s.weight_pending = false;
}

void send_line_attributes() {
    DuzState &s = duz_state();
    duz_close_polyline();
    s.line_changed = false;
    send_pen();
    // A pattern set while lines are solid stays marked as changed until dashing is on. The loop
    // needs an even dash_count, which duz_set_dash_pattern ensures by padding.
    if (s.dash_changed && s.dashing) {
        duz_close_polyline();
        duz_begin_command(1);
        for (int i = 0; i + 1 < s.dash_count; i += 2) duz_encode_pair(s.dash[i], s.dash[i + 1], 0);
        duz_put_command(0);
        s.dash_changed = false;
    }
    send_weight(s.line_weight);
    if (s.style != s.last_style) {
        command(2, {double(s.style), 0});
        s.last_style = s.style;
        // Lines and texts share the one style last sent, so sending the line style makes the text
        // style due again where the two differ.
        if (s.text_style != s.style) s.text_changed = true;
    }
}

void send_text_attributes() {
    DuzState &s = duz_state();
    duz_close_polyline();
    s.text_changed = false;
    send_pen();
    send_weight(s.text_weight);
    if (s.text_style != s.last_style) {
        command(2, {double(s.text_style), 0});
        s.last_style = s.text_style;
        if (s.style != s.text_style) s.line_changed = true;
    }
    if (s.command4_pending) {
        command(4, {500, 250, 500, 750, 0, 0});
        s.command4_pending = false;
    }
    if (s.font != s.last_font) {
        command(6, {double(s.font), 0});
        s.last_font = s.font;
    }
}

// Needs the scale and the character set in place, since the default dash and weight are worked out
// in steps: at 100 steps per unit the dash is 50 and 50, the weight 5 and 2. The -1 values match
// no real setting and so force everything to be sent again.
void reset_state() {
    DuzState &s = duz_state();
    s.record_count = 4;
    s.polyline = false;
    s.pen = 1, s.last_pen = -1;
    s.down = false;
    s.line_changed = s.text_changed = true;
    s.style = s.text_style = 0, s.last_style = -1;
    s.font = s.character_set == 2 ? 18 : 2, s.last_font = -1;
    s.slant = 0;
    for (int k = 0; k < 3; ++k) s.text_cache[k] = s.symbol_cache[k] = -1;
    s.command4_pending = true;
    s.current[0] = s.current[1] = 0;
    s.step[0] = s.step[1] = 0;
    s.dash[0] = float(steps_x(0.5)), s.dash[1] = float(steps_x(0.5));
    s.dash_count = 2;
    s.dash_changed = true;
    s.weight_width = float(steps_x(0.05)), s.weight_spacing = float(steps_x(0.02));
    s.weight_pending = true;
    s.line_weight = s.text_weight = false;
    s.frame = 0;
}

// The end of a frame and the start of the next: the state starts afresh
// (pen 1, solid lines, slant 0; the character set and aspect stay).
void end_frame() {
    command(10, {21, 0, 0, 0});
    // The record must go out before reset_state, which empties it, and before the frame marker,
    // which bypasses the record and is written directly.
    write_if_data();
    reset_state();
    duz_write_frame_marker(1);
    command(10, {20, 1, 1, 18});
    send_line_attributes();
    send_text_attributes();
}

// A move of the current point by (dx, dy) plot units, the step point by
// the same in whole steps.
void advance(double dx, double dy, double *sx, double *sy) {
    DuzState &s = duz_state();
    s.current[0] += float(dx);
    s.current[1] += float(dy);
    *sx = steps_x(dx);
    *sy = steps_y(dy);
    // The step point grows by the rounded values that are sent, not by the exact distance, so the
    // next duz_plot_to measures from where the stream really stands.
    s.step[0] += *sx;
    s.step[1] += *sy;
}

void draw_text(float x, float y, float height, const int *codes, float angle, int count) {
    DuzState &s = duz_state();
    duz_plot_to(x, y, 3);
    duz_close_polyline();
    if (s.text_changed) send_text_attributes();
    const long size[3] = {long(duz_nearest(double(s.aspect) * height * s.scale_x)), long(steps_y(height)),
                          long(angle_code(s.slant))};
    // Aspect, height and slant are compared as rounded steps here, so their setters need not mark
    // the text as changed.
    if (size[0] != s.text_cache[0] || size[1] != s.text_cache[1] || size[2] != s.text_cache[2]) {
        for (int k = 0; k < 3; ++k) s.text_cache[k] = size[k];
        command(3, {double(size[0]), double(size[1]), double(size[2]), 0});
    }
    duz_begin_command(33);
    for (int i = 0; i < count; ++i) {
        // A full command is sent and the opcode stays in the buffer, so a long text goes on in
        // further commands 33 of at most 63 codes each.
        if (s.count >= kDuzCommandValues) duz_put_command(0);
        s.command[++s.count] = codes[i] - 32;
    }
    duz_put_command(0);
    // The text's end lies count cells of aspect times height along the angle: 5 codes of height
    // 0.2 at aspect 0.87 and angle 0 advance 0.87 units, or 87 steps at scale 100.
    const double length = double(count) * s.aspect * height, a = angle * kRadiansPerDegree;
    double sx = 0, sy = 0;
    advance(length * std::cos(a), length * std::sin(a), &sx, &sy);
    command(7, {sx, sy});
}

void draw_symbol(float x, float y, float height, float angle, int marker) {
    DuzState &s = duz_state();
    duz_plot_to(x, y, 3);
    duz_close_polyline();
    // Called without testing text_changed, as each attribute checks for itself whether it must be
    // sent. Unlike a text, a symbol leaves the current point at x, y.
    send_text_attributes();
    const long size[3] = {long(steps_x(height)), long(steps_y(height)), long(angle_code(angle))};
    if (size[0] != s.symbol_cache[0] || size[1] != s.symbol_cache[1] || size[2] != s.symbol_cache[2]) {
        for (int k = 0; k < 3; ++k) s.symbol_cache[k] = size[k];
        command(5, {double(size[0]), double(size[1]), double(size[2]), 0});
    }
    command(34, {double(marker), 0});
}

}  // namespace

void duz_begin_plot() {
    DuzState &s = duz_state();
    const DeviceModel &m = device_model();
    duz_begin_command(0);
    s.scale_x = s.scale_y = m.duz_resolution > 0 ? m.duz_resolution : 100;
    s.scale_factor = 1;
    s.pens_per_turret = m.npens_given && m.npens > 0 ? m.npens : 8;
    s.aspect = 0.87f;
    s.character_set = 1;
    s.ebcdic = m.duz_ebcdic != 0;
    s.eol.assign(m.eol.bytes, size_t(m.eol.count > 0 ? m.eol.count : 0));
    // Only fills in the end of line if the configuration gave none. It comes before any command,
    // since a full record is written with it at once.
    duz_write_record(1);
    reset_state();
    command(10, {19, 0, 0, 0});
    command(10, {20, 1, 1, 18});
    send_line_attributes();
    send_text_attributes();
}

// The last digit of the code sets the pen, 2 down and 3 up, and other digits leave it as it was.
// Negative codes, 999 and 20 to 29 also make the point reached the new origin.
void duz_plot_to(float x, float y, int code) {
    DuzState &s = duz_state();
    const int a = std::abs(code);
    if (a == 999 || a == 998) {
        s.down = false;
    } else {
        if (a % 10 == 2) s.down = true;
        if (a % 10 == 3) s.down = false;
    }
    s.current[0] = x, s.current[1] = y;
    // The absolute position is rounded and the difference sent, so rounding errors do not add up:
    // at scale 100, x going 0.333, 0.666, 0.999 gives moves of 33, 34 and 33, in all 100.
    const double p[2] = {steps_x(x), steps_y(y)};
    const double dx = p[0] - s.step[0], dy = p[1] - s.step[1];
    if (dx != 0 || dy != 0) {
        s.step[0] = p[0], s.step[1] = p[1];
        // Must come before the polyline test: sending attributes closes an open polyline, and the
        // test below then starts a new one.
        if (s.down && s.line_changed) send_line_attributes();
        if (!s.polyline) {
            duz_begin_command(35);
            // This leading 0 is the third value of the buffer. duz_put_command keeps it while the
            // polyline is open, so a polyline split over several commands repeats it in each.
            s.command[++s.count] = 0;
            s.polyline = true;
        }
        duz_encode_pair(dx, dy, s.down ? 1 : 0);
    }
    if (code == 998) {
        duz_close_polyline();
        end_frame();
        return;
    }
    if (code < 0 || a == 999 || a / 10 == 2) {
        // Nothing is sent for the new origin, because the stream holds only relative moves.
        s.current[0] = s.current[1] = 0;
        s.step[0] = s.step[1] = 0;
        duz_close_polyline();
        if (code == -998) return;  // a new origin, the record kept
        if (code == 999) {
            command(10, {21, 0, 0, 0});
            command(10, {22, 0, 0, 0});
            write_if_data();
        } else if (code != -999) {
            write_if_data();
        }
    }
}

void duz_select_pen(int pen) {
    DuzState &s = duz_state();
    if (pen <= 0) return;
    // Pens beyond the turret wrap round: with 8 pens, pen 9 becomes pen 1.
    s.pen = (pen - 1) % s.pens_per_turret + 1;
    if (s.pen != s.last_pen) s.line_changed = s.text_changed = true;
}

void duz_set_dash_pattern(int type, const float *lengths, int count) {
    DuzState &s = duz_state();
    if (type < 0 || type > 2) return;
    if (type == 0) {
        s.style &= ~1;
        s.dashing = false;
    } else if (type == 1) {
        // Bit 1 of the style means dashed and bit 8 tells type 2 from type 1. The text style is
        // left alone, so texts are not dashed.
        s.style = (s.style | 1) & ~8;
        s.dashing = true;
    } else {
        s.style |= 1 | 8;
        s.dashing = true;
    }
    s.line_changed = true;
    // The type above has taken effect even when the lengths are unusable; the earlier pattern then
    // stays.
    if (count < 1 || count > 16 || !lengths) return;
    float steps[16] = {};
    for (int i = 0; i < count; ++i) steps[i] = float(steps_x(lengths[i]));
    // An odd number of lengths is padded with a zero: 3 lengths are kept as 4.
    const int padded = count + count % 2;
    bool same = padded == s.dash_count;
    for (int i = 0; same && i < padded; ++i) same = steps[i] == s.dash[i];
    if (same) return;
    for (int i = 0; i < 16; ++i) s.dash[i] = steps[i];
    s.dash_count = padded;
    s.dash_changed = true;
}

void duz_select_font(int set) {
    DuzState &s = duz_state();
    if ((set != 1 && set != 2) || set == s.character_set) return;
    s.character_set = set;
    s.font = set == 2 ? 18 : 2;
    s.text_changed = true;
}

void duz_set_text_shape(float aspect, float slant) {
    DuzState &s = duz_state();
    if (aspect > 0) s.aspect = aspect;
    if (slant >= 0 && slant <= 90) s.slant = slant;
}

void duz_text(float x, float y, float height, const char *text, float angle, int count) {
    const DuzState &s = duz_state();
    if (x == 999) x = s.current[0];
    if (y == 999) y = s.current[1];
    int codes[255];
    if (count > 0) {
        const int n = duz_encode_text(text, count, codes);
        draw_text(x, y, height, codes, angle, n);
        return;
    }
    // A negative count takes the first byte as a symbol number, and -2 draws a line to it first. A
    // count of 0, or a number outside 0 to 15, draws that byte as one character.
    const int number = static_cast<signed char>(text[0]);
    if (count < 0) {
        if (count == -2) duz_plot_to(x, y, 2);
        static const int kMarkers[16] = {2, 3, 13, 6, 0, 1, 4, 5, 7, 8, 11, 12, 9, 10, 14, 19};
        if (number >= 0 && number <= 15) {
            draw_symbol(x, y, height, angle, kMarkers[number]);
            return;
        }
    }
    const char one = char(number);
    const int n = duz_encode_text(&one, 1, codes);
    draw_text(x, y, height, codes, angle, n);
}

void duz_circle(float x, float y, float radius) {
    DuzState &s = duz_state();
    if (!(radius > 0)) return;
    if (x == 999) x = s.current[0];
    if (y == 999) y = s.current[1];
    send_line_attributes();
    double sx = 0, sy = 0;
    advance(double(x) - s.current[0], double(y) - s.current[1], &sx, &sy);
    // Set again exactly, as adding the float difference may miss x, y slightly. The current point
    // stays at the centre.
    s.current[0] = x, s.current[1] = y;
    command(37, {sx, sy, steps_x(radius), 0});
}

void duz_arc(float x, float y, float radius, float start, float end) {
    DuzState &s = duz_state();
    if (radius == 0) return;
    if (x == 999) x = s.current[0];
    if (y == 999) y = s.current[1];
    const double r = std::fabs(radius), k = kRadiansPerDegree;
    const double sx = r * std::cos(start * k), sy = r * std::sin(start * k);
    const double ex = r * std::cos(end * k), ey = r * std::sin(end * k);
    duz_plot_to(float(x + sx), float(y + sy), 3);
    send_line_attributes();
    s.current[0] = float(x + ex), s.current[1] = float(y + ey);
    const double start_steps[2] = {steps_x(sx), steps_y(sy)}, end_steps[2] = {steps_x(ex), steps_y(ey)};
    // The move above left the step point at the arc's start, so it shifts by end minus start, the
    // same rounded offsets that the command carries.
    s.step[0] += end_steps[0] - start_steps[0];
    s.step[1] += end_steps[1] - start_steps[1];
    // Brings the sweep into 0 up to 360: from 350 to 10 gives -340, then 20. A negative radius
    // takes the other way round, 340, and its sign makes the value sent negative.
    double sweep = std::fmod(std::fmod(double(end) - start, 360) + 360, 360);
    if (radius < 0) sweep = 360 - sweep;
    command(36, {start_steps[0], start_steps[1], end_steps[0], end_steps[1], steps_x(r),
                 duz_nearest(sweep * radius * s.scale_x)});
}

void duz_set_line_weight(int type, float width, float spacing) {
    DuzState &s = duz_state();
    if (type < 0 || type > 2) return;
    for (int *style : {&s.style, &s.text_style}) {
        if (type == 0)
            *style &= ~2;
        else if (type == 1)
            *style = (*style | 2) & ~4;
        else
            *style |= 2 | 4;
    }
    s.line_weight = s.text_weight = type != 0;
    s.line_changed = s.text_changed = true;
    const float w = width >= 0 ? float(steps_x(width)) : s.weight_width;
    // A spacing of 0 means the default 0.02, a negative one keeps the present value, as does a
    // negative width.
    const float g = spacing == 0 ? float(steps_x(0.02)) : spacing > 0 ? float(steps_x(spacing)) : s.weight_spacing;
    if (w == s.weight_width && g == s.weight_spacing) return;
    s.weight_width = w;
    s.weight_spacing = g;
    s.weight_pending = true;
}

void duz_set_scale_factor(float factor) {
    DuzState &s = duz_state();
    if (!(factor > 0)) return;
    // Dividing by the old factor keeps factors from multiplying up: from scale 100, factor 2 gives
    // 200 and then factor 3 gives 300.
    s.scale_x *= factor / s.scale_factor;
    s.scale_y *= factor / s.scale_factor;
    s.scale_factor = factor;
}

void duz_set_aspect(float aspect) { duz_state().aspect = aspect; }
