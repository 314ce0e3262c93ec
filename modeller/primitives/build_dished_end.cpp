// Dished ends (hemi-ellipsoids on a flat base) and ellipsoids: a fan of
// triangles at the pole, bands of quads between latitude rings, and for
// the ellipsoid a fan at the far pole.
#include <array>
#include <cmath>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/modeller_geometry.h"
#include "modeller/primitives/primitive_builder.h"
#include "modeller/primitives/primitive_solids.h"

namespace {

using Point = std::array<double, 3>;

// Outward normal of a facet of a body centred at the local origin.
void outward(int n, const Point *pts, double normal[3]) {
    // The plain sum of the corners is enough as a hint: only its direction matters, and from the
    // centre of a convex body it points outwards.
    double hint[3] = {0, 0, 0};
    for (int i = 0; i < n; ++i) vec_add3(hint, pts[i].data(), hint);
    // The cast relies on an array of Point lying in memory as consecutive triples of doubles.
    if (!facet_normal(n, reinterpret_cast<const double(*)[3]>(pts), hint, normal))
        normal[0] = normal[1] = normal[2] = 0;
}

}  // namespace

// Works from the pole at x = b towards negative x, with a as the radius at x = 0. Each ring is
// hung from the one before, and each new edge between them closes a facet. The first face, f0,
// keeps the part still open: it ends as the flat base of a dished end or as the last triangle of
// an ellipsoid. Returns 0 on failure.
int ufo_build_dished_end(const double centre[3], const double axis[3], double a, double b, int whole, int count1,
                         int count2, int32_t *id) {
    double q[3];
    if (!vec_unit3(axis, q)) {
        vel_printf("\nError - axis of dished-end has zero length\n");
        return 0;
    }
    // An even count lets whole bands end exactly at the base or the far pole. For a dished end, 5
    // becomes 6, which gives 3 bands of 30 degrees; for an ellipsoid, 7 becomes 8, which gives 4
    // bands of 45 degrees and 3 rings.
    if (count1 % 2) ++count1;
    int m, bands;
    double lat_step;
    if (whole) {
        m = count1 > 4 ? count1 : 4;
        lat_step = 2 * M_PI / m;
        bands = m / 2;
    } else {
        const int v = count1 > 2 ? count1 : 2;
        lat_step = M_PI / v;
        bands = v / 2;
        m = count2 < 4 ? 4 : count2 + count2 % 2;
    }
    const double around = 2 * M_PI / m;
    double r[9], p[9];
    rotation_onto_x(q, r);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) p[3 * i + j] = r[3 * j + i];
    // Latitude rings 1 .. rings (the ellipsoid's last band ends at the far pole).
    const int rings = whole ? bands - 1 : bands;
    // Entry 0 stays empty so that the index is the ring's number, counted from the pole.
    std::vector<std::vector<Point>> ring(size_t(rings) + 1);
    for (int i = 1; i <= rings; ++i) {
        double cx = b * std::cos(i * lat_step), rad = a * std::sin(i * lat_step);
        // The cosine of a quarter turn does not come out as exactly zero in floating point, so the
        // last ring is set by hand to keep the base flat at x = 0 with radius a.
        if (!whole && i == rings) {
            cx = 0.0;
            rad = a;
        }
        double c = 1.0, s = 0.0;
        const double cs = std::cos(around), sn = std::sin(around);
        for (int j = 0; j < m; ++j) {
            ring[i].push_back({cx, rad * c, rad * s});
            const double cn = c * cs - s * sn;
            s = s * cs + c * sn;
            c = cn;
        }
    }
    const Point pole{b, 0, 0}, far_pole{-b, 0, 0};
    PrimitiveBuilder bld(id);
    if (!bld.start(p, centre)) return 0;
    SolidDefinition *def = bld.def();
    def->highest_face_tag = whole ? 1 : 2;
    // Edges inside the curved surface get 1; only the rim where it meets the flat base gets 0.
    auto ring_tag = [&](int i) { return !whole && i == rings ? 0 : 1; };
    double n0[3] = {-1, 0, 0};
    if (whole) {
        // An ellipsoid's f0 ends as the triangle between the last and first points of the last
        // ring, so its normal must be worked out now, before the face is made.
        const Point tri[3] = {ring[rings][m - 1], far_pole, ring[rings][0]};
        outward(3, tri, n0);
    }
    BrepVertex *pv, *l0, *l;
    BrepFace *f0, *face;
    BrepEdge *m0, *me;
    if (!bld.mvfs(pole.data(), n0, &pv, &f0)) return bld.fail();
    f0->tag = whole ? 1 : 2;
    if (!bld.mev(pv, 1, nullptr, ring_tag(1), ring[1][0].data(), &l0, &m0)) return bld.fail();
    // The vertices and edges of the last ring made: edge j joins vertex j
    // and j + 1, the last one closes the ring.
    std::vector<BrepVertex *> rv{l0};
    std::vector<BrepEdge *> re;
    l = l0;
    me = m0;
    for (int j = 1; j < m; ++j) {
        if (bld.broken()) return bld.stopped();
        BrepVertex *nl;
        BrepEdge *e;
        if (!bld.mev(l, 0, me, ring_tag(1), ring[1][j].data(), &nl, &e)) return bld.fail();
        double n[3];
        const Point tri[3] = {pole, ring[1][j - 1], ring[1][j]};
        outward(3, tri, n);
        // The new edge from the pole closes the triangle and becomes me, the side from which the
        // next triangle starts.
        if (!bld.mef(pv, 1, me, nl, 0, e, 1, n, &me, &face)) return bld.fail();
        face->tag = 1;
        rv.push_back(nl);
        re.push_back(e);
        l = nl;
    }
    {
        double n[3];
        const Point tri[3] = {pole, ring[1][m - 1], ring[1][0]};
        outward(3, tri, n);
        BrepEdge *closing;
        // Joining the last ring point to the first closes the fan. The edge is stored as re[m -
        // 1], so re again has one edge for each vertex of the ring.
        if (!bld.mef(l0, 0, re[0], l, 0, me, ring_tag(1), n, &closing, &face)) return bld.fail();
        face->tag = 1;
        re.push_back(closing);
    }
    // With a single ring this loop does not run. The smallest ellipsoid, m = 4, has only its
    // equator and becomes two fans of 4 triangles.
    for (int i = 2; i <= rings; ++i) {
        if (bld.broken()) return bld.stopped();
        BrepVertex *u0, *u;
        BrepEdge *v;
        if (!bld.mev(rv[0], 0, re[0], 1, ring[i][0].data(), &u0, &v)) return bld.fail();
        std::vector<BrepVertex *> nv{u0};
        std::vector<BrepEdge *> ne;
        u = u0;
        for (int j = 1; j < m; ++j) {
            BrepVertex *nu;
            BrepEdge *e;
            if (!bld.mev(u, 0, v, ring_tag(i), ring[i][j].data(), &nu, &e)) return bld.fail();
            double n[3];
            const Point quad[4] = {ring[i - 1][j - 1], ring[i][j - 1], ring[i][j], ring[i - 1][j]};
            outward(4, quad, n);
            // re[j - 1] is the edge of the previous ring that ends at rv[j], and it fixes the
            // place in the open loop where the new edge starts.
            if (!bld.mef(rv[j], 1, re[j - 1], nu, 0, e, 1, n, &v, &face)) return bld.fail();
            face->tag = 1;
            nv.push_back(nu);
            ne.push_back(e);
            u = nu;
        }
        double n[3];
        const Point quad[4] = {ring[i - 1][m - 1], ring[i][m - 1], ring[i][0], ring[i - 1][0]};
        outward(4, quad, n);
        BrepEdge *closing;
        if (!bld.mef(u0, 0, ne[0], u, 0, v, ring_tag(i), n, &closing, &face)) return bld.fail();
        face->tag = 1;
        ne.push_back(closing);
        // The ring just made becomes the one that the next band, or the far fan, hangs from.
        rv.swap(nv);
        re.swap(ne);
    }
    // The open face is now bounded by the rim alone, so it already is the base, with the normal
    // and tag set at the start.
    if (!whole) return bld.done();
    BrepVertex *fp;
    BrepEdge *v;
    if (!bld.mev(rv[0], 0, re[0], 1, far_pole.data(), &fp, &v)) return bld.fail();
    // Only m - 1 triangles are made here, because f0 is what remains as the last one.
    for (int j = 1; j < m; ++j) {
        double n[3];
        const Point tri[3] = {ring[rings][j - 1], far_pole, ring[rings][j]};
        outward(3, tri, n);
        if (!bld.mef(rv[j], 1, re[j - 1], fp, 0, v, 1, n, &v, &face)) return bld.fail();
        face->tag = 1;
    }
    return bld.done();
}
