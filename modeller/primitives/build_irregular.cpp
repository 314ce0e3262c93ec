// Irregular extrusions: a bottom profile joined to a top profile whose
// points may coincide with their bottom points or with the previous top
// point (down to a single apex), and whose top may have no area. Each
// position makes a quad, one or two triangles or no face, by the lengths
// of its two vertical edges and its top edge. Like the regular
// extrusion, the outer body's bottom and top faces are kept for the holes
// built right after it.
//
// The Euler calls name the place of a new edge by the walk of the open
// loop (the bottom face's loop, which holds everything not yet closed):
// side 0 with the edge by which the walk arrives at a vertex, side 1 with
// the edge by which it leaves. The walk goes down the frontier (from the
// last top vertex to the last bottom vertex), along the bottom back to
// the first bottom point, up and along the top chain to the frontier.
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"
#include "modeller/primitives/primitive_builder.h"
#include "modeller/primitives/primitive_solids.h"

namespace {

OuterBody g_irregular_outer;

bool zero_length(const double a[3], const double b[3]) {
    double d[3], u[3];
    vec_sub3(b, a, d);
    return !vec_unit3(d, u);
}

// unit((a - b) x (b - c)); zero when it has no direction.
void turn_normal(const double a[3], const double b[3], const double c[3], double n[3]) {
    double ab[3], bc[3], x[3];
    vec_sub3(a, b, ab);
    vec_sub3(b, c, bc);
    vec_cross(ab, bc, x);
    if (!vec_unit3(x, n)) n[0] = n[1] = n[2] = 0;
}

}  // namespace

