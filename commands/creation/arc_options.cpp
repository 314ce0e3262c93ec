// Arc options of ARC, CIRCLE and an arc written inside an outline: the
// point, value and integer slots of the item definition that the arc
// worker reads.
#include "commands/creation/arc_options.h"

#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/creation/creation_params.h"

namespace {

// The slot of the tangent point still to come after "tangent=" (0: none).
int g_tangent_next = 0;

}  // namespace

extern "C" {

void smt_ite_arc_through_point(const double p[3], int, int given) {
    ItemCreationParams &params = creation_params();
    double moved[3];
    std::memcpy(moved, params.point[6], sizeof moved);
    smt_ite_set_point(moved, 5, params.point_given[6]);
    std::memcpy(moved, params.point[7], sizeof moved);
    smt_ite_set_point(moved, 6, params.point_given[7]);
    smt_ite_set_point(p, 7, given);
}

void arc_option_point(int slot, const double p[3]) {
    g_tangent_next = 0;
    smt_ite_set_point(p, slot, 1);
    smt_vec_set_cc(p);
}

void arc_option_tangent(const double p[3]) {
    const ItemCreationParams &params = creation_params();
    if (params.kind == kKindArc && params.integer_given[0] == 1) {
        smt_ite_set_point(p, 5, 1);
        g_tangent_next = 6;
    } else {
        double cursor[3];
        smt_vec_get_cc(cursor);
        smt_ite_set_point(cursor, 5, 1);
        smt_ite_set_point(p, 6, 1);
        g_tangent_next = 7;
    }
    smt_vec_set_cc(p);
}

void arc_option_bare_point(const double p[3]) {
    if (g_tangent_next) {
        smt_ite_set_point(p, g_tangent_next, 1);
        g_tangent_next = g_tangent_next == 6 ? 7 : 0;
    } else {
        smt_ite_arc_through_point(p, 7, 1);
    }
    smt_vec_set_cc(p);
}

void arc_option_other(void) { g_tangent_next = 0; }

}  // extern "C"
