// Free-form curves from control data, points and directions on placed
// edges and faces, projections of curves onto faces, sections, and face
// surfaces as B-spline data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>

#include "apps/velko-occ/tests/program_fixture.h"
#include "exchange/shape/face_bspline.h"
#include "exchange/shape/face_patches.h"
#include "exchange/shape/items/curve_builders.h"
#include "exchange/shape/items/curve_fronts.h"
#include "exchange/shape/items/curve_projection.h"
#include "exchange/shape/items/edge_curve_data.h"
#include "exchange/shape/items/items_from_shapes.h"
#include "exchange/shape/items/model_export.h"
#include "exchange/shape/items/point_queries.h"
#include "exchange/shape/items/shape_sections.h"
#include "exchange/shape/shape_lists.h"
#include "exchange/shape/shape_measure.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "exchange/shape/shape_state.h"
#include "exchange/tests/shape/shape_fixture.h"
#include "kernel/messages/output.h"
#include "model/api/item_by_code.h"
#include "model/public/velko_api.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"
#include "tests/temp_path.h"

namespace {

// Builds small curves, edges and faces whose geometry can be worked out by hand, hands them to the
// exchange layer and compares the answers with those hand results. The fixture starts the program,
// empties the model stacks and starts the shape layer before a case runs. From there a case takes
// one of two routes: it registers a shape and works with its shape id, or it makes a model item
// and works with the item id. Results come back through out parameters, through the shared lists
// of the shape registry and as printed text, so the cases check the list lengths and messages
// along with the numbers.
const double kPoles[4][3] = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}};
// Two distinct knots of multiplicity 4 make 8 knot values, which is 4 poles plus degree 3 plus 1.
// The cubic is then a single Bezier piece that starts at the first pole and ends at the last.
const double kKnots[2] = {0, 1};
// Equal weights cancel out, so a curve made with them is expected to come back as non-rational.
const double kOnes[4] = {1, 1, 1, 1};

class FreeForm : public ShapeLayerTest {
protected:
    // The order matters: the base class comes first, then the program, and the stacks are emptied
    // before the shape layer starts, so a case begins without items from the start-up or from an
    // earlier case.
    void SetUp() override {
        ShapeLayerTest::SetUp();
        start_program_in_test();
        MUSTK_resetStacks();
        shape_layer_start();
    }
    void TearDown() override {
        MUSTK_resetStacks();
        ShapeLayerTest::TearDown();
    }
    // Adds the shape to the active list and then asks for the id it was given. It uses EXPECT
    // because ASSERT cannot be used in a function that returns a value, so a failed add still
    // returns whatever the lookup gives.
    static int registered(const TopoDS_Shape &shape) {
        EXPECT_EQ(SAL_AddShapeToActiveList(&shape), 1);
        return shape_id_of(shape);
    }
    // Registers the shape first, since the add function takes a shape id, and returns the item id
    // it writes. The two ids are different numbers: calls such as curve_mid_point take the shape
    // id, while sal_project_curve takes the item id.
    static int item_of(const TopoDS_Shape &shape, int (*add)(int, int *)) {
        int id = 0;
        EXPECT_EQ(add(registered(shape), &id), 1);
        return id;
    }
    // Goes from item id to record to shape id to registered shape. The result is dereferenced
    // unchecked, so the item must exist and its shape must still be registered.
    static const TopoDS_Shape &shape_of_item(int item_id) {
        return *shape_registry_lookup(item_shape_id(item_find_by_id(item_id)));
    }
    // The shape has to be an edge, because the TopoDS cast throws for another kind. The edge's
    // parameter range is dropped, so callers see the curve by its own parameters.
    static Handle(Geom_Curve) curve_of_item(int item_id) {
        double f = 0, l = 0;
        return BRep_Tool::Curve(TopoDS::Edge(shape_of_item(item_id)), f, l);
    }
    // The tolerance applies to each coordinate separately, not to the distance between the points.
    static void expect_point(const double p[3], double x, double y, double z, double tolerance = 1e-7) {
        EXPECT_NEAR(p[0], x, tolerance);
        EXPECT_NEAR(p[1], y, tolerance);
        EXPECT_NEAR(p[2], z, tolerance);
    }
};

