// Plot-file drawing (plotutil/drawing/plot_draw.h).
#include "plotutil/drawing/plot_draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/plot/plot_writer.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/pen_word.h"
#include "plotutil/device/device_model.h"
#include "plotutil/device/device_ops.h"
#include "plotutil/device/plot_output.h"
#include "plotutil/drawing/draw_state.h"
#include "plotutil/drawing/line_render.h"
#include "plotutil/drawing/polygon_fill.h"
#include "plotutil/drawing/stroke_fonts.h"
#include "plotutil/plot_messages.h"
#include "plotutil/plot_settings.h"
#include "plotutil/plotfile/plot_scan.h"
#include "plotutil/plotfile/plot_transform.h"
#include "plotutil/plotfile/plot_words.h"
#include "plotutil/settings/pen_switches.h"

namespace {

// Reads a plot file as a stream of words and draws each record on the device. plot_draw_file finds
// the byte order and header, then hands each record to its handler; the handlers share the Reader,
// which holds that order and the header, and the draw state with the current point, pen and
// buffered run. Vectors gather in the run, which must be drawn before the pen, dash or fragment
// changes. plot_select_pen decides whether an item belongs to the present pass, so the same file
// is read once per pen. A handler must take all the words of its record even when it draws
// nothing, or the next read starts in the wrong place.
struct Reader {
    bool swapped = false;
    // Elements 2 and 3 are the x and y origin that convert takes off when the origin flag is set.
    // The values are in file units until a units record scales them.
    double header[4] = {};
};

Reader &reader() {
    static Reader r;
    return r;
}

// The next n numeric words in the machine's order; false on a short read.
bool words(int32_t *out, int n) {
    int read = 0;
    plot_read_words_in_order(out, n, reader().swapped, &read);
    return read == n;
}

// Character words as they stand in the file.
bool raw_words(int32_t *out, int n) {
    int read = 0;
    plot_read_words(out, n, &read);
    return read == n;
}

// Units first, then the origin, which must already be scaled: with a factor of 2.54 and an origin
// of 5.08, a file coordinate of 10 becomes 25.4 - 5.08 = 20.32.
double convert(double c, int axis) {
    return c * plot_transform().units_factor - (plot_settings().origin_flag ? reader().header[2 + axis] : 0.0);
}

// For radii and text sizes, which take the units but must not be shifted by the origin.
double length_of(double v) { return v * plot_transform().units_factor; }

bool interrupted() {
    int flag = 0;
    plot_interrupt_flag(&flag);
    return flag != 0;
}

// Keeps the answer for the current fragment so that it is not looked up for each vector. Call it
// after each change of s.fragment.
void work_out_fragment() {
    DrawState &s = draw_state();
    s.fragment_excluded = fragment_disabled(s.fragment);
}

bool read_header() {
    int32_t w[4];
    if (!words(w, 4)) return false;
    for (int i = 0; i < 4; ++i) reader().header[i] = plot_word_real(w[i]);
    return true;
}

void flush_run() {
    DrawState &s = draw_state();
    if (s.buffered > 0) {
        const double none[2] = {};
        plot_polyline(none, 1);
    }
}

// A type of 0 is a move; a positive one is the pen word of a line. A line that is switched off,
// excluded or for another pass is treated as a move, so the next visible line still starts at the
// right point.
void vector_record(int32_t type) {
    int32_t xy[2];
    if (!words(xy, 2)) return;
    const double p[2] = {convert(plot_word_real(xy[0]), 0), convert(plot_word_real(xy[1]), 1)};
    DrawState &s = draw_state();
    // plot_select_pen stands last because it changes state: it may draw the waiting run and set a
    // new pen, which must not happen for a line that is not drawn.
    if (type != 0 && pen_switches().vectors && !s.fragment_excluded && plot_select_pen(type)) {
        // Moves are only noted when read and made here, so a chain of moves costs the device a
        // single one.
        if (s.move_pending) {
            flush_run();
            plot_move_draw(s.current, 0);
            s.move_pending = false;
        }
        // A full buffer is drawn before the point is added, so the run does not grow past
        // kPolylinePoints.
        if (s.buffered >= kPolylinePoints) flush_run();
        plot_polyline(p, 0);
        return;
    }
    flush_run();
    s.current[0] = p[0];
    s.current[1] = p[1];
    s.move_pending = true;
}

void draw_ring(bool arc, const double centre[2], double r, const double start[2], double sweep) {
    const PlotSettings &ps = plot_settings();
    DrawState &s = draw_state();
    // Anything smaller than one device step would not show and is left out.
    if (r < s.min_size) return;
    const int hard = arc ? ps.hardware_arcs : ps.hardware_circles;
    // A setting of 1 uses the device's own circles or arcs for all lines, 0 for none, and other
    // values only for lines without a dash pattern. The rest go to chords, which carry the
    // software dashes.
    if (hard == 1 || (hard != 0 && s.dash <= 0)) {
        dev_set_pen_attributes(s.physical_pen, std::max(0, s.dash));
        double c[2];
        plot_to_paper(centre, c);
        const float scaled = float(scale_length(r));
        if (!arc) {
            dev_circle(float(c[0]), float(c[1]), scaled);
            return;
        }
        // The end is the start turned about the centre by the sweep: from (2, 0) about (0, 0), a
        // quarter turn gives (0, 2).
        const double end_drawing[2] = {centre[0] + (start[0] - centre[0]) * std::cos(sweep) - (start[1] - centre[1]) * std::sin(sweep),
                                       centre[1] + (start[0] - centre[0]) * std::sin(sweep) + (start[1] - centre[1]) * std::cos(sweep)};
        double st[2], en[2];
        plot_to_paper(start, st);
        plot_to_paper(end_drawing, en);
        const float fs[2] = {float(st[0]), float(st[1])}, fc[2] = {float(c[0]), float(c[1])},
                    fe[2] = {float(en[0]), float(en[1])};
        // Measured between points already on the paper, so a turned plot is taken into account;
        // the drawing's angles would be off by the rotation.
        const double a1 = std::atan2(st[1] - c[1], st[0] - c[0]) * 180 / kPi;
        const double a2 = std::atan2(en[1] - c[1], en[0] - c[0]) * 180 / kPi;
        dev_arc(fs, fc, scaled, float(sweep * 180 / kPi), fe, float(a1), float(a2));
        return;
    }
    double a0 = arc ? std::atan2(start[1] - centre[1], start[0] - centre[0]) : 0;
    // atan2 gives -pi to pi; a start straight below the centre comes as -pi/2 and becomes 3 pi/2.
    // The end is a0 plus the sweep and may pass 2 pi.
    if (a0 < 0) a0 += 2 * kPi;
    plot_circle_chords(centre, a0, arc ? a0 + sweep : 2 * kPi, r);
}

void circle_or_arc(bool arc) {
    int32_t w[7];
    // An arc has three words more than a circle: its start point and its sweep. They are read
    // before the tests below, so a skipped item still leaves the reader at the next record.
    if (!words(w, arc ? 7 : 4)) return;
    DrawState &s = draw_state();
    flush_run();
    if (!pen_switches().vectors || s.fragment_excluded || !plot_select_pen(w[0])) return;
    const double centre[2] = {convert(plot_word_real(w[1]), 0), convert(plot_word_real(w[2]), 1)};
    const double r = length_of(plot_word_real(w[3]));
    double start[2] = {centre[0] + r, centre[1]};
    double sweep = 2 * kPi;
    if (arc) {
        start[0] = convert(plot_word_real(w[4]), 0);
        start[1] = convert(plot_word_real(w[5]), 1);
        sweep = plot_word_real(w[6]);
    }
    const int n = s.thickness;
    if (pen_switches().thickness && n > 1) {
        const double spacing = pen_spacing(s.logical_pen);
        DashPattern keep = s.dash > 0 && s.dash <= kDashPatterns ? s.dashes[s.dash] : DashPattern();
        for (int i = 0; i < n; ++i) {
            // Thick lines are n rings spread evenly about the true radius: r = 5, three strokes
            // and a spacing of 0.1 give 4.9, 5.0 and 5.1. Rings that would shrink to nothing are
            // skipped.
            const double ring = r - spacing * (n - 1) / 2.0 + i * spacing;
            if (ring <= 0) continue;
            // Dashes shrink or grow with the ring so that they cover the same angle and line up
            // across the strokes: an element of 1 on the 4.9 ring of a radius of 5 becomes 0.98.
            if (s.dash > 0 && s.dash <= kDashPatterns)
                for (int e = 0; e < 6; ++e) s.dashes[s.dash].elements[e] = float(keep.elements[e] * ring / r);
            const double ring_start[2] = {centre[0] + (start[0] - centre[0]) * ring / r,
                                          centre[1] + (start[1] - centre[1]) * ring / r};
            draw_ring(arc, centre, ring, ring_start, sweep);
        }
        if (s.dash > 0 && s.dash <= kDashPatterns) {
            // The pattern is shared by all later lines, so the unscaled one goes back, and the
            // device is told again because a ring may have sent it a scaled one.
            s.dashes[s.dash] = keep;
            dev_set_pen_attributes(s.physical_pen, s.dash);
        }
    } else {
        draw_ring(arc, centre, r, start, sweep);
    }
    if (!arc) {
        // A circle leaves the current point r from the centre along y, not where its drawing
        // began; a text that follows starts from there.
        s.current[0] = centre[0];
        s.current[1] = centre[1] + r;
    } else {
        const double end[2] = {centre[0] + (start[0] - centre[0]) * std::cos(sweep) - (start[1] - centre[1]) * std::sin(sweep),
                               centre[1] + (start[0] - centre[0]) * std::sin(sweep) + (start[1] - centre[1]) * std::cos(sweep)};
        plot_move_draw(end, 0);
    }
}

void dash_record(int elements) {
    int32_t w[7] = {};
    if (!words(w, 1 + elements)) return;
    // The words are already read, so a pattern number out of range is ignored without losing the
    // place in the file.
    if (w[0] < 1 || w[0] > kDashPatterns) return;
    DashPattern &p = draw_state().dashes[w[0]];
    // Cleared first, so the four-element form leaves no fifth or sixth element from an earlier
    // definition.
    p = DashPattern();
    for (int i = 0; i < elements; ++i) p.elements[i] = float(plot_word_real(w[1 + i]));
    // Zeros at the front are codes that plot_select_pen turns into special line types. Otherwise
    // the count runs to the last element that is not zero: 1, 0.5, 0, 0 counts 2, while 1, 0.5, 0,
    // 0.5 counts 4.
    if (p.elements[0] == 0 && p.elements[1] == 0)
        p.count = -2;
    else if (p.elements[0] == 0)
        p.count = -1;
    else if (p.elements[1] == 0)
        p.count = 0;
    else
        for (int i = 0; i < elements; ++i)
            if (p.elements[i] != 0) p.count = i + 1;
    if (p.count >= 1)
        for (float &e : p.elements)
            if (e > 0) e = float(e * plot_transform().units_factor);
}

void text_record() {
    int32_t head[5];
    if (!words(head, 5)) return;
    const int count = std::max(0, int(head[0]));
    // Four characters to a word, rounded up: 5 characters take 2 words, and the three spare bytes
    // are cut off by the resize below.
    const int nwords = std::min((count + 3) / 4, kMaxTextWords);
    std::vector<int32_t> chars(size_t(nwords) + 1, 0);
    if (nwords > 0 && !raw_words(chars.data(), nwords)) return;
    std::string text(reinterpret_cast<const char *>(chars.data()), size_t(nwords) * 4);
    text.resize(std::min(size_t(count), text.size()));
    DrawState &s = draw_state();
    flush_run();
    if (!pen_switches().text || s.fragment_excluded) return;
    int thickness, pen, dash;
    pen_word_split(head[1], &thickness, &pen, &dash);
    // Only the pen is taken from the word; text is drawn solid and in single strokes whatever
    // thickness and dash it carries.
    if (!plot_select_pen(pen_word_pack(pen, 0, 0))) return;
    dev_set_pen_attributes(s.physical_pen, 0);
    double height = plot_word_real(head[2]), width = plot_word_real(head[3]);
    const double angle = plot_word_real(head[4]);
    const double scale = plot_transform().scale;
    if (height > 0) {
        height = length_of(height);
        width = length_of(width);
    } else {
        // Sizes of 0 or less are paper millimetres, turned into drawing centimetres: -5 at scale
        // 0.5 becomes 5 / (0.5 * 10) = 1, which comes out as 5 mm on the paper.
        height = scale != 0 ? -height / (scale * 10) : 0;
        width = scale != 0 ? -width / (scale * 10) : 0;
    }
    // Characters under four device steps in either direction would be unreadable and are not
    // drawn.
    if (height < 4 * s.min_size || width < 4 * s.min_size) return;
    int font = std::max(1, int((uint32_t(head[1]) >> 4) & 0xf));
    const PlotSettings &ps = plot_settings();
    if (font <= 16 && ps.font_map[font - 1] != 0) font = std::abs(ps.font_map[font - 1]);
    const int d = ps.default_font, nmax = device_model().hardware_font_max;
    const bool has_file = font >= 1 && font <= kPlotFontSlots && !font_slot_name(font).empty();
    int code;
    // From here a code of -1 to -15 is the stroke font in that slot, and other codes go to the
    // device. A font with a file of its own is stroked; without one, its number goes to the device
    // as long as a default is set or the device has that many fonts.
    if (d == -99 || d > 0)
        code = font >= 1 && font <= 15 && has_file ? -font : font;
    else if (font >= 1 && font <= 15)
        code = has_file ? -font : (nmax >= font ? font : d);
    else if (font > 15)
        code = nmax >= font ? font : d;
    else
        code = d;
    if (code < -15 && nmax == -1) code = -1;
    // Without device text a positive code turns into its stroke slot. This must come before the
    // empty-slot test, so that 3 becomes -3 and then -1 when slot 3 has no font.
    if (!dev_query_hardware_text()) {
        if (code > 0) code = -code;
        if (code == -99) code = -1;
    }
    if (code <= -1 && code >= -15 && font_slot_name(-code).empty()) code = -1;
    const double spacing = pen_spacing(s.logical_pen);
    if (code <= -1 && code >= -15) {
        current_stroke_font() = -code;
        stroke_text(s.current, text.c_str(), angle, height, width, count, spacing, 1);
    } else {
        if (code >= 0) dev_select_font(code);
        double paper[2];
        plot_to_paper(s.current, paper);
        const float position[2] = {float(paper[0]), float(paper[1])};
        float paper_angle = float(angle_to_paper(angle));
        // The device works on the paper, so position, angle and size are converted here;
        // stroke_text gets drawing values instead.
        dev_text(position, float(height * scale), float(width * scale), &paper_angle, text.data(), count);
    }
    // Moves to the end of the text along its angle, so that a following text joins on: 5
    // characters of width 0.3 at angle 0 add 1.5 to x.
    s.current[0] += std::cos(angle) * count * width;
    s.current[1] += std::sin(angle) * count * width;
}

void polygon_from_file(bool filled_form) {
    PolygonRecord &p = polygon_record();
    int32_t head[4] = {};
    int32_t block[12] = {};
    flush_run();
    if (filled_form) {
        if (!words(head, 1)) return;
        // Count and hatch share a word: 517 = 2 * 256 + 5 is a polygon of 5 vertices with hatch 2.
        p.count = head[0] % 256;
        p.hatch = head[0] / 256;
        if (!words(block, 12)) return;
        p.tile = 0;
        // The scan refuses a file with this fill code (it has no positive
        // counterpart); a file drawn unscanned gets no solid fill from it.
        if (block[0] < 0 && block[0] != INT32_MIN) {
            p.tile = -block[0];
            p.hatch = 0;
        }
        p.tiling = 0;
    } else {
        if (!words(head, 4)) return;
        p.count = head[0];
        p.hatch = head[1];
        p.tile = head[2];
        p.tiling = head[3];
        // The fill block is in the file only when a hatch is set. Without it the block stays zero,
        // so pens and reals from an earlier polygon do not carry over.
        if (p.hatch != 0 && !words(block, 12)) return;
    }
    p.fill_pens[0] = block[0];
    p.fill_pens[1] = block[1];
    for (int i = 0; i < 10; ++i) p.fill_reals[i] = float(plot_word_real(block[2 + i]));
    // Limited before the buffer is sized, since a negative count would turn into a huge size.
    p.count = std::max(0, std::min(p.count, kMaxPolygonVertices));
    std::vector<int32_t> v(size_t(p.count) * 2);
    if (p.count > 0 && !words(v.data(), p.count * 2)) return;
    for (int i = 0; i < p.count; ++i) {
        p.vertices[i][0] = convert(plot_word_real(v[size_t(2 * i)]), 0);
        p.vertices[i][1] = convert(plot_word_real(v[size_t(2 * i + 1)]), 1);
    }
    plot_fill_polygon();
}

// After an end of plot: 0 the file ended, 1 a further plot follows, -1 stop.
int end_of_plot() {
    for (;;) {
        int32_t w;
        if (!words(&w, 1)) return 0;
        // Zero words after the end of a plot are filler and are passed over until a header,
        // another record or the end of the file turns up.
        if (w == 0) continue;
        if (w == kPlotMergedHeader || w == kPlotHeader) return read_header() ? 1 : -1;
        if (w >= 0) return -1;
        int32_t size;
        if (!words(&size, 1) || size < 2) return -1;
        std::vector<int32_t> skip(size_t(size - 2) + 1);
        if (size > 2 && !words(skip.data(), size - 2)) return 0;
    }
}

bool skip_record() {
    int32_t size;
    // The size counts the type word already read and the size word itself, so 5 leaves 3 words to
    // pass over and less than 2 cannot be right.
    if (!words(&size, 1) || size < 2) return false;
    std::vector<int32_t> skip(size_t(size - 2) + 1);
    return size == 2 || words(skip.data(), size - 2);
}

}  // namespace

