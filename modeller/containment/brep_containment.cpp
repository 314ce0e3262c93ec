// Point against loop, face and solid; distances to face boundaries; the
// planarity check. The polygon of a loop is gathered in a buffer owned by
// each call and checked against the loop's box before the parity test.
#include "modeller/containment/brep_containment.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <vector>

#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"

// Decides whether a point lies inside a loop, a face or a solid, and measures distances to face
// boundaries. Loop tests walk the winged edges into a polygon, face tests combine the outer loop
// with its holes, and solid tests shoot rays at the faces of each shell. This flag is shared by
// those layers: a 0 can mean either outside or failed, and the flag tells which.
// brep_point_in_face clears it on entry, so it must be read before the next face test.
int brep_containment_failed = 0;

namespace {

using Polygon = std::vector<std::array<double, 3>>;

// Box grown point by point: each coordinate lowers the minimum or else
// raises the maximum.
struct Box {
    double min[3], max[3];
    void start(const double p[3]) {
        vec_copy3(p, min);
        vec_copy3(p, max);
    }
    void grow(const double p[3]) {
        for (int i = 0; i < 3; ++i) {
            if (p[i] < min[i])
                min[i] = p[i];
            else if (p[i] > max[i])
                max[i] = p[i];
        }
    }
};

// Returns 0 so that a caller can fail and leave in one statement.
int address_failure() {
    vel_printf("%s", kMsgFailedToFindAddress);
    brep_containment_failed = 1;
    return 0;
}

// Relies on an array of three doubles being laid out as just those doubles. The pointer is good
// only until the polygon next grows.
const double (*as_points(const Polygon &poly))[3] { return reinterpret_cast<const double(*)[3]>(poly.data()); }

// The walk of brep_point_in_loop with its growth step (the largest number
// of vertices a loop of the face may visit).
int point_in_loop(const SolidDefinition *def, const BrepLoop *l, const double normal[3], const double t[3],
                  int step, int *code, BrepEdge **edge, BrepVertex **vertex) {
    BrepEdge *ring = brep_find_edge(def, l->ring_edge);
    if (!ring) return address_failure();
    // Starts at the end the loop reaches along ring: the start vertex on the negative side, the
    // end vertex on the positive. The walk can then go on with the next edge, and ring itself
    // becomes the closing side.
    BrepVertex *v0 = brep_find_vertex(def, ring->nloop == l->id ? ring->vstart : ring->vend);
    if (!v0) return address_failure();
    Polygon poly;
    Box box;
    BrepEdge *k = ring;
    BrepVertex *v = v0, *previous = nullptr;
    for (;;) {
        const double *p = brep_vertex_point(def, v);
        if (!p) return address_failure();
        if (previous) {
            int c;
            // Tests the side just walked, from the previous vertex to this one, along edge k. A
            // hit on the boundary ends the walk at once, and a hit at an end also names the
            // vertex. When there is no hit, *edge stays untouched, so callers set it to null
            // beforehand.
            if (pt_on_segment(poly.back().data(), p, t, &c)) {
                *edge = k;
                *code = c;
                *vertex = c == kPosFirstEnd ? previous : c == kPosSecondEnd ? v : nullptr;
                return 1;
            }
            box.grow(p);
        } else {
            box.start(p);
        }
        poly.push_back({p[0], p[1], p[2]});
        // A loop of four sides visits four vertices, so with a step of 4 a fifth one means that
        // the wings do not close up.
        if (static_cast<int>(poly.size()) > step) {
            vel_printf("(E) Error - Invalid Ufo definition \n");
            brep_containment_failed = 1;
            return 0;
        }
        const int32_t wing = ccw_wing_at(k, v->id);
        // No wing means a free end, as at the tip of a strut: the walk turns back along the same
        // edge.
        BrepEdge *n = wing > 0 ? brep_find_edge(def, wing) : k;
        if (!n) return address_failure();
        BrepVertex *far = brep_find_vertex(def, n->vstart == v->id ? n->vend : n->vstart);
        if (!far) return address_failure();
        previous = v;
        k = n;
        v = far;
        // Both must match. A loop may pass v0 several times, and a strut is walked once in each
        // direction, so the vertex or the edge alone could stop the walk too early.
        if (v == v0 && k == ring) break;
    }
    int c;
    // The closing side along ring was left out of the walk and is tested here, before the box can
    // reject the point.
    if (pt_on_segment(poly.back().data(), poly.front().data(), t, &c)) {
        *edge = ring;
        *code = c;
        *vertex = c == kPosFirstEnd ? previous : c == kPosSecondEnd ? v0 : nullptr;
        return 1;
    }
    if (!pt_in_box(t, box.min, box.max)) return 0;
    return pnt_in_poly(as_points(poly), normal, t, static_cast<int>(poly.size()));
}

}  // namespace

