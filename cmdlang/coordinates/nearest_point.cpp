// The nearest point variable: a walk over the point variables and point
// arrays of the variable store, measuring in 3D or in the view plane.
#include "cmdlang/coordinates/nearest_point.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "model/geometry/service_hooks.h"

namespace {

double g_reference[3] = {0, 0, 0};  // of the last nearest search

// The distance between two points, in 3D (mode 0) or across the view
// (mode 1: the view's depth left out). False when the view is missing.
bool measure(const double a[3], const double b[3], int mode, double *out) {
    if (mode != 1) {
        *out = std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
        return true;
    }
    auto to_view = model_service_hooks().world_to_view;
    if (!to_view) return false;
    double va[3], vb[3];
    to_view(a, va);
    to_view(b, vb);
    *out = std::sqrt((va[0] - vb[0]) * (va[0] - vb[0]) + (va[2] - vb[2]) * (va[2] - vb[2]));
    return true;
}

}  // namespace

extern "C" void nearest_point_variable(char *name, int name_size, int *name_length, double max_distance, int mode,
                                       double *distance, const double reference[3], int *status) {
    std::memcpy(g_reference, reference, sizeof g_reference);
    if (name_size > 0) name[0] = '\0';
    *name_length = 0;
    *distance = max_distance;
    *status = 1;
    if (mode == 1 && !model_service_hooks().world_to_view) {
        service_missing("the view projection");
        return;
    }
    double best = max_distance;
    std::string found;
    auto consider = [&](const double p[3], const std::string &label) {
        double d = 0;
        if (measure(reference, p, mode, &d) && d < best) {
            best = d;
            found = label;
            *status = 0;
        }
    };
    var_rewind_all();
    char var[20];
    int length = 0, level = 0, walk = 0, count = 0;
    double p[3];
    for (;;) {
        var_next_pnt(var, &length, p, &level, &walk);
        if (walk != 0) break;
        consider(p, var);
    }
    for (;;) {
        var_next_pnt_array(var, &length, &count, &level, &walk);
        if (walk != 0) break;
        const std::string array = var;
        for (int i = 1; i <= count; ++i) {
            if (hst_get_pnt(array.c_str(), i, p) != 0) continue;
            consider(p, array + "[" + std::to_string(i) + "]");
        }
    }
    var_rewind_all();
    if (*status != 0) return;
    *distance = best;
    if (name_size > 0) {
        std::snprintf(name, static_cast<size_t>(name_size), "%s", found.c_str());
        *name_length = static_cast<int>(std::strlen(name));
    }
}

extern "C" int point_within_distance(const double point[3], double max_distance, double *distance, int mode) {
    if (!measure(point, g_reference, mode, distance)) return 0;
    return *distance < max_distance ? 1 : 0;
}
