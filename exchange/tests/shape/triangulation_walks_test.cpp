// The face triangulation cursor and the walks of a selected shape: the
// box's triangles with outward normals, edge flags and neighbour normals,
// the edge walk and its box, sampled curves, face mode and the boundary
// walk on the triangulation.
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <vector>

#include "exchange/shape/face_triangulation.h"
#include "exchange/shape/polyline_walks.h"
#include "exchange/tests/shape/shape_fixture.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "exchange/shape/shape_services.h"

namespace {

using TriangulationWalksTest = ShapeLayerTest;

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
// Takes a pointer to three consecutive values, which lets the tests pass the address of any triple
// inside a flat vector.
double length(const double a[3]) { return std::sqrt(dot(a, a)); }

// The centre of the triangle less the box centre: outward where the
// normal points the same way.
void outward_of(const double corners[3][3], const double centre[3], double out[3]) {
    // This serves as an outward direction because the box is convex and its centre lies inside.
    // For corners (0,0,0), (0,20,0) and (0,0,30) with centre (5,10,15) it gives about
    // (-5,-3.3,-5), whose product with the face normal (-1,0,0) is 5, above zero.
    for (int i = 0; i < 3; ++i) out[i] = (corners[0][i] + corners[1][i] + corners[2][i]) / 3 - centre[i];
}

// Walks the same box in both modes. The walk takes no handle, so its position is held by the
// layer: a begin must come first, and one walk is run to its end before the next begins.
TEST_F(TriangulationWalksTest, BoxGivesTwelveTrianglesWithOutwardNormals) {
    const TopoDS_Shape box = make_box();
    ASSERT_EQ(shape_registry_add(box), 1);
    const double centre[3] = {5, 10, 15};
    for (int mode : {0, 1}) {
        ASSERT_EQ(shape_triangulation_begin(shape_id_of(box), mode, 0.1), 1);
        int triangles = 0, free_edges = 0, shared_edges = 0;
        double corners[3][3], own[3][3], neighbour[3][3] = {};
        // The 7 is a mark that shows whether the walk wrote the flags. It is set anew for each
        // mode, as are the counters.
        int flags[3] = {7, 7, 7};
        while (shape_triangle_next(corners, flags, own, neighbour)) {
            ++triangles;
            double out[3];
            outward_of(corners, centre, out);
            // The normal of the plane of the corners, in their order.
            const double u[3] = {corners[1][0] - corners[0][0], corners[1][1] - corners[0][1],
                                 corners[1][2] - corners[0][2]};
            const double v[3] = {corners[2][0] - corners[0][0], corners[2][1] - corners[0][1],
                                 corners[2][2] - corners[0][2]};
            // The cross product of two sides, so its direction follows the order of the corners.
            // This checks the winding apart from the normals the walk delivers.
            const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
            EXPECT_GT(dot(n, out), 0) << "corners turn inwards, mode " << mode;
            for (int k = 0; k < 3; ++k) {
                EXPECT_GT(dot(own[k], out), 0) << "mode " << mode;
                // Mode 0: the mean of the face normals, divided by 3.
                EXPECT_NEAR(length(own[k]), mode == 0 ? 1.0 / 3 : 1.0, 1e-9);
                if (mode == 1) {
                    (flags[k] ? free_edges : shared_edges)++;
                    // Holds on the boundary edges too, where the adjoining box face is
                    // perpendicular and would give 0. The neighbour normal on such an edge is
                    // therefore the triangle's own and not that of the next face.
                    EXPECT_NEAR(dot(own[k], neighbour[k]), 1.0, 1e-9);
                }
            }
            if (mode == 0) {
                for (int k = 0; k < 3; ++k) EXPECT_EQ(flags[k], 7);  // untouched
            }
        }
        // Twelve triangles have 36 sides. Six faces with 4 boundary edges make 24, and six
        // diagonals counted from two triangles make 12, so the two counts below account for every
        // side.
        EXPECT_EQ(triangles, 12) << "mode " << mode;
        if (mode == 1) {
            EXPECT_EQ(free_edges, 24);    // four boundary edges of each face
            EXPECT_EQ(shared_edges, 12);  // the diagonal, seen from both sides
        }
    }
}

TEST_F(TriangulationWalksTest, TheTrianglesServiceGivesUnitOutwardNormals) {
    const TopoDS_Shape box = make_box();
    shape_registry_add(box);
    std::vector<double> corners, normals;
    ASSERT_EQ(shape_face_triangles(shape_id_of(box), &corners, &normals), 1);
    // Three corners of three coordinates make 9 numbers a triangle, 108 in all. There is one
    // normal per corner, at the same index as its corner.
    ASSERT_EQ(corners.size(), 12u * 9);
    ASSERT_EQ(normals.size(), corners.size());
    for (size_t k = 0; k < corners.size(); k += 3) {
        EXPECT_NEAR(length(&normals[k]), 1.0, 1e-9);
        // Each corner lies on the face its normal leaves: moving along the
        // normal leaves the box.
        const double p[3] = {corners[k] + normals[k], corners[k + 1] + normals[k + 1], corners[k + 2] + normals[k + 2]};
        // The comparisons are strict, so a point on the surface does not count as outside. From
        // corner (10,20,30) the normal (1,0,0) leads to x = 11, which is outside, while (-1,0,0)
        // would lead to x = 9 and fail.
        const bool outside = p[0] < 0 || p[0] > 10 || p[1] < 0 || p[1] > 20 || p[2] < 0 || p[2] > 30;
        EXPECT_TRUE(outside);
    }
    EXPECT_EQ(shape_face_triangles(shape_id_of(box) + 999, &corners, &normals), 0);
}

TEST_F(TriangulationWalksTest, EdgeWalkGivesTwelveEdgesAndTheBox) {
    const TopoDS_Shape box = make_box();
    shape_registry_add(box);
    const int id = shape_id_of(box);
    double lo[3], hi[3];
    // The limits are compared as exact doubles, so the box must not be widened by the shape's
    // tolerance, as bounding boxes of the OCCT library commonly are.
    ASSERT_EQ(sal_shape_bounding_box(id, lo, hi), 1);
    const double want_lo[3] = {0, 0, 0}, want_hi[3] = {10, 20, 30};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(lo[i], want_lo[i]);
        EXPECT_DOUBLE_EQ(hi[i], want_hi[i]);
    }
    std::vector<std::vector<double>> edges;
    ASSERT_EQ(shape_edge_curves(id, &edges), 1);
    // Each edge comes once here, although two faces share it; the selection by faces further down
    // gives 24 for the same box.
    EXPECT_EQ(edges.size(), 12u);
    for (const auto &edge : edges) EXPECT_EQ(edge.size(), 6u);  // a line edge: its two vertices
    EXPECT_EQ(shape_edge_curves(id + 999, &edges), 0);
}

