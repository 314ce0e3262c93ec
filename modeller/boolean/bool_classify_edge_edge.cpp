// Classification where the common stretch runs along an edge of each
// operand: the four faces at the two edges against each other, coplanar
// pairs re-classed by the operation's table, and what the interval
// comparison must list.
#include <array>

#include "modeller/boolean/bool_classify.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

// The neighbourhood of one edge and whether the edge is concave.
struct Side {
    BrepFace *r, *l;
    double n_r[3], n_l[3], i_r[3], i_l[3];
    bool concave;
};

// On failure the message comes from the neighbourhood and concave stays unset, so a Side is usable
// only after a return of 1.
int read_side(const SolidDefinition *def, const BrepEdge *e, Side *s) {
    if (!bool_edge_neighbourhood(def, e, &s->r, &s->l, s->n_r, s->n_l, s->i_r, s->i_l)) return 0;
    // Concave means the right face rises in front of the left face's plane. With e = (0,0,1) and
    // n_r = (1,0,0), i_r is (0,1,0): n_l = (0,1,0) gives 1, concave, while n_l = (0,-1,0) gives
    // -1, convex. A flat edge gives 0 and counts as not concave.
    s->concave = tol_beyond(vec_dot3(s->i_r, s->n_l), 0.0);
    return 1;
}

// The class of a face with into-vector i against the other edge's faces.
int general_rule(const double i[3], const Side &other) {
    // At a convex edge the solid is the overlap of two half-spaces, so lying in front of one plane
    // is enough to be outside; at a concave edge it is their union, so both are needed. A product
    // within the tolerance does not count as in front.
    const bool x1 = tol_beyond(vec_dot3(i, other.n_r), 0.0), x2 = tol_beyond(vec_dot3(i, other.n_l), 0.0);
    if (other.concave) return x1 && x2 ? kClassOutside : kClassInside;
    return x1 || x2 ? kClassOutside : kClassInside;
}

// For a face in the plane of one of the other edge's faces but leaving the edge the opposite way:
// past a concave edge it runs into material, past a convex one into empty space. The flag is that
// of the other edge.
int away(bool concave) { return concave ? kClassInside : kClassOutside; }

bool par(const double a[3], const double b[3]) { return vec_parallel(a, b) != 0; }
bool same(const double a[3], const double b[3]) { return vec_same_dir(a, b) != 0; }

}  // namespace