// Walks from v0, leaving by the edge that follows e, until v0 comes up again, and tests t against
// that polygon. The position of v0 is passed in and not looked up. A broken link or an overlong
// walk gives 0, the same answer as inside, and neither sets the failure flag.
int brep_point_outside_loop(const SolidDefinition *def, const BrepVertex *v0, const BrepEdge *e,
                            const BrepLoop *l, const double normal[3], const double v0_point[3],
                            const double t[3]) {
    Polygon poly;
    poly.reserve(l->edge_count > 0 ? static_cast<size_t>(l->edge_count) : 0);
    poly.push_back({v0_point[0], v0_point[1], v0_point[2]});
    Box box;
    box.start(v0_point);
    const BrepEdge *k = e;
    int32_t v = v0->id;
    const int limit = loop_walk_limit(l);
    for (int steps = 0;; ++steps) {
        if (steps > limit) return 0;
        const int32_t wing = ccw_wing_at(k, v);
        const BrepEdge *n = wing > 0 ? brep_find_edge(def, wing) : k;
        if (!n) return 0;
        const int32_t next = n->vstart == v ? n->vend : n->vstart;
        k = n;
        v = next;
        if (v == v0->id) break;
        const BrepVertex *nv = brep_find_vertex(def, v);
        const double *p = nv ? brep_vertex_point(def, nv) : nullptr;
        if (!p) return 0;
        // Repeated positions are dropped so that sides of no length do not reach the parity test.
        if (!pt_coincident(p, poly.back().data(), 0)) poly.push_back({p[0], p[1], p[2]});
        box.grow(p);
    }
    // Fewer than three distinct points enclose no area, so everything counts as outside; a lone
    // strut gives just two.
    if (poly.size() > 2 && pt_in_box(t, box.min, box.max))
        return 1 - pnt_in_poly(as_points(poly), normal, t, static_cast<int>(poly.size()));
    return 1;
}

int brep_point_in_loop(const SolidDefinition *def, const BrepLoop *l, const double normal[3], const double t[3],
                       int *code, BrepEdge **edge, BrepVertex **vertex) {
    // Bounded by the loop's own edge count. The failure flag is not cleared here, so a caller that
    // reads it must clear it first.
    return point_in_loop(def, l, normal, t, l->edge_count, code, edge, vertex);
}

int brep_point_in_face(const SolidDefinition *def, const BrepFace *f, const double normal[3], const double t[3],
                       int *code, BrepEdge **edge, BrepVertex **vertex) {
    *edge = nullptr;
    *vertex = nullptr;
    brep_containment_failed = 0;
    // The largest edge count among the face's loops bounds every walk; a
    // loop list longer than the loop slots is damaged.
    int step = 0, loops = 0;
    for (int32_t id = f->first_loop; id > 0; ++loops) {
        const BrepLoop *l = brep_find_loop(def, id);
        if (!l || loops > def->block_count[kLoopKind] * kLoopsPerBlock) return address_failure();
        if (l->edge_count > step) step = l->edge_count;
        id = l->next;
    }
    const BrepLoop *l = brep_find_loop(def, f->first_loop);
    if (!l) return address_failure();
    // Outside the outer loop, or a failure: both return 0 and the flag tells them apart.
    if (!point_in_loop(def, l, normal, t, step, code, edge, vertex)) return 0;
    if (*edge) return 1;
    for (int32_t id = l->next; id > 0;) {
        const BrepLoop *hole = brep_find_loop(def, id);
        if (!hole) return address_failure();
        const int in = point_in_loop(def, hole, normal, t, step, code, edge, vertex);
        // Checked before the answer is used, because a failed hole test also returns 0 and would
        // otherwise pass as a point outside the hole.
        if (brep_containment_failed) return 0;
        // A point on the rim of a hole belongs to the face; one strictly inside the hole does not.
        if (*edge) return 1;
        if (in) return 0;
        id = hole->next;
    }
    return 1;
}

