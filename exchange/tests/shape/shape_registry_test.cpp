// The shape registry: ids distinct and stable, registration by kind, the
// workspaces' lists, export collection, registering the parts of a read
// shape, and the kind messages.
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include <set>
#include <string>
#include <vector>

#include "exchange/tests/shape/shape_fixture.h"
#include "exchange/shape/shape_lists.h"
#include "exchange/shape/shape_registry.h"
#include "kernel/messages/output.h"

namespace {

using ShapeRegistryTest = ShapeLayerTest;

// The edges start at one point and end at (1,0,0) up to (100000,0,0), so no two are the same
// shape. A single id handed out twice would leave the set one short of 100000.
TEST_F(ShapeRegistryTest, HundredThousandShapesHaveDistinctIdsFoundAgain) {
    const gp_Pnt a(0, 0, 0);
    std::set<int> ids;
    std::vector<TopoDS_Shape> shapes;
    for (int k = 0; k < 100000; ++k) {
        TopoDS_Shape edge = BRepBuilderAPI_MakeEdge(a, gp_Pnt(1 + k, 0, 0)).Edge();
        ASSERT_EQ(shape_registry_add(edge), 1);
        const int id = shape_id_of(edge);
        ASSERT_GT(id, 0);
        ids.insert(id);
        // Keeps ten edges, those of k = 0, 10000 and so on up to 90000, so the look-ups below
        // reach early and late entries of the registry alike.
        if (k % 10000 == 0) shapes.push_back(edge);
    }
    EXPECT_EQ(ids.size(), 100000u);
    // The same shape gives the same id, and the look-up finds that shape.
    for (const TopoDS_Shape &shape : shapes) {
        const int id = shape_id_of(shape);
        const TopoDS_Shape *found = shape_registry_lookup(id);
        ASSERT_NE(found, nullptr);
        // IsSame asks for the same underlying shape at the same location and ignores orientation;
        // the registry may hold its own TopoDS_Shape object for it.
        EXPECT_TRUE(found->IsSame(shape));
        EXPECT_EQ(shape_id_of(*found), id);
    }
}

TEST_F(ShapeRegistryTest, OnlySolidsShellsFacesAndEdgesAreRegistered) {
    ShapeRegistry &r = shape_registry();
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    // The compound holds a solid and is refused all the same: the kind of the outer shape decides,
    // and the add does not look inside. shape_registry_add_parts is the call that does.
    builder.Add(compound, make_box());
    EXPECT_EQ(shape_registry_add(compound), 0);
    EXPECT_EQ(active_list()->Length(), 0);
    EXPECT_EQ(shape_registry_add(make_box()), 1);
    EXPECT_EQ(shape_registry_add(make_circle()), 1);
    // One accepted add puts the shape in three places: the list of its kind, the list of all
    // shapes and the active list. The box and the circle therefore give 1 and 1 by kind, and 2 in
    // both of the others.
    EXPECT_EQ(r.solids->Length(), 1);
    EXPECT_EQ(r.edges->Length(), 1);
    EXPECT_EQ(r.all_shapes->Length(), 2);
    EXPECT_EQ(active_list()->Length(), 2);

    // Each row pairs a shape with the result, the type number and the exact line printed. The
    // compound row expects result 0, no line, and a type still at the -1 it was given before the
    // call.
    struct Case {
        TopoDS_Shape shape;
        int result, type;
        const char *line;
    } cases[] = {
        {make_box(), 1, 23, "It's a SOLID \n"},
        {make_circle(), 1, 26, "It's a EDGE \n"},
        {compound, 0, -1, ""},
    };
    for (const Case &c : cases) {
        OutputCapture out;
        int type = -1, id = 0;
        EXPECT_EQ(shape_type_and_id(c.shape, &type, &id), c.result);
        EXPECT_EQ(type, c.type);
        // The id must be right for the refused compound as well, and none of these shapes is in a
        // list, so an id depends neither on the kind nor on registration.
        EXPECT_EQ(id, shape_id_of(c.shape));
        EXPECT_EQ(out.text(), c.line);
    }
}

TEST_F(ShapeRegistryTest, EachWorkspaceHasItsOwnActiveList) {
    const TopoDS_Shape box = make_box();
    shape_registry_select_slot(3);
    ASSERT_EQ(shape_registry_add(box), 1);
    const int id = shape_id_of(box);
    EXPECT_NE(shape_registry_lookup(id), nullptr);
    // Slot numbers that name no workspace are ignored: the selection stays at 3, so the adds and
    // look-ups that follow still work on that list.
    for (int ignored : {0, 17, -1}) {
        shape_registry_select_slot(ignored);
        EXPECT_EQ(shape_registry().slot, 3);
    }
    shape_registry_select_slot(1);
    // A look-up sees just the active list of the selected slot. The box is still held by slot 3,
    // and emptying the list of slot 1 must not touch it there.
    EXPECT_EQ(shape_registry_lookup(id), nullptr);
    active_list_reset();
    shape_registry_select_slot(3);
    EXPECT_NE(shape_registry_lookup(id), nullptr);
    active_list_reset();
    EXPECT_EQ(shape_registry_lookup(id), nullptr);
}

// No call here ends the collection; the fixture's restart in TearDown keeps it from taking the
// shapes of the next test.
TEST_F(ShapeRegistryTest, ExportCollectionTakesNewShapesInPlaceOfTheActiveList) {
    export_list_begin();
    ASSERT_EQ(shape_registry_add(make_box()), 1);
    EXPECT_EQ(active_list()->Length(), 0);
    EXPECT_EQ(shape_registry().export_list->Length(), 1);
    EXPECT_EQ(shape_registry().solids->Length(), 1);
    EXPECT_EQ(shape_registry().all_shapes->Length(), 1);
}

TEST_F(ShapeRegistryTest, PartsOfAReadShapeAreItsSolidsAndItsFreeEdgesWithCurves) {
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    builder.Add(compound, make_box());
    builder.Add(compound, make_box(1, 1, 1));
    builder.Add(compound, make_circle());
    ASSERT_EQ(shape_registry_add_parts(compound), 1);
    ShapeRegistry &r = shape_registry();
    // The two boxes count as 2 solids, and their shells, faces and edges are not listed again. The
    // circle belongs to no face, so it is the 1 edge, which makes 3 active entries. Unlike
    // shape_registry_add, this way leaves the list of all shapes empty.
    EXPECT_EQ(r.solids->Length(), 2);
    EXPECT_EQ(r.shells->Length(), 0);
    EXPECT_EQ(r.faces->Length(), 0);
    EXPECT_EQ(r.edges->Length(), 1);
    EXPECT_EQ(active_list()->Length(), 3);
    EXPECT_EQ(r.all_shapes->Length(), 0);
}

TEST_F(ShapeRegistryTest, AFailedLookUpLeavesTheLastEntryCurrent) {
    const TopoDS_Shape box = make_box(), circle = make_circle();
    shape_registry_add(box);
    shape_registry_add(circle);
    // The failed search still moves the registry's current shape: it ends on the circle because
    // that was registered last, so current must not be read as a result without checking the
    // return.
    EXPECT_EQ(shape_registry_lookup(shape_id_of(circle) + 1000), nullptr);
    EXPECT_TRUE(shape_registry().current.IsSame(circle));
    const TopoDS_Shape *found = nullptr;
    EXPECT_EQ(SAL_ReturnShapePtrFromID(shape_id_of(box), &found), 1);
    EXPECT_TRUE(found->IsSame(box));
}

TEST_F(ShapeRegistryTest, SampleCountNeverFallsBelowSixteen) {
    // The 10 follows the 40, which shows that a low count is raised to 16 and does not leave the
    // previous value standing.
    const struct {
        int given, stored;
    } cases[] = {{5, 16}, {40, 40}, {10, 16}, {17, 17}, {16, 16}};
    for (const auto &c : cases) {
        sample_count_set(c.given);
        EXPECT_EQ(shape_parameters().sample_count, c.stored) << c.given;
    }
}

}  // namespace
