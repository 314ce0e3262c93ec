// The modeller's entries for extruded solids, transformed copies, second
// instances, the approximation count and the default-extrusion test
// (modeller/interface/ufo_interface.h).
#include "modeller/interface/ufo_interface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "kernel/containers/arrays.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "modeller/modeller_geometry.h"
#include "modeller/primitives/primitive_solids.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_instances.h"

// When nonzero, is_default_extrusion accepts directions along x and y besides z.
int default_extrusion_xy = 0;

namespace {

using Point = std::array<double, 3>;

// The two lists have equal length, and point i of the bottom is joined to point i of the top.
// Whatever reorders one must reorder the other.
struct Polygon {
    std::vector<Point> bottom, top;
};

// Element j (1-based) of a profile array: x, y, z and the marker.
bool read_element(int32_t handle, int j, double out[4]) {
    // An element is four doubles, hence 32 bytes. An array with another element size or fewer than
    // j elements is refused before the fetch writes to out.
    if (kernel_array_element_size(handle) != 32 || kernel_array_count(handle) < j) return false;
    kernel_array_fetch(handle, j, 1, out);
    return true;
}

// Splits the elements into the outer profile (with its closing element)
// and the holes (without their closing element; the element after a
// hole's closing one is an outline bridge and skipped).
std::vector<Polygon> split_polygons(const std::vector<std::array<double, 4>> &b,
                                    const std::vector<std::array<double, 4>> &t, const double centre[3]) {
    std::vector<Polygon> polys;
    Polygon cur;
    const size_t c = b.size();
    for (size_t j = 0; j < c; ++j) {
        // Only the bottom's markers divide the profiles; the top is split at the same places. The
        // last element closes its polygon even without a negative marker.
        const bool closing = b[j][3] < 0 || j + 1 == c;
        const bool outer = polys.empty();
        if (!closing || outer) {
            // Points are kept relative to the centre, which is handed to the solid builders
            // separately.
            cur.bottom.push_back({b[j][0] - centre[0], b[j][1] - centre[1], b[j][2] - centre[2]});
            cur.top.push_back({t[j][0] - centre[0], t[j][1] - centre[1], t[j][2] - centre[2]});
        }
        if (closing) {
            polys.push_back(cur);
            cur = Polygon();
            // With the outer profile in elements 0 to 4 and a hole closed at 9, the hole keeps 5
            // to 8, element 10 is skipped and the next hole starts at 11.
            if (!outer) ++j;  // the bridge back to the outer profile
        }
    }
    return polys;
}

// Removes a solid that already has its outer body when a later hole fails, so the caller gets
// either a complete solid or id 0. Must be called while *id still names that solid.
bool fail(const char *text, int32_t *id, int32_t *err) {
    vel_printf("%s", text);
    *err = 1;
    if (*id != 0) ufo_kill_current(*id);
    *id = 0;
    return false;
}

}  // namespace

// Builds the 4 by 4 point matrix T and the 3 by 3 matrix N for normals, both row by row. A zero
// scale returns 0 with the matrices partly filled, so they may be used only after a 1.
int placement_matrices(int tf, const double t[3], int sf, const double s[3], int rf, const double g[9], double T[16],
                       double N[9]) {
    mat_identity(4, T);
    mat_identity(3, N);
    // s is read only when sf is set; otherwise the factors are 1.
    const double scale[3] = {sf ? s[0] : 1.0, sf ? s[1] : 1.0, sf ? s[2] : 1.0};
    for (int k = 0; k < 3; ++k) {
        if (scale[k] == 0.0) return 0;
        // The diagonals lie at elements 0, 5 and 10 of T, and 0, 4 and 8 of N. Normals take the
        // reciprocal factor, so that they stay at right angles to a face under unequal scaling.
        T[5 * k] = scale[k];
        N[4 * k] = 1.0 / scale[k];
    }
    if (rf)
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 3; ++i) {
                // Row k of g becomes column k, replacing the diagonal set above as well. With
                // scale[0] = 2 and first row (0, 1, 0), T[4] becomes 2 and N[3] becomes 0.5.
                T[4 * i + k] = scale[k] * g[3 * k + i];
                N[3 * i + k] = g[3 * k + i] / scale[k];
            }
    if (tf)
        for (int i = 0; i < 3; ++i) T[4 * i + 3] = t[i];
    // The translation sits in the last column of T, unaffected by scale or rotation, and N has no
    // part in it.
    return 1;
}

