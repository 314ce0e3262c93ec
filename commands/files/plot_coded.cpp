// The older word-coded plot form read into the same primitives as the
// record form: each command word holds the command (word / 1024) and a byte
// count (low 10 bits); the fields follow as 32-bit words and floats in the
// machine's byte order. Also the unit code of a units record.
#include <cmath>
#include <cstring>

#include "cmdlang/coordinates/working_plane.h"
#include "commands/files/plot_records.h"
#include "commands/files/plot_word_reader.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/pen_word.h"

namespace {

constexpr int kCodedCommandMax = 12;
constexpr int kMaxTextChars = 1024;


int pen_word_of(int colour, int dash, int thickness = 0) {
    int word = pack_pen_word(colour, dash, thickness);
    return word;
}

}  // namespace

// The code is at most two characters, from the two high bytes: 0x4D4D2020 gives "MM", 0x4D202020
// gives "M". A blank or zero first byte gives an empty code, which plot_unit_scale takes as factor
// 1.
std::string plot_unit_code(int32_t word) {
    const uint32_t w = uint32_t(word);
    std::string code;
    for (int shift : {24, 16}) {
        const char c = char((w >> shift) & 0xff);
        if (c == ' ' || c == 0) break;
        code += c;
    }
    return code;
}

// Commands change a running state (pen parts, position, text size and angle) that later commands
// draw with, so they must be read strictly in order.
PlotReading plot_coded_read(const std::vector<int32_t> &words, int layer) {
    PlotReading out;
    out.coded = 1;
    // The result still carries the primitives read before the damage; callers must test status
    // first, as plot_etch_run does.
    auto bad = [&out] {
        out.status = 1;
        return out;
    };
    if (words.empty() || words[0] != kCodedPlotFirstWord) return bad();
    PlotWordReader in(words, false);
    int colour = 1, dash = 0, thickness = 0;
    // Height starts at 0, so texts are dropped until a text size command sets it.
    double x = 0, y = 0, height = 0, ratio = 1.5, angle = 0;
    // True only while the last thing drawn was a vector ending at the current position; the next
    // vector then continues it.
    bool joined = false;
    auto push = [&out, &joined](PlotPrimitive p) {
        joined = p.kind == PlotPrimitive::kVector;
        out.primitives.push_back(std::move(p));
    };
    int32_t command_word;
    while (in.word(&command_word)) {
        if (command_word == 0) return out;
        // For example 6152 = 6 * 1024 + 8 is command 6 with 8 bytes. Only commands 4 and 7 look at
        // the count, to tell their two layouts apart.
        int command = command_word / 1024;
        const int count = command_word & 1023;
        if (command > kCodedCommandMax) return bad();
        // Words 1 to 1023 and negative words are read as a window command.
        if (command < 1) command = 1;
        switch (command) {
            case 1: {  // window
                double r[4];
                int32_t ignored;
                if (!in.reals(r, 4) || !in.word(&ignored)) return bad();
                // The fields are two x values, then two y values. For 10, 30, 5, 15 reference 0 is
                // (10, 5), references 1 to 4 are the corners of a 20 x 10 rectangle at the origin,
                // and 5 is its centre (10, 5).
                const double w = r[1] - r[0], h = r[3] - r[2];
                const double ref[5][2] = {{r[0], r[2]}, {0, 0}, {w, 0}, {w, h}, {0, h}};
                std::memcpy(out.reference, ref, sizeof ref);
                out.reference[5][0] = w / 2, out.reference[5][1] = h / 2;
                out.header_seen = true;
                x = r[0], y = r[2];
                joined = false;
                break;
            }
            case 2:
            case 3: {  // colour, dash part of the current pen
                int32_t v;
                if (!in.word(&v)) return bad();
                if (v < 0 || v > 255) return bad();
                (command == 2 ? colour : dash) = v;
                break;
            }
            case 4: {  // dash pattern
                PlotPrimitive def;
                def.kind = PlotPrimitive::kDash;
                def.values.assign(6, 0.0);
                // Sixteen bytes are the short form: three lengths sharing one fourth value, so 4,
                // 2, 1, 0.5 becomes -4, -0.5, -2, -0.5, -1, -0.5. It defines pattern 11 and makes
                // it current; the long form names its index and leaves the current dash alone.
                if (count == 16) {
                    double r[4];
                    if (!in.reals(r, 4)) return bad();
                    def.values = {-r[0], -r[3], -r[1], -r[3], -r[2], -r[3]};
                    def.index = 11;
                    dash = 11;
                } else {
                    int32_t k;
                    if (!in.reals(def.values.data(), 6) || !in.word(&k)) return bad();
                    if (k < 1 || k > kDashMax) return bad();
                    def.index = k;
                }
                // Added without push, so a definition between two draws does not break their join.
                out.primitives.push_back(def);
                break;
            }
            case 5:
            case 6: {  // move, draw
                double p[2];
                if (!in.reals(p, 2)) return bad();
                if (command == 6) {
                    PlotPrimitive v;
                    v.pen = pen_word_of(colour, dash, thickness);
                    v.layer = layer;
                    v.points = {x, y, p[0], p[1]};
                    v.joined = joined;
                    push(v);
                } else {
                    joined = false;
                }
                // Moved only now, because the vector above starts at the old position.
                x = p[0], y = p[1];
                break;
            }
            case 7: {  // text size
                double h, w = 1.0;
                // The width factor is present only in the 8-byte form; 0.8 gives a ratio of 1.2,
                // and without it the ratio is 1.5.
                if (!in.real(&h) || (count == 8 && !in.real(&w))) return bad();
                height = h;
                ratio = 1.5 * w;
                break;
            }
            case 8: {  // text angle in degrees
                double a;
                if (!in.real(&a)) return bad();
                angle = a * kTableRadiansPerDegree;
                break;
            }
            case 9: {  // text
                double p[2];
                int32_t n;
                if (!in.reals(p, 2) || !in.word(&n) || n < 0 || n > kMaxTextChars) return bad();
                PlotPrimitive t;
                // The characters are read before a text without size is dropped; otherwise the
                // next command word would be taken from the middle of the text.
                if (!in.chars(n, &t.text)) return bad();
                x = p[0], y = p[1];
                joined = false;
                if (height == 0 || ratio == 0) break;
                t.kind = PlotPrimitive::kText;
                t.pen = pen_word_of(colour, 0);
                t.layer = layer;
                t.points = {x, y};
                t.height = height;
                t.ratio = ratio;
                t.angle = angle;
                push(t);
                break;
            }
            case 10: {  // arc from the current position to an end point
                double r[4];
                int32_t direction;
                if (!in.reals(r, 4) || !in.word(&direction)) return bad();
                PlotPrimitive a;
                a.kind = PlotPrimitive::kArc;
                a.pen = pen_word_of(colour, dash, thickness);
                a.layer = layer;
                a.centre[0] = r[2], a.centre[1] = r[3];
                a.radius = std::hypot(r[0] - r[2], r[1] - r[3]);
                a.start[0] = x, a.start[1] = y;
                // An end point equal to the start means a full circle, whatever the direction word
                // says.
                if (r[0] == x && r[1] == y) {
                    a.sweep = kTableTwoPi;
                } else {
                    // From (1, 0) to (0, 1) about the origin the difference is 90 degrees.
                    // Clockwise it becomes -90, the start moves to (0, 1), and adding a full turn
                    // gives 270. One turn is enough, as two atan2 results differ by at most that.
                    double sweep = std::atan2(r[1] - r[3], r[0] - r[2]) - std::atan2(y - r[3], x - r[2]);
                    if (direction) {
                        // Clockwise: the same arc counter-clockwise from the end.
                        sweep = -sweep;
                        a.start[0] = r[0], a.start[1] = r[1];
                    }
                    if (sweep < 0) sweep += kTableTwoPi;
                    a.sweep = sweep;
                }
                // The position is the arc's end as read, even when the primitive was reversed, and
                // it moves even when a zero radius makes no arc.
                x = r[0], y = r[1];
                joined = false;
                if (a.radius > 0) push(a);
                break;
            }
            case 11: {  // filled polygon: n x values, then n y values
                double hatch_angle;
                int32_t n, m;
                if (!in.real(&hatch_angle) || !in.word(&n) || !in.word(&m)) return bad();
                // The size of m is the number of hatch values; widening first lets the lowest
                // 32-bit value be negated without overflow.
                const size_t values = size_t(m < 0 ? -int64_t(m) : m);
                // Both counts are held against the words left before anything is allocated. The
                // order matters: values is tested first so that the subtraction cannot wrap. With
                // 10 words left and 4 values, n may be at most 3.
                if (n < 0 || values > in.remaining() || size_t(n) * 2 > in.remaining() - values) return bad();
                PlotPrimitive g;
                g.kind = PlotPrimitive::kPolygon;
                g.values.resize(values);
                if (!in.reals(g.values.data(), int(values))) return bad();
                const size_t count = static_cast<size_t>(n);
                std::vector<double> xs(count), ys(count);
                if (!in.reals(xs.data(), n) || !in.reals(ys.data(), n)) return bad();
                g.points.resize(2 * count);
                for (size_t k = 0; k < count; ++k) g.points[2 * k] = xs[k], g.points[2 * k + 1] = ys[k];
                g.layer = layer;
                // With m below 1 the values were read only to step over them, and the polygon is
                // filled with the current pen. Otherwise the hatch entry is left open:
                // plot_etch_run finds or defines one from this pen, angle and values.
                if (m < 1) {
                    g.values.clear();
                    g.tile = pen_word_of(colour, dash, thickness);
                } else {
                    g.hatch_lookup = true;
                    g.hatch_angle = hatch_angle;
                    g.pens[0] = pen_word_of(colour, dash, thickness);
                }
                joined = false;
                // Fewer than three points make no polygon, but their words have been consumed.
                if (n >= 3) push(g);
                break;
            }
            case 12: {  // pen word
                int32_t w;
                if (!in.word(&w)) return bad();
                // Replaces all three pen parts at once, including what commands 2 and 3 set.
                unpack_pen_word(w, &colour, &dash, &thickness);
                break;
            }
        }
    }
    return out;  // the words ended without the end word
}
