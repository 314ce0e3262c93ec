// Shared steps of the primitive builders (see primitive_builder.h).
#include "modeller/primitives/primitive_builder.h"

#include <cmath>

#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {
// A new body begins in start, which bumps this counter, places a fresh instance and makes it
// current. The Euler wrappers then grow that instance's definition, and fail or stopped ends a run
// that cannot finish. The counter lets outer_body_faces tell whether another body was started
// after the outer one was recorded.
long g_build_serial = 0;
}

long primitive_build_serial() { return g_build_serial; }

void outer_body_faces(const OuterBody &body, const SolidDefinition *outer, BrepFace **bottom, BrepFace **top) {
    *bottom = *top = nullptr;
    const UfoInstance *current = ufo_state.ufo_current;
    // A matching definition pointer is not enough, as a released record's address can be reused;
    // the id and serial must agree too before outer is searched.
    if (!current || current->id != body.instance || current->def != outer || outer != body.def ||
        primitive_build_serial() != body.serial)
        return;
    *bottom = brep_find_face(outer, body.bottom);
    *top = brep_find_face(outer, body.top);
}

bool PrimitiveBuilder::start(const double p[9], const double origin[3]) {
    // Counted before the allocation, so even a start that fails makes an earlier OuterBody record
    // stale.
    ++g_build_serial;
    inst_ = ufo_instance_new(nullptr);
    if (!inst_) {
        vel_printf("\nError - failed to create an instance\n");
        return false;
    }
    inst_->id = ufo_state.ufo_next_id++;
    *id_ = inst_->id;
    ufo_state.ufo_current = inst_;
    double *m = inst_->placement, *mi = inst_->inverse_placement;
    mat_identity(4, m);
    mat_identity(4, mi);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            m[4 * r + c] = p[3 * r + c];
            // The inverse of a rotation is its transpose, hence the swapped indices; a p with
            // scale or shear would give a wrong inverse.
            mi[4 * r + c] = p[3 * c + r];
            inst_->normal_matrix[3 * r + c] = p[3 * r + c];
            inst_->inverse_normal_matrix[3 * r + c] = p[3 * c + r];
        }
        m[4 * r + 3] = origin[r];
    }
    // The inverse translation is minus the transposed rotation times origin, so it needs the rows
    // filled above. For a quarter turn about z and origin (5, 0, 0) it is (0, 5, 0).
    for (int r = 0; r < 3; ++r)
        mi[4 * r + 3] = -(mi[4 * r] * origin[0] + mi[4 * r + 1] * origin[1] + mi[4 * r + 2] * origin[2]);
    return true;
}

bool PrimitiveBuilder::mvfs(const double point[3], const double normal[3], BrepVertex **v, BrepFace **f) {
    BrepShell *s;
    // The shell is dropped here. As in the other wrappers, a failure prints but releases nothing:
    // the caller still has to call fail.
    if (brep_mvfs(def(), point, normal, v, f, &s)) return true;
    vel_printf("\nError - failed to make vertex face shell\n");
    return false;
}

bool PrimitiveBuilder::mev(BrepVertex *v, int side, BrepEdge *e, int32_t tag, const double point[3],
                           BrepVertex **nv, BrepEdge **ne) {
    if (brep_mev(def(), v, side, e, tag, 0, point, nv, ne)) return true;
    vel_printf("\nError - failed to make edge vertex\n");
    return false;
}

bool PrimitiveBuilder::mef(BrepVertex *v1, int s1, BrepEdge *e1, BrepVertex *v2, int s2, BrepEdge *e2,
                           int32_t tag, const double normal[3], BrepEdge **ne, BrepFace **nf) {
    if (brep_mef(def(), v1, s1, e1, v2, s2, e2, tag, 0, normal, ne, nf)) return true;
    vel_printf("\nError - failed to make edge face\n");
    return false;
}

bool PrimitiveBuilder::mekr(BrepVertex *v1, int s1, BrepEdge *e1, BrepVertex *v2, int s2, BrepEdge *e2,
                            int32_t tag, BrepEdge **ne) {
    if (brep_mekr(def(), v1, s1, e1, v2, s2, e2, tag, ne)) return true;
    vel_printf("\nError - failed to make edge kill ring\n");
    return false;
}

bool PrimitiveBuilder::kfmrg(BrepFace *freed, BrepFace *kept) {
    if (brep_kfmrg(def(), freed, kept)) return true;
    vel_printf("\nError - failed to kill face make ring genus\n");
    return false;
}

bool PrimitiveBuilder::kfsmr(BrepFace *freed, BrepFace *kept) {
    if (brep_kfsmr(def(), freed, kept)) return true;
    vel_printf("\nError - failed to kill face shell make ring\n");
    return false;
}

bool PrimitiveBuilder::broken() { return end_of_command_reset() != 0; }

int PrimitiveBuilder::fail() {
    if (inst_) ufo_instance_free(inst_);
    // Nulled so that a second fail cannot free the instance twice; def() must not be called from
    // here on.
    inst_ = nullptr;
    ufo_state.ufo_current = nullptr;
    *id_ = 0;
    return 0;
}

int PrimitiveBuilder::stopped() {
    fail();
    return 1;
}

void rotation_onto_x(const double q[3], double r[9]) {
    const double k0[3] = {0.0, q[2], -q[1]};
    double k[3];
    // k0 is q cross x, which vanishes when q lies along x and leaves no axis to turn about.
    if (!vec_unit3(k0, k)) {
        mat_identity(3, r);
        if (q[0] < 0) r[0] = r[8] = -1.0;  // half a turn about y
        return;
    }
    // Rounding can leave q[0] just beyond 1, and the square root would then be NaN.
    const double c = std::fmax(-1.0, std::fmin(1.0, q[0])), s = std::sqrt(1.0 - c * c);
    // The cross-product matrix of k, for Rodrigues' formula below. With q = (0, 1, 0), k is (0, 0,
    // -1), c is 0 and s is 1, so the first row becomes (0, 1, 0) and q maps to (1, 0, 0).
    const double kx[9] = {0, -k[2], k[1], k[2], 0, -k[0], -k[1], k[0], 0};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[3 * i + j] = (i == j ? c : 0.0) + s * kx[3 * i + j] + (1 - c) * k[i] * k[j];
}

void to_local(const double r[9], const double origin[3], const double p[3], double out[3]) {
    double d[3];
    vec_sub3(p, origin, d);
    mat3_apply_vector(r, d, out);
}

int facet_normal(int n, const double (*points)[3], const double hint[3], double normal[3]) {
    // Newell's sum over the closed outline: it also holds for concave outlines and collinear
    // neighbours, where a single corner's cross product could mislead.
    double sum[3] = {0, 0, 0};
    for (int i = 0; i < n; ++i) {
        const double *a = points[i], *b = points[(i + 1) % n];
        sum[0] += (a[1] - b[1]) * (a[2] + b[2]);
        sum[1] += (a[2] - b[2]) * (a[0] + b[0]);
        sum[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    if (!vec_unit3(sum, normal)) return 0;
    // The hint decides the sign alone; one square to the normal leaves the direction given by the
    // point order.
    if (vec_dot3(normal, hint) < 0) vec_scale3(-1.0, normal, normal);
    return 1;
}