namespace {

// The side of t against one shell: 1 with *side, or 0 when every ray
// direction was abandoned or a test failed.
int point_in_shell(const SolidDefinition *def, const BrepShell *shell, const double t[3], int *side) {
    const int face_limit = def->block_count[kFaceKind] * kFacesPerBlock;
    // Tries up to 63 * 33 = 2079 directions, 0.1 radian apart. The first, with a = 0 and e = -1.6,
    // is about (-0.03, 0, -1). One direction that meets no edge settles the answer, so later ones
    // are rarely needed.
    for (int ia = 0; ia <= 62; ++ia) {
        const double a = 0.1 * ia;
        for (int ie = 0; ie <= 32; ++ie) {
            const double e = -1.6 + 0.1 * ie;
            const double dir[3] = {std::cos(a) * std::cos(e), std::sin(a) * std::cos(e), std::sin(e)};
            // A ray that hits nothing leaves s at 1, the answer for outside.
            int s = 1, faces = 0;
            bool have = false, abandoned = false;
            double best = 0.0;
            for (int32_t id = shell->first_face; id > 0 && !abandoned; ++faces) {
                const BrepFace *f = brep_find_face(def, id);
                if (!f || faces > face_limit) return address_failure();
                // Advanced before the tests below, so that each continue moves on to the next
                // face.
                id = f->next;
                const double *n = brep_point(def, f->normal);
                const BrepLoop *l = brep_find_loop(def, f->first_loop);
                const BrepEdge *ring = l ? brep_find_edge(def, l->ring_edge) : nullptr;
                const BrepVertex *sv = ring ? brep_find_vertex(def, ring->vstart) : nullptr;
                // Any point of the outer loop will do to place the face's plane; the start of its
                // ring edge is used.
                const double *q = sv ? brep_vertex_point(def, sv) : nullptr;
                if (!n || !q) return address_failure();
                int single;
                double param = 0.0;
                if (!LINEVPLA(n, q, t, dir, &single, &param) || !single) continue;
                // Drops planes behind t or within tolerance of it. The margin grows with distance:
                // at param 3 it is 4 * modeller_tol.
                if (!(param > (std::fabs(param) + 1) * modeller_tol)) continue;
                // Only a nearer hit can change the answer, so the costly face test is skipped for
                // the rest.
                if (have && !tol_beyond(best, param)) continue;
                double hit[3];
                for (int i = 0; i < 3; ++i) hit[i] = t[i] + param * dir[i];
                int code;
                BrepEdge *edge;
                BrepVertex *vertex;
                if (!brep_point_in_face(def, f, n, hit, &code, &edge, &vertex)) {
                    if (brep_containment_failed) return 0;
                    continue;
                }
                // A hit on an edge or vertex is shared by several faces whose normals may
                // disagree, so the whole direction is given up and the next one tried.
                if (edge) {
                    abandoned = true;
                    break;
                }
                have = true;
                best = param;
                // The nearest face decides. A ray running against its normal enters the solid
                // there, so t is outside (1); one running with it is leaving, so t is inside (-1).
                s = vec_dot3(dir, n) < 0 ? 1 : -1;
            }
            if (!abandoned) {
                *side = s;
                return 1;
            }
        }
    }
    return 0;
}

}  // namespace

// A solid without shells leaves *side at 1. The first shell that has t inside ends the search with
// -1.
int brep_point_in_solid(const SolidDefinition *def, const double t[3], int *side) {
    *side = 1;
    const int shell_limit = def->block_count[kShellKind] * kShellsPerBlock;
    int shells = 0;
    for (int32_t id = def->first_shell; id > 0; ++shells) {
        const BrepShell *s = brep_find_shell(def, id);
        if (!s || shells > shell_limit) {
            vel_printf("%s", kMsgFailedToFindAddress);
            vel_printf("\nError - failed to perform point in shell test\n");
            return 0;
        }
        if (!point_in_shell(def, s, t, side)) {
            vel_printf("\nError - failed to perform point in shell test\n");
            return 0;
        }
        if (*side == -1) return 1;
        id = s->next;
    }
    return 1;
}

