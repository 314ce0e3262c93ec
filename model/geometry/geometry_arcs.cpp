// Arc polylines and the pick records of arcs and bends
// (model/geometry/geometry_arcs.h).
#include "model/geometry/geometry_arcs.h"

#include <cmath>
#include <cstdlib>

#include "kernel/geometry/constants.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/geometry/vectors.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"

namespace {

// Computes points on arcs and bends from their item records. For an arc the record is first loaded
// into a frame of centre, two in-plane directions, radius and sweep, and positions are then
// evaluated from it by angle: evenly spaced for the polyline, at start, middle and end for the
// pick record. Bends need no frame, as their legs follow from the stored points.
struct ArcFrame {
    double centre[3], start[3], side[3], normal[3];
    double radius, sweep;
};

ArcFrame arc_frame(const ItemRecord *arc) {
    ArcFrame f;
    item_point(arc, arc_layout::centre, f.centre);
    item_point(arc, arc_layout::start_dir, f.start);
    item_point(arc, arc_layout::normal, f.normal);
    // Angles run from start towards normal x start. Nothing here normalises the stored directions,
    // so the points lie on the radius only when both are unit vectors and square to each other.
    vecpro(f.normal, f.start, f.side);
    f.radius = item_real(arc, arc_layout::radius);
    f.sweep = item_real(arc, arc_layout::sweep);
    return f;
}

void arc_point(const ArcFrame &f, double t, double out[3]) {
    const double a = f.radius * std::cos(t), b = f.radius * std::sin(t);
    movd2(f.centre, out, f.start, a, f.side, b);
}

}  // namespace

int arc_polyline_points(const ItemRecord *arc, int *n, std::vector<double> *points) {
    if (std::abs(arc->type) != kArc) return 0;
    const ArcFrame f = arc_frame(arc);
    // The incoming *n is the count for a full turn. For a quarter turn, 22 gives 5.5, cut to 5 and
    // evened to 6; 10 gives 2, raised to 3, because the minimum comes after the evening step and
    // may leave an odd count.
    int segments = int(std::fabs(f.sweep) / kernel_constants().two_pi * *n);
    if (segments % 2) ++segments;
    if (segments < 3) segments = 3;
    *n = segments;
    points->resize(size_t(3 * (segments + 1)));
    for (int i = 0; i <= segments; ++i) arc_point(f, f.sweep * i / segments, &(*points)[size_t(3 * i)]);
    return 1;
}

extern "C" {

void pick_record_of_item(const ItemRecord *item, PickRecord *record, int *status) {
    *record = PickRecord();
    *status = 1;
    if (!item) {
        print_message_by_value(16, 18);
        message_flush();
        return;
    }
    record->type = std::abs(item->type);
    if (record->type == kArc) {
        const ArcFrame f = arc_frame(item);
        record->radius = f.radius;
        vec_copy(record->centre, f.centre);
        vec_copy(record->direction, f.start);
        vec_copy(record->normal, f.normal);
        arc_point(f, 0.0, record->start);
        const double full = kernel_constants().two_pi;
        // For a full circle the start point is copied, so that end and start are identical instead
        // of differing by the rounding of cos and sin.
        if (vec_equal_tol(&f.sweep, &full, 1)) {
            vec_copy(record->end, record->start);
            vec_copy(record->middle, record->start);
        } else {
            arc_point(f, f.sweep, record->end);
            arc_point(f, f.sweep / 2.0, record->middle);
        }
        *status = 0;
    } else if (record->type == kBend) {
        for (int k = 0; k < 7; ++k) item_point(item, bend_layout::points + 24 * size_t(k), record->points[k]);
        const double *corner = record->points[3];
        for (int leg = 0; leg < 2; ++leg) {
            const double *end = record->points[leg == 0 ? 0 : 2];
            record->leg_lengths[leg] = dist3d(corner, end);
            direction_or_x_axis(corner, end, record->leg_directions[leg]);
        }
        *status = 0;
    }
}
}
