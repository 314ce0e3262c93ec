// The cutting polygon given vertex by vertex: its vertices with the pen of
// the segment that leaves each, the rubber polygon drawn as it grows, and
// its closing when the first point is given again.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/creation/regions/polygon_punch.h"
#include "commands/creation/regions/punch_actions.h"
#include "commands/creation/regions/punch_internal.h"
#include "graphics/display_state.h"
#include "graphics/faces/loops.h"
#include "graphics/projection/view_projection.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "kernel/state/pen_word.h"

namespace {

// Collects a cutting polygon one point per call and hands it over once its first point is given
// again. The state lives in a single stored input, so only one polygon can be under construction.
// punch_polygon_start must come first, because it fixes the point that later closes the outline.
// Each punch_polygon_add then removes vertices, adds one, or closes, flattens and returns the
// polygon.
struct PolygonInput {
    std::vector<PointPen> vertices;
    double first[3] = {0, 0, 0};
    double last[3] = {0, 0, 0};
    int pending_pen = 0;  // the pen of the segment from the last vertex on
    bool closed = false;  // the last vertex closed the polygon
};

PolygonInput &input() {
    static PolygonInput in;
    return in;
}

bool near(const double a[3], const double b[3]) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2])) <=
           1e-6;
}

int current_pen() {
    int colour = 0, dash = 0, thickness = 0, word = 0;
    get_current_colour(&colour);
    get_current_thickness(&thickness);
    word = pack_pen_word(colour, dash, thickness);
    return word;
}

void draw_segment(const double a[3], const double b[3], int pen) {
    if (display_state().graphics_output_off) return;
    int drawn = 0;
    const int move = 0;
    world_move_draw(a, move, &drawn);
    world_move_draw(b, pen, &drawn);
}

}  // namespace

// The vertex list stays empty here; punch_polygon_add puts the first point in when the first
// vertex arrives.
void punch_polygon_start() {
    PolygonInput &in = input();
    in.vertices.clear();
    in.closed = false;
    smt_vec_get_cc(in.first);
    std::memcpy(in.last, in.first, sizeof in.last);
    in.pending_pen = 0;
}

// Puts the current point back to where the definition began.
void punch_polygon_cancel() {
    PolygonInput &in = input();
    smt_vec_set_cc(in.first);
    in.vertices.clear();
}

int punch_polygon_closed(void) { return input().closed ? 1 : 0; }

bool punch_polygon_add(std::vector<PointPen> *polygon) {
    PolygonInput &in = input();
    in.closed = false;
    const PolygonPunchParams &p = polygon_punch_params();
    if (p.kind < 0) {
        // The first vertex is never removed: of 4 vertices, kind -2 keeps 2 and kind -9 keeps 1.
        // An empty list is not grown, as the resize runs only when it shortens.
        const size_t keep = size_t(std::max<long>(1, long(in.vertices.size()) + p.kind));
        if (keep < in.vertices.size()) in.vertices.resize(keep);
        if (!in.vertices.empty()) {
            std::memcpy(in.last, in.vertices.back().point, sizeof in.last);
            smt_vec_set_cc(in.last);
        }
        return false;
    }
    if (in.vertices.empty()) {
        PointPen first;
        std::memcpy(first.point, in.first, sizeof first.point);
        in.vertices.push_back(first);
    }
    in.pending_pen = current_pen();
    // Must precede the closing test. Right after the start, last equals first, and repeating that
    // point would otherwise close a polygon of one vertex.
    if (near(p.a, in.last)) return false;
    if (!near(p.a, in.first)) {
        // A pen belongs to the segment leaving a vertex, so it goes on the previous vertex before
        // the new one is added.
        in.vertices.back().word = in.pending_pen;
        PointPen v;
        std::memcpy(v.point, p.a, sizeof v.point);
        in.vertices.push_back(v);
        draw_segment(in.last, p.a, in.pending_pen);
        std::memcpy(in.last, p.a, sizeof in.last);
        return false;
    }
    // Closed: the last vertex takes the pending pen, the first point is
    // current, and the vertices are made planar.
    in.vertices.back().word = in.pending_pen;
    smt_vec_set_cc(in.first);
    in.closed = true;
    std::vector<PointPen> v;
    // The swap empties the stored input even if the checks below fail, so the next vertex begins a
    // new polygon from the same first point.
    v.swap(in.vertices);
    // Going from A to B and back to A leaves two vertices and no area, so nothing is punched,
    // though the input counts as closed.
    if (v.size() < 3) return false;
    std::vector<double> points(v.size() * 3);
    for (size_t k = 0; k < v.size(); ++k) std::memcpy(&points[3 * k], v[k].point, sizeof v[k].point);
    double normal[3] = {0, 0, 1};
    // Starts as a failure, so only a status set to 0 by the flattening lets the polygon through.
    int status = 1;
    flatten_to_plane(reinterpret_cast<double(*)[3]>(points.data()), int(v.size()), normal, 1, 1, 1, &status);
    if (status != 0) {
        set_iferr(3);
        return false;
    }
    for (size_t k = 0; k < v.size(); ++k) {
        std::memcpy(v[k].point, &points[3 * k], sizeof v[k].point);
        int colour = 0, dash = 0, thickness = 0;
        unpack_pen_word(v[k].word, &colour, &dash, &thickness);
        // Coloured segments without a dash get -2, the word punch_shape_polygon gives its
        // vertices; other words stay.
        if (colour != 0 && dash == 0) v[k].word = -2;
    }
    *polygon = v;
    return true;
}
