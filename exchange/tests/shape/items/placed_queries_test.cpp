// Queries on shape-layer items where their placements put them: the side of
// a point for bodies, surfaces and curves, and where segments, arcs and
// other items meet an item's curve or surface.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <gp_Pln.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include "apps/velko-occ/tests/program_fixture.h"
#include "exchange/shape/items/items_from_shapes.h"
#include "exchange/shape/items/placed_queries.h"
#include "exchange/shape/shape_lists.h"
#include "exchange/shape/shape_measure.h"
#include "exchange/shape/shape_selection.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/tests/shape/items/shape_program_fixture.h"
#include "exchange/tests/shape/shape_fixture.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"

namespace {

// Makes items from Open CASCADE shapes and checks what the queries say about them against values
// worked out by hand. A shape goes into the active list first, then a creator function turns its
// id into an item, and the tests use the item id from there on. A placement is written into the
// item's record by place. Classification and item-to-item intersection need just the ids, while
// the segment, arc and extremum queries also take the placement as arguments, either read back
// through held or given as a default one with its present flags 0.
class PlacedQueries : public ShapeProgramTest {
protected:
    using Add = int (*)(int, int *);
    // The EXPECT checks record a failure and let the test run on, since ASSERT cannot be used in a
    // function that returns a value. The id stays 0 if add never sets it.
    int item_of(const TopoDS_Shape &shape, Add add) {
        EXPECT_EQ(SAL_AddShapeToActiveList(&shape), 1);
        int id = 0;
        EXPECT_EQ(add(shape_id_of(shape), &id), 1);
        return id;
    }
    // The points a and b must differ: Open CASCADE builds no edge between coincident points, and
    // Edge() then throws.
    int line_item(gp_Pnt a, gp_Pnt b) { return item_of(BRepBuilderAPI_MakeEdge(a, b).Edge(), SAL_AddCurve); }
    // The unit square of z = 0, normal +z.
    int square_item() {
        // The four limits are ranges of the plane's own u and v. For a plane at the origin with
        // normal +z these run along x and y, so the face covers x and y from 0 to 1.
        return item_of(BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0, 1, 0, 1).Face(),
                       SAL_AddSurface);
    }
    // The id must belong to an existing item, because the record is used straight away. Just the
    // scale and the origin are written; the axes stay as they were when the item was made.
    static void place(int id, const double scale[3], const double move[3]) {
        ItemRecord *item = item_find_by_id(id);
        item_set_point(item, shape_layout::scale, scale);
        item_set_point(item, shape_layout::origin, move);
    }
    // The placement values an item holds, as construction passes them.
    static ShapePlacement held(int id) {
        ShapePlacement p;
        EXPECT_TRUE(item_shape_placement(item_find_by_id(id), &p));
        return p;
    }
};

TEST_F(PlacedQueries, PointsAreInsideOutsideOrOnWherePlaced) {
    const int box = item_of(make_box(), SAL_AddBody);  // 10 x 20 x 30
    const double one[3] = {1, 1, 1}, away[3] = {100, 0, 0};
    place(box, one, away);
    const int square = square_item();
    const int circle = item_of(make_circle(5), SAL_AddCurve);
    // Side is 1 inside a body, on the side a surface's normal points to, or towards the centre of
    // the circle; -1 is the opposite and 0 means on it. Moved by 100, the box fills x from 100 to
    // 110, so x = 105 is inside while x = 5, inside before the move, is out. The point 5e-7 past
    // the face x = 100 still counts as on it.
    const struct {
        int item;
        double point[3];
        int side;
    } cases[] = {
        {box, {105, 10, 15}, 1},        {box, {5, 10, 15}, -1},  // the box was moved away
        {box, {100 + 5e-7, 10, 15}, 0}, {square, {0.5, 0.5, 2}, 1},
        {square, {0.5, 0.5, -2}, -1},   {square, {3, 3, 0}, 0},  // the plane, not the square
        {circle, {1, 0, 0}, 1},         {circle, {10, 0, 0}, -1},  // the normal points to the centre
        {circle, {0, 5, 0}, 0},
    };
    for (const auto &c : cases) {
        // Both start at 7, which is no valid answer, so a result the query failed to write shows
        // up as a mismatch.
        int side = 7, status = 7;
        sal_classify_point(c.item, c.point, &side, &status);
        EXPECT_EQ(status, 0) << c.item << " " << c.point[0];
        EXPECT_EQ(side, c.side) << c.item << " " << c.point[0];
    }
    int side = 0, status = 0;
    const double p[3] = {0, 0, 0};
    // No item has the id 9999, and that is reported through the status, which is 0 for an answered
    // query.
    sal_classify_point(9999, p, &side, &status);
    EXPECT_EQ(status, 1);
}

