// The punch actions; see punch_actions.h.
#include "commands/creation/regions/punch_actions.h"

#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/creation/creation_params.h"
#include "commands/creation/regions/polygon_punch.h"

namespace {

// Set by the punch definition's start: shapes punch at once.
bool g_punch_active = false;

void run(int mode, int sub) { punch_by_mode(mode, sub); }

}  // namespace

extern "C" {

void punch_definition_start(void) {
    PolygonPunchParams &p = polygon_punch_params();
    p = PolygonPunchParams{};
    // With all three parts at -1 punch_pen_setup reports that no pen was given, until
    // punch_set_pen_part sets one.
    p.colour = p.dash = p.thickness = -1;
    g_punch_active = true;
    run(1, 1);
}

void punch_add_vertex(void) {
    PolygonPunchParams &p = polygon_punch_params();
    std::memcpy(p.a, creation_params().track.current, sizeof p.a);
    p.kind = 8;
    run(1, 3);
}

void punch_remove_vertices(int n) {
    // Removal travels as a negative kind: n = 2 stores -2, which cutting_polygon passes on to
    // punch_polygon_add.
    polygon_punch_params().kind = -n;
    smt_vec_get_cc(creation_params().track.current);
    run(1, 3);
}

void punch_definition_cancel(void) { run(1, 2); }

void punch_definition_execute(void) { run(1, 0); }

void punch_set_seed(const double point[3]) {
    PolygonPunchParams &p = polygon_punch_params();
    p.kind = 6;
    std::memcpy(p.a, point, sizeof p.a);
    run(1, 3);
}

void punch_set_shape(int shape, int form, const double a_in[3], const double b_in[3]) {
    static const int kinds[4][3] = {{1, 2, 0}, {3, 4, 7}, {0, 5, 0}, {0, 6, 9}};
    // A 0 in the table marks a pair that does not exist, such as a digitised box; the block then
    // stays untouched.
    if (shape < 1 || shape > 4 || form < 1 || form > 3 || kinds[shape - 1][form - 1] == 0) return;
    PolygonPunchParams &p = polygon_punch_params();
    double a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
    if (a_in) std::memcpy(a, a_in, sizeof a);
    if (b_in) std::memcpy(b, b_in, sizeof b);
    if (coord_get_mode() != 0 && a_in && b_in) {
        double cursor[3];
        smt_vec_get_cc(cursor);
        // Takes the current point off b and puts a in its place. With the current point at x = 4,
        // b at 6 and a at 10, b becomes 12, still 2 beyond its base.
        for (int k = 0; k < 3; ++k) b[k] = a[k] + b[k] - cursor[k];
    }
    p.kind = kinds[shape - 1][form - 1];
    std::memcpy(p.a, a, sizeof a);
    std::memcpy(p.b, b, sizeof b);
    // Without an active definition the shape only waits in the block, where punch_eject finds it.
    if (g_punch_active) run(1, 3);
}

void punch_set_pen_part(int part, int value) {
    PolygonPunchParams &p = polygon_punch_params();
    if (part == 1) p.colour = value;
    else if (part == 2) p.thickness = value;
    else if (part == 3) p.dash = value;
}

// Clearing the flag matters for eject: a shape given afterwards must be stored, not punched at
// once.
void punch_reset(void) {
    polygon_punch_params() = PolygonPunchParams{};
    g_punch_active = false;
}

void punch_eject(void) { run(2, 0); }

}  // extern "C"