TEST_F(FreeForm, BsplineControlDataMakeCurveItemsOrAreRefusedWithNothingRegistered) {
    // The second set adds up to 7 knot values where a cubic of four poles needs 8, so it has to be
    // refused.
    const int fits[2] = {4, 4}, short_end[2] = {4, 3};
    // With these weights the height at 0.5 is (3·5·2 + 3·5·2) / (1 + 15 + 15 + 1) = 60/32 = 1.875,
    // which lies within 0.05 of the 1.9 expected below. With equal weights it is 12/8 = 1.5.
    const double heavy[4] = {1, 5, 5, 1};
    const struct {
        int periodic;
        const int *multiplicities;
        const double *weights;
        int result;
        bool rational;
    } cases[] = {
        {0, fits, kOnes, 1, false},
        {2, fits, kOnes, 1, false},  // only 1 asks for a periodic curve
        {0, short_end, kOnes, 0, false},
        {0, fits, heavy, 1, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.result);
        // Taken anew in each round, because the accepted cases before it have already lengthened
        // the list.
        const int before = active_list()->Length();
        OutputCapture out;
        // Starts at -1 so that the 0 expected after a refusal must have been written by the call.
        int item = -1;
        EXPECT_EQ(SAL_MakeBSplineCurve(3, c.periodic, 4, &kPoles[0][0], 2, kKnots, c.weights, c.multiplicities, &item),
                  c.result);
        if (!c.result) {
            EXPECT_EQ(item, 0);
            EXPECT_EQ(active_list()->Length(), before);
            EXPECT_EQ(out.text(), ">Error. Invalid PARAMETER specification. \n");
            continue;
        }
        EXPECT_EQ(out.text(), "");
        ASSERT_GT(item, 0);
        // The type is compared without its sign, so a record whose type is stored negative still
        // counts as a curve.
        EXPECT_EQ(std::abs(item_find_by_id(item)->type), kShapeCurve);
        // DownCast gives a null handle when the edge carries another kind of curve, hence the
        // check before the curve is used.
        Handle(Geom_BSplineCurve) curve = Handle(Geom_BSplineCurve)::DownCast(curve_of_item(item));
        ASSERT_FALSE(curve.IsNull());
        EXPECT_EQ(curve->Degree(), 3);
        EXPECT_FALSE(curve->IsPeriodic());
        EXPECT_EQ(bool(curve->IsRational()), c.rational);
        EXPECT_TRUE(curve->StartPoint().IsEqual(gp_Pnt(0, 0, 0), 1e-9));
        EXPECT_TRUE(curve->EndPoint().IsEqual(gp_Pnt(4, 0, 0), 1e-9));
        // Heavy middle weights pull the curve towards the middle poles.
        EXPECT_NEAR(curve->Value(0.5).Y(), c.rational ? 1.9 : 1.5, c.rational ? 0.05 : 1e-9);
    }
}

TEST_F(FreeForm, BezierWeightsThatAreRefusedGiveTheCurveOfThePolesAlone) {
    // The zero stands at the second pole. One weight that is not positive is enough for the whole
    // set to be dropped.
    const double zero_weight[4] = {1, 0, 1, 1}, weights[4] = {1, 2, 2, 1};
    const struct {
        int rational;
        const double *weights;
        bool rational_made;
        const char *message;
    } cases[] = {
        {0, nullptr, false, ""},
        {1, weights, true, ""},
        {1, zero_weight, false, ">Error. Invalid WEIGHT specification. Try creating non-rational Bezier ...\n"},
    };
    for (const auto &c : cases) {
        OutputCapture out;
        int item = -1;
        // The call returns 1 for the refused weights too. What tells the fallback apart is the
        // message and the non-rational curve, which still has all four poles.
        ASSERT_EQ(SAL_MakeBezierCurve(4, &kPoles[0][0], c.rational, c.weights, &item), 1);
        EXPECT_EQ(out.text(), c.message);
        Handle(Geom_BezierCurve) curve = Handle(Geom_BezierCurve)::DownCast(curve_of_item(item));
        ASSERT_FALSE(curve.IsNull());
        EXPECT_EQ(bool(curve->IsRational()), c.rational_made);
        EXPECT_EQ(curve->NbPoles(), 4);
    }
    // A single pole makes no curve, so here the call does fail and sets the item to 0.
    int item = -1;
    EXPECT_EQ(SAL_MakeBezierCurve(1, &kPoles[0][0], 0, nullptr, &item), 0);
    EXPECT_EQ(item, 0);
}

TEST_F(FreeForm, NewEdgesGoToTheExportListWhileExportCollects) {
    const int fits[2] = {4, 4};
    // From here on new edges are collected for export. The two makers below must therefore leave
    // the active list as it was and bring the export list to two entries.
    export_list_begin();
    const int before = active_list()->Length();
    int id = 0;
    ASSERT_EQ(bspline_curve_edge_make(3, 0, 4, &kPoles[0][0], 2, kKnots, kOnes, fits, &id), 1);
    ASSERT_EQ(bezier_curve_edge_make(4, &kPoles[0][0], 0, nullptr, &id), 1);
    EXPECT_EQ(active_list()->Length(), before);
    EXPECT_EQ(shape_registry().export_list->Length(), 2);
}