TEST_F(PlacedQueries, SegmentsMeetAnItemsCurveWhereItsPlacementPutsIt) {
    const int line = line_item(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0));
    // The scale acts before the move: x from 0 to 1 becomes 0 to 2 and then 10 to 12. That is why
    // 11 and 11.9 are hit and 12.5 is past the end. The ray at 0.5 would meet the line only if the
    // placement were ignored.
    const double scale[3] = {2, 2, 2}, move[3] = {10, 0, 0};
    place(line, scale, move);
    const double reference[3] = {0, 0, 0};
    const struct {
        double x;
        int failed;
    } cases[] = {{11, 0}, {11.9, 0}, {12.5, 1}, {0.5, 1}};
    for (const auto &c : cases) {
        // The segment runs across the line at right angles, so the one possible meeting point is
        // (c.x, 0, 0).
        const double a[3] = {c.x, -1, 0}, b[3] = {c.x, 1, 0};
        double nearest[3] = {0, 0, 0};
        int failed = -1;
        const ShapePlacement p = held(line);
        SAL_SegmentCurveNearestPoint(a, b, line, p.translation_present, p.translation, p.axes_present, p.axes, p.scale,
                                     reference, nearest, &failed);
        EXPECT_EQ(failed, c.failed) << c.x;
        if (!c.failed) {
            EXPECT_NEAR(nearest[0], c.x, 1e-9);
            EXPECT_NEAR(nearest[1], 0, 1e-9);
        }
    }
}

TEST_F(PlacedQueries, ArcsMeetTheItemsCurveNearestTheReference) {
    const int line = line_item(gp_Pnt(-10, 0, 0), gp_Pnt(10, 0, 0));
    // The three points lie on the circle of radius 5 about the origin, which meets the line at x =
    // -5 and x = 5. From the reference at x = -4 these are 1 and 9 away, so the whole circle
    // answers -5. The arc from p1 through p2 to p3 covers just the half with positive x, which
    // leaves 5 although it is farther.
    const double p1[3] = {0, 5, 0}, p2[3] = {5, 0, 0}, p3[3] = {0, -5, 0}, reference[3] = {-4, 0, 0};
    const struct {
        int circle;
        double x;
    } cases[] = {{1, -5}, {0, 5}};  // the whole circle, the right half arc
    for (const auto &c : cases) {
        double nearest[3] = {0, 0, 0};
        int failed = -1;
        const ShapePlacement p = held(line);
        SAL_ArcCurveNearestPoint(p1, p2, p3, c.circle, line, p.translation_present, p.translation, p.axes_present,
                                 p.axes, p.scale, reference, nearest, &failed);
        ASSERT_EQ(failed, 0) << c.circle;
        EXPECT_NEAR(nearest[0], c.x, 1e-7) << c.circle;
    }
    const double q[3] = {1, 0, 0}, r[3] = {2, 0, 0}, s[3] = {3, 0, 0};  // on one line: no circle
    double nearest[3];
    // Starts at 0, the value for success, so the query itself has to report the failure.
    int failed = 0;
    const ShapePlacement none;
    SAL_ArcCurveNearestPoint(q, r, s, 1, line, 0, none.translation, 0, none.axes, none.scale, reference, nearest,
                             &failed);
    EXPECT_EQ(failed, 1);
}

