// Model items to shapes and back: the pipe family as faces and closed
// shells, placements and the model's transforms of shape items, items made
// from shapes, the conversions between curve representations and the
// profile builder.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <BRepBndLib.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <unistd.h>
#include <cstdio>
#include <string>
#include <limits>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <TopoDS.hxx>

#include "apps/velko-occ/tests/program_fixture.h"
#include "exchange/shape/items/edge_readout.h"
#include "exchange/shape/items/item_convert.h"
#include "exchange/shape/items/item_to_shapes.h"
#include "exchange/shape/items/items_from_shapes.h"
#include "exchange/shape/items/model_export.h"
#include "exchange/shape/items/shape_placement.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "exchange/tests/shape/items/shape_program_fixture.h"
#include "exchange/tests/shape/shape_fixture.h"
#include "graphics/placed/item_placement.h"
#include "kernel/containers/arrays.h"
#include "kernel/geometry/point_records.h"
#include "model/build/item_builders.h"
#include "model/geometry/service_hooks.h"
#include "model/index/partitions.h"
#include "model/public/velko_api.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"
#include "shell/bridge.h"

namespace {

class ShapeItems : public ShapeProgramTest {
protected:

    // The export list after converting the model.
    std::vector<TopoDS_Shape> exported() {
        sal_export_model_items();
        std::vector<TopoDS_Shape> shapes;
        const Handle(TopTools_HSequenceOfShape) &list = shape_registry().export_list;
        for (int k = 1; k <= list->Length(); ++k) shapes.push_back(list->Value(k));
        shape_registry().export_collecting = 0;
        return shapes;
    }


    // A curve item of the shape layer: the edge from (1, 0, 0) to (2, 0, 0).
    int curve_item() {
        const TopoDS_Shape edge = BRepBuilderAPI_MakeEdge(gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0)).Edge();
        EXPECT_EQ(SAL_AddShapeToActiveList(&edge), 1);
        int item_id = 0;
        EXPECT_EQ(SAL_AddCurve(shape_id_of(edge), &item_id), 1);
        return item_id;
    }

    int vector_series(const std::vector<std::vector<double>> &points) {
        std::vector<double> flat;
        for (const auto &p : points) flat.insert(flat.end(), p.begin(), p.end());
        EXPECT_EQ(sal_add_vector_series(flat.data(), int(points.size())), 1);
        return items().back()->id;
    }
};

