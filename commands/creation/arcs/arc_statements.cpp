// ARC and CIRCLE, the arc kind's execute and the scripting layer's build
// routines, arcs inside outlines and the points of an arc for a caller: all
// set the arc slots and run the arc worker.
#include "commands/creation/arcs/arc_statements.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/creation/arcs/arc_construct.h"
#include "commands/creation/creation_params.h"
#include "commands/creation/creation_track.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/current_attributes.h"

namespace {

// The point at step i of n along the computed arc.
void point_along(const ArcResult &r, int i, int n, double out[3]) {
    const double a = r.angle * i / n;
    for (int k = 0; k < 3; ++k) out[k] = r.centre[k] + r.radius * (std::cos(a) * r.u[k] + std::sin(a) * r.v[k]);
}

int resolution_or(int n) {
    if (n <= 0) get_current_approximation(&n);
    return std::max(n, 3);
}

void cursor_to_slot() {
    const int slot = creation_side_state().cursor_slot;
    if (slot >= 0) smt_vec_set_cc(creation_params().point[slot]);
}

}  // namespace

extern "C" {

void crt_arc_statement(int item) {
    smt_ite_init(kKindArc);
    smt_ite_set_integer(item, 0, item);
    double cursor[3];
    smt_vec_get_cc(cursor);
    smt_ite_set_point(cursor, 8, 1);
}

void smt_ite_arc_execute(void) {
    const ItemCreationParams &p = creation_params();
    if (p.integer_given[0] == 1) {
        smt_ite_circle_build();
    } else if (p.integer_given[0] == 2) {
        smt_ite_arc_build();
    }
}

void smt_ite_arc_build(void) {
    const int mode = 2;
    arc_construct(mode);
    cursor_to_slot();
}

void smt_ite_circle_build(void) {
    const int mode = 1;
    arc_construct(mode);
}

int smt_ite_arc_in_outline(int n) {
    // A qualifier flag raised by the arc's word is used up by the arc, not
    // by the point after it.
    clear_qualifier_flags();
    const int mode = -2;
    arc_construct(mode);
    const ArcResult &r = arc_result();
    if (r.failed) return 0;
    n = resolution_or(n);
    const double *began = creation_params().point[8];
    double first[3];
    point_along(r, 0, n, first);
    double gap[3] = {first[0] - began[0], first[1] - began[1], first[2] - began[2]};
    const int from = std::sqrt(gap[0] * gap[0] + gap[1] * gap[1] + gap[2] * gap[2]) < 1e-6 ? 1 : 0;
    // The arc is drawn, dashed when its options ask for it.
    ItemCreationParams &p = creation_params();
    p.track.move = p.track.hidden = p.track.box = 0;
    p.track.dashed = p.integer_given[1] && p.integer_value[1] == 1 ? 1 : 0;
    for (int i = from; i <= n; ++i) {
        double point[3];
        point_along(r, i, n, point);
        smt_ite_track_point(point);
    }
    p.track.dashed = 0;
    return 0;
}

void create_points_from_arc(const double centre[3], const double start[3], const double *radius, const double *angle,
                            const double direction[3], int *count, double *points, int *status) {
    smt_ite_init(kKindArc);
    double toward[3] = {start[0] - centre[0], start[1] - centre[1], start[2] - centre[2]};
    const double l = std::sqrt(toward[0] * toward[0] + toward[1] * toward[1] + toward[2] * toward[2]);
    double m[3];
    for (int k = 0; k < 3; ++k) m[k] = l > 0 ? centre[k] + *radius * toward[k] / l : centre[k];
    smt_ite_set_point(centre, 3, 1);
    smt_ite_set_point(direction, 4, 1);
    smt_ite_set_point(m, 8, 1);
    smt_ite_set_value(*angle * 180.0 / kPi, 1, 1);
    const int mode = -2;
    arc_construct(mode);
    const ArcResult &r = arc_result();
    if (r.failed) {
        *status = 1;
        return;
    }
    const int n = resolution_or(0);
    for (int i = 0; i <= n; ++i) point_along(r, i, n, points + 3 * i);
    *count = n + 1;
    *status = 0;
}

}  // extern "C"