int plot_select_pen(int32_t word) {
    DrawState &s = draw_state();
    int thickness, pen, dash;
    pen_word_split(word, &thickness, &pen, &dash);
    if (dash > 0 && dash <= kDashPatterns) {
        // The counts set by dash_record decide the line: 0 becomes solid, -2 line type 16 and -1 a
        // dash of -1, which the device gets as solid.
        const int count = s.dashes[dash].count;
        if (count == 0)
            dash = 0;
        else if (count == -2)
            dash = 16;
        else if (count == -1)
            dash = -1;
    }
    if (pen < 0 || pen > kPenCount) return 0;
    const PlotSettings &ps = plot_settings();
    int physical = ps.pen_map[pen];
    // With overlapping fill the map and pass tests are skipped. Otherwise a pen mapped to position
    // 3 is drawn only in pass 3, or in any pass while pen_pass is 0.
    if (!ps.overlapping_fill) {
        if (physical <= 0) return 0;
        physical &= 0xff;
        if (s.pen_pass > 0 && physical != s.pen_pass) return 0;
    }
    if (dash != s.dash || physical != s.physical_pen || pen != s.logical_pen) {
        // The waiting lines belong to the old pen and must go out before the device changes. The
        // dash phase then starts afresh.
        flush_run();
        dev_set_pen_attributes(physical, std::max(0, dash));
        s.dash = dash;
        s.physical_pen = physical;
        s.logical_pen = pen;
        s.phase = 0;
    }
    s.thickness = std::max(1, thickness);
    return 1;
}