// A quarter turn about z, a mirror in x = 0 (as FLIP), and twice the size
// about the origin with a move by (0, 0, 5).
const double kTurn[16] = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
const double kFlip[16] = {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
const double kGrow[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 5, 0, 0, 0, 1};

double area(const TopoDS_Shape &s) {
    GProp_GProps props;
    BRepGProp::SurfaceProperties(s, props);
    return props.Mass();
}

// The volume enclosed by the faces, sewn into one shell.
double enclosed_volume(const std::vector<TopoDS_Shape> &faces, bool *closed) {
    BRepBuilderAPI_Sewing sewing(1e-6);
    for (const TopoDS_Shape &f : faces) sewing.Add(f);
    sewing.Perform();
    *closed = sewing.NbFreeEdges() == 0;
    GProp_GProps props;
    BRepGProp::VolumeProperties(sewing.SewedShape(), props);
    return std::fabs(props.Mass());
}

TEST_F(ShapeItems, APipeIsACylinderFaceAndTwoDiscs) {
    const double start[3] = {0, 0, 0}, end[3] = {10, 0, 0}, axis[3] = {1, 0, 0};
    int id = 0;
    ASSERT_EQ(build_pipe_item(4, 1, start, end, axis, 1.0, 1.0, 0, 0, 1, nullptr, 0, &id), 1);
    const std::vector<TopoDS_Shape> shapes = exported();
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(BRepAdaptor_Surface(TopoDS::Face(shapes[0])).GetType(), GeomAbs_Cylinder);
    EXPECT_NEAR(area(shapes[0]), 20 * M_PI, 1e-6);
    EXPECT_NEAR(area(shapes[1]), M_PI, 1e-6);
    EXPECT_NEAR(area(shapes[2]), M_PI, 1e-6);
    bool closed = false;
    EXPECT_NEAR(enclosed_volume(shapes, &closed), 10 * M_PI, 1e-3);
    EXPECT_TRUE(closed);
}

TEST_F(ShapeItems, TheExportedFileHoldsTheModelsShapes) {
    const double start[3] = {0, 0, 0}, end[3] = {10, 0, 0}, axis[3] = {1, 0, 0};
    int id = 0;
    ASSERT_EQ(build_pipe_item(4, 1, start, end, axis, 1.0, 1.0, 0, 0, 1, nullptr, 0, &id), 1);
    char folder[] = "/tmp/shapeexportXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/pipe.brep";
    ASSERT_EQ(sal_export_brep(path.c_str()), 1);
    EXPECT_EQ(shape_registry().export_collecting, 0);
    TopoDS_Shape back;
    BRep_Builder builder;
    ASSERT_TRUE(BRepTools::Read(back, path.c_str(), builder));
    int faces = 0;
    for (TopExp_Explorer f(back, TopAbs_FACE); f.More(); f.Next()) ++faces;
    EXPECT_EQ(faces, 3);
    EXPECT_NEAR(area(back), 22 * M_PI, 1e-6);
    std::remove(path.c_str());
    rmdir(folder);
}

TEST_F(ShapeItems, AConeOfOneZeroRadiusEndsInATinyDiscAndCoincidentEndsGiveOnlyDiscs) {
    const double start[3] = {0, 0, 0}, end[3] = {0, 0, 6}, axis[3] = {0, 0, 1};
    int id = 0;
    ASSERT_EQ(build_pipe_item(5, 1, start, end, axis, 2.0, 0.0, 0, 0, 1, nullptr, 0, &id), 1);
    std::vector<TopoDS_Shape> shapes = exported();
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(BRepAdaptor_Surface(TopoDS::Face(shapes[0])).GetType(), GeomAbs_Cone);
    EXPECT_NEAR(area(shapes[2]), M_PI * 1e-6, 1e-9);
    bool closed = false;
    // The frustum from radius 2 to 0.001 over height 6.
    const double r1 = 2, r2 = 0.001, h = 6;
    EXPECT_NEAR(enclosed_volume(shapes, &closed), M_PI * h * (r1 * r1 + r1 * r2 + r2 * r2) / 3, 1e-3);
    EXPECT_TRUE(closed);
    MUSTK_resetStacks();
    ASSERT_EQ(build_pipe_item(4, 1, start, start, axis, 1.0, 1.0, 0, 0, 1, nullptr, 0, &id), 1);
    EXPECT_EQ(exported().size(), 2u);
}

TEST_F(ShapeItems, ABendAndATeeAreClosedShellsOfThePipeVolumes) {
    // A quarter bend of pipe radius 1 about the centre (0,0,0) with bend
    // radius 10: start (10,0,0), corner (10,10,0), end (0,10,0).
    double points[21] = {10, 0, 0, 10, 10, 0, 0, 10, 0, 0, 0, 0};
    int id = 0;
    ASSERT_EQ(build_bend_item(1, points, 1.0, 10.0, 1, nullptr, &id), 1);
    bool closed = false;
    EXPECT_NEAR(enclosed_volume(exported(), &closed), M_PI * 1.0 * (M_PI / 2 * 10.0), 1e-3);
    EXPECT_TRUE(closed);
    MUSTK_resetStacks();
    // A branch of radius 0.5 along z on a run of radius 1 along x: the
    // branch cylinder up to the run's surface, less what lies inside the run.
    const double r1 = 0.5, r2 = 1.0;
    const double tee[9] = {0, 0, 0, 0, 0, 1, 1, 0, 0};
    ASSERT_EQ(build_tee_item(1, tee, r1, r2, 1, nullptr, &id), 1);
    const std::vector<TopoDS_Shape> shapes = exported();
    ASSERT_EQ(shapes.size(), 1u);
    double inside = 0;
    const int steps = 200000;
    for (int i = 0; i < steps; ++i) {
        const double y = -r1 + (i + 0.5) * 2 * r1 / steps;
        inside += 2 * std::sqrt(r1 * r1 - y * y) * std::sqrt(r2 * r2 - y * y) * 2 * r1 / steps;
    }
    GProp_GProps props;
    BRepGProp::VolumeProperties(shapes[0], props);
    EXPECT_NEAR(props.Mass(), M_PI * r1 * r1 * r2 - inside, 1e-3);
}

TEST_F(ShapeItems, PlacementsApplyMirrorsAxesScaleThenTranslation) {
    // The box (1,2,3)-(2,3,4): mirrored in x = 0, turned 90 degrees about z
    // (x -> y), scaled by 2, moved by (100, 0, 0).
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(gp_Pnt(1, 2, 3), gp_Pnt(2, 3, 4)).Solid();
    const double move[3] = {100, 0, 0}, axes[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1}, scale[3] = {-2, 1, 1};
    TopoDS_Shape placed;
    ASSERT_EQ(sal_place_shape(&box, 1, move, 1, axes, scale, &placed), 1);
    Bnd_Box bounds;
    BRepBndLib::Add(placed, bounds);
    double x0, y0, z0, x1, y1, z1;
    bounds.Get(x0, y0, z0, x1, y1, z1);
    // Mirror: x in [-2,-1]; turn (x,y) -> (-y, x): x in [-3,-2], y in
    // [-2,-1]; scale 2 and move: x in [94, 96], y in [-4, -2], z in [6, 8].
    const double want[6] = {94, -4, 6, 96, -2, 8}, got[6] = {x0, y0, z0, x1, y1, z1};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], want[k], 1e-6) << k;
    // Scale (1, -1, -1) mirrors twice and does not scale.
    const double twice[3] = {1, -1, -1}, none[3] = {0, 0, 0};
    ASSERT_EQ(sal_place_shape(&box, 0, none, 0, axes, twice, &placed), 1);
    Bnd_Box b2;
    BRepBndLib::Add(placed, b2);
    b2.Get(x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR(x1 - x0, 1.0, 1e-6);
    EXPECT_NEAR(y0, -3, 1e-6);
    EXPECT_NEAR(z0, -4, 1e-6);
}

