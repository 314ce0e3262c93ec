// DRAW's and DUMP's workers: a plot file drawn into the current graphics
// window through the window mapping and the primitives, and the plot output
// that the display pipeline's plot writer fills between DUMP's start and
// end.
#include "commands/files/plot_output.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/coordinates/working_plane.h"
#include "commands/files/action_names.h"
#include "commands/files/plot_records.h"
#include "graphics/primitives/cursor_cross.h"
#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/plot/plot_writer.h"
#include "graphics/primitives/primitives.h"
#include "graphics/projection/projected_drawing.h"
#include "graphics/redraw/redraw.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/file_layer/file_openers.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "kernel/file_layer/word_files.h"
#include "model/store/layer_state.h"
#include "model/model_files/model_file_format.h"

namespace {

// The pen word with its colour replaced by the override (0: as it is).
int with_colour(int pen_word, int colour) {
    if (!colour || pen_word <= 0) return pen_word;
    int pen = 0, dash = 0, thickness = 0;
    unpack_pen_word(pen_word, &pen, &dash, &thickness);
    int word = pack_pen_word(colour, dash, thickness);
    return word;
}

void move_to(double x, double y) {
    const int move = 0;
    int drawn = 0;
    move_draw_world(x, y, move, &drawn);
}

void draw_to(double x, double y, int pen_word) {
    int drawn = 0;
    move_draw_world(x, y, pen_word, &drawn);
}

void draw_text(const PlotPrimitive &t, int pen_word) {
    if (display_hooks().draw_stroke_text) {
        display_hooks().draw_stroke_text(t.text.c_str(), int(t.text.size()), t.points[0], t.points[1], t.height,
                                         t.ratio, t.angle, pen_word);
        return;
    }
    // Without the stroke fonts the text is written with the device font at
    // its position.
    int px = 0, py = 0;
    window_to_pixel(t.points[0], t.points[1], &px, &py);
    const int move = 0;
    eline(px, py, move);
    int pen = 0, dash = 0, thickness = 0;
    unpack_pen_word(pen_word, &pen, &dash, &thickness);
    const int length = int(t.text.size());
    galtex(t.text.c_str(), &length, &pen);
}

void draw_primitive(const PlotPrimitive &p, int colour) {
    const int pen_word = with_colour(p.pen, colour);
    switch (p.kind) {
        case PlotPrimitive::kVector:
            if (!p.joined) move_to(p.points[0], p.points[1]);
            draw_to(p.points[2], p.points[3], pen_word);
            break;
        case PlotPrimitive::kText: draw_text(p, pen_word); break;
        case PlotPrimitive::kArc: {
            const double centre[2] = {p.centre[0], p.centre[1]};
            double start[2] = {p.start[0], p.start[1]};
            const double radius = p.radius, angle = p.sweep;
            const int arc = std::fabs(angle) >= kTableTwoPi ? 0 : 1;
            draw_projected_curve(centre, start, radius, angle, pen_word, arc);
            break;
        }
        case PlotPrimitive::kPolygon: {
            // The outline in the polygon's pen; the pipeline here has no
            // hatch or tile filling of plot polygons.
            const size_t n = p.points.size() / 2;
            if (n < 2 || pen_word <= 0) break;
            move_to(p.points[0], p.points[1]);
            for (size_t k = 1; k <= n; ++k) draw_to(p.points[2 * (k % n)], p.points[2 * (k % n) + 1], pen_word);
            break;
        }
        case PlotPrimitive::kDash:
            // The drawing uses the file's dash patterns; those the program
            // keeps for itself (1..15) are put back afterwards.
            if (p.index >= 1 && p.index <= kDashMax && p.values.size() == 6)
                for (int k = 0; k < 6; ++k) dash_table().pattern[p.index][k] = float(p.values[size_t(k)]);
            break;
        default: break;  // hatch definitions (no table here) and attribute texts draw nothing
    }
}

// The dash patterns that a drawn file may not change.
constexpr int kKeptDashPatterns = 15;

// The window of the file's first header, x 0..r1 and y 0..r2: false when
// the plot does not begin with one.
bool first_header_window(const std::vector<int32_t> &words, bool swapped, double window[4]) {
    if (words.size() < 5) return false;
    const int32_t first = swapped ? swap_word(words[0]) : words[0];
    if (first != -3 && first != -50 && first != -60) return false;
    float r[2];
    for (int k = 0; k < 2; ++k) {
        const int32_t w = swapped ? swap_word(words[size_t(k) + 1]) : words[size_t(k) + 1];
        std::memcpy(&r[k], &w, 4);
    }
    if (!(r[0] > 0) || !(r[1] > 0)) return false;
    window[0] = 0, window[1] = r[0], window[2] = 0, window[3] = r[1];
    return true;
}

// DUMP's output in progress.
struct PlotOutput {
    int unit = 0;
    int saved_traversal = 0;
    std::string name;  // for the messages
};

PlotOutput &plot_output() {
    static PlotOutput state;
    return state;
}

bool quiet() { return kernel_flags().interp_quiet || kernel_flags().messages_suppressed; }

// The name as the messages show it: without its trailing ",".
std::string shown_name(const char *name) {
    std::string s = name ? name : "";
    const size_t comma = s.find(',');
    if (comma != std::string::npos) s.erase(comma);
    return s;
}

void print_with_name(int group, int number, const std::string &name) {
    print_text_line((std::string(message_text(group, number)) + " " + name).c_str());
}

}  // namespace