TEST_F(TriangulationWalksTest, CurvesAreSampledAtTheSampleCount) {
    const TopoDS_Shape circle = make_circle();
    shape_registry_add(circle);
    const int id = shape_id_of(circle);
    double lo[3], hi[3];
    ASSERT_EQ(sal_shape_bounding_box(id, lo, hi), 1);
    // Sixteen equal steps round the circle are 22.5 degrees each, so the fourth falls on y = 5 and
    // the eighth on x = -5: even a box taken from such samples reaches both limits.
    EXPECT_NEAR(lo[0], -5, 1e-9);
    EXPECT_NEAR(hi[1], 5, 1e-9);
    std::vector<double> points;
    ASSERT_EQ(shape_edge_points(id, &points), 1);
    // Sixteen steps need 17 points, because both ends of the curve are included; on a full circle
    // the first and the last coincide. Sixteen is also the lowest sample count the settings
    // accept.
    EXPECT_EQ(points.size(), 17u * 3);
    for (size_t k = 0; k < points.size(); k += 3) EXPECT_NEAR(length(&points[k]), 5.0, 1e-9);
}

TEST_F(TriangulationWalksTest, FaceModeDeliversTheEdgesOfEveryFace) {
    const TopoDS_Shape box = make_box();
    shape_registry_add(box);
    // SAL_GetEdgeCurveData takes no shape id and walks whatever is selected, so the selection must
    // come first.
    ASSERT_EQ(SAL_SelectShapeFaces(shape_id_of(box)), 1);
    // The caller supplies room for a full polyline of kPolylineMax points. The flat vector keeps
    // that off the stack, and the cast presents it as rows of x, y and z.
    std::vector<double> buffer(3 * kPolylineMax);
    auto *points = reinterpret_cast<double(*)[3]>(buffer.data());
    int delivered = 0, count = 0, edges = 0, faces_seen = 0, last_face = 0;
    while (SAL_GetEdgeCurveData(&delivered, &count, points)) {
        // Adds the delivered flag and does not count calls, since a call may continue the walk
        // without delivering an edge.
        edges += delivered;
        // Counts changes of the face id, which equals the number of faces only while the edges of
        // a face come together. Shape ids are above 0, so the first face differs from the starting
        // value.
        if (shape_selection().current_face_id != last_face) {
            last_face = shape_selection().current_face_id;
            ++faces_seen;
        }
    }
    // Six faces with four edges each: every one of the 12 edges of the box comes twice, once from
    // each face it bounds.
    EXPECT_EQ(edges, 24);
    EXPECT_EQ(faces_seen, 6);
}