extern "C" {

void ufo_extrude_polygons(int32_t bottom, int32_t top, const double normal[3], int32_t count, int32_t irregular,
                          int32_t *id, int32_t *err) {
    *err = 0;
    *id = 0;
    const char *const kInvalid = "\nError - invalid extrusion definition\n";
    double n[3];
    // Checking count here also keeps its conversion to an unsigned size below from turning a
    // negative number into a huge one.
    if (!vec_unit3(normal, n) || count < 3) {
        fail(kInvalid, id, err);
        return;
    }
    const size_t n_elements = size_t(count);
    std::vector<std::array<double, 4>> b(n_elements), t(n_elements);
    double lo[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    double vector[3] = {0, 0, 0};
    bool have_vector = false;
    for (int j = 1; j <= count; ++j) {
        if (!read_element(bottom, j, b[size_t(j - 1)].data()) || !read_element(top, j, t[size_t(j - 1)].data())) {
            fail(kInvalid, id, err);
            return;
        }
        const double *p = b[size_t(j - 1)].data(), *q = t[size_t(j - 1)].data();
        double d[3];
        vec_sub3(q, p, d);
        // The first pair of points that do not coincide gives the unit extrusion direction; later
        // pairs leave it alone. If every pair coincides, the extrusion is refused below.
        if (!have_vector && vec_unit3(d, vector)) have_vector = true;
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min({lo[i], p[i], q[i]});
            hi[i] = std::max({hi[i], p[i], q[i]});
        }
    }
    // Sets the modeller's shared tolerance from the larger x or y extent of both profiles; 200 by
    // 50 gives 2e-5. The z extent plays no part.
    modeller_tol = 1e-7 * std::max(hi[0] - lo[0], hi[1] - lo[1]);
    const double centre[3] = {(lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, (lo[2] + hi[2]) / 2};
    const double d = vec_dot3(n, vector);
    // A direction lying in the plane of the profile would give a solid without thickness.
    if (!have_vector || tol_zero(d)) {
        fail(kInvalid, id, err);
        return;
    }
    // Turns n against the extrusion, so it points out of the bottom face; the code below relies on
    // this for the sides and the top normal.
    if (d > 0) vec_scale3(-1.0, n, n);
    const std::vector<Polygon> polys = split_polygons(b, t, centre);
    const UfoInstance *outer_inst = nullptr;
    for (size_t k = 0; k < polys.size(); ++k) {
        // A break between polygons removes what has been built and returns id 0 with *err still 0,
        // so it can be told from a failure.
        if (end_of_command_reset() != 0) {
            if (*id != 0) ufo_kill_current(*id);
            *id = 0;
            return;
        }
        Polygon poly = polys[k];
        const int m = int(poly.bottom.size());
        if (m < 3) {
            fail("\nError - invalid solid definition\n", id, err);
            return;
        }
        const auto *pb = reinterpret_cast<const double(*)[3]>(poly.bottom.data());
        const bool hole = k > 0;
        double side[3];
        // Holes are judged from the opposite side, so the one clockwise test below makes them run
        // against the outer profile.
        vec_scale3(hole ? -1.0 : 1.0, n, side);
        if (profile_self_intersects(m, n, pb)) {
            fail("\nError - invalid solid definition\n", id, err);
            return;
        }
        int clockwise = 0;
        if (!polygon_is_clockwise(pb, side, m, &clockwise)) {
            fail("\nError - failed to establish orientation of face\n", id, err);
            return;
        }
        // Both lists are reversed together to keep the pairs of bottom and top points.
        if (!clockwise) {
            std::reverse(poly.bottom.begin(), poly.bottom.end());
            std::reverse(poly.top.begin(), poly.top.end());
        }
        pb = reinterpret_cast<const double(*)[3]>(poly.bottom.data());
        const auto *pt = reinterpret_cast<const double(*)[3]>(poly.top.data());
        const SolidDefinition *outer = hole && outer_inst ? outer_inst->def : nullptr;
        int built;
        if (!irregular) {
            double top_normal[3];
            // In the regular case the top faces exactly opposite to the bottom, along the
            // extrusion.
            vec_scale3(-1.0, n, top_normal);
            built = create_regular(m, outer, centre, n, pb, top_normal, pt, id);
        } else {
            double top_normal[3] = {0, 0, 0};
            const int has_top = polygon_normal(m, pt, vector, top_normal);
            if (has_top) {
                int top_clockwise = 0;
                double top_side[3];
                vec_scale3(hole ? -1.0 : 1.0, top_normal, top_side);
                // The bottom now runs clockwise about its own normal, so the same point order must
                // run anticlockwise about the top's. A clockwise top is turned over against the
                // bottom and is refused.
                if (profile_self_intersects(m, top_normal, pt) ||
                    !polygon_is_clockwise(pt, top_side, m, &top_clockwise) || top_clockwise) {
                    fail("\nError - invalid solid definition\n", id, err);
                    return;
                }
            }
            built = create_irregular(m, outer, has_top ? 1 : 0, centre, n, pb, top_normal, pt, id);
        }
        if (!built) {
            *err = 1;
            *id = 0;
            return;
        }
        if (*id == 0) return;  // stopped by the break key
        UfoInstance *inst = nullptr;
        // Later holes are built against this definition. The outer profile is always the first
        // polygon, so it is set before they need it.
        if (!hole && ufo_find_instance(*id, &inst)) outer_inst = inst;
    }
}

void make_extruded_solid(const int32_t *bottom, const int32_t *top, const double normal[3], const int32_t *count,
                         const int32_t *irregular, int32_t *id, int32_t *err) {
    ufo_extrude_polygons(*bottom, *top, normal, *count, *irregular, id, err);
}

void ufo_place_copy(int32_t id, int32_t tf, const double t[3], int32_t sf, const double s[3], int32_t rf,
                    const double g[9], int32_t *new_id, int32_t *err) {
    *err = 0;
    *new_id = 0;
    double T[16], N[9], Ti[16], Ni[9];
    // The determinant catches a rotation matrix that cannot be inverted. A zero scale stops the
    // test earlier, before the partly filled N is used.
    if (!placement_matrices(tf, t, sf, s, rf, g, T, N) || mat3_det(N) == 0.0) {
        vel_printf("\nError - invalid instancing matrix\n");
        *err = 1;
        return;
    }
    // The copy needs both directions, so the inverses are worked out here and passed along with T
    // and N.
    mat4_invert(T, Ti);
    mat3_invert(N, Ni);
    if (!ufo_copy_transform(id, T, N, Ti, Ni, new_id)) *err = 1;
}

void ufo_instance_transform(const int32_t *id, const int32_t *tf, const double t[3], const int32_t *sf,
                            const double s[3], const int32_t *rf, const double g[9], int32_t *new_id, int32_t *err) {
    ufo_place_copy(*id, *tf, t, *sf, s, *rf, g, new_id, err);
}

void ufo_duplicate_by_id(const int32_t *id, int32_t *new_id, int32_t *err) {
    *err = ufo_duplicate(*id, new_id) ? 0 : 1;
}

// Gives the count both through the pointer and as the return value.
int get_approx(int32_t *count) {
    int n = 0;
    get_current_approximation(&n);
    *count = n;
    return n;
}

int is_default_extrusion(const double v[3]) {
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-7; };
    const double x = std::fabs(v[0]), y = std::fabs(v[1]), z = std::fabs(v[2]);
    // Signs are dropped, so (0, 0, -1) counts as default, and so does the zero vector.
    if (near(x, 0) && near(y, 0) && (near(z, 1) || near(z, 0))) return 1;
    // With the switch on, (0, -1, 0) is accepted too.
    if (default_extrusion_xy && (near(x, 1) || near(y, 1))) return 1;
    return 0;
}

}  // extern "C"