TEST_F(FreeForm, InterpolatedCurvesAreBsplinesInTheBrepExportAndRefuseCoincidentPoints) {
    // The zigzag has four distinct points, and its first and last are what the edge read back must
    // start and end at.
    const double points[4][3] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
    int item = -1;
    ASSERT_EQ(SAL_Interpolate(4, &points[0][0], 0, 0, nullptr, 0, nullptr, &item), 1);
    const std::string file = test_temp_path("free_form_interpolated.brep");
    ASSERT_EQ(sal_export_brep(file.c_str()), 1);
    TopoDS_Shape read;
    BRep_Builder builder;
    ASSERT_TRUE(BRepTools::Read(read, file.c_str(), builder));
    // The shape is in memory once it has been read, so the file can go before the checks that
    // follow.
    std::remove(file.c_str());
    int bsplines = 0;
    // Edges carrying another kind of curve are passed over, so the count shows that the
    // interpolated curve was written as exactly one B-spline edge. Its ends are taken at the
    // edge's own range, f to l.
    for (TopExp_Explorer e(read, TopAbs_EDGE); e.More(); e.Next()) {
        double f = 0, l = 0;
        Handle(Geom_BSplineCurve) c = Handle(Geom_BSplineCurve)::DownCast(BRep_Tool::Curve(TopoDS::Edge(e.Current()), f, l));
        if (c.IsNull()) continue;
        ++bsplines;
        EXPECT_TRUE(c->Value(f).IsEqual(gp_Pnt(0, 0, 0), 1e-6));
        EXPECT_TRUE(c->Value(l).IsEqual(gp_Pnt(3, 1, 0), 1e-6));
    }
    EXPECT_EQ(bsplines, 1);

    // The second and third points are equal. The message numbers points from 1, so array positions
    // 1 and 2 are reported as 2 and 3.
    const double twice[3][3] = {{0, 0, 0}, {1, 1, 0}, {1, 1, 0}};
    OutputCapture out;
    item = -1;
    EXPECT_EQ(SAL_Interpolate(3, &twice[0][0], 0, 0, nullptr, 0, nullptr, &item), 0);
    EXPECT_EQ(item, 0);
    EXPECT_EQ(out.text(), "(E) Points 2 and 3 of the curve coincide\n");
}

TEST_F(FreeForm, CurveQueriesFollowThePlacement) {
    const int line = registered(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)).Edge());
    // Half of a unit circle from angle 0 to pi. Its middle lies at pi/2, the point (0, 1, 0).
    const int half = registered(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1), 0, M_PI).Edge());
    const int unit = registered(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Edge());
    const ShapePlacement none;
    ShapePlacement doubled;
    // Scaling the unit edge by two makes it run from x = 0 to 2, so its middle moves from 0.5 to
    // 1.
    doubled.scale[0] = doubled.scale[1] = doubled.scale[2] = 2;

    // The point lies 3 off the line, so its foot is (4, 0, 0). The line is parameterised by length
    // from its start, which makes u equal to 4.
    const double at[3] = {4, 3, 0};
    // The normal starts at nines so that the zeros expected for a straight edge must have been
    // written.
    double first = -1, last = -1, u = -1, tangent[3], normal[3] = {9, 9, 9}, foot[3];
    ASSERT_EQ(curve_frame_at_point(line, none, at, &first, &last, &u, tangent, normal, foot), 1);
    expect_point(tangent, 1, 0, 0);
    expect_point(normal, 0, 0, 0);  // a straight edge has no normal
    expect_point(foot, 4, 0, 0);
    EXPECT_NEAR(u, 4, 1e-9);
    EXPECT_NEAR(last - first, 10, 1e-9);

    double p[3] = {0, 0, 0};
    // Length 12 runs past the end of an edge of length 10 and is refused, while 10 itself still
    // gives the end point.
    EXPECT_EQ(curve_point_at_length(line, none, 12, p), 0);
    ASSERT_EQ(curve_point_at_length(line, none, 10, p), 1);
    expect_point(p, 10, 0, 0);
    ASSERT_EQ(curve_mid_point(half, none, p), 1);
    expect_point(p, 0, 1, 0, 1e-6);
    ASSERT_EQ(curve_mid_point(unit, doubled, p), 1);
    expect_point(p, 1, 0, 0);
    ShapePlacement moved;
    // A translation goes with its present flag set; the scale above is given without one.
    moved.translation_present = 1;
    moved.translation[1] = 2;
    // The edge now lies at y = 2, so the nearest point keeps the probe's x of 0.5 and takes the
    // edge's y: (0.5, 2, 0).
    const double probe[3] = {0.5, 5, 0};
    ASSERT_EQ(curve_nearest_point(unit, moved, probe, p), 1);
    expect_point(p, 0.5, 2, 0);
    // A shape id of 0 gives a result of 0 instead of a point.
    EXPECT_EQ(curve_mid_point(0, none, p), 0);
}

