// The GDI drawings of item_draw's dispatch: vector series, arcs, points,
// guide lines, pipe centre lines, the outlines of areas, and the placed box
// of reference and shape-layer items. Types whose
// full drawing belongs to their own drawers (fills and hatches, stroke-font
// texts, dimension geometry, solids, wire outlines of pipes, submodel
// contents, shapes) are shown here by the simplest outline their data
// gives.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "graphics/display_hooks.h"
#include "graphics/display_state.h"
#include "graphics/placed/surface_items.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/redraw/item_draw_parts.h"
#include "graphics/primitives/node_marker.h"
#include "graphics/plot/plot_writer.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/primitives/primitives.h"
#include "graphics/projection/projected_drawing.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/views/line_label.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/pen_word.h"
#include "kernel/geometry/vectors.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/edit/pen_word_forms.h"

namespace {

const int kMove = 0;
// Half length of a guide line in a perspective view, in direction vectors.
const double kGuideReach = 100000.0;
const int kGuideTextChars = 131;
const int kCentreLineDash = 2;

void move_to(const double p[3], int *drawn) { world_move_draw(p, kMove, drawn); }
void draw_to(const double p[3], int pen_word, int *drawn) {
    if (pen_word <= 0) {
        move_to(p, drawn);
        return;
    }
    world_move_draw(p, pen_word, drawn);
}

// The pen number of a pen word (a word of 0 or below has none).
int pen_number(int pen_word) {
    int pen, dash, thickness;
    unpack_pen_word(pen_word, &pen, &dash, &thickness);
    return pen;
}

// The word of a point of a series: 0 (a move) when its pen number is 0,
// otherwise with the override pen put in.
int series_word(int32_t word) { return pen_number(word) == 0 ? 0 : apply_override_pen(word); }

// A pen word with another dash (pen and thickness kept).
int with_dash(int pen_word, int dash) {
    int pen, old_dash, thickness, word = 0;
    unpack_pen_word(pen_word, &pen, &old_dash, &thickness);
    if (pen <= 0) return 0;
    word = pack_pen_word(pen, dash, thickness);
    return word;
}

// One closed loop of points in its pens: the edge that starts at a point is
// drawn in that point's word (a word of 0 or below: the loop's first
// positive pen), the last edge closing the loop.
void draw_loop(const std::vector<std::array<double, 3>> &points, const std::vector<int> &words, int *drawn) {
    if (points.size() < 2) return;
    int fallback = 0;
    for (int w : words)
        if (w > 0) {
            fallback = w;
            break;
        }
    move_to(points[0].data(), drawn);
    for (size_t i = 1; i <= points.size(); ++i) {
        const size_t k = i % points.size();
        const int w = words[i - 1] > 0 ? words[i - 1] : fallback;
        draw_to(points[k].data(), apply_override_pen(w), drawn);
    }
}

}  // namespace

bool draw_series_item(const ItemRecord *item, int *drawn) {
    const int n = item_vertex_count(item);
    for (int i = 0; i < n; ++i) {
        double p[3];
        int32_t word = 0;
        if (!item_vertex(item, kFirstPolygon, i, p) || !item_vertex_word(item, kFirstWords, i, &word)) return false;
        draw_to(p, series_word(word), drawn);
    }
    return true;
}

bool draw_arc_item(const ItemRecord *item, int *drawn) {
    double centre[3], start[3], normal[3];
    item_point(item, arc_layout::centre, centre);
    item_point(item, arc_layout::start_dir, start);
    item_point(item, arc_layout::normal, normal);
    const double radius = item_real(item, arc_layout::radius), sweep = item_real(item, arc_layout::sweep);
    const int pen_word = apply_override_pen(item_int(item, arc_layout::pen));
    const int depth_clipped = 1;
    int status = 0;
    drarc_projected(centre, start, normal, radius, sweep, pen_word, depth_clipped, &status);
    if (status != 0) return false;
    if (pen_number(pen_word) > 0) *drawn = 1;
    return true;
}

bool draw_point_item(const ItemRecord *item, int *drawn) {
    double p[3];
    item_point(item, point_layout::position, p);
    int pen = item_int(item, point_layout::pen), zero = 0, word = 0;
    word = pack_pen_word(pen, zero, zero);
    word = apply_override_pen(word);
    const char marker = char(item_int(item, point_layout::marker));
    int visible = 0;
    draw_node_marker_at_point(p, &word, &marker, &visible);
    if (visible && pen_number(word) > 0) *drawn = 1;
    return true;
}

bool draw_line_item(const ItemRecord *item, int *drawn) {
    double p[3], d[3], pv[3], dv[3], a[3], b[3];
    item_point(item, line_layout::point, p);
    item_point(item, line_layout::direction, d);
    int word = 0;
    line_draw_pen_word(item, &word);
    word = apply_override_pen(word);
    world_to_view(p, pv);
    rotate_to_view(d, dv);
    if (!clip_segment_to_window(pv, dv, a, b)) return true;
    if (view_state().is_3d) {
        // Both ends lie far out; the depth clip of the drawing keeps the
        // part in front of the eye.
        view_move_draw(a, kMove, drawn);
        view_move_draw(b, word, drawn);
    } else {
        view_move_draw_unclipped(a, kMove, drawn);
        view_move_draw_unclipped(b, word, drawn);
    }
    const int number = guide_text_attribute();
    if (number < 1) return true;
    char text[256] = {};
    int count = 0, kind = 0;
    if (!item_get_attribute(item, number + 5, 64, text, &count, &kind) || kind != 1) return true;
    const int length = int(strnlen(text, size_t(std::min(count, kGuideTextChars))));
    draw_line_label(a, b, word, text, length);
    return true;
}

