// Tori and torus sections (pipe bends): a ring of the tube at the start,
// bands of quads swept about the bend axis, and either an end cap or, for
// the whole torus, the last band joined back to the first ring.
#include <array>
#include <cmath>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/modeller_geometry.h"
#include "modeller/primitives/primitive_builder.h"
#include "modeller/primitives/primitive_solids.h"

namespace {

using Point = std::array<double, 3>;
const char *const kBadBend = "\nError - invalid definition of pipe-bend\n";

// Outward normal of a quad of the tube whose tube centres are c1, c2.
void quad_normal(const Point (&quad)[4], const double c1[3], const double c2[3], double n[3]) {
    double hint[3] = {0, 0, 0}, centre[3];
    for (const Point &p : quad) vec_add3(hint, p.data(), hint);
    vec_scale3(0.25, hint, hint);
    vec_add3(c1, c2, centre);
    vec_scale3(0.5, centre, centre);
    vec_sub3(hint, centre, hint);
    if (!facet_normal(4, reinterpret_cast<const double(*)[3]>(quad), hint, n)) n[0] = n[1] = n[2] = 0;
}

}  // namespace

int ufo_build_torus(const double centre[3], const double axis[3], const double start[3], const double end[3],
                    double a, double b, int whole, int sweep_count, int tube_count, int32_t *id) {
    double q[3], minus_axis[3];
    vec_scale3(-1.0, axis, minus_axis);
    if (!vec_unit3(minus_axis, q)) {
        vel_printf("\nError - axis of pipe-bend has zero length\n");
        return 0;
    }
    double r[9], p[9], s_local[3], e_local[3], u[3], w[3], ue[3] = {0, 0, 0};
    rotation_onto_x(q, r);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) p[3 * i + j] = r[3 * j + i];
    to_local(r, centre, start, s_local);
    to_local(r, centre, end, e_local);
    const double lq[3] = {1, 0, 0};  // the axis in the local frame
    double qu[3];
    if (!vec_unit3(s_local, u)) return vel_printf("%s", kBadBend), 0;
    vec_cross(lq, u, qu);
    if (!vec_unit3(qu, w)) return vel_printf("%s", kBadBend), 0;
    int c;
    double step;
    if (whole) {
        c = sweep_count > 4 ? sweep_count : 4;
        step = 2 * M_PI / c;
    } else {
        if (!vec_unit3(e_local, ue)) return vel_printf("%s", kBadBend), 0;
        const double cosine = std::fmax(-1.0, std::fmin(1.0, vec_dot3(u, ue)));
        c = sweep_count > 1 ? sweep_count : 1;
        step = std::acos(cosine) / c;
        // The bend turns the short way round towards its end point, whichever
        // way its axis was stored; only a half turn, which has no short way,
        // keeps the axis's own sense.
        if (vec_dot3(ue, w) < -1e-9) vec_scale3(-1.0, w, w);
    }
    // The tube circles in the sense that makes every face loop run
    // anticlockwise seen from outside (outward normals, positive volume):
    // its offset along the turning axis is taken on w x u.
    double tube_axis[3];
    vec_cross(w, u, tube_axis);
    const int t = tube_count > 4 ? tube_count : 4;
    const double tube_step = 2 * M_PI / t;
    // Rings 0 .. c (a whole torus closes back onto ring 0 instead of ring c).
    const int rings = whole ? c - 1 : c;
    std::vector<std::vector<Point>> ring(size_t(rings) + 1);
    std::vector<Point> tube_centre(size_t(rings) + 1);
    for (int s = 0; s <= rings; ++s) {
        double us[3];
        if (!whole && s == rings)
            vec_copy3(ue, us);
        else
            for (int i = 0; i < 3; ++i) us[i] = u[i] * std::cos(s * step) + w[i] * std::sin(s * step);
        tube_centre[s] = {b * us[0], b * us[1], b * us[2]};
        for (int j = 0; j < t; ++j) {
            const double cj = std::cos(j * tube_step), sj = std::sin(j * tube_step);
            Point pt;
            for (int i = 0; i < 3; ++i) pt[i] = b * us[i] + a * (cj * tube_axis[i] + sj * us[i]);
            ring[s].push_back(pt);
        }
    }
    PrimitiveBuilder bld(id);
    if (!bld.start(p, centre)) return 0;
    SolidDefinition *def = bld.def();
    def->highest_face_tag = whole ? 1 : 3;
    double end_normal[3];
    if (whole) {
        const Point quad[4] = {ring[rings][t - 1], ring[0][t - 1], ring[0][0], ring[rings][0]};
        quad_normal(quad, tube_centre[rings].data(), tube_centre[0].data(), end_normal);
    } else {
        double cross[3];  // the sweep's direction at the end: out of the end cap
        vec_cross(ue, tube_axis, cross);
        if (!vec_unit3(cross, end_normal)) return vel_printf("%s", kBadBend), bld.fail();
    }
    const double minus_w[3] = {-w[0], -w[1], -w[2]};
    const int ring0_tag = whole ? 1 : 0;
    BrepVertex *v0;
    BrepFace *f0, *f1, *face;
    if (!bld.mvfs(ring[0][0].data(), minus_w, &v0, &f0)) return bld.fail();
    f0->tag = whole ? 1 : 2;
    std::vector<BrepVertex *> rv{v0};
    std::vector<BrepEdge *> re;
    for (int j = 1; j < t; ++j) {
        BrepVertex *nv;
        BrepEdge *e;
        if (!bld.mev(rv.back(), 1, re.empty() ? nullptr : re.back(), ring0_tag, ring[0][j].data(), &nv, &e))
            return bld.fail();
        rv.push_back(nv);
        re.push_back(e);
    }
    BrepEdge *closing;
    if (!bld.mef(rv.back(), 1, re.back(), v0, 0, re[0], ring0_tag, end_normal, &closing, &f1)) return bld.fail();
    f1->tag = whole ? 1 : 3;
    re.push_back(closing);
    const std::vector<BrepVertex *> first_rv = rv;
    const std::vector<BrepEdge *> first_re = re;
    for (int s = 1; s <= rings; ++s) {
        if (bld.broken()) return bld.stopped();
        const int tag = !whole && s == rings ? 0 : 1;
        BrepVertex *u0, *uu;
        BrepEdge *v;
        if (!bld.mev(rv[0], 0, re[0], 1, ring[s][0].data(), &u0, &v)) return bld.fail();
        std::vector<BrepVertex *> nv{u0};
        std::vector<BrepEdge *> ne;
        uu = u0;
        for (int j = 1; j < t; ++j) {
            BrepVertex *nu;
            BrepEdge *e;
            if (!bld.mev(uu, 0, v, tag, ring[s][j].data(), &nu, &e)) return bld.fail();
            double n[3];
            const Point quad[4] = {ring[s - 1][j - 1], ring[s][j - 1], ring[s][j], ring[s - 1][j]};
            quad_normal(quad, tube_centre[s - 1].data(), tube_centre[s].data(), n);
            if (!bld.mef(rv[j], 1, re[j - 1], nu, 0, e, 1, n, &v, &face)) return bld.fail();
            face->tag = 1;
            nv.push_back(nu);
            ne.push_back(e);
            uu = nu;
        }
        double n[3];
        const Point quad[4] = {ring[s - 1][t - 1], ring[s][t - 1], ring[s][0], ring[s - 1][0]};
        quad_normal(quad, tube_centre[s - 1].data(), tube_centre[s].data(), n);
        if (!bld.mef(u0, 0, ne[0], uu, 0, v, tag, n, &closing, &face)) return bld.fail();
        face->tag = 1;
        ne.push_back(closing);
        rv.swap(nv);
        re.swap(ne);
    }
    if (!whole) return bld.done();
    // The last band joins the last ring back to ring 0: the start face's
    // loop becomes a ring of the end face, an edge joins the two rings and
    // the quads close around the tube.
    if (bld.broken()) return bld.stopped();
    if (!bld.kfmrg(f0, f1)) return bld.fail();
    BrepEdge *v;
    if (!bld.mekr(rv[0], 0, re[0], first_rv[0], 1, first_re[0], 1, &v)) return bld.fail();
    for (int j = 1; j < t; ++j) {
        double n[3];
        const Point quad[4] = {ring[rings][j - 1], ring[0][j - 1], ring[0][j], ring[rings][j]};
        quad_normal(quad, tube_centre[rings].data(), tube_centre[0].data(), n);
        if (!bld.mef(rv[j], 1, re[j - 1], first_rv[j], 0, first_re[j - 1], 1, n, &v, &face)) return bld.fail();
        face->tag = 1;
    }
    return bld.done();
}
