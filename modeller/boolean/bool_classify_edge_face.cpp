// Classification of an edge of one operand lying in a face of the other:
// the edge's neighbourhood, the coplanar table and EDGEONFACE.
#include "modeller/boolean/bool_classify.h"

#include "modeller/boolean/bool_state.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

// New classes of coplanar faces by operation row, laid out per row as
// A-same, A-opposite, B-same, B-opposite.
const int kCoplanarTable[12] = {1, -1, -1, -1, -1, 1, 1, 1, -1, 1, 1, 1};

// Keeps the index inside the twelve entries: clash, code 8, would otherwise start at 32.
int table_row(int op) { return op == kBoolUnion || op == kBoolDifference ? op : kBoolIntersection; }

// -1 when x < -t, 1 when x > t, 0 when it is neither.
int sign_beyond_tol(double x) { return tol_beyond(x, 0.0) ? 1 : tol_below(x, 0.0) ? -1 : 0; }

}  // namespace

// For a difference with opposite normals the index is 1 * 4 + 1 = 5, giving 1; the B entry of the
// same case lies two further on, at 7, and is also 1.
int bool_coplanar_class_a(int op, bool same_direction) {
    return kCoplanarTable[table_row(op) * 4 + (same_direction ? 0 : 1)];
}

int bool_coplanar_class_b(int op, bool same_direction) {
    return kCoplanarTable[table_row(op) * 4 + (same_direction ? 0 : 1) + 2];
}

int bool_edge_neighbourhood(const SolidDefinition *def, const BrepEdge *edge, BrepFace **r, BrepFace **l,
                            double n_r[3], double n_l[3], double i_r[3], double i_l[3]) {
    const BrepLoop *lr = brep_find_loop(def, edge->nloop), *ll = brep_find_loop(def, edge->ploop);
    *r = lr ? brep_find_face(def, lr->face) : nullptr;
    *l = ll ? brep_find_face(def, ll->face) : nullptr;
    const double *nr = *r ? brep_point(def, (*r)->normal) : nullptr;
    const double *nl = *l ? brep_point(def, (*l)->normal) : nullptr;
    const double *p = brep_vertex_point(def, brep_find_vertex(def, edge->vstart));
    const double *q = brep_vertex_point(def, brep_find_vertex(def, edge->vend));
    // One test covers a missing loop, face, normal or vertex point, because each failed lookup
    // above ends in a null here.
    if (!nr || !nl || !p || !q) return modeller_fail(kMsgFailedToFindAddress);
    vec_copy3(nr, n_r);
    vec_copy3(nl, n_l);
    double d[3], e[3], c[3];
    vec_sub3(q, p, d);
    if (!vec_unit3(d, e)) return modeller_fail("\nError - cannot classify a null edge\n");
    // The operand order differs between the two products because the two loops run along the edge
    // in opposite senses; swapping either would make its vector point out of the face. A zero
    // normal, or one along the edge, leaves no direction and fails.
    vec_cross(e, n_r, c);
    if (!vec_unit3(c, i_r)) return modeller_fail("\nError - invalid face normal\n");
    vec_cross(n_l, e, c);
    if (!vec_unit3(c, i_l)) return modeller_fail("\nError - invalid face normal\n");
    return 1;
}

// Classes the edge's two faces against the plane with normal n, then lists the edge if the classes
// differ. *face is written only where a listing face is chosen; otherwise it keeps the caller's
// value, so the caller must set it beforehand.
int EDGEONFACE(int side, int op, const BrepEdge *edge, int32_t v, const BrepFace * /*other_face*/,
               const double n[3], int *intersect, int *direction, BrepFace **face, int *edge_status,
               int *face_status) {
    *intersect = *direction = *edge_status = *face_status = 0;
    const SolidDefinition *def = side == 0 ? uptr_a : uptr_b;
    BrepFace *r, *l;
    double n_r[3], n_l[3], i_r[3], i_l[3];
    if (!bool_edge_neighbourhood(def, edge, &r, &l, n_r, n_l, i_r, i_l)) return 0;
    // 0 when the face lies on the other face's plane, else its side of it.
    const bool on_r = vec_parallel(n_r, n) != 0, on_l = vec_parallel(n_l, n) != 0;
    // 1 means the face leaves the edge in front of the plane, outside the other solid, and -1
    // means behind it.
    int c_r = on_r ? 0 : sign_beyond_tol(vec_dot3(i_r, n));
    int c_l = on_l ? 0 : sign_beyond_tol(vec_dot3(i_l, n));
    // A face running within the plane must have a parallel normal. Refusing the contradiction also
    // ensures that 0 means coplanar from here on.
    if ((!on_r && c_r == 0) || (!on_l && c_l == 0)) return modeller_fail("\nError - inconsistent face normals\n");
    // The table entries of this edge's operand (own) and of the face's.
    auto own = [&](const double *nf) {
        const bool same = vec_same_dir(nf, n) != 0;
        return side == 0 ? bool_coplanar_class_a(op, same) : bool_coplanar_class_b(op, same);
    };
    auto other = [&](const double *nf) {
        const bool same = vec_same_dir(nf, n) != 0;
        return side == 0 ? bool_coplanar_class_b(op, same) : bool_coplanar_class_a(op, same);
    };
    // Both faces in the plane means a flat edge: the classes stay equal at 0, so no intersection
    // edge is listed, and the right face's normal serves for both table lookups.
    if (c_r == 0 && c_l == 0) {
        *edge_status = own(n_r);
        *face_status = other(n_r);
    } else if (c_r == 0) {
        *face = l;
        *edge_status = c_l;
        // The 0 is replaced by the table's class so that the comparison below can set it against
        // the other face. In a union with side 0 and agreeing normals it becomes 1, so the edge is
        // listed only if c_l is -1.
        c_r = own(n_r);
        *face_status = other(n_r);
    } else if (c_l == 0) {
        *face = r;
        *edge_status = c_r;
        c_l = own(n_l);
        *face_status = other(n_l);
    } else if (c_r == c_l) {
        *edge_status = c_r;
        *face_status = tol_beyond(vec_dot3(i_r, n_l), 0.0) ? -1 : 1;  // a concave edge
    } else {
        *face = c_r == -1 ? r : l;
    }
    // Clash returns before the non-manifold test and leaves direction at 0; a coplanar face counts
    // as inside when its table class is -1.
    if (op == kBoolClash) {
        *edge_status = *face_status = 1;
        *intersect = c_r == -1 || c_l == -1 ? 1 : 0;
        return 1;
    }
    if (c_r != c_l) {
        *intersect = 1;
        *direction = (v == edge->vstart && c_l == -1) || (v == edge->vend && c_r == -1) ? 1 : 0;
        // An edge of uptr_b is reported in the reverse sense: c_l = -1 with v at the start gives 1
        // for side 0 but 0 for side 2.
        if (side == 2) *direction = !*direction;
        return 1;
    }
    // es belongs to the edge's operand and fs to the other, so the difference needs a mirrored
    // pair for each side: both describe A outside and B inside. In a union, a convex edge touching
    // the face from outside gives 1 and 1 and is refused.
    const int es = *edge_status, fs = *face_status;
    const bool non_manifold = (op == kBoolUnion && es == 1 && fs == 1) ||
                              (op == kBoolDifference && side == 0 && es == 1 && fs == -1) ||
                              (op == kBoolDifference && side == 2 && es == -1 && fs == 1) ||
                              (op == kBoolIntersection && es == -1 && fs == -1);
    if (non_manifold) return modeller_fail("\nError - a non-manifold will result\n");
    return 1;
}
