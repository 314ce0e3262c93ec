// Export of vector series, arcs and points.
#include <cmath>
#include <vector>

#include "exchange/dxf/export/dwg_database_fill.h"
#include "exchange/dxf/export/dwg_entity_writers.h"
#include "exchange/dxf/export/dwg_export_items.h"
#include "exchange/dxf/export/dwg_export_state.h"
#include "exchange/dxf/dwg_settings.h"
#include "exchange/dxf/ocs.h"
#include "kernel/state/pen_word.h"
#include "model/store/item_access.h"

using kit::Point3;

namespace {

// Exports vector series, arcs and points, each from the item held in the shared export state.
// Every export entry gives 0 when that item is missing or of another type, and 1 once it has
// handled it. Pen, linetype and colour reach the entity writers through the state, so they are set
// before the writer is called. Each entry also adds points of its item to the drawing's extents.
Point3 point_of(const double p[3]) { return Point3{p[0], p[1], p[2]}; }

int pen_of(int word) {
    int pen = 0, dash = 0, thickness = 0;
    unpack_pen_word(word, &pen, &dash, &thickness);
    return pen;
}

// Writes the collected points as one chain and always empties the run, so the caller can start the
// next one at once. Fewer than two points make no segment, and the pen is then left alone.
void write_run(std::vector<Point3> &run, int word) {
    if (run.size() >= 2) {
        const int colour = dwg_export_pen(word);
        dwg_model_write_segments(run.data(), static_cast<int>(run.size()), colour, 0);
    }
    run.clear();
}

}  // namespace

int dwg_export_vector_series() {
    const ItemRecord *item = dwg_export_conversion_state().item;
    if (!item || std::abs(item->type) != kVectorSeries) return 0;
    const int n = item_vertex_count(item);
    std::vector<Point3> points;
    std::vector<int> words;
    for (int k = 0; k < n; ++k) {
        double p[3];
        int32_t w = 0;
        // Stopping at the first vertex without a point or word keeps both lists the same length,
        // which the loop below relies on.
        if (!item_vertex(item, kFirstPolygon, k, p) || !item_vertex_word(item, kFirstWords, k, &w)) break;
        points.push_back(point_of(p));
        words.push_back(w);
        dwg_export_extents_add(p);
    }
    // A run goes on while the segments keep one pen word; a segment of no
    // pen (a move) ends it.
    std::vector<Point3> run;
    int run_word = 0;
    // The word at j belongs to the segment from point j - 1 to j, so the first word is not used.
    // With pen words A, A, move, B at points 1 to 4, the runs are 0-1-2 in A and 3-4 in B.
    for (size_t j = 1; j < points.size(); ++j) {
        const int w = words[j];
        if (pen_of(w) < 1) {
            write_run(run, run_word);
            continue;
        }
        // Whole words are compared, so a change of dash or thickness splits the run even when the
        // pen stays the same.
        if (!run.empty() && w != run_word) write_run(run, run_word);
        // A new run begins at the segment's start point; after a change of pen word the two runs
        // therefore share that vertex and no gap appears.
        if (run.empty()) {
            run.push_back(points[j - 1]);
            run_word = w;
        }
        run.push_back(points[j]);
    }
    // No later segment closes the last run, so it is written here.
    write_run(run, run_word);
    return 1;
}

int dwg_export_arc_item() {
    const ItemRecord *item = dwg_export_conversion_state().item;
    if (!item || std::abs(item->type) != kArc) return 0;
    double c[3], x[3], nrm[3];
    item_point(item, arc_layout::centre, c);
    item_point(item, arc_layout::start_dir, x);
    item_point(item, arc_layout::normal, nrm);
    const double radius = item_real(item, arc_layout::radius);
    const double sweep = item_real(item, arc_layout::sweep);
    const int word = item_int(item, arc_layout::pen);
    const Point3 centre = point_of(c), dir = point_of(x), normal = ocs_unit(point_of(nrm));
    // Lies a quarter turn ahead of the start direction about the normal; with dir it spans the
    // arc's plane.
    const Point3 side = ocs_cross(normal, dir);
    // A sweep within 0.0001 of a full turn is written as a circle.
    const bool is_arc = std::fabs(sweep - 6.283186) >= 0.0001;
    const Point3 start{centre.x + radius * dir.x, centre.y + radius * dir.y, centre.z + radius * dir.z};
    const DwgExportSettings &settings = dwg_export_state();
    if (is_arc && settings.patch4644 && std::fabs(sweep) < 7.0 && radius > settings.arc_reference_length) {
        // A radius beyond the drawing's reach: its chord.
        const double cs = radius * std::cos(sweep), sn = radius * std::sin(sweep);
        // The end point is the centre plus radius times (cos * dir + sin * side): for a sweep of a
        // quarter turn it lies on side.
        const Point3 end{centre.x + cs * dir.x + sn * side.x, centre.y + cs * dir.y + sn * side.y,
                         centre.z + cs * dir.z + sn * side.z};
        const Point3 line[2] = {start, end};
        dwg_export_extents_add(start);
        dwg_export_extents_add(end);
        dwg_model_write_segments(line, 2, dwg_export_pen(word), 0);
        return 1;
    }
    dwg_export_pen(word);
    if (is_arc) {
        // Angles about the arc's own normal, in its own plane.
        const double a0 = ocs_of(normal).angle_of(dir);
        // Arcs in a DXF run counterclockwise from start to end, so a negative sweep swaps the
        // ends: from angle 1 with sweep -0.5 the arc goes from 0.5 to 1.
        if (sweep > 0) dwg_write_arc(centre, radius, a0, a0 + sweep, normal);
        else dwg_write_arc(centre, radius, a0 + sweep, a0, normal);
    } else {
        dwg_write_circle(centre, radius, normal);
    }
    // The centre and two points of the circle, at the start direction and a quarter turn on, stand
    // for the curve in the extents.
    dwg_export_extents_add(centre);
    dwg_export_extents_add(start);
    dwg_export_extents_add(Point3{centre.x + radius * side.x, centre.y + radius * side.y, centre.z + radius * side.z});
    return 1;
}

int dwg_export_point_item() {
    DwgExportState &s = dwg_export_conversion_state();
    const ItemRecord *item = s.item;
    if (!item || std::abs(item->type) != kPoint) return 0;
    double p[3];
    item_point(item, point_layout::position, p);
    // The stored colour value is the entity's colour as it stands.
    s.colour = item_int(item, point_layout::pen);
    // Inside a block the point is written without the state's layer. The colour has to be in the
    // state already, as the writer takes it from there.
    dwg_write_point(point_of(p), !s.in_block);
    dwg_export_extents_add(p);
    return 1;
}