TEST_F(PlacedQueries, ItemsIntersectWithinTheirCurvesOrOnTheWholeSurface) {
    const int a = line_item(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    const int b = line_item(gp_Pnt(5, -5, 0), gp_Pnt(5, 5, 0));
    const int c = line_item(gp_Pnt(20, -5, 0), gp_Pnt(20, 5, 0));  // its line crosses a's beyond a's end
    const int up = line_item(gp_Pnt(3, 4, 5), gp_Pnt(3, 4, 6));    // over the plane, off the square
    const int square = square_item();
    // Points come back packed as x, y, z, three doubles for each, so point k starts at index 3 *
    // k.
    std::vector<double> points(3 * 4096);
    int count = -1;
    ASSERT_EQ(shape_intersect_items(a, b, &count, points.data()), 1);
    ASSERT_EQ(count, 1);
    EXPECT_NEAR(points[0], 5, 1e-7);
    EXPECT_NEAR(points[1], 0, 1e-7);
    // Finding no intersection is still a successful call: the return value is 1 and the empty
    // result shows in the count alone.
    ASSERT_EQ(shape_intersect_items(a, c, &count, points.data()), 1);
    EXPECT_EQ(count, 0);
    // A curve against a surface is not held to its ends or to the face's edges. The edge spans z
    // from 5 to 6 and the square ends at x = y = 1, yet the answer is (3, 4, 0), where the line
    // through the edge meets the plane. Both argument orders must give it.
    for (const auto &order : {std::pair<int, int>(up, square), std::pair<int, int>(square, up)}) {
        ASSERT_EQ(shape_intersect_items(order.first, order.second, &count, points.data()), 1);
        ASSERT_EQ(count, 1);
        EXPECT_NEAR(points[0], 3, 1e-7);
        EXPECT_NEAR(points[1], 4, 1e-7);
        EXPECT_NEAR(points[2], 0, 1e-7);
    }
    // Two surfaces: the edge where they cross becomes a curve item.
    const int upright =
        item_of(BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0.5, 0, 0), gp_Dir(1, 0, 0)), -1, 1, -1, 1).Face(), SAL_AddSurface);
    // Read before the call, because the new item is returned neither by pointer nor by id. It has
    // to take exactly this id, and the empty slot after it shows that one item was made, not
    // several.
    const int next = next_item_id();
    ASSERT_EQ(shape_intersect_items(square, upright, &count, points.data()), 1);
    EXPECT_EQ(count, 0);
    ASSERT_NE(item_find_by_id(next), nullptr);
    // The sign of the stored type is ignored here; its magnitude tells the kind of item.
    EXPECT_EQ(std::abs(item_find_by_id(next)->type), kShapeCurve);
    EXPECT_EQ(item_find_by_id(next + 1), nullptr);

    const double s1[3] = {0.5, 0.5, -1}, s2[3] = {0.5, 0.5, 1}, reference[3] = {0, 0, 0};
    // The z starts at 9 so that the 0 expected below must have been written by the query.
    double nearest[3] = {0, 0, 9};
    int failed = -1;
    const ShapePlacement none;
    SAL_SegmentSurfaceNearestPoint(s1, s2, square, 0, none.translation, 0, none.axes, none.scale, reference, nearest,
                                   &failed);
    ASSERT_EQ(failed, 0);
    EXPECT_NEAR(nearest[2], 0, 1e-9);
    // The extremum of two curve items nearest the reference: where a and b
    // come closest, also beyond their ends (c's line meets a's at (20, 0)).
    const double far[3] = {30, 0, 0};
    SAL_GetCurveExtremum(a, 0, none.translation, 0, none.axes, none.scale, c, 0, none.translation, 0, none.axes,
                         none.scale, far, nearest, &failed);
    ASSERT_EQ(failed, 0);
    EXPECT_NEAR(nearest[0], 20, 1e-7);
}

TEST_F(PlacedQueries, TheFacesOfAShapeAnswerWithTheFirstFaceHit) {
    const TopoDS_Shape box = make_box();  // first in the active list
    ASSERT_EQ(SAL_AddShapeToActiveList(&box), 1);
    // The segment enters the box at x = 0 and leaves at x = 10, which are 20 and 10 away from the
    // reference.
    const double a[3] = {-5, 10, 15}, b[3] = {20, 10, 15}, reference[3] = {20, 10, 15};
    double nearest[3] = {0, 0, 0};
    ShapePlacement none;
    ASSERT_EQ(segment_shape_faces_nearest_point(a, b, shape_id_of(box), none, reference, nearest), 1);
    // The face x = 0 comes first, though x = 10 is nearer the reference.
    EXPECT_NEAR(nearest[0], 0, 1e-9);
    // The shifted id matches no shape, and here the return value itself reports the miss.
    EXPECT_EQ(segment_shape_faces_nearest_point(a, b, shape_id_of(box) + 1000, none, reference, nearest), 0);
}

TEST_F(PlacedQueries, LengthsOfEdgesAndShapes) {
    const TopoDS_Shape circle = make_circle(5), box = make_box();
    ASSERT_EQ(SAL_AddShapeToActiveList(&circle), 1);
    ASSERT_EQ(SAL_AddShapeToActiveList(&box), 1);
    double length = -1;
    ASSERT_EQ(sal_edge_length(shape_id_of(circle), &length), 1);
    EXPECT_NEAR(length, 10 * M_PI, 1e-6);
    ASSERT_EQ(sal_shape_length(shape_id_of(box), &length), 1);
    // A box has four edges in each direction, 240 in total. Every edge borders two faces, so
    // adding up face by face would give 480.
    EXPECT_NEAR(length, 4 * (10 + 20 + 30), 1e-6);  // each edge once, not once per face
    // An unknown id also resets the length, which still holds 240 from the call before.
    EXPECT_EQ(sal_shape_length(99999, &length), 0);
    EXPECT_EQ(length, 0);
}

