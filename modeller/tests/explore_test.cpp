// Tests of the explore walks: loops and edges of boxes and cylinders in
// world coordinates under placements (translated, mirrored), the point
// counts, culling, silhouettes of smooth edges, smoothed vertex normals,
// holes bridged into one polygon, the whole-solid edge walks, the box and
// the quadrilateral normal.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "kernel/containers/arrays.h"
#include "modeller/explore/explore_state.h"
#include "modeller/primitives/primitive_fronts.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

namespace {

using P3 = std::array<double, 3>;

struct Loop {
    P3 normal{};
    int hole = 0;
    std::vector<P3> points;
    std::vector<P3> vertex_normals;
    std::vector<int> visible;
};

struct Walk {
    int32_t count = 0, err = 0;
    std::vector<Loop> loops;
};

// Placement of a walk: optional scale factors and translation.
struct Place {
    int32_t sf = 0;
    double s[3] = {1, 1, 1};
    int32_t tf = 0;
    double t[3] = {0, 0, 0};
};

bool init(int32_t id, const int32_t sw[8], const Place &pl, int32_t *count, int32_t face = 0, int32_t mode = 0) {
    const double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, eye[3] = {0, 0, 0};
    const int32_t no = 0;
    int32_t err = 0;
    exinit(&id, &mode, sw, &face, &pl.tf, pl.t, &pl.sf, pl.s, &no, axes, axes, eye, count, &err);
    return err == 0;
}

// Every loop of the walk through exnxlo and exnxed.
Walk walk_loops(int32_t id, const int32_t sw[8], const Place &pl = Place()) {
    Walk w;
    if (!init(id, sw, pl, &w.count)) {
        w.err = 1;
        return w;
    }
    int32_t follows = 1;
    P3 normal{};
    for (int guard = 0; follows && guard < 1000; ++guard) {
        Loop l;
        int32_t word = 7;
        exnxlo(&word, normal.data(), &l.hole, &follows, &w.err);
        if (w.err) break;
        EXPECT_EQ(word, 0);
        l.normal = normal;
        int32_t more = 1;
        while (more) {
            int32_t e, v1, v2, vis;
            P3 p, vn;
            exnxed(&e, &v1, &v2, p.data(), vn.data(), &vis, &more, &w.err);
            if (w.err || l.points.size() > 1000) return w;
            l.points.push_back(p);
            l.vertex_normals.push_back(vn);
            l.visible.push_back(vis);
        }
        w.loops.push_back(l);
    }
    return w;
}

// Newell's normal of a loop (not normalised).
P3 newell(const std::vector<P3> &pts) {
    P3 n{0, 0, 0};
    for (size_t i = 0; i < pts.size(); ++i) {
        const P3 &a = pts[i], &b = pts[(i + 1) % pts.size()];
        n[0] += (a[1] - b[1]) * (a[2] + b[2]);
        n[1] += (a[2] - b[2]) * (a[0] + b[0]);
        n[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    return n;
}

double dot(const P3 &a, const P3 &b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

class ExploreTest : public ::testing::Test {
protected:
    void TearDown() override { ufo_reset_instances(); }
    OutputCapture capture;
    const int32_t none[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};

TEST_F(ExploreTest, CubeLoopsRunRoundTheirOutwardNormalsUnderEachPlacement) {
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1};
    const int32_t id = make_box(lo, hi);
    Place shifted;
    shifted.tf = 1;
    shifted.t[0] = 5;
    Place mirrored;
    mirrored.sf = 1;
    mirrored.s[0] = -1;
    const struct {
        const char *name;
        Place place;
        double x_lo, x_hi;
    } cases[] = {{"plain", Place(), 0, 1}, {"shifted", shifted, 5, 6}, {"mirrored", mirrored, -1, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Walk w = walk_loops(id, none, c.place);
        ASSERT_EQ(w.err, 0) << capture.text();
        EXPECT_EQ(w.count, 4);
        ASSERT_EQ(w.loops.size(), 6u);
        for (const Loop &l : w.loops) {
            ASSERT_EQ(l.points.size(), 4u);
            EXPECT_EQ(l.hole, 0);
            // The delivered normal is the outward unit normal, and the loop
            // runs counter-clockwise about it also in the mirrored walk.
            const P3 n = newell(l.points);
            EXPECT_NEAR(dot(n, l.normal), 2.0, 1e-9);
            for (const P3 &p : l.points) {
                EXPECT_TRUE(std::fabs(p[0] - c.x_lo) < 1e-9 || std::fabs(p[0] - c.x_hi) < 1e-9);
                const P3 centre{(c.x_lo + c.x_hi) / 2, 0.5, 0.5};
                const P3 out{p[0] - centre[0], p[1] - centre[1], p[2] - centre[2]};
                EXPECT_GT(dot(out, l.normal), 0.0);
            }
        }
    }
}

TEST_F(ExploreTest, CullingKeepsOnlyFacesTowardsTheViewer) {
    const double lo[3] = {0, 0, 0}, hi[3] = {2, 3, 4};
    const int32_t id = make_box(lo, hi);
    const int32_t cull[8] = {0, 1, 0, 0, 0, 0, 0, 0};
    const Walk w = walk_loops(id, cull);
    ASSERT_EQ(w.err, 0) << capture.text();
    // Without perspective a face faces the viewer when its normal's y is
    // below zero: only the face at y = 0.
    ASSERT_EQ(w.loops.size(), 1u);
    EXPECT_NEAR(w.loops[0].normal[1], -1.0, 1e-12);
}

TEST_F(ExploreTest, CylinderSilhouetteAndSmoothedVertexNormals) {
    const double c1[3] = {0, 0, 0}, c2[3] = {0, 0, 10}, r = 2;
    const int32_t n = 8;
    int32_t id = 0, err = 0;
    MAKCYL(c1, c2, &r, &n, &id, &err);
    ASSERT_EQ(err, 0) << capture.text();
    const int32_t sw[8] = {0, 0, 0, 1, 0, 0, 1, 0};  // silhouette, vertex normals
    const Walk w = walk_loops(id, sw);
    ASSERT_EQ(w.err, 0) << capture.text();
    ASSERT_EQ(w.loops.size(), 10u);
    int side_faces = 0;
    for (const Loop &l : w.loops) {
        const bool cap = std::fabs(std::fabs(l.normal[2]) - 1.0) < 1e-9;
        for (size_t i = 0; i < l.points.size(); ++i) {
            const P3 &p = l.points[i], &vn = l.vertex_normals[i];
            EXPECT_NEAR(dot(vn, vn), 1.0, 1e-9);
            if (cap) {
                // Across the hard rim the cap keeps its own normal.
                EXPECT_NEAR(dot(vn, l.normal), 1.0, 1e-9);
            } else {
                // On the side the normal is the mean of the facets around
                // the vertex: radial.
                const double len = std::hypot(p[0], p[1]);
                EXPECT_NEAR(vn[2], 0.0, 1e-9);
                EXPECT_NEAR((vn[0] * p[0] + vn[1] * p[1]) / len, 1.0, 1e-9);
                // Seen along y a side edge is an outline edge only at y = 0,
                // whichever of its two faces the walk reads it from.
                const P3 &q = l.points[(i + 1) % l.points.size()];
                if (std::fabs(p[2] - q[2]) > 1) {
                    EXPECT_EQ(l.visible[i], std::fabs(p[1]) < 1e-9 ? 1 : 0) << p[0] << " " << p[1];
                }
            }
        }
        if (!cap) ++side_faces;
    }
    EXPECT_EQ(side_faces, 8);

    // The smooth edges that outline the cylinder seen along y: exactly two
    // of the vertical edges change from facing the viewer to not.
    int32_t count = 0;
    ASSERT_TRUE(init(id, sw, Place(), &count)) << capture.text();
    int visible = 0, delivered = 0;
    int32_t more = 1, marked = 0;
    while (more && delivered < 100) {
        int32_t e, v1, v2, vis;
        P3 a, b;
        ex_next_smooth_edge_of_ufo(marked, &e, &v1, &v2, a.data(), b.data(), &vis, &more, &err);
        ASSERT_EQ(err, 0) << capture.text();
        ++delivered;
        if (more) {
            EXPECT_NEAR(std::fabs(a[2] - b[2]), 10.0, 1e-9);  // the last may be a hard one
        }
        if (vis && std::fabs(a[2] - b[2]) > 1) ++visible;
    }
    EXPECT_EQ(visible, 2);
    EXPECT_GE(delivered, 8);

    // The walk of every edge meets each edge once: 24 of them.
    ASSERT_TRUE(init(id, none, Place(), &count));
    int edges = 0;
    for (more = 1; more && edges < 100; ++edges) {
        int32_t e, v1, v2, vis;
        P3 a, b;
        ex_next_edge_of_ufo(marked, &e, &v1, &v2, a.data(), b.data(), &vis, &more, &err);
        ASSERT_EQ(err, 0);
    }
    EXPECT_EQ(edges, 24);
}

TEST_F(ExploreTest, HoleBridgedIntoOnePolygonWithMarkedBridgePoints) {
    const double origin[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    const double outer_b[4][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    const double outer_t[4][3] = {{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}};
    const double hole_b[4][3] = {{3, 3, 0}, {3, 7, 0}, {7, 7, 0}, {7, 3, 0}};
    const double hole_t[4][3] = {{3, 3, 5}, {3, 7, 5}, {7, 7, 5}, {7, 3, 5}};
    int32_t id = 0, hole_id = 0;
    ASSERT_EQ(create_regular(4, nullptr, origin, down, outer_b, up, outer_t, &id), 1);
    UfoInstance *inst = nullptr;
    ufo_find_instance(id, &inst);
    ASSERT_EQ(create_regular(4, inst->def, origin, down, hole_b, up, hole_t, &hole_id), 1);

    // Loop by loop the holed faces give a hole loop after their outer loop.
    const Walk plain = walk_loops(id, none);
    ASSERT_EQ(plain.err, 0) << capture.text();
    int holes = 0;
    for (const Loop &l : plain.loops)
        if (l.hole) {
            ++holes;
            EXPECT_LT(dot(newell(l.points), l.normal), 0.0);  // a hole runs the other way
        }
    EXPECT_EQ(holes, 2);

    const int32_t sw[8] = {0, 0, 1, 0, 0, 1, 0, 0};  // visibility words, bridges
    int32_t count = 0;
    ASSERT_TRUE(init(id, sw, Place(), &count));
    EXPECT_EQ(count, 10);
    const int size = 28, zero = 0;
    int32_t array = 0, status = 0;
    maallc(&size, &zero, &array, &status);
    ASSERT_EQ(status, 0);
    int32_t follows = 1, faces = 0, bridged = 0, err = 0;
    const int32_t vis = 1, limit = count;
    while (follows && faces < 20) {
        int32_t n = 0, bridges = 0, marked = 0, hole = 0;
        P3 normal;
        ex_next_face_of_ufo(array, vis, limit, &n, &bridges, normal.data(), &marked, &hole, &follows, &err);
        ASSERT_EQ(err, 0) << capture.text();
        ++faces;
        if (bridges == 0) {
            EXPECT_EQ(n, 4);
            continue;
        }
        ++bridged;
        ASSERT_EQ(n, 10);
        for (int k = 1; k <= n; ++k) {
            unsigned char rec[28];
            const int one = 1;
            maretr(&array, &k, &one, rec);
            int32_t v;
            std::memcpy(&v, rec + 24, 4);
            EXPECT_EQ(v, (k == 4 || k == 9) ? -1 : 1) << "point " << k;
        }
    }
    mafree(&array);
    EXPECT_EQ(faces, 10);
    EXPECT_EQ(bridged, 2);
}

TEST_F(ExploreTest, BoxQuadNormalAndFailures) {
    const double lo[3] = {1, 2, 3}, hi[3] = {2, 4, 6};
    const int32_t id = make_box(lo, hi);
    int32_t count = 0, err = 0;
    Place pl;
    pl.tf = 1;
    pl.t[2] = 10;
    ASSERT_TRUE(init(id, none, pl, &count));
    double mn[3], mx[3];
    exbbox(mn, mx, &err);
    ASSERT_EQ(err, 0);
    EXPECT_NEAR(mn[2], 13, 1e-9);
    EXPECT_NEAR(mx[2], 16, 1e-9);
    EXPECT_NEAR(mx[1], 4, 1e-9);

    const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, c[3] = {1, 1, 0}, d[3] = {2, 0, 0}, tol = 1e-7;
    double n[3];
    faceqn(a, b, c, a, n, &tol, &err);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(n[2], 1.0, 1e-12);
    capture.clear();
    faceqn(a, b, d, a, n, &tol, &err);  // collinear: no plane, no message
    EXPECT_EQ(err, 1);
    EXPECT_EQ(capture.text(), "");

    EXPECT_FALSE(init(99999, none, Place(), &count));
    EXPECT_NE(capture.text().find("Error - failed to initialise inquiry routines"), std::string::npos);
    EXPECT_EQ(ufo_exists(id), 1);
    EXPECT_EQ(ufo_exists(id + 1000), 0);
}

}  // namespace
