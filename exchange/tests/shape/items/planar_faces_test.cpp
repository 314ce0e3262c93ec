// Planar faces made from the edges of other shapes, and the pick ray
// against the faces of a placed shape, each compared with what Open
// CASCADE computes for the same shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <IntCurvesFace_ShapeIntersector.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Lin.hxx>

#include "exchange/shape/items/placed_queries.h"
#include "exchange/shape/items/planar_faces.h"
#include "exchange/shape/items/shape_placement.h"
#include "exchange/shape/shape_lists.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/tests/shape/shape_fixture.h"

namespace {

// Builds planar faces from wire outlines and shoots segments at a placed cylinder, checking areas,
// validity and hit points against Open CASCADE's own results. Outlines belong in the export list
// and holes in the active list, and the functions under test find them there by id. A new face
// comes back as an id too, which shape_of looks up in the export list. Collecting for export
// begins in SetUp and is ended in TearDown, so it does not carry over into later tests.
TopoDS_Shape rectangle(double x0, double y0, double x1, double y1, double z = 0, bool reversed = false) {
    BRepBuilderAPI_MakePolygon p;
    if (!reversed) {
        p.Add(gp_Pnt(x0, y0, z));
        p.Add(gp_Pnt(x1, y0, z));
        p.Add(gp_Pnt(x1, y1, z));
        p.Add(gp_Pnt(x0, y1, z));
    } else {
        // The same corners walked clockwise as seen from +z, so the wire runs against the one
        // built above.
        p.Add(gp_Pnt(x0, y1, z));
        p.Add(gp_Pnt(x1, y1, z));
        p.Add(gp_Pnt(x1, y0, z));
        p.Add(gp_Pnt(x0, y0, z));
    }
    // Adds the edge from the last corner back to the first; an open wire would bound no face.
    p.Close();
    return p.Wire();
}

double area_of(const TopoDS_Shape &s) {
    GProp_GProps g;
    BRepGProp::SurfaceProperties(s, g);
    // Surface properties are computed with unit density, so the mass is the area.
    return g.Mass();
}

// The sequence counts from 1. The pointer returned leads into the list itself, so it is good only
// while that entry stays there; an id that is not in the list gives null.
const TopoDS_Shape *shape_of(const Handle(TopTools_HSequenceOfShape) & list, int id) {
    for (int k = 1; k <= list->Length(); ++k)
        if (shape_id_of(list->Value(k)) == id) return &list->Value(k);
    return nullptr;
}

class PlanarFaces : public ShapeLayerTest {
protected:
    // The outline collected as an export collects it; the hole in the
    // workspace's active list.
    int collected(const TopoDS_Shape &s) {
        shape_registry().export_list->Append(s);
        return shape_id_of(s);
    }
    int active(const TopoDS_Shape &s) {
        active_list()->Append(s);
        return shape_id_of(s);
    }
    void SetUp() override {
        ShapeLayerTest::SetUp();
        export_list_begin();
    }
    void TearDown() override {
        shape_registry().export_collecting = 0;
        ShapeLayerTest::TearDown();
    }
};

TEST_F(PlanarFaces, AnOutlineWithAHoleIsAValidFaceOfTheAreaBetween) {
    // The hole given both ways round: the face is the same valid face.
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "hole against the outline" : "hole along the outline");
        // A hole's wire has to run against the outline's for the material to lie between them.
        // Without reversal both run the same way, so the function must turn the hole in one pass
        // and leave it in the other.
        const TopoDS_Shape outer = rectangle(0, 0, 10, 10), hole = rectangle(2, 3, 6, 5, 0, reversed);
        const int o = collected(outer), h = active(hole);
        int id = 0;
        ASSERT_EQ(planar_face_with_hole(o, h, &id), 1);
        const TopoDS_Shape *face = shape_of(shape_registry().export_list, id);
        ASSERT_NE(face, nullptr);
        // The area alone would not prove the wires are properly oriented and nested, which the
        // analyzer also looks at.
        EXPECT_TRUE(BRepCheck_Analyzer(*face).IsValid());
        // The outline and the hole are measured as two separate faces, 100 - 4 * 2 = 92, so the
        // expected value does not depend on how a hole gets cut.
        const double expected = area_of(BRepBuilderAPI_MakeFace(TopoDS::Wire(outer)).Face()) -
                                area_of(BRepBuilderAPI_MakeFace(TopoDS::Wire(hole)).Face());
        EXPECT_NEAR(area_of(*face), expected, 1e-9);
        EXPECT_NEAR(expected, 92.0, 1e-9);
    }
}

