// The module state of hidden-line removal, its tolerances and accessors.
#include "hiddenline/hl_state.h"

#include <algorithm>
#include <cfloat>

// The single state block; see hl_state.h.
HlState &hl_state() {
    static HlState state;
    return state;
}

// Largest extent starts at -DBL_MAX so that any box, even a point, wins.
void hl_set_tolerances(const double box_min[3], const double box_max[3]) {
    double extent = -DBL_MAX;
    for (int k = 0; k < 3; ++k) extent = std::max(extent, box_max[k] - box_min[k]);
    HlState &s = hl_state();
    s.tol = 1e-9 * extent;
    s.tol2 = 2.0 * s.tol;
    s.tol10 = 10.0 * s.tol;
}

int hl_get_pass(void) { return hl_state().pass; }
int hl_get_qsx_mode(void) { return hl_state().qsx_mode; }
int hl_get_minimum_app(void) { return hl_state().minimum_app; }
double hl_get_mode_threshold(void) { return hl_state().mode_threshold; }
int hl_get_non_orthogonal(void) { return hl_state().non_orthogonal; }