int create_irregular(int n, const SolidDefinition *outer, int top_face, const double origin[3],
                     const double bottom_normal[3], const double (*B)[3], const double top_normal[3],
                     const double (*T)[3], int32_t *id) {
    if (n < 3) {
        vel_printf("\nError - profile has fewer than three points\n");
        return 0;
    }
    const bool hole = outer != nullptr;
    BrepFace *outer_bottom = nullptr, *outer_top = nullptr;
    if (hole) {
        outer_body_faces(g_irregular_outer, outer, &outer_bottom, &outer_top);
        if (!outer_bottom) {
            vel_printf("\nError - no outer body for the hole\n");
            return 0;
        }
    }
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    PrimitiveBuilder b(id);
    if (hole)
        b.adopt(ufo_state.ufo_current);
    else if (!b.start(identity, origin))
        return 0;
    SolidDefinition *def = b.def();
    auto tag = [&](BrepFace *f) { f->tag = ++def->highest_face_tag; };
    BrepVertex *b0, *t0v;
    BrepFace *bottom_face, *face;
    if (!b.mvfs(B[0], bottom_normal, &b0, &bottom_face)) return b.fail();
    if (hole) {
        if (!b.kfsmr(bottom_face, outer_bottom)) return b.fail();
    } else {
        tag(bottom_face);
        g_irregular_outer = OuterBody{primitive_build_serial(), *id, def, bottom_face->id, 0};
    }
    // The frontier: the last bottom vertex bv, the last top vertex tv and
    // the edge between them (fr, none when they are one vertex); arr is the
    // edge by which the open walk arrives at bv; t0_leave the edge by which
    // it leaves T(0) along the top chain; b0_up the edge by which it leaves
    // B(0) upwards.
    BrepVertex *bv = b0, *tv = b0;
    BrepEdge *fr = nullptr, *arr = nullptr, *t0_leave = nullptr, *b0_up = nullptr;
    if (!zero_length(B[0], T[0])) {
        if (!b.mev(b0, 1, nullptr, 0, T[0], &tv, &fr)) return b.fail();
        arr = t0_leave = b0_up = fr;
    }
    t0v = tv;
    // A new face from v1 leaving by e1 to v2 arriving by e2; a face made at
    // T(0) moves the top chain's first edge there.
    auto face_from = [&](BrepVertex *v1, int s1, BrepEdge *e1, BrepVertex *v2, int s2, BrepEdge *e2,
                         const double normal[3], BrepEdge **edge) {
        if (!b.mef(v1, s1, e1, v2, s2, e2, 0, normal, edge, &face)) return false;
        if (v1 == t0v && s1 == 1 && e1 == t0_leave) t0_leave = *edge;
        if (v1 == b0 && s1 == 1 && e1 == b0_up) b0_up = *edge;
        return true;
    };
    // The closure position: the first of the trailing top points equal to T(0).
    int c = n;
    while (c - 1 >= 1 && zero_length(T[0], T[c - 1])) --c;
    bool top_made = false;
    for (int i = 1; i < n; ++i) {
        if (b.broken()) return b.stopped();
        BrepVertex *bn;
        BrepEdge *e;
        if (!b.mev(bv, 0, arr, 0, B[i], &bn, &e)) return b.fail();
        if (bv == t0v && !t0_leave) t0_leave = e;
        if (bv == b0 && !b0_up) b0_up = e;
        const double *Ti = i >= c ? T[0] : T[i];
        const bool zv = zero_length(B[i], Ti), zp = zero_length(B[i - 1], T[i - 1]),
                   zt = i > c || zero_length(T[i - 1], Ti);
        BrepEdge *down = tv != bv ? fr : e;  // the walk's first edge from tv
        BrepEdge *vertical = nullptr;        // the edge up from B(i) when made
        // A top chain that comes back to T(0) after more than one point
        // closes with a face even when the caller found no top normal: the
        // side faces there need the edge from T(0) down to B(c).
        if (i == c && !zt && (top_face || c > 1)) {
            // The top face closes here: the edge from T(0) down to B(c).
            if (!face_from(t0v, 1, t0_leave, bn, 0, e, top_normal, &vertical)) return b.fail();
            if (hole && outer_top) {
                if (!b.kfmrg(face, outer_top)) return b.fail();
            } else {
                tag(face);
                g_irregular_outer.top = face->id;
            }
            top_made = true;
        }
        double normal[3];
        BrepEdge *made;
        const int zeros = int(zv) + int(zp) + int(zt);
        if (zeros >= 2) {
            tv = bn;
            fr = nullptr;
            arr = e;
        } else if (zt && !vertical) {
            // The triangle T(i-1), B(i-1), B(i); its new edge is vertical i.
            turn_normal(T[i - 1], B[i - 1], B[i], normal);
            if (!face_from(tv, 1, down, bn, 0, e, normal, &made)) return b.fail();
            tag(face);
            fr = arr = made;
        } else if (zv && !vertical) {
            // The triangle T(i-1), B(i-1), B(i); its new edge is the top edge.
            turn_normal(T[i - 1], B[i - 1], B[i], normal);
            if (!face_from(tv, 1, down, bn, 0, e, normal, &made)) return b.fail();
            tag(face);
            tv = bn;
            fr = nullptr;
            arr = made;
        } else {
            BrepVertex *top = i >= c ? t0v : nullptr;
            BrepEdge *from_tv = down;
            double g[3];
            turn_normal(T[i - 1], B[i - 1], B[i], g);
            if (zp) {
                turn_normal(B[i - 1], B[i], Ti, g);
            } else {
                double up[3], u[3];
                vec_sub3(Ti, B[i], up);
                if (vec_unit3(up, u) && !tol_zero(vec_dot3(u, g))) {
                    // The vertical leaves the plane: two triangles.
                    if (!face_from(tv, 1, down, bn, 0, e, g, &made)) return b.fail();
                    tag(face);
                    from_tv = made;
                    e = made;  // the walk now arrives at B(i) by the diagonal
                    turn_normal(B[i], Ti, T[i - 1], g);
                }
            }
            if (!vertical) {
                if (!b.mev(bn, 0, e, 0, Ti, &top, &vertical)) return b.fail();
            }
            if (!face_from(tv, 1, from_tv, top, 0, vertical, g, &made)) return b.fail();
            tag(face);
            tv = top;
            fr = arr = vertical;
        }
        bv = bn;
    }
    // The closing position between n-1 and 0: the faces made from here on
    // lie in the face the last bottom edge makes, walked from B(0) up.
    if (b.broken()) return b.stopped();
    BrepEdge *up0 = b0_up, *tv_leave = fr;
    int tv_side = fr ? 1 : 0;
    if (!fr) tv_leave = arr;
    {
        const bool zv = zero_length(B[0], T[0]), zp = zero_length(B[n - 1], T[c < n ? 0 : n - 1]),
                   zt = c < n || zero_length(T[n - 1], T[0]);
        const int zeros = int(zv) + int(zp) + int(zt);
        if (zeros <= 1) {
            double normal[3];
            if (zp)
                turn_normal(B[n - 1], B[0], T[0], normal);
            else
                turn_normal(T[n - 1], B[n - 1], B[0], normal);
            BrepEdge *closing;
            if (!b.mef(b0, 1, up0, bv, 0, arr, 0, normal, &closing, &face)) return b.fail();
            tag(face);
            if (!fr) {
                tv_leave = closing;
                tv_side = 1;
            }
            double up[3], u[3];
            vec_sub3(T[0], B[0], up);
            if (zeros == 0 && vec_unit3(up, u) && !tol_zero(vec_dot3(u, normal))) {
                double g[3];
                turn_normal(B[0], T[0], T[n - 1], g);
                BrepEdge *diagonal;
                if (!b.mef(b0, 1, up0, tv, 1, fr, 0, g, &diagonal, &face)) return b.fail();
                tag(face);
                tv_leave = diagonal;
                tv_side = 1;
            }
        }
    }
    if (top_face && !top_made) {
        BrepEdge *made;
        if (!b.mef(t0v, 1, t0_leave, tv, tv_side, tv_leave, 0, top_normal, &made, &face)) return b.fail();
        if (hole && outer_top) {
            if (!b.kfmrg(face, outer_top)) return b.fail();
        } else {
            tag(face);
            g_irregular_outer.top = face->id;
        }
    }
    return b.done();
}