TEST_F(TriangulationWalksTest, BoundaryWalkGivesEveryEdgeOfEveryFaceOnItsMesh) {
    const TopoDS_Shape box = make_box();
    shape_registry_add(box);
    // The boundary walk reads the mesh that this call sets up, so it cannot be run on the shape id
    // alone.
    ASSERT_EQ(shape_triangulation_begin(shape_id_of(box), 1, 0.1), 1);
    std::vector<double> buffer(3 * kPolylineMax);
    auto *points = reinterpret_cast<double(*)[3]>(buffer.data());
    int delivered = 0, count = 0, polylines = 0, calls = 0;
    // The limit on calls lets a walk that never reports its end fail on the count below and not
    // hang the test run.
    while (shape_boundary_next(&delivered, &count, points) && calls < 1000) {
        ++calls;
        // A polyline needs at least two points, so a delivery with fewer is not counted as an
        // edge.
        if (delivered && count >= 2) ++polylines;
    }
    EXPECT_EQ(polylines, 24);
}

TEST_F(TriangulationWalksTest, ADenseFaceIsMeshedCoarserUntilItFits) {
    // A fine deflection on a large planar face with many edges would give
    // more nodes than the tables hold.
    const TopoDS_Shape sphere_like = make_box(1000, 1000, 1000);
    shape_registry_add(sphere_like);
    TopExp_Explorer faces(sphere_like, TopAbs_FACE);
    const TopoDS_Shape face = faces.Current();
    // Adding the box listed the solid alone. The face has to be registered itself before the face
    // walk can find it by its id.
    shape_registry_add(face);
    ASSERT_EQ(face_triangulation_begin(shape_id_of(face), 1, 0.001), 1);
    double corners[3][3], own[3][3], neighbour[3][3];
    int flags[3], triangles = 0;
    while (face_triangle_next(corners, flags, own, neighbour)) ++triangles;
    EXPECT_GT(triangles, 0);
    EXPECT_LT(triangles, kMaxTriangleNode);
    // A call after the end gives 0 again: the finished walk neither starts over nor runs past its
    // triangles.
    EXPECT_EQ(face_triangle_next(corners, flags, own, neighbour), 0);
}

}  // namespace