TEST_F(FreeForm, SurfaceQueriesGiveTheFrameAndPointsOfThePlacedFace) {
    const int square =
        registered(BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0, 1, 0, 1).Face());
    ShapePlacement raised;
    raised.translation_present = 1;
    raised.translation[2] = 5;
    // The point is 4 above the raised face at z = 5. Its foot keeps x and y and takes the height
    // of the face.
    const double at[3] = {0.25, 0.5, 9};
    double u = -1, v = -1, tu[3], tv[3], n[3], foot[3];
    ASSERT_EQ(surface_frame_at_point(square, raised, at, &u, &v, tu, tv, n, foot), 1);
    expect_point(n, 0, 0, 1);
    expect_point(foot, 0.25, 0.5, 5);
    // The cross product of the u and v tangents must equal the unit normal. This ties their order
    // and lengths to the normal without fixing which way either one points.
    const double cross[3] = {tu[1] * tv[2] - tu[2] * tv[1], tu[2] * tv[0] - tu[0] * tv[2], tu[0] * tv[1] - tu[1] * tv[0]};
    expect_point(cross, 0, 0, 1);
    double params[6] = {9, 9, 9, 9, 9, 9};
    // The same placement as raised, passed as separate flags and arrays, so both calls must find
    // the same u and v.
    const double move[3] = {0, 0, 5}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, ones[3] = {1, 1, 1};
    ASSERT_EQ(SAL_GetSurfaceFrame(square, 1, move, 0, axes, ones, at, params, tu, tv, n), 1);
    // The six parameters are two triples. The third number of each holds u and v, and the other
    // four must be overwritten with zeros.
    for (int k : {0, 1, 3, 4}) EXPECT_EQ(params[k], 0);
    EXPECT_NEAR(params[2], u, 1e-12);
    EXPECT_NEAR(params[5], v, 1e-12);
    double p[3];
    ASSERT_EQ(surface_point_at_uv(square, raised, 3, 4, p), 1);  // outside the face: the plane's point
    expect_point(p, 3, 4, 5);
}

TEST_F(FreeForm, ProjectionsAlongADirectionAndAlongTheNormals) {
    const int face = registered(BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0, 10, 0, 10).Face());
    const int line = registered(BRepBuilderAPI_MakeEdge(gp_Pnt(2, 2, 5), gp_Pnt(8, 6, 5)).Edge());
    const int away = registered(BRepBuilderAPI_MakeEdge(gp_Pnt(20, 20, 5), gp_Pnt(30, 20, 5)).Edge());
    const int circle = registered(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(5, 5, 3), gp_Dir(0, 0, 1)), 2)).Edge());
    const ShapePlacement none;
    // The direction is the difference of the two points, here (0, 0, -55), so it points straight
    // down onto the face.
    const double from[3] = {2, 2, 5}, to[3] = {2, 2, -50};
    int count = -1, id = 0;
    ASSERT_EQ(project_curve_on_face(line, none, face, none, 0, from, to, &count), 1);
    EXPECT_EQ(count, 1);
    // Results are taken one at a time until the call returns 0, so the second call shows that
    // there was just the one counted.
    ASSERT_EQ(projection_result_next(&id), 1);
    EXPECT_EQ(projection_result_next(&id), 0);
    double f = 0, l = 0;
    Handle(Geom_Curve) c = BRep_Tool::Curve(TopoDS::Edge(*shape_registry_lookup(id)), f, l);
    ASSERT_FALSE(c.IsNull());
    for (double t : {f, 0.5 * (f + l), l}) EXPECT_NEAR(c->Value(t).Z(), 0, 1e-6);
    // The line runs from x = 2 to x = 8, a span of 6. The absolute value is used because the
    // projected curve may run either way.
    EXPECT_NEAR(std::fabs(c->Value(l).X() - c->Value(f).X()), 6, 1e-6);

    // Dropped straight down, this edge lands at x from 20 to 30 and y = 20, outside the 10 by 10
    // face. A projection that misses returns 0 and sets the count left at 1 by the call before to
    // 0.
    EXPECT_EQ(project_curve_on_face(away, none, face, none, 0, from, to, &count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(projection_result_next(&id), 0);

    // The 1 asks for projection along the face's normals. On a plane these are vertical, so the
    // circle keeps its radius of 2 about (5, 5, 0). The looser tolerances leave room for an
    // approximated curve.
    ASSERT_EQ(project_curve_on_face(circle, none, face, none, 1, from, to, &count), 1);
    EXPECT_EQ(count, 1);
    ASSERT_EQ(projection_result_next(&id), 1);
    c = BRep_Tool::Curve(TopoDS::Edge(*shape_registry_lookup(id)), f, l);
    for (int k = 0; k <= 4; ++k) {
        const gp_Pnt q = c->Value(f + (l - f) * k / 4);
        EXPECT_NEAR(q.Z(), 0, 1e-4);
        EXPECT_NEAR(q.Distance(gp_Pnt(5, 5, 0)), 2, 1e-3);
    }
}

TEST_F(FreeForm, ProjectionFrontEndMakesCurveItemsAndRefusesAZeroDirection) {
    const int surface =
        item_of(BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0, 10, 0, 10).Face(), SAL_AddSurface);
    const int curve = item_of(BRepBuilderAPI_MakeEdge(gp_Pnt(2, 2, 5), gp_Pnt(8, 6, 5)).Edge(), SAL_AddCurve);
    const double from[3] = {2, 2, 5}, down[3] = {2, 2, -5};
    OutputCapture out;
    // Both points are the same, so their difference gives no direction. The text is read before
    // the next refused call, which can print its own.
    EXPECT_EQ(sal_project_curve(curve, surface, 2, from, from), 0);
    EXPECT_EQ(out.text(), "(E) The projection direction has no length\n");
    // The two items are swapped here: a surface cannot stand in for the curve, nor a curve for the
    // surface.
    EXPECT_EQ(sal_project_curve(surface, curve, 2, from, down), 0);
    // The front end returns no item id, so the id the new item will get has to be read before the
    // projection is made.
    const int next = next_item_id();
    ASSERT_EQ(sal_project_curve(curve, surface, 2, from, down), 1);
    ASSERT_NE(item_find_by_id(next), nullptr);
    EXPECT_EQ(std::abs(item_find_by_id(next)->type), kShapeCurve);
}