namespace {

// Smallest distance from p (or the line) to the sides of every loop of f.
template <typename Measure>
int boundary_distance(const SolidDefinition *def, const BrepFace *f, Measure measure) {
    for (int32_t id = f->first_loop; id > 0;) {
        const BrepLoop *l = brep_find_loop(def, id);
        if (!l) {
            vel_printf("%s", kMsgFailedToFindAddress);
            return 0;
        }
        if (!brep_walk_loop_sides(def, l, [&](const double *a, const double *b) {
                measure(a, b);
                return true;
            }))
            return 0;
        id = l->next;
    }
    return 1;
}

// 1 when q lies in the face (the distance stays as it was); -1 when the
// test failed; 0 when q lies outside it.
int projection_in_face(const SolidDefinition *def, const BrepFace *f, const double normal[3], const double q[3]) {
    int code;
    BrepEdge *edge;
    BrepVertex *vertex;
    if (brep_point_in_face(def, f, normal, q, &code, &edge, &vertex)) return 1;
    return brep_containment_failed ? -1 : 0;
}

}  // namespace

int brep_face_point_distance(const SolidDefinition *def, const BrepFace *f, const double normal[3],
                             const double p[3], const double q[3], double *distance) {
    // q is p dropped onto the face's plane. When q lies in the face, *distance is not written, so
    // the caller must already have put the distance to the plane there.
    const int in = projection_in_face(def, f, normal, q);
    if (in) return in > 0 ? 1 : 0;
    *distance = DBL_MAX;
    return boundary_distance(def, f, [&](const double *a, const double *b) {
        double d, dend;
        int nearer;
        dist_point_segment(p, a, b, &d, &dend, &nearer);
        if (d < *distance) *distance = d;
    });
}

int brep_face_line_distance(const SolidDefinition *def, const BrepFace *f, const double normal[3],
                            const double p[3], const double q[3], const double dir[3], double length,
                            int unbounded, double *distance, double *param) {
    const int in = projection_in_face(def, f, normal, q);
    if (in) return in > 0 ? 1 : 0;
    *distance = DBL_MAX;
    *param = DBL_MAX;
    return boundary_distance(def, f, [&](const double *a, const double *b) {
        double d, t, dend;
        int found, end;
        dist_line_segment(p, dir, length, unbounded, a, b, &d, &t, &dend, &found, &end);
        // Sides without a found distance are passed over. If no side gives one, both outputs stay
        // at DBL_MAX and the call still returns 1.
        if (found && d < *distance) {
            *distance = d;
            *param = t;
        }
    });
}

int brep_check_planarity(const SolidDefinition *def, int *flag) {
    *flag = 0;
    for (int32_t sid = def->first_shell; sid > 0;) {
        // A nonzero answer ends the check with 1 and *flag still 0, so that result does not prove
        // every face was looked at.
        if (end_of_command_reset()) return 1;
        const BrepShell *s = brep_find_shell(def, sid);
        if (!s) return address_failure();
        for (int32_t fid = s->first_face; fid > 0;) {
            if (end_of_command_reset()) return 1;
            const BrepFace *f = brep_find_face(def, fid);
            const double *n = f ? brep_point(def, f->normal) : nullptr;
            if (!n) return address_failure();
            for (int32_t lid = f->first_loop; lid > 0;) {
                const BrepLoop *l = brep_find_loop(def, lid);
                if (!l) return address_failure();
                bool bent = false;
                if (!brep_walk_loop_sides(def, l, [&](const double *a, const double *b) {
                        // Compares the heights of a side's two ends along the normal, so the
                        // plane's offset is not needed. Heights 5.0 and 5.2 give a difference of
                        // 0.2, tested against 1.2 * modeller_tol.
                        const double d = vec_dot3(n, a) - vec_dot3(n, b);
                        bent = std::fabs(d) > (std::fabs(d) + 1) * modeller_tol;
                        // Returning false asks the walk to stop at the first bent side, which is
                        // enough to set *flag.
                        return !bent;
                    }))
                    return 0;
                if (bent) {
                    *flag = 1;
                    return 1;
                }
                lid = l->next;
            }
            fid = f->next;
        }
        sid = s->next;
    }
    return 1;
}
