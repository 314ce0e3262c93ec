// The kernel's record of the command language's numbered variables and of
// the display of point variables.
#include "kernel/state/variable_state.h"

namespace {

struct VariableState {
    int highest_v = 0;
    int highest_s = 0;
    int highest_p = 0;
    int points_shown = 0;
};

VariableState &state() {
    static VariableState s;
    return s;
}

}  // namespace

extern "C" {

void set_highest_numbered_vars(int highest_v, int highest_s, int highest_p) {
    state().highest_v = highest_v;
    state().highest_s = highest_s;
    state().highest_p = highest_p;
}

void get_highest_numbered_vars(int *highest_v, int *highest_s, int *highest_p) {
    if (highest_v) *highest_v = state().highest_v;
    if (highest_s) *highest_s = state().highest_s;
    if (highest_p) *highest_p = state().highest_p;
}

int point_variables_shown(void) { return state().points_shown; }

void set_point_variables_shown(int on) { state().points_shown = on ? 1 : 0; }

}  // extern "C"