TEST_F(PlanarFaces, AMissingShapeOrAnOutlineOutOfPlaneMakesNoFace) {
    const int before = shape_registry().export_list->Length();
    const TopoDS_Shape outer = rectangle(0, 0, 10, 10), hole = rectangle(2, 2, 4, 4);
    int id = 0;
    // The hole must be in the active list, the outline collected.
    EXPECT_EQ(planar_face_with_hole(collected(outer), shape_id_of(hole), &id), 0);
    // Here the hole is where it should be and the outline is at fault, being in the active list
    // instead of collected. This call also leaves the hole in the active list for the next check.
    EXPECT_EQ(planar_face_with_hole(active(rectangle(0, 0, 1, 1)), active(hole), &id), 0);
    // The third corner is lifted to z = 5, so no plane holds all four points.
    BRepBuilderAPI_MakePolygon bent(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 5), gp_Pnt(0, 10, 0), true);
    EXPECT_EQ(planar_face_with_hole(collected(bent.Wire()), shape_id_of(hole), &id), 0);
    const double move[3] = {0, 0, 0}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, scale[3] = {1, 1, 1};
    // The outline is collected by now and nothing is moved or scaled, so its bent form is the
    // reason for the refusal.
    EXPECT_EQ(planar_face_from_shape(shape_id_of(bent.Wire()), 0, move, 0, axes, scale, &id), 0);
    EXPECT_EQ(planar_face_from_shape(shape_id_of(hole), 0, move, 0, axes, scale, &id), 0);  // not collected
    // The two are the square and the bent outline; the refused calls must append nothing.
    EXPECT_EQ(shape_registry().export_list->Length(), before + 2);  // only the outlines given
}

TEST_F(PlanarFaces, APlacedOutlineGivesTheFaceWhereThePlacementPutsIt) {
    const TopoDS_Shape outline = rectangle(0, 0, 4, 2);
    const int s = collected(outline);
    // A quarter turn about z, doubled, moved by (1, 2, 3).
    const double move[3] = {1, 2, 3}, axes[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1}, scale[3] = {2, 2, 2};
    int id = 0;
    ASSERT_EQ(planar_face_from_shape(s, 1, move, 1, axes, scale, &id), 1);
    const TopoDS_Shape *face = shape_of(shape_registry().export_list, id);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(BRepCheck_Analyzer(*face).IsValid());
    // Open CASCADE places the same outline with the same transformation.
    ShapePlacement p;
    // The flags and values repeat the arguments passed above, so both faces come from one
    // placement.
    p.translation_present = p.axes_present = 1;
    for (int k = 0; k < 3; ++k) p.translation[k] = move[k], p.scale[k] = scale[k];
    for (int k = 0; k < 9; ++k) p.axes[k] = axes[k];
    // The last argument of the transform asks for a copy of the geometry, so the collected outline
    // itself is left as it was.
    const TopoDS_Shape reference =
        BRepBuilderAPI_MakeFace(TopoDS::Wire(BRepBuilderAPI_Transform(outline, placement_trsf(p), true).Shape()))
            .Face();
    EXPECT_NEAR(area_of(*face), area_of(reference), 1e-9);
    // The outline covers 4 * 2 = 8, and doubling both sides multiplies that by four.
    EXPECT_NEAR(area_of(*face), 32.0, 1e-9);
    // Area says nothing about position, so the centres are compared as well. The outline lies in z
    // = 0, which scaling and the turn about z keep, so the move alone brings the centre to z = 3.
    GProp_GProps ours, theirs;
    BRepGProp::SurfaceProperties(*face, ours);
    BRepGProp::SurfaceProperties(reference, theirs);
    EXPECT_LT(ours.CentreOfMass().Distance(theirs.CentreOfMass()), 1e-9);
    EXPECT_NEAR(ours.CentreOfMass().Z(), 3.0, 1e-9);
}