// Works in three steps: record which faces lie on each other, turn those coplanar pairs into 1 or
// -1 by the table, then compare the two classes of each operand. The outputs are cleared first,
// but a later failure can leave the listing faces set.
int EDGEONEDGE(int op, const BrepEdge *ea, const BrepEdge *eb, int32_t v, int *intersect, int *direction,
               BrepFace **face_a, BrepFace **face_b, int *class_a, int *class_b) {
    *intersect = *direction = *class_a = *class_b = 0;
    *face_a = *face_b = nullptr;
    Side a, b;
    if (!read_side(uptr_a, ea, &a) || !read_side(uptr_b, eb, &b)) return 0;
    // kClassNone marks a face not yet decided; the tests against it further down keep a class
    // found through an earlier pair from being overwritten.
    int c_ra = kClassNone, c_la = kClassNone, c_rb = kClassNone, c_lb = kClassNone;
    bool la_done = false;
    if (par(a.n_r, b.n_r)) {
        if (same(a.i_r, b.i_r)) {
            c_ra = c_rb = kClassOnRight;
        } else {
            // The two right faces share a plane but run opposite ways, so A's right face can
            // overlap only B's left face, and does so when B's edge is flat.
            if (par(a.n_r, b.n_l)) {
                c_ra = kClassOnLeft;
                c_lb = kClassOnRight;
            } else {
                c_ra = away(b.concave);
            }
            if (par(a.n_l, b.n_r)) {
                c_la = kClassOnRight;
                c_rb = kClassOnLeft;
                la_done = true;
            } else {
                c_rb = away(a.concave);
            }
        }
    } else if (par(a.n_r, b.n_l)) {
        if (same(a.i_r, b.i_l)) {
            c_ra = kClassOnLeft;
            c_lb = kClassOnRight;
        } else {
            c_ra = away(b.concave);
            if (par(a.n_l, b.n_l)) {
                c_la = c_lb = kClassOnLeft;
                la_done = true;
            } else {
                c_lb = away(a.concave);
            }
        }
    } else {
        c_ra = general_rule(a.i_r, b);
    }
    // Skipped when the chain above has already paired A's left face, since a second pass could
    // replace that pairing.
    if (!la_done) {
        if (par(a.n_l, b.n_r)) {
            if (same(a.i_l, b.i_r)) {
                c_la = kClassOnRight;
                c_rb = kClassOnLeft;
            } else {
                if (c_rb == kClassNone) c_rb = away(a.concave);
                if (par(a.n_l, b.n_l)) {
                    c_la = c_lb = kClassOnLeft;
                } else {
                    c_la = away(b.concave);
                }
            }
        } else if (par(a.n_l, b.n_l)) {
            if (same(a.i_l, b.i_l)) {
                c_la = c_lb = kClassOnLeft;
            } else {
                c_la = away(b.concave);
                if (c_lb == kClassNone) c_lb = away(a.concave);
            }
        } else {
            c_la = general_rule(a.i_l, b);
        }
    }
    // B's faces that met no coplanar partner are classed against A's edge only now, after every
    // pairing has been tried.
    if (c_rb == kClassNone) c_rb = general_rule(b.i_r, a);
    if (c_lb == kClassNone) c_lb = general_rule(b.i_l, a);

    // Coplanar pairs take the table's classes for the operation.
    auto retable = [&](int *ca, const double *na, int *cb, const double *nb) {
        const bool s = same(na, nb);
        *ca = bool_coplanar_class_a(op, s);
        *cb = bool_coplanar_class_b(op, s);
    };
    const char *const kError = "\nError - face classification error\n";
    const char *const kInconsistent = "\nError - face classification inconsistency\n";
    bool coplanar = false;
    // Each pairing must be recorded from both sides. After retable the classes are 1 or -1, so a B
    // face already used for A's right face fails the partner test if A's left face claims it too.
    if (c_ra == kClassOnRight) {
        if (c_rb != kClassOnRight) return modeller_fail(kError);
        retable(&c_ra, a.n_r, &c_rb, b.n_r);
        // The listing falls to the faces outside the coplanar pair. If the left faces pair up as
        // well, the choice is left to the branch for c_la below.
        if (c_la != kClassOnLeft) *face_a = a.l, *face_b = b.l;
        coplanar = true;
    } else if (c_ra == kClassOnLeft) {
        if (c_lb != kClassOnRight) return modeller_fail(kError);
        retable(&c_ra, a.n_r, &c_lb, b.n_l);
        if (c_la != kClassOnRight) *face_a = a.l, *face_b = b.r;
        coplanar = true;
    }
    if (c_la == kClassOnRight) {
        if (c_rb != kClassOnLeft) return modeller_fail(kError);
        retable(&c_la, a.n_l, &c_rb, b.n_r);
        *face_a = a.r, *face_b = b.l;
        coplanar = true;
    } else if (c_la == kClassOnLeft) {
        if (c_lb != kClassOnLeft) return modeller_fail(kError);
        retable(&c_la, a.n_l, &c_lb, b.n_l);
        *face_a = a.r, *face_b = b.r;
        coplanar = true;
    }
    if (!coplanar) {
        auto on = [](int c) { return c == kClassOnLeft || c == kClassOnRight; };
        // With no coplanar face on A's side, a B face still marked as lying on one has no partner.
        if (on(c_rb) || on(c_lb)) return modeller_fail(kInconsistent);
        if (c_ra == kClassInside && c_la == kClassOutside) *face_a = a.r;
        if (c_ra == kClassOutside && c_la == kClassInside) *face_a = a.l;
        if (c_rb == kClassInside && c_lb == kClassOutside) *face_b = b.r;
        if (c_rb == kClassOutside && c_lb == kClassInside) *face_b = b.l;
    }

    if (op == kBoolClash) {
        *class_a = *class_b = 1;
        const std::array<int, 4> all = {c_ra, c_la, c_rb, c_lb};
        for (int c : all)
            if (c == kClassInside) *intersect = 1;
        return 1;
    }
    // Neither operand changes class across its edge, so nothing is listed. The combinations
    // refused here are those where both operands' faces would be kept and meet along this one
    // edge.
    if (c_ra == c_la && c_rb == c_lb) {
        *class_a = c_ra;
        *class_b = c_rb;
        const bool non_manifold = (op == kBoolUnion && c_ra == 1 && c_rb == 1) ||
                                  (op == kBoolDifference && c_ra == 1 && c_rb == -1) ||
                                  (op == kBoolIntersection && c_ra == -1 && c_rb == -1);
        return non_manifold ? modeller_fail("\nError - a non-manifold will result\n") : 1;
    }
    // Both operands change class, so the edge is listed. For example, c_ra = 1 and c_la = -1 give
    // direction 1 when v is ea's start and 0 when it is its end.
    if (c_ra != c_la && c_rb != c_lb) {
        *intersect = 1;
        *direction = (v == ea->vstart && c_la == kClassInside) || (v == ea->vend && c_ra == kClassInside) ? 1 : 0;
        return 1;
    }
    return modeller_fail(kInconsistent);
}