TEST_F(FreeForm, PlaneSectionsKeepTheEdgesOnTheShapesFaces) {
    const int box = registered(make_box());  // 10 x 20 x 30
    const int before = active_list()->Length();
    const double middle[3] = {5, 10, 15};
    // Normals of length 1 and 5 describe the same plane, so both must give the same cut. The plane
    // z = 15 crosses the four side walls of the box, one edge each, and the second call still
    // reports 4 and not 8 because it replaces the first result.
    for (const double normal : {1.0, 5.0}) {
        const double n[3] = {0, 0, normal};
        ASSERT_EQ(shape_plane_section(box, n, middle), 1);
        EXPECT_EQ(shape_registry().sections->Length(), 4);
        EXPECT_EQ(shape_registry().section_cursor, 0);
    }
    EXPECT_EQ(active_list()->Length(), before);
    const double zero[3] = {0, 0, 0};
    EXPECT_EQ(shape_plane_section(box, zero, middle), 0);

    // These two squares cross along the y axis from -5 to 5, which gives one edge. The third is
    // parallel to the first, 50 above it, and gives none.
    const int flat = registered(BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), -5, 5, -5, 5).Face());
    const int upright = registered(BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), -5, 5, -5, 5).Face());
    const int far = registered(BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 50), gp_Dir(0, 0, 1)), -5, 5, -5, 5).Face());
    section_result_list_new();
    // Read after the three faces are registered, so that the growth checked below comes from the
    // section alone.
    const int listed = active_list()->Length();
    int count = -1;
    ASSERT_EQ(item_surfaces_section(flat, ShapePlacement(), upright, ShapePlacement(), &count), 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(shape_registry().results->Length(), 1);
    // Unlike a plane section, a section of two surfaces adds its edge to the active list as well
    // as to the results.
    EXPECT_EQ(active_list()->Length(), listed + 1);
    EXPECT_EQ(shape_registry().sections->Length(), 0);  // the earlier plane section is gone
    // Surfaces that do not meet still count as a success, with a count of 0. A projection that
    // misses returns 0 instead.
    ASSERT_EQ(item_surfaces_section(flat, ShapePlacement(), far, ShapePlacement(), &count), 1);
    EXPECT_EQ(count, 0);
}

