// Cylinders, cones and reducers: two rings of points about the local x
// axis (a cone's second ring is its apex), the side faces between them
// and the two caps.
#include <array>
#include <cmath>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/modeller_geometry.h"
#include "modeller/primitives/primitive_builder.h"
#include "modeller/primitives/primitive_solids.h"

// Builds the solid in a local frame whose x axis runs from the first centre to the second, then
// places it through the matrix and origin given to the builder. The face made first, f1, holds
// everything still open and is left at the end as the first centre's cap. Each step round the axis
// adds the next ring points and closes one side face, with g as the edge from which the next one
// starts. A cone is complete once its last side is closed, while the other types need one more
// edge for the second cap. Returns 0 on failure.
int ufo_build_cone(int type, int count, const double axis[3], double r1, const double c1[3], double r2,
                   const double c2[3], int32_t *id) {
    double q[3], d[3];
    if (type == kBodyReducer)
        vec_scale3(-1.0, axis, d);
    else
        vec_sub3(c2, c1, d);
    if (!vec_unit3(d, q)) {
        vel_printf("\nError - pipe has zero length\n");
        return 0;
    }
    // A reducer's stored vector may run either way along it: the first
    // centre's cap must face away from the second centre, else the solid
    // comes out inside-out.
    if (type == kBodyReducer) {
        double run[3];
        vec_sub3(c2, c1, run);
        if (vec_dot3(run, q) < 0) vec_scale3(-1.0, q, q);
    }
    double r[9], p[9], origin[3], l1[3], l2[3];
    rotation_onto_x(q, r);
    // The transpose of a rotation is its inverse, so p turns local directions back into world
    // ones.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) p[3 * i + j] = r[3 * j + i];
    // With the origin halfway between the centres, l1 and l2 are opposite: centres 10 apart along
    // the axis give x = -5 and x = 5. The hint in side_normal relies on this.
    for (int i = 0; i < 3; ++i) origin[i] = 0.5 * (c1[i] + c2[i]);
    to_local(r, origin, c1, l1);
    to_local(r, origin, c2, l2);
    PrimitiveBuilder b(id);
    if (!b.start(p, origin)) return 0;
    SolidDefinition *def = b.def();
    def->highest_face_tag = type == kBodyCone ? 2 : 3;
    const int k = count > 4 ? count : 4;
    const double step = 2 * M_PI / k, cs = std::cos(step), sn = std::sin(step);
    // Ring points by the angle-sum recurrence.
    std::vector<std::array<double, 3>> ring1(k), ring2(k);
    double c = 1.0, s = 0.0;
    for (int j = 0; j < k; ++j) {
        ring1[j] = {l1[0], l1[1] + r1 * c, l1[2] + r1 * s};
        ring2[j] = type == kBodyCone ? std::array<double, 3>{l2[0], l2[1], l2[2]}
                                     : std::array<double, 3>{l2[0], l2[1] + r2 * c, l2[2] + r2 * s};
        // cn keeps the new cosine aside because the next line still needs the old one. With k = 4
        // the pairs (c, s) run (1,0), (0,1), (-1,0), (0,-1).
        const double cn = c * cs - s * sn;
        s = s * cs + c * sn;
        c = cn;
    }
    const double minus_x[3] = {-1, 0, 0}, plus_x[3] = {1, 0, 0};
    BrepVertex *v1, *w0, *a1, *a2;
    BrepFace *f1, *side;
    BrepEdge *g0, *g;
    if (!b.mvfs(ring1[0].data(), minus_x, &v1, &f1)) return b.fail();
    f1->tag = 1;
    if (!b.mev(v1, 1, nullptr, 1, ring2[0].data(), &w0, &g0)) return b.fail();
    a1 = v1;
    a2 = w0;
    g = g0;
    // The side face between ring positions i and j, turned outwards.
    auto side_normal = [&](int i, int j, double n[3]) {
        const double quad[4][3] = {{ring2[i][0], ring2[i][1], ring2[i][2]},
                                   {ring1[i][0], ring1[i][1], ring1[i][2]},
                                   {ring1[j][0], ring1[j][1], ring1[j][2]},
                                   {ring2[j][0], ring2[j][1], ring2[j][2]}};
        // The mean of the four corners points straight out from the axis, since the offsets of the
        // two centres cancel. A cone's apex counts twice here, so they cancel there too.
        double hint[3] = {0, 0, 0};
        for (const auto &pt : quad) vec_add3(hint, pt, hint);
        vec_scale3(0.25, hint, hint);
        if (type == kBodyCone) {
            const double tri[3][3] = {{quad[0][0], quad[0][1], quad[0][2]},
                                      {quad[1][0], quad[1][1], quad[1][2]},
                                      {quad[2][0], quad[2][1], quad[2][2]}};
            return facet_normal(3, tri, hint, n);
        }
        if (plane_normal_4pt(quad[0], quad[1], quad[2], quad[3], n)) {
            if (vec_dot3(n, hint) < 0) vec_scale3(-1.0, n, n);
            return 1;
        }
        return facet_normal(4, quad, hint, n);
    };
    for (int j = 1; j < k; ++j) {
        if (b.broken()) return b.stopped();
        BrepVertex *b1, *b2;
        BrepEdge *e1, *e2;
        if (!b.mev(a1, 0, g, 0, ring1[j].data(), &b1, &e1)) return b.fail();
        if (type == kBodyCone) {
            // The apex serves every side, so no second point is added and the triangle closes from
            // the edge already there.
            b2 = w0;
            e2 = g;
        } else if (!b.mev(a2, 1, g, 0, ring2[j].data(), &b2, &e2)) {
            return b.fail();
        }
        double n[3];
        // A side without a usable normal is still built, with a zero normal, so that the topology
        // stays complete.
        if (!side_normal(j - 1, j, n)) n[0] = n[1] = n[2] = 0;
        if (!b.mef(b2, 1, e2, b1, 0, e1, 1, n, &g, &side)) return b.fail();
        side->tag = 2;
        a1 = b1;
        a2 = b2;
    }
    double n[3];
    if (!side_normal(k - 1, 0, n)) n[0] = n[1] = n[2] = 0;
    BrepEdge *closing;
    if (!b.mef(v1, 1, g0, a1, 0, g, 0, n, &closing, &side)) return b.fail();
    side->tag = 2;
    if (type == kBodyCone) return b.done();
    BrepFace *cap;
    // This edge closes the second ring and parts its cap from the last side face. With k = 4 the
    // body then has 8 vertices, 12 edges and 6 faces.
    if (!b.mef(w0, 0, g0, a2, 1, g, 0, plus_x, &closing, &cap)) return b.fail();
    cap->tag = 3;
    return b.done();
}
