// Copies of the edge and the face a pick chose: a box registered, its edge
// walk stepped as the pick's ray selection steps it, the pick remembered;
// the copies are shapes of their own, the same in size as what was picked
// (Open CASCADE measures both), and nothing is copied before a pick.
#include <gtest/gtest.h>

#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS_Vertex.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "exchange/shape/face_triangulation.h"
#include "exchange/shape/polyline_walks.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "exchange/tests/shape/shape_fixture.h"
#include "model/public/velko_api.h"
// The layer's own declarations of the entries beside the plug-in header's:
// a declaration that differs from the header's does not compile.
#include "exchange/shape/face_bspline.h"
#include "exchange/shape/items/edge_curve_data.h"
#include "exchange/shape/items/edge_readout.h"
#include "exchange/shape/items/item_edges.h"
#include "exchange/shape/items/placed_queries.h"
#include "exchange/shape/items/point_queries.h"
#include "exchange/shape/items/shape_builders.h"
#include "exchange/shape/shape_measure.h"
#include "exchange/shape/shape_state.h"

namespace {

using PickedCopies = ShapeLayerTest;

double length_of(const TopoDS_Shape &s) {
    GProp_GProps p;
    BRepGProp::LinearProperties(s, p);
    return p.Mass();
}

// The edge's end points, as a sum (the walk may run an edge either way).
gp_XYZ ends_of(const TopoDS_Shape &s) {
    TopoDS_Vertex a, b;
    TopExp::Vertices(TopoDS::Edge(s), a, b);
    return BRep_Tool::Pnt(a).XYZ() + BRep_Tool::Pnt(b).XYZ();
}

double area_of(const TopoDS_Shape &s) {
    GProp_GProps p;
    BRepGProp::SurfaceProperties(s, p);
    return p.Mass();
}

// Steps the walk n times, as the ray selection does.
void step(int n) {
    static double points[kPolylineMax][3];
    int delivered = 0, count = 0;
    for (int k = 0; k < n; ++k) ASSERT_EQ(SAL_GetEdgeCurveData(&delivered, &count, points), 1);
}

TEST_F(PickedCopies, ThePickedEdgeAndFaceAreCopiedAsShapesOfTheirOwn) {
    const TopoDS_Shape box = make_box(10, 20, 30);
    ASSERT_EQ(shape_registry_add(box), 1);
    const int box_id = shape_id_of(box);
    int id = -1;
    // Nothing picked yet.
    EXPECT_EQ(SAL_CopyPickedEdge(&id), 0);
    EXPECT_EQ(SAL_CopyPickedFace(&id), 0);
    EXPECT_EQ(id, -1);
    const struct {
        int steps;
    } cases[] = {{1}, {2}, {5}};
    for (const auto &c : cases) {
        ASSERT_EQ(shape_select(box_id), 1);
        step(c.steps);
        sal_pick_remember();
        const int picked = shape_selection().last_id;
        const TopoDS_Shape *edge = shape_registry_lookup(picked);
        ASSERT_EQ(SAL_CopyPickedEdge(&id), 1) << c.steps;
        EXPECT_NE(id, picked);
        const TopoDS_Shape *copy = shape_registry_lookup(id);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->ShapeType(), TopAbs_EDGE);
        // The walk meets the box's edges in its own order; the copy is the
        // one picked, not any edge: it has that edge's length.
        double want = 0;
        gp_XYZ ends;
        for (TopExp_Explorer e(box, TopAbs_EDGE); e.More(); e.Next())
            if (shape_id_of(e.Current()) == picked) {
                want = length_of(e.Current());
                ends = ends_of(e.Current());
            }
        EXPECT_GT(want, 0);
        EXPECT_NEAR(length_of(*copy), want, 1e-9) << c.steps;
        EXPECT_NEAR((ends_of(*copy) - ends).Modulus(), 0, 1e-9) << c.steps;
        EXPECT_FALSE(edge && copy->IsSame(*edge));
    }
    // In face mode the face the walk is on.
    ASSERT_EQ(shape_select_first_face(box_id), 1);
    step(6);  // past the first face's four edges, on the second face
    sal_pick_remember();
    const int face = shape_selection().current_face_id;
    double want = 0;
    for (TopExp_Explorer f(box, TopAbs_FACE); f.More(); f.Next())
        if (shape_id_of(f.Current()) == face) want = area_of(f.Current());
    EXPECT_GT(want, 0);
    ASSERT_EQ(SAL_CopyPickedFace(&id), 1);
    const TopoDS_Shape *copy = shape_registry_lookup(id);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ShapeType(), TopAbs_FACE);
    EXPECT_NEAR(area_of(*copy), want, 1e-9);
}

}  // namespace