TEST_F(ShapeItems, ASubmodelsShapesArePlacedByItsPlacement) {
    // A file holding one pipe from (1,2,3) to (2,2,3) of radius 0.5.
    char folder[] = "/tmp/shapesubmodelXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string name = std::string(folder) + "/part.mod";
    const double start[3] = {1, 2, 3}, end[3] = {2, 2, 3}, axis[3] = {1, 0, 0};
    int id = 0, second = 0;
    ASSERT_EQ(build_pipe_item(4, 1, start, end, axis, 0.5, 0.5, 0, 0, 1, nullptr, 0, &id), 1);
    bridge_enter_line(("SAVE '" + name + "';").c_str());
    MUSTK_resetStacks();
    // Placed mirrored in x, scaled by 2, turned a quarter about z and moved
    // by (100, 0, 0): x in [1,2] -> [-4,-2] -> y in [-4,-2], and the pipe's
    // y and z (2 and 3, radius 0.5) -> x in [-5,-3] + 100, z in [5, 7].
    const double origin[3] = {100, 0, 0}, scale[3] = {-2, 2, 2}, axes[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    double box[6] = {0, 0, 0, 0, 0, 0};
    ASSERT_EQ(build_submodel_item(origin, 1, 1, scale, 1, axes, 1, int(name.size()), name.c_str(), box, 0, 0, 0, 0,
                                  &id, &second),
              1);
    const std::vector<TopoDS_Shape> shapes = exported();
    ASSERT_EQ(shapes.size(), 3u);
    Bnd_Box bounds;
    for (const TopoDS_Shape &s : shapes) BRepBndLib::Add(s, bounds);
    double got[6];
    bounds.Get(got[0], got[1], got[2], got[3], got[4], got[5]);
    const double want[6] = {95, -4, 5, 97, -2, 7};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], want[k], 1e-6) << k;
    std::remove(name.c_str());
    rmdir(folder);
}