TEST_F(FreeForm, FaceSurfacesAsBsplineData) {
    const int plane = registered(BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0, 10, 0, 5).Face());
    FaceBsplineHeader h;
    ASSERT_EQ(face_bspline_header(plane, ShapePlacement(), &h), 1);
    EXPECT_EQ(h.u_degree, 1);
    EXPECT_EQ(h.v_degree, 1);
    EXPECT_EQ(h.u_poles * h.v_poles, 4);
    EXPECT_EQ(h.u_knots, 2);
    EXPECT_FALSE(h.u_rational || h.v_rational || h.u_periodic || h.v_periodic);
    EXPECT_LE(h.u_first, -1e100);  // the plane's own bounds
    EXPECT_GE(h.v_last, 1e100);

    int u = 0, v = 0;
    std::vector<double> net;
    // Unlike the header, whose bounds are those of the endless plane, the net is cut to the face.
    // Its four corner poles therefore span 10 by 5, in 4·3 = 12 numbers.
    ASSERT_EQ(face_control_net(plane, &u, &v, &net), 1);
    ASSERT_EQ(u * v, 4);
    ASSERT_EQ(net.size(), 12u);
    double low[3] = {1e9, 1e9, 1e9}, high[3] = {-1e9, -1e9, -1e9};
    // Tracks the smallest and largest value of each coordinate, with k % 3 picking x, y or z, so
    // the check does not depend on the order of the poles.
    for (size_t k = 0; k < net.size(); ++k) {
        low[k % 3] = std::min(low[k % 3], net[k]);
        high[k % 3] = std::max(high[k % 3], net[k]);
    }
    expect_point(low, 0, 0, 0);
    expect_point(high, 10, 5, 0);

    // The data call below takes an index and no face id, so the face has to be prepared first.
    ASSERT_EQ(face_surface_prepare(plane), 1);
    // The callee gets bare pointers, so the arrays must have the full agreed room: one number for
    // a knot value and three for a pole.
    std::vector<double> uk(kFaceKnotRoom), vk(kFaceKnotRoom), poles(3 * kFacePoleRoom);
    int nuk = 0, nvk = 0, ud = 0, vd = 0, nu = 0, nv = 0;
    ASSERT_EQ(face_bspline_data(0, uk.data(), vk.data(), &nuk, &nvk, &ud, &vd, &nu, &nv, poles.data()), 1);
    EXPECT_EQ(nuk, 4);  // two knots, each twice
    EXPECT_EQ(nu * nv, 4);
}

TEST_F(FreeForm, TheValueInquiryDescribesSurfacesByTheirBsplineHeaderAndCurvesByTheirCurve) {
    const int surface =
        item_of(BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0, 10, 0, 5).Face(), SAL_AddSurface);
    const int curve = item_of(make_circle(5), SAL_AddCurve);
    double values[14] = {};
    // The inquiry takes its arguments by address, so they need variables. The selector is the
    // negated item id.
    int code = 38, count = 0, error = 0, selector = -surface;
    ASSERT_EQ(inqvv(&selector, &code, values, &count, &error), 1);
    ASSERT_EQ(count, 14);
    EXPECT_EQ(values[4] * values[5], 4);  // two by two poles
    EXPECT_EQ(values[8], 1);              // degree 1 in u
    EXPECT_EQ(values[9], 1);
    selector = -curve;
    ASSERT_EQ(inqvv(&selector, &code, values, &count, &error), 1);
    EXPECT_EQ(count, 7);  // a circle: periodic, rational, degree, radii, range
    // In the order given above the first radius comes fourth, after periodic, rational and degree.
    // The array is not cleared between the calls, so just the first seven values belong to the
    // curve.
    EXPECT_EQ(values[3], 5);
}

TEST_F(FreeForm, ASurfaceItemsPointsAreItsPlacedControlNetThenItsOrigin) {
    const int item =
        item_of(BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0, 10, 0, 5).Face(), SAL_AddSurface);
    const double move[3] = {100, 0, 0};
    // Moving the item's origin shifts the net without touching the face: x from 0 to 10 becomes
    // 100 to 110.
    item_set_point(item_find_by_id(item), shape_layout::origin, move);
    std::vector<double> points;
    ASSERT_TRUE(item_points_by_code(item, 1, true, &points));
    ASSERT_EQ(points.size(), 15u);  // four poles and the origin
    for (int k = 0; k < 4; ++k) {
        EXPECT_GE(points[3 * size_t(k)], 100 - 1e-9);
        EXPECT_LE(points[3 * size_t(k)], 110 + 1e-9);
    }
    expect_point(&points[12], 100, 0, 0);
}