extern "C" {

void plot_file_load(const char *name, int name_length, int colour) {
    set_last_status(1);
    const std::string file(name, size_t(name_length > 0 ? name_length : 0));
    const std::string shown = shown_name(file.c_str());
    const bool graphics = !display_state().graphics_output_off;
    if (graphics) curoff();
    const int buffering_on = 1, buffering_off = 0;
    set_polyline_buffering(buffering_on);
    mark_output_started();
    std::vector<int32_t> words;
    const int status = plot_file_words(file, &words);
    if (status) {
        report_error_code(file.c_str(), int(file.size()), status, 0);
    } else {
        ViewParameters &v = view_parameters();
        const double saved[4] = {v.xmin, v.xmax, v.ymin, v.ymax};
        float kept_dashes[kKeptDashPatterns + 1][6];
        std::memcpy(kept_dashes, dash_table().pattern, sizeof kept_dashes);
        const int order = words.empty() ? 0 : plot_byte_order(words[0]);
        PlotReading reading;
        double window[4];
        bool windowed = false;
        if (order) {
            const bool swapped = order == 2;
            windowed = first_header_window(words, swapped, window);
            reading = plot_records_read(words, swapped, 0);
        } else {
            // The older word-coded form (its first word is checked there).
            reading = plot_coded_read(words, 0);
            const double(*r)[2] = reading.reference;
            windowed = reading.header_seen && r[3][0] > 0 && r[3][1] > 0;
            if (windowed) window[0] = r[0][0], window[1] = r[0][0] + r[3][0], window[2] = r[0][1], window[3] = r[0][1] + r[3][1];
        }
        if (windowed) {
            compute_window_mapping(window[0], window[1], window[2], window[3]);
            move_to(window[0], window[2]);
        }
        // What was read before a bad record is drawn all the same.
        for (const PlotPrimitive &p : reading.primitives) draw_primitive(p, colour);
        const int outcome = reading.status;
        std::memcpy(dash_table().pattern, kept_dashes, sizeof kept_dashes);
        compute_window_mapping(saved[0], saved[1], saved[2], saved[3]);
        if (outcome == 0) {
            set_last_status(0);
        } else {
            set_iferr(1);
            if (!kernel_flags().messages_suppressed) print_with_name(2, 37, shown);
        }
    }
    set_polyline_buffering(buffering_off);
    if (graphics) {
        const int kind = 0;
        display_flush(kind);
    }
}

void plot_output_open_close(int mode, const char *name, int *status) {
    PlotOutput &out = plot_output();
    DisplayState &d = display_state();
    *status = 1;
    if (mode != 2) {
        d.plot_active = 0;
        if (out.unit) {
            // A plot still open is ended first: one plot file at a time.
            int ignored = 0;
            plot_output_open_close(2, "", &ignored);
        }
        const std::string file = name ? name : "";
        // The plot is written whole beside an old file of the name, which it
        // replaces only when the plot ends complete.
        const int length = int(file.size()), replace = 3, size = 500, ask = 0, words = 0;
        int unit = 0, open_status = 0;
        if (!open_output_file(file.c_str(), &length, &replace, &size, &ask, &words, &unit, &open_status) ||
            !unit)
            return;
        out.unit = unit;
        out.name = shown_name(file.c_str());
        out.saved_traversal = get_memory_traversal();
        set_memory_traversal(0);
        set_plot_unit(&unit);
        plot_begin();
        d.plot_active = 1;
        *status = 0;
        return;
    }
    if (!out.unit) {
        // No plot output is open: there is nothing to end.
        d.plot_active = 0;
        *status = 0;
        return;
    }
    set_memory_traversal(out.saved_traversal);
    plot_end();
    int close_status = 0;
    if (plot_writer_state().write_status)
        mf_close(out.unit, &close_status);
    else
        mf_commit_close(&out.unit, &close_status);
    const bool failed = plot_writer_state().write_status || close_status;
    if (failed) {
        print_with_name(2, 44, out.name);
        set_iferr(1);
    } else {
        if (!quiet()) print_with_name(2, 14, out.name);
        *status = 0;
    }
    out = PlotOutput();
    d.plot_active = 0;
}

void plot_output_attach(void) { plot_file_hooks().open_close = plot_output_open_close; }

}  // extern "C"