TEST_F(ShapeItems, ASurfaceWithAHoleIsOneFaceOfItsArea) {
    // The square 10 x 10 and, starting with a negative word, the hole 2 x 2
    // given either way round.
    const double holes[2][4][3] = {{{4, 4, 0}, {4, 6, 0}, {6, 6, 0}, {6, 4, 0}},
                                   {{4, 4, 0}, {6, 4, 0}, {6, 6, 0}, {4, 6, 0}}};
    for (const auto &hole : holes) {
        MUSTK_resetStacks();
        const double outline[4][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
        std::vector<unsigned char> records(8 * kPointPenRecordSize);
        for (int k = 0; k < 8; ++k) {
            PointPen r;
            for (int i = 0; i < 3; ++i) r.point[i] = k < 4 ? outline[k][i] : hole[k - 4][i];
            r.word = k == 4 ? -1 : 1;
            point_pen_write(records.data(), k, r);
        }
        int handle = 0, status = 0, id = 0;
        const int size = kPointPenRecordSize, count = 8, first = 1;
        maallc(&size, &count, &handle, &status);
        ASSERT_EQ(status, 0);
        mastor(&handle, &first, &count, records.data());
        const double normal[3] = {0, 0, 1};
        ASSERT_EQ(build_surface_item(1, 8, handle, normal, 0, 0, nullptr, &id), 1);
        mafree(&handle);
        const std::vector<TopoDS_Shape> shapes = exported();
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_NEAR(area(shapes[0]), 96, 1e-6);
    }
}

TEST_F(ShapeItems, BodyItemsCarryTheBoxOfTheShapeOrAreNotMade) {
    const TopoDS_Shape box = make_box(10, 20, 30);
    ASSERT_EQ(SAL_AddShapeToActiveList(&box), 1);
    int item_id = -1;
    ASSERT_EQ(SAL_AddBody(shape_id_of(box), &item_id), 1);
    const ItemRecord *item = item_find_by_id(item_id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->type, kShapeBody);
    double low[3], high[3];
    item_point(item, shape_layout::box_second, low);
    item_point(item, shape_layout::box_first, high);
    const double want[6] = {0, 0, 0, 10, 20, 30};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(low[k], want[k], 1e-6);
        EXPECT_NEAR(high[k], want[3 + k], 1e-6);
    }
    const size_t count = items().size();
    item_id = -1;
    const int no_shape = std::numeric_limits<int>::max();  // ids count up from 1
    EXPECT_EQ(SAL_AddBody(no_shape, &item_id), 0);
    EXPECT_EQ(SAL_AddShell(no_shape, &item_id), 0);
    EXPECT_EQ(SAL_AddCurve(0, &item_id), 0);
    EXPECT_EQ(item_id, -1);
    EXPECT_EQ(items().size(), count);
}