// A degree-1 B-spline face of nu x nv poles over the unit square.
TopoDS_Shape grid_face(int nu, int nv) {
    // Both directions need at least two poles, since the spacing divides by the count less one.
    TColgp_Array2OfPnt poles(1, nu, 1, nv);
    for (int i = 1; i <= nu; ++i)
        for (int j = 1; j <= nv; ++j) poles.SetValue(i, j, gp_Pnt(double(i - 1) / (nu - 1), double(j - 1) / (nv - 1), 0));
    // Spaces n knots evenly from 0 to 1, doubled at the two ends. That makes n + 2 knot values, as
    // degree 1 needs for n poles; for n = 3 they are 0, 0, 0.5, 1, 1.
    auto knots = [](int n, TColStd_Array1OfReal *k, TColStd_Array1OfInteger *m) {
        for (int i = 1; i <= n; ++i) {
            k->SetValue(i, double(i - 1) / (n - 1));
            m->SetValue(i, i == 1 || i == n ? 2 : 1);
        }
    };
    TColStd_Array1OfReal ku(1, nu), kv(1, nv);
    TColStd_Array1OfInteger mu(1, nu), mv(1, nv);
    knots(nu, &ku, &mu);
    knots(nv, &kv, &mv);
    Handle(Geom_BSplineSurface) s = new Geom_BSplineSurface(poles, ku, kv, mu, mv, 1, 1);
    return BRepBuilderAPI_MakeFace(s, 1e-6).Face();
}

TEST_F(FreeForm, SurfacesTooLargeForTheCallersArraysAreRefusedBeforeAnythingIsWritten) {
    // The first grid has 40000 poles. The second has just 1000, but 500 distinct knots in u and
    // 502 values with the repeats, so it is the knot limit that stops it.
    const struct {
        int nu, nv;
        const char *message;
    } cases[] = {
        {200, 200, "Skipping: too many control points ... \n"},
        {500, 2, ">> Skipping: too many knots .... \n"},
    };
    for (const auto &c : cases) {
        const int face = registered(grid_face(c.nu, c.nv));
        ASSERT_EQ(face_bspline_prepare(face), 1);
        // Sentinels just past what the caller's arrays hold.
        std::vector<double> uk(kFaceKnotRoom + 1, -7), vk(kFaceKnotRoom + 1, -7), poles(3 * kFacePoleRoom + 1, -7);
        int nuk = -1, nvk = -1, ud = -1, vd = -1, nu = -1, nv = -1;
        OutputCapture out;
        EXPECT_EQ(face_bspline_data(0, uk.data(), vk.data(), &nuk, &nvk, &ud, &vd, &nu, &nv, poles.data()), 0);
        EXPECT_EQ(out.text(), c.message);
        EXPECT_EQ(uk.back(), -7);
        EXPECT_EQ(poles.back(), -7);
        // The first number is untouched as well, so the sizes are checked before copying starts
        // and not along the way.
        EXPECT_EQ(poles.front(), -7);
        int u = 0, v = 0;
        std::vector<double> net;
        // The net goes into a vector that can grow and carries no knots, so the pole count alone
        // decides here.
        EXPECT_EQ(face_control_net(face, &u, &v, &net), c.nu * c.nv > kFacePoleRoom ? 0 : 1);
    }
}