bool draw_pipe_centre_lines(const ItemRecord *item, int *drawn) {
    const int code = std::abs(item->type);
    if (code == kBend) {
        double start[3], corner[3], end[3];
        item_point(item, bend_layout::points, start);
        item_point(item, bend_layout::points + 24, corner);
        item_point(item, bend_layout::points + 48, end);
        const int word = with_dash(apply_override_pen(item_int(item, bend_layout::pen)), kCentreLineDash);
        move_to(start, drawn);
        draw_to(corner, word, drawn);
        draw_to(end, word, drawn);
        return true;
    }
    double start[3], end[3];
    item_point(item, pipe_layout::start, start);
    item_point(item, pipe_layout::end, end);
    const int word = with_dash(apply_override_pen(item_int(item, pipe_layout::pen)), kCentreLineDash);
    move_to(start, drawn);
    draw_to(end, word, drawn);
    return true;
}

bool draw_area_outline(const ItemRecord *item, int *drawn) {
    const int code = std::abs(item->type);
    const int n = item_vertex_count(item);
    std::vector<std::array<double, 3>> first(size_t(std::max(n, 0))), second;
    std::vector<int> first_words(first.size()), second_words;
    for (int i = 0; i < n; ++i) {
        int32_t w = 0;
        if (!item_vertex(item, kFirstPolygon, i, first[size_t(i)].data()) ||
            !item_vertex_word(item, kFirstWords, i, &w))
            return false;
        first_words[size_t(i)] = w;
    }
    if (code == kSolid) {
        // The top is the base moved along the extrusion direction by the depth.
        double direction[3];
        item_point(item, solid_layout::direction, direction);
        const double depth = item_real(item, solid_layout::depth);
        second = first;
        for (auto &p : second) movdc(p.data(), p.data(), direction, depth);
        second_words = first_words;
    } else if (code == kIrregular) {
        second.resize(first.size());
        second_words.resize(first.size());
        for (int i = 0; i < n; ++i) {
            int32_t w = 0;
            if (!item_vertex(item, kSecondPolygon, i, second[size_t(i)].data()) ||
                !item_vertex_word(item, kSecondWords, i, &w))
                return false;
            second_words[size_t(i)] = w;
        }
    }
    // The loops are those of a surface's outline: an edge whose start
    // word is -1 is a pen-up link into or out of a hole (the slit a punch
    // leaves), never drawn, and the points after it run on to the next
    // link, so that the outline keeps every side.
    auto draw_loops = [&](const std::vector<std::array<double, 3>> &points, const std::vector<int> &words) {
        for (const std::vector<size_t> &loop : outline_loops(points, words)) {
            std::vector<std::array<double, 3>> ring;
            std::vector<int> ring_words;
            for (size_t i : loop) {
                ring.push_back(points[i]);
                ring_words.push_back(words[i]);
            }
            draw_loop(ring, ring_words, drawn);
        }
    };
    draw_loops(first, first_words);
    if (second.empty()) return true;
    draw_loops(second, second_words);
    for (size_t i = 0; i < second.size(); ++i) {
        const int w = first_words[i] > 0 ? first_words[i] : (second_words[i] > 0 ? second_words[i] : 0);
        move_to(first[i].data(), drawn);
        draw_to(second[i].data(), apply_override_pen(w), drawn);
    }
    return true;
}

extern "C" int clip_segment_to_window(const double p[3], const double d[3], double end1[3], double end2[3]) {
    if (view_state().is_3d) {
        for (int i = 0; i < 3; ++i) {
            end1[i] = p[i] - kGuideReach * d[i];
            end2[i] = p[i] + kGuideReach * d[i];
        }
        return 1;
    }
    const ViewParameters &w = view_parameters();
    // Window coordinates are (view x, view z) in a view without perspective.
    const double origin[2] = {p[0], p[2]}, step[2] = {d[0], d[2]};
    const double lower[2] = {w.xmin, w.ymin}, upper[2] = {w.xmax, w.ymax};
    double t0 = -HUGE_VAL, t1 = HUGE_VAL;
    for (int axis = 0; axis < 2; ++axis) {
        if (step[axis] == 0.0) {
            if (origin[axis] < lower[axis] || origin[axis] > upper[axis]) return 0;
            continue;
        }
        double ta = (lower[axis] - origin[axis]) / step[axis], tb = (upper[axis] - origin[axis]) / step[axis];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
    }
    if (t0 > t1) return 0;
    if (std::isinf(t0)) t0 = t1 = 0.0;  // the line is seen end-on: only the point
    for (int i = 0; i < 3; ++i) {
        end1[i] = p[i] + t0 * d[i];
        end2[i] = p[i] + t1 * d[i];
    }
    return 1;
}