TEST_F(ShapeItems, TransformsMoveTheCurveItemsStartPoint) {
    const int item_id = curve_item();
    ItemRecord *item = item_find_by_id(item_id);
    ASSERT_NE(item, nullptr);
    double p[3];
    ASSERT_EQ(SAL_GetCurveStartPoint(item_id, p), 1);
    EXPECT_NEAR(p[0], 1, 1e-9);
    // The turn, then the mirror, then the growth with the move.
    const double *turn = kTurn, *flip = kFlip, *grow = kGrow;
    const struct {
        const double *m;
        double x, y, z;
    } steps[] = {{turn, 0, 1, 0}, {flip, 0, 1, 0}, {grow, 0, 2, 5}};
    for (const auto &s : steps) {
        ASSERT_EQ(shape_item_transform(item, s.m), 1);
        ASSERT_EQ(SAL_GetCurveStartPoint(item_id, p), 1);
        EXPECT_NEAR(p[0], s.x, 1e-9);
        EXPECT_NEAR(p[1], s.y, 1e-9);
        EXPECT_NEAR(p[2], s.z, 1e-9);
    }
    // The mirror is kept as a negative scale factor; the axes stay a turn.
    double scale[3];
    item_point(item, shape_layout::scale, scale);
    EXPECT_LT(scale[0] * scale[1] * scale[2], 0);
    // The drawing's placement agrees with the shape's: the end (2,0,0)
    // turned, flipped, doubled and moved lies at (0, 4, 5).
    set_item_transform_from(item);
    double end[3] = {2, 0, 0};
    transform_by_item_placement(end);
    EXPECT_NEAR(end[0], 0, 1e-9);
    EXPECT_NEAR(end[1], 4, 1e-9);
    EXPECT_NEAR(end[2], 5, 1e-9);
    // The exported shape is placed the same way.
    const std::vector<TopoDS_Shape> shapes = exported();
    ASSERT_EQ(shapes.size(), 1u);
    Bnd_Box placed;
    BRepBndLib::Add(shapes[0], placed);
    double x0, y0, z0, x1, y1, z1;
    placed.Get(x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR(y0, 2, 1e-6);
    EXPECT_NEAR(y1, 4, 1e-6);
    EXPECT_NEAR(z0, 5, 1e-6);
    EXPECT_NEAR(x1 - x0, 0, 1e-6);
    // A stretch along x alone cannot be carried: refused, item unchanged.
    const double stretch[16] = {3, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_EQ(shape_item_transform(item, stretch), 0);
    ASSERT_EQ(SAL_GetCurveStartPoint(item_id, p), 1);
    EXPECT_NEAR(p[1], 2, 1e-9);
}

TEST_F(ShapeItems, ConvertTurnsSeriesIntoCurvesAndBack) {
    const std::vector<std::vector<double>> square = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    const int series = vector_series(square);
    ASSERT_EQ(convert_item_by_id(series), 1);
    EXPECT_EQ(item_find_by_id(series), nullptr);
    ASSERT_EQ(items().size(), 1u);
    ItemRecord *curve = items()[0];
    ASSERT_EQ(curve->type, kShapeCurve);
    // The curve passes through the four points.
    const TopoDS_Shape *edge = shape_registry_lookup(item_shape_id(curve));
    ASSERT_NE(edge, nullptr);
    double first, last;
    Handle(Geom_Curve) c = BRep_Tool::Curve(TopoDS::Edge(*edge), first, last);
    for (size_t k = 0; k < square.size(); ++k) {
        GeomAPI_ProjectPointOnCurve near(gp_Pnt(square[k][0], square[k][1], square[k][2]), c);
        EXPECT_LT(near.LowerDistance(), 1e-6) << k;
    }
    // Back: a vector series of the 16 samples and the end, ending at (0,10,0).
    const int curve_id = curve->id;
    ASSERT_EQ(convert_item_by_id(curve_id), 1);
    EXPECT_EQ(item_find_by_id(curve_id), nullptr);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0]->type, kVectorSeries);
    EXPECT_EQ(item_vertex_count(items()[0]), 17);
    double p[3];
    item_vertex(items()[0], kFirstPolygon, 16, p);
    EXPECT_NEAR(p[0], 0, 1e-6);
    EXPECT_NEAR(p[1], 10, 1e-6);
    // A two-point line: one curve item of its segment, the line deleted.
    MUSTK_resetStacks();
    const int line = vector_series({{0, 0, 0}, {5, 0, 0}});
    ASSERT_EQ(convert_item_by_id(line), 1);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0]->type, kShapeCurve);
    ASSERT_EQ(SAL_GetCurveStartPoint(items()[0]->id, p), 1);
    EXPECT_NEAR(p[0], 0, 1e-9);
    double lo[3], hi[3];
    item_point(items()[0], shape_layout::box_first, hi);
    item_point(items()[0], shape_layout::box_second, lo);
    EXPECT_NEAR(hi[0] - lo[0], 5, 1e-9);
}