int plot_draw_file() {
    DrawState &s = draw_state();
    const double scale = plot_transform().scale;
    // One device step in drawing units: a step of 0.01 at scale 0.5 gives 0.02. A scale of 0 keeps
    // the earlier value instead of dividing by it.
    if (scale != 0) s.min_size = device_model().device_step / scale;
    s.move_pending = false;
    s.buffered = 0;
    s.fragment = 0;
    work_out_fragment();
    // No valid pen is -1, so the first item drawn sets the pen on the device whatever the last
    // file left there.
    s.dash = s.logical_pen = s.physical_pen = -1;
    s.previous_type = s.type = 0;
    plot_words_rewind();
    reader() = Reader();
    int32_t first;
    int read = 0;
    plot_read_words(&first, 1, &read);
    if (read == 0) return 0;
    if (!plot_word_is_header(first)) {
        // A first word that makes a header only with its bytes turned shows the other byte order.
        // This is settled before the header is read, because words depends on it.
        if (!plot_word_is_header(plot_word_swapped(first))) return 1;
        reader().swapped = true;
        first = plot_word_swapped(first);
    }
    if (first == kPlotEnd) {
        const int end = end_of_plot();
        if (end <= 0) return end == 0 ? 0 : 1;
    } else if (!read_header()) {
        return 1;
    }
    for (;;) {
        if (interrupted()) return 1;
        int32_t type;
        s.previous_type = s.type;
        // A file may stop without an end record; what is buffered is still drawn and the file
        // counts as complete. A handler cut short by the end of the file ends up here too.
        if (!words(&type, 1)) {
            flush_run();
            return 0;
        }
        s.type = type;
        // For vectors the type is the pen word, so lines of the same pen, dash and thickness stay
        // in one run and any change draws it.
        if (type != s.previous_type) flush_run();
        // The run's thickness rule looks at the record before the flush.
        if (type >= 0) {
            vector_record(type);
            continue;
        }
        switch (type) {
        case kPlotText: text_record(); break;
        case kPlotDashPatternShort: dash_record(4); break;
        case kPlotDashPattern: dash_record(6); break;
        case kPlotMergedHeader:
            if (!read_header()) return 1;
            break;
        case kPlotEnd: {
            flush_run();
            const int end = end_of_plot();
            if (end == 0) return 0;
            if (end < 0) return 1;
            break;
        }
        case kPlotUnits: {
            int32_t w;
            if (!words(&w, 1)) return 1;
            int found = 0;
            plot_units_lookup(w, &found);
            if (!found) return 1;
            // Read after the lookup, so that the header gets the units of this record. With the
            // origin flag the first two values then become sizes from the origin: 25.4 less 5.08
            // leaves 20.32.
            const double f = plot_transform().units_factor;
            for (double &h : reader().header) h *= f;
            if (plot_settings().origin_flag) {
                reader().header[0] -= reader().header[2];
                reader().header[1] -= reader().header[3];
            }
            break;
        }
        case kPlotViewport: {
            int32_t w[4];
            // Nothing is drawn from a viewport; its four words are read only to reach the next
            // record.
            if (!words(w, 4)) return 1;
            break;
        }
        case kPlotCircle: circle_or_arc(false); break;
        case kPlotArc: circle_or_arc(true); break;
        case kPlotFilledPolygon: polygon_from_file(true); break;
        case kPlotFragment: {
            int32_t w;
            if (!words(&w, 1)) return 1;
            // The run belongs to the old fragment and is drawn before the new one can be excluded.
            flush_run();
            s.fragment = w;
            work_out_fragment();
            break;
        }
        case kPlotPolygon: polygon_from_file(false); break;
        case kPlotAttributeText: {
            // The attributes of the item drawn before it: nothing to draw.
            int32_t head[5];
            if (!words(head, 5)) return 1;
            const int n = head[0] > 0 ? std::min((head[0] + 3) / 4, kMaxTextWords) : 0;
            std::vector<int32_t> chars(size_t(n) + 1);
            if (n > 0 && !raw_words(chars.data(), n)) return 1;
            break;
        }
        default:
            // Types not handled above carry their own size, so a file with newer records can still
            // be drawn. A size that makes no sense stops the plot.
            if (!skip_record()) return 1;
            break;
        }
    }
}