// A cubic B-spline edge of four poles, rational when the weights differ.
TopoDS_Shape spline_edge(bool rational) {
    TColgp_Array1OfPnt poles(1, 4);
    poles(1) = gp_Pnt(0, 0, 0);
    poles(2) = gp_Pnt(1, 2, 0);
    poles(3) = gp_Pnt(3, 2, 0);
    poles(4) = gp_Pnt(4, 0, 0);
    TColStd_Array1OfReal knots(1, 2), weights(1, 4);
    knots(1) = 0;
    knots(2) = 1;
    // With equal weights Open CASCADE treats the curve as non-rational, so doubling the second
    // weight is enough to make the rational case.
    for (int k = 1; k <= 4; ++k) weights(k) = rational && k == 2 ? 2.0 : 1.0;
    TColStd_Array1OfInteger mults(1, 2);
    // Multiplicity 4, the degree plus one, at both ends makes the curve start at the first pole
    // and end at the last. The sum 8 also matches the count a B-spline needs: 4 poles + degree 3 +
    // 1.
    mults(1) = mults(2) = 4;
    return BRepBuilderAPI_MakeEdge(new Geom_BSplineCurve(poles, weights, knots, mults, 3)).Edge();
}

TEST_F(PlacedQueries, EdgesReadOutAsPolesOrSamplesAndFacesNameTheirSurface) {
    // The plain spline is read out exactly, with flag 1, its 4 poles and 8 knots counted with
    // multiplicity. The rational one comes back with flag 0 as 17 points along the curve and no
    // knots.
    const struct {
        bool rational;
        int flag, count, knots;
    } cases[] = {{false, 1, 4, 8}, {true, 0, 17, 0}};
    for (const auto &c : cases) {
        const TopoDS_Shape edge = spline_edge(c.rational);
        ASSERT_EQ(SAL_AddShapeToActiveList(&edge), 1);
        ASSERT_EQ(SAL_SelectShape(shape_id_of(edge)), 1);
        char name[256] = "";
        ASSERT_EQ(sal_geometry_type_name(shape_id_of(edge), 26, name), 1);
        EXPECT_STREQ(name, "Geom_BSplineCurve");
        std::vector<double> knots(400), points(3 * 4096);
        int flag = -1, knot_count = -1, degree = -1, count = -1;
        ASSERT_EQ(sal_next_edge_bspline(0, &flag, knots.data(), &knot_count, &degree, &count, points.data()), 1);
        EXPECT_EQ(flag, c.flag) << c.rational;
        EXPECT_EQ(count, c.count) << c.rational;
        EXPECT_EQ(knot_count, c.knots) << c.rational;
        EXPECT_NEAR(points[3 * (count - 1)], 4, 1e-9);  // the last pole or sample is the end
        // The same call moves on from edge to edge. The selected edge has been handed out, so the
        // second call returns 0.
        EXPECT_EQ(sal_next_edge_bspline(0, &flag, knots.data(), &knot_count, &degree, &count, points.data()), 0);
    }
    const TopoDS_Shape face = BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0, 2, 0, 3).Face();
    ASSERT_EQ(SAL_AddShapeToActiveList(&face), 1);
    char name[256] = "";
    ASSERT_EQ(sal_geometry_type_name(shape_id_of(face), 25, name), 1);
    EXPECT_STREQ(name, "Geom_Plane");
    // The UV box of the face from its edges, with UV recalculation on.
    uv_recalculate_set(1);
    // The box function takes no face, so it can only work on one settled by earlier calls. Keep
    // this lookup between switching recalculation on and asking for the box.
    ASSERT_NE(shape_registry_lookup(shape_id_of(face)), nullptr);
    face_uv_box_from_edges();
    // The order is u min, u max, v min, v max, here 0, 2, 0, 3 for the 2 by 3 face.
    const double *box = face_uv_box().box;
    EXPECT_NEAR(box[0], 0, 1e-6);
    EXPECT_NEAR(box[1], 2, 1e-6);
    EXPECT_NEAR(box[2], 0, 1e-6);
    EXPECT_NEAR(box[3], 3, 1e-6);
    // With recalculation off, the same call gives an upper u of 1 instead of the face's 2. The
    // switch lives outside the fixture, so leaving it at 0 also keeps it from affecting later
    // tests.
    uv_recalculate_set(0);
    face_uv_box_from_edges();
    EXPECT_EQ(face_uv_box().box[1], 1);
}

}  // namespace