TEST_F(ShapeItems, AClosedSquareOfLinesBecomesOneClosedProfile) {
    ASSERT_EQ(partition_on(), 1);
    const std::vector<std::vector<double>> corners = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    for (size_t k = 0; k + 1 < corners.size(); ++k) vector_series({corners[k], corners[k + 1]});
    ASSERT_EQ(items().size(), 4u);
    profile_build(-1, 1);
    ASSERT_EQ(items().size(), 1u);
    const ItemRecord *profile = items()[0];
    EXPECT_EQ(profile->type, kProfile);
    EXPECT_EQ(item_int(profile, shape_layout::count), 1);  // closed
    const TopoDS_Shape *wire = shape_registry_lookup(item_shape_id(profile));
    ASSERT_NE(wire, nullptr);
    GProp_GProps props;
    BRepGProp::LinearProperties(*wire, props);
    EXPECT_NEAR(props.Mass(), 40, 1e-6);
    // The drawing reaches its four sides.
    std::vector<std::vector<double>> sides;
    ASSERT_EQ(model_service_hooks().edge_curves(item_shape_id(profile), &sides), 1);
    EXPECT_EQ(sides.size(), 4u);
}

// The points of a curve item by kind 1 are the shape's points where the
// item's placement puts them, then the item's origin: the shape itself is
// never moved, so a curve that was turned, mirrored, scaled and moved
// answers with the points the shape layer and the drawing place it at.
TEST_F(ShapeItems, ACurveItemsPointsAreWhereItsPlacementPutsThem) {
    const int item_id = curve_item();
    ItemRecord *item = item_find_by_id(item_id);
    ASSERT_NE(item, nullptr);
    const struct {
        const double *m;
        double start[3], end[3];
    } steps[] = {{nullptr, {1, 0, 0}, {2, 0, 0}},  // as made: the shape's own points
                 {kGrow, {2, 0, 5}, {4, 0, 5}},
                 {kTurn, {0, 2, 5}, {0, 4, 5}},
                 {kFlip, {0, 2, 5}, {0, 4, 5}}};
    for (const auto &s : steps) {
        if (s.m) {
            ASSERT_EQ(shape_item_transform(item, s.m), 1);
        }
        const int selector = -item_id, kind = 1, all = 1;
        double points[3 * 256];
        int count = 0, second = 0, error = 0;
        ASSERT_EQ(inqvp(&selector, &kind, &all, points, &count, &second, &error), 1);
        ASSERT_EQ(error, 0);
        ASSERT_GE(count, 3);
        // The start agrees with the shape layer's own start point, the end
        // with the drawing's placement of the shape's end.
        double start[3], end[3] = {2, 0, 0}, origin[3];
        ASSERT_EQ(SAL_GetCurveStartPoint(item_id, start), 1);
        set_item_transform_from(item);
        transform_by_item_placement(end);
        item_point(item, shape_layout::origin, origin);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(points[i], s.start[i], 1e-9) << i;
            EXPECT_NEAR(points[i], start[i], 1e-9) << i;
            EXPECT_NEAR(points[3 * (count - 2) + i], s.end[i], 1e-9) << i;
            EXPECT_NEAR(points[3 * (count - 2) + i], end[i], 1e-9) << i;
            EXPECT_NEAR(points[3 * (count - 1) + i], origin[i], 1e-9) << i;
        }
    }
}

}  // namespace