// Open CASCADE's own ray test on the placed shape: the points where the
// segment meets the faces within their edges.
std::vector<gp_Pnt> occ_hits(const TopoDS_Shape &placed, const double a[3], const double b[3]) {
    const gp_Pnt p(a[0], a[1], a[2]), q(b[0], b[1], b[2]);
    IntCurvesFace_ShapeIntersector cut;
    cut.Load(placed, 1e-7);
    // The direction is normalised, so the line's parameter is the distance from a, and the range
    // from 0 to the length keeps hits to the segment. The end points must differ, as a zero vector
    // has no direction.
    cut.Perform(gp_Lin(p, gp_Dir(gp_Vec(p, q))), 0, p.Distance(q));
    std::vector<gp_Pnt> hits;
    for (int k = 1; cut.IsDone() && k <= cut.NbPnt(); ++k) hits.push_back(cut.Pnt(k));
    return hits;
}

TEST_F(PlanarFaces, APickRayMissesAndHitsAsOpenCascadeFindsForThePlacedShape) {
    const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 5, 10).Shape();
    // SetUp began collecting for export; this shape is to be found in the active list, so
    // collecting ends first.
    shape_registry().export_collecting = 0;
    active_list()->Append(cylinder);
    const double move[3] = {100, 0, 0}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, scale[3] = {1, 1, 1};
    ShapePlacement p;
    p.translation_present = 1;
    for (int k = 0; k < 3; ++k) p.translation[k] = move[k];
    TopoDS_Shape placed;
    // The placed copy serves Open CASCADE's test alone. The query gets the id of the unplaced
    // cylinder together with the move and has to combine them itself.
    ASSERT_TRUE(place_shape(cylinder, p, &placed));
    // Placed, the cylinder stands at x = 100 with radius 5 and z from 0 to 10. The ray at y = 1
    // cuts its side and the one at y = 6 passes outside. The slanting ray is still at z = 11 when
    // it ends, and the last one stops at z = 20, both above the top cap.
    struct Ray {
        const char *what;
        double a[3], b[3];
    } rays[] = {
        {"down the axis", {100, 0, 50}, {100, 0, -50}},
        {"across the side", {80, 1, 5}, {120, 1, 5}},
        {"beside the side, within the planes of the caps", {80, 6, 5}, {120, 6, 5}},
        {"above the top cap, slanting", {80, 0, 20}, {120, 0, 11}},
        {"where the shape would be without its placement", {0, 0, 50}, {0, 0, -50}},
        {"stopping short of the shape", {100, 0, 50}, {100, 0, 20}},
    };
    int hits = 0, misses = 0;
    for (const Ray &r : rays) {
        SCOPED_TRACE(r.what);
        const std::vector<gp_Pnt> expected = occ_hits(placed, r.a, r.b);
        double nearest[3] = {-1, -1, -1};
        int missed = -1;
        sal_intersect_ray_with_shape(r.a, r.b, shape_id_of(cylinder), 1, move, 0, axes, scale, r.a, nearest, &missed);
        EXPECT_EQ(missed, expected.empty() ? 1 : 0);
        if (expected.empty()) {
            ++misses;
            continue;
        }
        ++hits;
        bool among = false;
        // Matching any one of the expected points is enough: the ray down the axis, for example,
        // crosses the caps at z = 10 and z = 0, and either would pass.
        for (const gp_Pnt &e : expected) among |= e.Distance(gp_Pnt(nearest[0], nearest[1], nearest[2])) < 1e-6;
        EXPECT_TRUE(among) << nearest[0] << " " << nearest[1] << " " << nearest[2];
    }
    // Fixed counts keep the comparison from being empty: if both sides missed every ray, the
    // checks in the loop would still agree.
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(misses, 4);
    // Another id than the first shape's: no hit.
    int missed = 0;
    double nearest[3];
    // The first ray hits when given the right id, so the miss here can come only from the id.
    sal_intersect_ray_with_shape(rays[0].a, rays[0].b, shape_id_of(cylinder) + 1000, 1, move, 0, axes, scale,
                                 rays[0].a, nearest, &missed);
    EXPECT_EQ(missed, 1);
}

}  // namespace