// The renderer's NURBS patches: a face's poles and full knot vectors, the
// trimming loop counter-clockwise in (u, v) while the layer trims; a face
// too large or rational gives none (its triangles are drawn).
TEST_F(FreeForm, FacesBecomePatchesOrTheCallerFallsBackToTriangles) {
    // Three poles in u and four in v, so that swapped rows and columns would show.
    const int grid = registered(grid_face(3, 4));
    std::vector<SurfacePatch> patches;
    for (int trimmed : {0, 1}) {
        // The switch lives in the state shared by the whole layer, which is why it is set back to
        // 0 after the loop.
        shape_layer_state().nurbs_trimmed = trimmed;
        ASSERT_EQ(face_surface_patches(grid, &patches), 1);
        ASSERT_EQ(patches.size(), 1u);
        const SurfacePatch &p = patches[0];
        EXPECT_EQ(p.rows, 3);
        EXPECT_EQ(p.columns, 4);
        EXPECT_EQ(p.u_knots, (std::vector<double>{0, 0, 0.5, 1, 1}));
        ASSERT_EQ(p.v_knots.size(), 6u);
        EXPECT_NEAR(p.v_knots[2], 1.0 / 3.0, 1e-12);
        ASSERT_EQ(p.poles.size(), 36u);
        // Poles run along v within a row, so row 1, column 1 is pole 1·4 + 1 = 5, whose numbers
        // start at 15.
        expect_point(&p.poles[3 * 4 + 3], 0.5, 1.0 / 3.0, 0);  // row 1 (u), column 1 (v)
        if (!trimmed) {
            EXPECT_TRUE(p.trim.empty());
            continue;
        }
        ASSERT_GE(p.trim.size(), 8u);
        double area = 0, lo = 1e9, hi = -1e9;
        // The shoelace sum over neighbouring (u, v) pairs gives twice the signed area, positive
        // for a counter-clockwise loop. The unit square adds 0 + 1 + 1 + 0 = 2. No closing segment
        // is added, because the loop repeats its first point at the end.
        for (size_t i = 0; i + 3 < p.trim.size(); i += 2) {
            area += p.trim[i] * p.trim[i + 3] - p.trim[i + 2] * p.trim[i + 1];
            lo = std::min({lo, p.trim[i], p.trim[i + 1]});
            hi = std::max({hi, p.trim[i], p.trim[i + 1]});
        }
        EXPECT_NEAR(area / 2, 1.0, 1e-9);  // the whole unit square, counter-clockwise
        EXPECT_NEAR(lo, 0.0, 1e-9);
        EXPECT_NEAR(hi, 1.0, 1e-9);
        EXPECT_EQ(p.trim.front(), p.trim[p.trim.size() - 2]);
    }
    shape_layer_state().nurbs_trimmed = 0;
    OutputCapture out;
    EXPECT_EQ(face_surface_patches(registered(grid_face(200, 200)), &patches), 0);
    EXPECT_EQ(out.text(), "Skipping: too many control points ... \n");
    // A refusal also empties the vector, so the patch of the call before cannot be drawn by
    // mistake.
    EXPECT_TRUE(patches.empty());
    const int cylinder = registered(BRepBuilderAPI_MakeFace(gp_Cylinder(gp_Ax3(), 2.0), 0, M_PI, 0, 5).Face());
    EXPECT_EQ(face_surface_patches(cylinder, &patches), 0);  // a rational surface
}

// A degree-1 B-spline edge of n poles along x.
TopoDS_Shape polyline_spline(int n) {
    // The knots are the whole numbers 1 to n with doubled ends, n + 2 values in all. The poles
    // zigzag between y = 0.5 and y = 0.
    TColgp_Array1OfPnt poles(1, n);
    TColStd_Array1OfReal knots(1, n);
    TColStd_Array1OfInteger mult(1, n);
    for (int i = 1; i <= n; ++i) {
        poles.SetValue(i, gp_Pnt(i, (i % 2) * 0.5, 0));
        knots.SetValue(i, i);
        mult.SetValue(i, i == 1 || i == n ? 2 : 1);
    }
    return BRepBuilderAPI_MakeEdge(new Geom_BSplineCurve(poles, knots, mult, 1)).Edge();
}

TEST_F(FreeForm, CurvesTooLargeForTheCallersArraysAreSkippedWhole) {
    // The first curve has 302 knot values and fits. The second has more poles than the point array
    // can take, and the third has few poles but too many knot values.
    const struct {
        int poles;
        int delivered;
    } cases[] = {{300, 300}, {5000, 0}, {450, 0}};  // the last has 452 knot values
    for (const auto &c : cases) {
        const int id = registered(polyline_spline(c.poles));
        // The edge query below names no shape; it walks the edges of the selected one.
        ASSERT_EQ(SAL_SelectShape(id), 1);
        // Room for 400 knot values and 4096 points, with one extra number at the end of each that
        // must stay at -7.
        std::vector<double> knots(401, -7), points(3 * 4096 + 1, -7);
        int flag = -1, knot_count = -1, degree = -1, count = -1;
        OutputCapture out;
        // The call returns 1 for a skipped edge too, so a caller has to look at the count and the
        // flag, both 0 then. The message speaks of control points even when the knots were too
        // many.
        ASSERT_EQ(sal_next_edge_bspline(0, &flag, knots.data(), &knot_count, &degree, &count, points.data()), 1);
        EXPECT_EQ(count, c.delivered) << c.poles;
        EXPECT_EQ(flag, c.delivered ? 1 : 0);
        EXPECT_EQ(out.text(), c.delivered ? "" : "Skipping: too many control points ... \n");
        EXPECT_EQ(knots.back(), -7);
        EXPECT_EQ(points.back(), -7);
    }
}

TEST_F(FreeForm, QuarterCircleReportsItsEndAngleAsSecondRadius) {
    const int quarter = registered(
        BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 5), 0, M_PI / 2).Edge());
    EdgeCurveData d;
    ASSERT_EQ(curve_data_in_degrees(quarter, &d), 1);
    // The quarter turn is expected a little above 90 degrees. At this tolerance an exact 90 would
    // fail, so a change of the conversion factor shows up here.
    EXPECT_NEAR(d.radius2, 90.000013, 1e-6);
}

}  // namespace
