// Sweeps of curve and profile items into new items, the dished end and the
// two-circle transition, placed edge copies and the split into curves,
// placement copies and the IGES export.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>
#include <limits>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Ellipse.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Elips.hxx>
#include <IGESControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

#include "apps/velko-occ/tests/program_fixture.h"
#include "exchange/shape/items/curve_fronts.h"
#include "exchange/shape/items/edge_curve_data.h"
#include "exchange/shape/items/item_edges.h"
#include "exchange/shape/items/item_to_shapes.h"
#include "exchange/shape/items/items_from_shapes.h"
#include "exchange/shape/items/model_export.h"
#include "exchange/shape/items/shape_builders.h"
#include "exchange/shape/items/sweep_fronts.h"
#include "exchange/shape/items/sweeps.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "exchange/tests/shape/items/shape_program_fixture.h"
#include "exchange/tests/shape/shape_fixture.h"
#include "kernel/state/settings.h"
#include "model/build/item_builders.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"
#include "exchange/testing/shape_testing.h"

namespace {

// Makes curve and profile items, hands their ids to the sweep calls and reads the result back from
// the shape registry. The base class empties the model stacks before the test body, so items()
// starts empty and holds what the test made, in chain order. The helpers check with EXPECT, which
// does not stop the test: after a failed creation they still return an id, 0 if nothing was
// written to it.
class Sweeps : public ShapeProgramTest {
protected:


    // A curve item of a straight edge.
    int curve_item(gp_Pnt a, gp_Pnt b) {
        const TopoDS_Shape edge = BRepBuilderAPI_MakeEdge(a, b).Edge();
        // The edge goes onto the active list before its id is asked for, and that id, not the
        // edge, is what SAL_AddCurve takes. The returned id is the item's and is a different
        // number space from the shape's.
        EXPECT_EQ(SAL_AddShapeToActiveList(&edge), 1);
        int id = 0;
        EXPECT_EQ(SAL_AddCurve(shape_id_of(edge), &id), 1);
        return id;
    }

    // A closed profile item through the corners.
    int profile_item(const std::vector<gp_Pnt> &corners) {
        BRepBuilderAPI_MakePolygon polygon;
        for (const gp_Pnt &p : corners) polygon.Add(p);
        // Close adds the edge from the last corner back to the first, so callers give each corner
        // once: four corners make four edges.
        polygon.Close();
        const TopoDS_Wire wire = polygon.Wire();
        active_list()->Append(wire);
        int id = 0;
        EXPECT_EQ(sal_add_profile(shape_id_of(wire), 1, &id), 1);
        return id;
    }

    // The shape of the newest item, and its type.
    const TopoDS_Shape *newest(int *type) {
        // New items go to the end of the chain, so back() is the latest. It is undefined on an
        // empty model, which is why callers first assert that the sweep returned 1. The returned
        // pointer may be null and is asserted too.
        const ItemRecord *item = items().back();
        *type = item->type;
        return shape_registry_lookup(item_shape_id(item));
    }
};

double area(const TopoDS_Shape &s) {
    GProp_GProps props;
    BRepGProp::SurfaceProperties(s, props);
    return props.Mass();
}

// The sign of the volume follows the orientation of the faces, so the absolute value is taken. The
// number has a meaning for closed shapes; for an open shell it has none.
double volume(const TopoDS_Shape &s) {
    GProp_GProps props;
    BRepGProp::VolumeProperties(s, props);
    return std::fabs(props.Mass());
}

// Writes the scale and origin straight into the item record and leaves its axes as they are. The
// registered shape is not touched, so a sweep must apply the placement itself. A negative factor
// is a mirror.
void set_placement(ItemRecord *item, const double scale[3], const double move[3]) {
    item_set_point(item, shape_layout::scale, scale);
    item_set_point(item, shape_layout::origin, move);
}

// The wanted areas come from the sizes: 10 * 5 = 50; a side of height 10 at radius 5 gives 2 * pi
// * 5 * 10 = 100 pi for a whole turn and 25 pi for a quarter; 3 * 7 = 21. In the scaled case the
// curve grows to 20 but the extrusion vector stays 5 long, so the area is 100 and not 200.
TEST_F(Sweeps, CurveItemsSweptGiveSurfaceItemsOfTheSweptArea) {
    const double up[3] = {0, 0, 0}, top[3] = {0, 0, 5}, axis1[3] = {0, 0, 0}, axis2[3] = {0, 0, 10};
    const struct {
        const char *what;
        double want;
    } cases[] = {{"extrusion of 10 by 5", 50},
                 {"the same scaled by 2 and moved", 100},
                 {"revolution of a side at radius 5, a whole turn", 100 * M_PI},
                 {"the same, a quarter turn", 25 * M_PI},
                 {"sweep of 3 along a spine of 7", 21}};
    // The index picks both the table row and the call below, so the rows must stay in the order of
    // the branches.
    for (int k = 0; k < 5; ++k) {
        // Emptying the model for each case keeps the source curve at the front of the chain, where
        // the check for the scaled case looks for it.
        MUSTK_resetStacks();
        int made = 0;
        if (k < 2) {
            const int id = curve_item(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
            const double scale[3] = {2, 2, 2}, move[3] = {10, 0, 0};
            if (k == 1) set_placement(item_find_by_id(id), scale, move);
            made = sal_extrude_curve(id, up, top);
        } else if (k < 4) {
            const int id = curve_item(gp_Pnt(5, 0, 0), gp_Pnt(5, 0, 10));
            made = sal_revolve_curve(id, axis1, axis2, k == 2 ? 360.0 : 90.0);
        } else {
            const int profile = curve_item(gp_Pnt(0, 0, 0), gp_Pnt(3, 0, 0));
            const int spine = curve_item(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 7));
            made = sal_sweep_curve(profile, spine);
        }
        ASSERT_EQ(made, 1) << cases[k].what;
        int type = 0;
        const TopoDS_Shape *shape = newest(&type);
        ASSERT_NE(shape, nullptr) << cases[k].what;
        EXPECT_EQ(type, kShapeSurface) << cases[k].what;
        // The tolerance is relative, a thousandth of the wanted area: 0.05 for the area of 50.
        EXPECT_NEAR(area(*shape), cases[k].want, 1e-3 * cases[k].want) << cases[k].what;
        if (k == 1) {
            // Scaled about the origin, then moved: x from 10 to 30.
            Bnd_Box box;
            BRepBndLib::Add(*shape, box);
            double x0, y0, z0, x1, y1, z1;
            box.Get(x0, y0, z0, x1, y1, z1);
            EXPECT_NEAR(x0, 10, 1e-6);
            EXPECT_NEAR(x1, 30, 1e-6);
            // The item's own edge is unchanged.
            const ItemRecord *curve = items().front();
            GProp_GProps props;
            BRepGProp::LinearProperties(*shape_registry_lookup(item_shape_id(curve)), props);
            // The registered edge still measures 10 although the sweep used a length of 20, which
            // shows that the placement went into a copy.
            EXPECT_NEAR(props.Mass(), 10, 1e-9);
        }
    }
}

// The square's body has two caps of 100 and four sides of 50, hence 400, and the volume 100 * 5 =
// 500; without caps 200 remains. The ring's section of 4 has its centre at radius 6, so half a
// turn carries it pi * 6 and sweeps 24 pi. The small square gives 4 * 10 = 40.
TEST_F(Sweeps, ProfileItemsSweptGiveBodiesOrShells) {
    const double up[3] = {0, 0, 0}, top[3] = {0, 0, 5}, axis1[3] = {0, 0, 0}, axis2[3] = {0, 0, 10};
    const std::vector<gp_Pnt> square = {gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 0)};
    const std::vector<gp_Pnt> ring = {gp_Pnt(5, 0, 0), gp_Pnt(7, 0, 0), gp_Pnt(7, 0, 2), gp_Pnt(5, 0, 2)};
    const std::vector<gp_Pnt> small = {gp_Pnt(-1, -1, 0), gp_Pnt(1, -1, 0), gp_Pnt(1, 1, 0), gp_Pnt(-1, 1, 0)};
    // Volume of the closed body; the open shell has only the swept sides.
    const struct {
        const char *what;
        // The solid flag is read from the table for the two extrusions; the revolution and the
        // sweep pass 1 directly. The type is what the newest item must have.
        int solid, type;
        // A zero here means that the value is not compared, as the checks at the end of the loop
        // skip it.
        double area, volume;
    } cases[] = {{"square extruded as a body", 1, kShapeBody, 400, 500},
                 {"square extruded as a shell", 0, kShapeShell, 200, 0},
                 {"2 by 2 ring at radius 6 revolved half a turn", 1, kShapeBody, 0, 24 * M_PI},
                 {"2 by 2 square swept along 10", 1, kShapeBody, 0, 40}};
    for (int k = 0; k < 4; ++k) {
        MUSTK_resetStacks();
        int made = 0;
        if (k < 2) {
            made = sal_extrude_profile(profile_item(square), up, top, cases[k].solid);
        } else if (k == 2) {
            made = sal_revolve_profile(profile_item(ring), axis1, axis2, 180.0, 1);
        } else {
            const int profile = profile_item(small);
            made = sal_sweep_profile(profile, curve_item(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 10)), 1);
        }
        ASSERT_EQ(made, 1) << cases[k].what;
        int type = 0;
        const TopoDS_Shape *shape = newest(&type);
        ASSERT_NE(shape, nullptr) << cases[k].what;
        EXPECT_EQ(type, cases[k].type) << cases[k].what;
        if (cases[k].area > 0) {
            EXPECT_NEAR(area(*shape), cases[k].area, 1e-6) << cases[k].what;
        }
        if (cases[k].volume > 0) {
            EXPECT_NEAR(volume(*shape), cases[k].volume, 1e-3 * cases[k].volume) << cases[k].what;
        }
    }
}

// A refused sweep must return 0 and leave the model as it was, whether the id is unknown, the item
// is of the other type or the geometry is degenerate.
TEST_F(Sweeps, WrongOrMissingItemsMakeNothing) {
    const double a[3] = {0, 0, 0}, b[3] = {0, 0, 5};
    const int curve = curve_item(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0));
    const int profile = profile_item({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0)});
    const int missing = 999;
    const size_t before = items().size();
    // Both ids exist here, but the curve call takes no profile and the profile call no curve, so
    // the type is checked as well as the id.
    EXPECT_EQ(sal_extrude_curve(profile, a, b), 0);
    EXPECT_EQ(sal_extrude_profile(curve, a, b, 1), 0);
    EXPECT_EQ(sal_extrude_curve(missing, a, b), 0);
    // Two equal axis points give no direction to turn about.
    EXPECT_EQ(sal_revolve_curve(curve, a, a, 90), 0);      // no axis
    EXPECT_EQ(sal_revolve_profile(profile, a, b, 0, 1), 0);  // no angle
    EXPECT_EQ(sal_sweep_curve(curve, missing), 0);
    EXPECT_EQ(sal_sweep_profile(curve, profile, 1), 0);  // swapped
    EXPECT_EQ(sal_extrude_curve(curve, a, a), 0);         // no length
    // Compared once after all the refusals, so an item left behind by one of them shows here.
    EXPECT_EQ(items().size(), before);
    // The statement forms choose by the item's type.
    EXPECT_EQ(shape_item_extrude(profile, a, b, 1), 1);
    EXPECT_EQ(items().back()->type, kShapeBody);
    // The same last argument that made a body of the profile still gives a surface for a curve.
    EXPECT_EQ(shape_item_extrude(curve, a, b, 1), 1);
    EXPECT_EQ(items().back()->type, kShapeSurface);
}

// The surface of the quarter ellipse (semi-axes a along the rim, c along
// the axis, 0.001 off the axis) turned about the axis.
double head_area(double a, double c) {
    // Midpoint sum of radius times arc length over the quarter ellipse. With a = c = 1 and the
    // 0.001 left out, the integrand is cos t, its integral 1, and the result 2 pi, the area of a
    // half sphere.
    const int n = 20000;
    double sum = 0;
    for (int k = 0; k < n; ++k) {
        const double t = (k + 0.5) * (M_PI / 2) / n;
        // The first factor is the distance from the axis, the second the length of the ellipse's
        // derivative at t.
        sum += (0.001 + a * std::cos(t)) * std::hypot(a * std::sin(t), c * std::cos(t));
    }
    return 2 * M_PI * sum * (M_PI / 2) / n;
}

// The two cases swap which semi-axis is longer. gp_Elips needs its major radius to be at least the
// minor one, so a flat and a deep head need the ellipse set up differently.
TEST_F(Sweeps, ADishedEndIsTheHalfEllipsoidOfItsRimAndDepth) {
    const struct {
        double radius, depth;
    } cases[] = {{5, 2}, {2, 5}};
    for (const auto &c : cases) {
        MUSTK_resetStacks();
        const double start[3] = {0, 0, 0}, end[3] = {0, 0, c.depth}, axis[3] = {0, 0, 1};
        int id = 0;
        // For this kind of pipe item the two radius arguments carry the rim radius and the depth,
        // and the end point lies the depth away along the axis.
        ASSERT_EQ(build_pipe_item(7, 1, start, end, axis, c.radius, c.depth, 0, 0, 1, nullptr, 0, &id), 1);
        sal_export_model_items();
        // The export leaves collecting switched on; it is cleared here because the test reads the
        // list itself. The list can still be read afterwards.
        shape_registry().export_collecting = 0;
        const Handle(TopTools_HSequenceOfShape) &list = shape_registry().export_list;
        ASSERT_EQ(list->Length(), 1) << c.radius;
        const TopoDS_Shape &head = list->Value(1);
        EXPECT_EQ(head.ShapeType(), TopAbs_SHELL);
        // The profile stands 0.001 off the axis, so the semi-axis is shorter by as much and the
        // rim still comes out at the full radius: 0.001 + 4.999 = 5.
        const double a = c.radius - 0.001;
        EXPECT_NEAR(area(head), head_area(a, c.depth), 1e-3) << c.radius;
        Bnd_Box box;
        BRepBndLib::Add(head, box);
        // BRepBndLib widens the box by the shape's tolerance; with the gap set to 0 the bounds are
        // read without that margin.
        box.SetGap(0);
        double x0, y0, z0, x1, y1, z1;
        box.Get(x0, y0, z0, x1, y1, z1);
        EXPECT_NEAR(z1, c.depth, 1e-3);
        EXPECT_NEAR(x1, c.radius, 1e-3);
        EXPECT_NEAR(x0, -c.radius, 1e-3);
    }
}

// The side of a frustum measures pi * (r1 + r2) * slant, here pi * 15 * sqrt(20 * 20 + 5 * 5),
// about 971.5.
TEST_F(Sweeps, TwoCoaxialCirclesGiveTheFrustumBetweenThem) {
    const double c1[3] = {0, 0, 0}, c2[3] = {0, 0, 20}, p1[3] = {10, 0, 0}, p2[3] = {5, 0, 20};
    const double unit[3] = {0, 0, 1}, longer[3] = {0, 0, 3};
    // The second normal is three times as long and must give the same shell: its direction counts,
    // not its length.
    for (const double *normal : {unit, longer}) {
        shape_layer_state_restart();
        int id = 0;
        ASSERT_EQ(two_circle_sweep_make(c1, normal, p1, c2, normal, p2, &id), 1);
        // The id handed back is a shape id, so it goes straight to the registry without an item in
        // between.
        const TopoDS_Shape *shell = shape_registry_lookup(id);
        ASSERT_NE(shell, nullptr);
        EXPECT_NEAR(area(*shell), M_PI * 15 * std::hypot(20.0, 5.0), 1e-3);
    }
    // A reducing pipe: the same shell, and a disc at the first end only (its
    // second end flag is set).
    int id = 0;
    ASSERT_EQ(build_pipe_item(6, 1, c1, c2, longer, 10.0, 5.0, 0, 1, 1, nullptr, 0, &id), 1);
    sal_export_model_items();
    shape_registry().export_collecting = 0;
    const Handle(TopTools_HSequenceOfShape) &list = shape_registry().export_list;
    ASSERT_EQ(list->Length(), 2);
    EXPECT_EQ(list->Value(1).ShapeType(), TopAbs_SHELL);
    // The disc adds 100 pi, the area of the end of radius 10, which tells it from the end of
    // radius 5 with 25 pi.
    EXPECT_NEAR(area(list->Value(1)) + area(list->Value(2)), M_PI * (15 * std::hypot(20.0, 5.0) + 100), 1e-3);
}

TEST_F(Sweeps, SplitMakesOneCurveItemPerEdgeWherePlaced) {
    const int profile = profile_item({gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 0)});
    const double scale[3] = {-1, 1, 1}, move[3] = {0, 0, 3};
    // The placement takes x from 0..10 to -10..0 and z from 0 to 3. Both the export and the split
    // must apply it.
    set_placement(item_find_by_id(profile), scale, move);
    // Exported, the profile is its four placed edges.
    sal_export_model_items();
    shape_registry().export_collecting = 0;
    const Handle(TopTools_HSequenceOfShape) &exported = shape_registry().export_list;
    ASSERT_EQ(exported->Length(), 4);
    Bnd_Box placed;
    // Open CASCADE sequences count from 1.
    for (int k = 1; k <= 4; ++k) BRepBndLib::Add(exported->Value(k), placed);
    placed.SetGap(0);
    double xa, ya, za, xb, yb, zb;
    placed.Get(xa, ya, za, xb, yb, zb);
    EXPECT_NEAR(xa, -10, 1e-6);
    EXPECT_NEAR(za, 3, 1e-6);
    ASSERT_EQ(sal_explode_curve(profile), 1);
    const std::vector<ItemRecord *> all = items();
    // The profile stays in the model and the four curves follow it, so the loop below starts at 1.
    ASSERT_EQ(all.size(), 5u);
    double length = 0;
    Bnd_Box box;
    for (size_t k = 1; k < all.size(); ++k) {
        EXPECT_EQ(all[k]->type, kShapeCurve);
        const TopoDS_Shape *edge = shape_registry_lookup(item_shape_id(all[k]));
        ASSERT_NE(edge, nullptr);
        GProp_GProps props;
        BRepGProp::LinearProperties(*edge, props);
        length += props.Mass();
        // The bounds come from the registered edges themselves, with no item placement applied, so
        // the split must store edges that are already moved.
        BRepBndLib::Add(*edge, box);
    }
    EXPECT_NEAR(length, 40, 1e-9);
    // Mirrored in x = 0 and lifted by 3.
    box.SetGap(0);
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR(x0, -10, 1e-6);
    EXPECT_NEAR(x1, 0, 1e-6);
    EXPECT_NEAR(z0, 3, 1e-6);
    EXPECT_EQ(sal_explode_curve(999), 0);
    EXPECT_EQ(items().size(), 5u);
}

// The source comes first in these calls and the target second.
TEST_F(Sweeps, PlacementsCopyOnlyFromBodiesShellsAndSurfaces) {
    const TopoDS_Shape box = make_box(1, 1, 1);
    ASSERT_EQ(SAL_AddShapeToActiveList(&box), 1);
    int body = 0;
    ASSERT_EQ(SAL_AddBody(shape_id_of(box), &body), 1);
    const double scale[3] = {2, 2, 2}, move[3] = {1, 2, 3};
    set_placement(item_find_by_id(body), scale, move);
    const int curve = curve_item(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0));
    const int other = curve_item(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0));
    EXPECT_EQ(sal_copy_placement_to_curve(other, curve), 0);  // a curve is no source
    EXPECT_EQ(sal_copy_placement_to_surface(body, curve), 0);  // a curve is no surface
    EXPECT_EQ(sal_copy_placement_to_curve(999, curve), 0);
    ASSERT_EQ(sal_copy_placement_to_curve(body, curve), 1);
    double got[3];
    item_point(item_find_by_id(curve), shape_layout::origin, got);
    // Compared exactly, since the values are copied without arithmetic.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(got[k], move[k]);
    item_point(item_find_by_id(curve), shape_layout::scale, got);
    EXPECT_EQ(got[0], 2);
    // The other curve keeps its scale of 1: the refused call, in which it was the source, changed
    // nothing in it.
    item_point(item_find_by_id(other), shape_layout::scale, got);
    EXPECT_EQ(got[0], 1);
}

TEST_F(Sweeps, IgesExportFollowsItsSettingAndReadsBack) {
    char folder[] = "/tmp/igesexportXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string name = std::string(folder) + "/pipe.igs";
    const double start[3] = {0, 0, 0}, end[3] = {10, 0, 0}, axis[3] = {1, 0, 0};
    int id = 0;
    ASSERT_EQ(build_pipe_item(4, 1, start, end, axis, 1.0, 1.0, 0, 0, 1, nullptr, 0, &id), 1);
    const struct {
        const char *setting;
        int on;
    } cases[] = {{"DO_IGES=", 0}, {"DO_IGES=NONE", 0}, {"DO_IGES=no", 0}, {"DO_IGES=No", 1}, {"DO_IGES=yes", 1}};
    // The setting is compared with regard to case: "no" switches the export off while "No" leaves
    // it on. The last row must be one that exports, because each pass deletes the file and the
    // reader below needs the one left by the final pass.
    for (const auto &c : cases) {
        // Removing the old file first makes its presence afterwards the result of this call alone.
        std::remove(name.c_str());
        vel_putenv(c.setting);
        EXPECT_EQ(sal_export_iges(name.c_str()), c.on) << c.setting;
        EXPECT_EQ(access(name.c_str(), F_OK) == 0, c.on == 1) << c.setting;
        // Collecting must be off after a refused export too, not just after a written one.
        EXPECT_EQ(shape_registry().export_collecting, 0);
    }
    // The setting outlives the test within the process, so it is put back to a value that exports
    // nothing.
    vel_putenv("DO_IGES=");
    IGESControl_Reader reader;
    ASSERT_EQ(reader.ReadFile(name.c_str()), IFSelect_RetDone);
    reader.TransferRoots();
    double total = 0;
    int faces = 0;
    // The cylinder's side of 2 * pi * 10 = 20 pi and two end discs of pi each make 22 pi.
    for (TopExp_Explorer f(reader.OneShape(), TopAbs_FACE); f.More(); f.Next(), ++faces) total += area(f.Current());
    EXPECT_EQ(faces, 3);
    EXPECT_NEAR(total, 22 * M_PI, 1e-3);
    std::remove(name.c_str());
    rmdir(folder);
}

double edge_length(const TopoDS_Shape &edge) {
    GProp_GProps props;
    BRepGProp::LinearProperties(edge, props);
    return props.Mass();
}

// The x direction is given with length 2, yet the quarter circle must come out as 2.5 pi, so the
// radii come from their own arguments and not from the vectors.
TEST_F(Sweeps, EllipseArcsRunBetweenTheirAnglesOrParameters) {
    const double c[3] = {0, 0, 0}, x[3] = {2, 0, 0}, y[3] = {0, 1, 0};
    const struct {
        const char *what;
        double r1, r2, from, to;
        // Mode 1 takes the first pair of limits as parameters in radians, mode 2 the second pair
        // as angles in degrees. Sense 0 runs the other way round: with limits 0 and 90 the arc
        // covers 270 degrees, 1.5 * pi * 5 = 7.5 pi.
        int mode, sense;
        double length;  // 0: not made
    } cases[] = {{"quarter circle", 5, 5, 0, 90, 2, 1, 2.5 * M_PI},
                 {"the other three quarters", 5, 5, 0, 90, 2, 0, 7.5 * M_PI},
                 {"half circle by parameters", 5, 5, 0, M_PI, 1, 1, 5 * M_PI},
                 {"a parameter past a whole turn", 5, 5, 0, 9, 1, 1, 0}};
    for (const auto &k : cases) {
        MUSTK_resetStacks();
        // The same limits are passed in both pairs, so the mode alone decides how they are read.
        // The parameter 9 exceeds 2 pi, about 6.28, and is refused without leaving an item.
        const int made = sal_make_ellipse_arc(c, x, y, k.r1, k.r2, k.from, k.to, k.from, k.to, k.mode, k.sense);
        EXPECT_EQ(made, k.length > 0 ? 1 : 0) << k.what;
        EXPECT_EQ(items().size(), k.length > 0 ? 1u : 0u) << k.what;
        if (!made) continue;
        EXPECT_EQ(items().back()->type, kShapeCurve);
        EXPECT_NEAR(edge_length(*shape_registry_lookup(item_shape_id(items().back()))), k.length, 1e-5) << k.what;
    }
    // An angle is where the point is seen from the centre, not the
    // ellipse's parameter: 45 degrees ends on the diagonal.
    MUSTK_resetStacks();
    // With radii 2 and 1 the ray at 45 degrees meets the ellipse at x = y = 2 / sqrt(5), about
    // 0.894. Reading 45 degrees as the parameter would end at (1.414, 0.707), which is on the
    // ellipse but off the diagonal.
    ASSERT_EQ(sal_make_ellipse_arc(c, x, y, 2, 1, 0, 0, 0, 45, 2, 1), 1);
    TopExp_Explorer e(*shape_registry_lookup(item_shape_id(items().back())), TopAbs_EDGE);
    double first = 0, last = 0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(e.Current()), first, last);
    const gp_Pnt end = curve->Value(last);
    EXPECT_NEAR(end.X(), end.Y(), 1e-6);
    EXPECT_NEAR(end.X() * end.X() / 4 + end.Y() * end.Y(), 1, 1e-9);
}

TEST_F(Sweeps, InterpolatedCurveItemsPassThroughTheirPoints) {
    const double points[12] = {0, 0, 0, 1, 1, 0, 2, 0, 0, 3, 1, 0}, tangent[3] = {1, 0, 0};
    int id = -1;
    ASSERT_EQ(SAL_Interpolate(4, points, 0, 1, tangent, 1, tangent, &id), 1);
    const ItemRecord *item = item_find_by_id(id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->type, kShapeCurve);
    TopExp_Explorer e(*shape_registry_lookup(item_shape_id(item)), TopAbs_EDGE);
    double first = 0, last = 0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(e.Current()), first, last);
    for (int k = 0; k < 4; ++k) {
        // The distance to the nearest point of the curve is measured, so the test does not depend
        // on the parameters at which the curve meets the points.
        GeomAPI_ProjectPointOnCurve on(gp_Pnt(points[3 * k], points[3 * k + 1], points[3 * k + 2]), curve);
        EXPECT_LT(on.LowerDistance(), 1e-6) << k;
    }
    // Both tangents given: it leaves horizontally.
    gp_Pnt p;
    gp_Vec d;
    curve->D1(first, p, d);
    EXPECT_NEAR(d.Y(), 0, 1e-9);
    id = -1;
    EXPECT_EQ(SAL_Interpolate(1, points, 0, 0, tangent, 0, tangent, &id), 0);
    // The id was set to -1 before the call, so the 0 shows that a failed interpolation overwrites
    // it. One point is too few for a curve.
    EXPECT_EQ(id, 0);
    EXPECT_EQ(items().size(), 1u);
}

TEST_F(Sweeps, CurveDataReadOutByKind) {
    // A rational B-spline of 7 poles on 5 distinct knots.
    TColgp_Array1OfPnt poles(1, 7);
    TColStd_Array1OfReal weights(1, 7), knots(1, 5);
    TColStd_Array1OfInteger multiplicities(1, 5);
    // The multiplicities 4, 1, 1, 1, 4 add up to 11, which must equal poles + degree + 1 = 7 + 3 +
    // 1 or Geom_BSplineCurve refuses the data.
    for (int k = 1; k <= 7; ++k) {
        poles.SetValue(k, gp_Pnt(k, k % 2, 0));
        // One weight that differs from the rest makes the spline rational. Pole 4 here is index 3
        // in the zero-based read-out below.
        weights.SetValue(k, k == 4 ? 2.0 : 1.0);
    }
    for (int k = 1; k <= 5; ++k) {
        knots.SetValue(k, k - 1);
        multiplicities.SetValue(k, k == 1 || k == 5 ? 4 : 1);
    }
    const TopoDS_Shape spline =
        BRepBuilderAPI_MakeEdge(new Geom_BSplineCurve(poles, weights, knots, multiplicities, 3)).Edge();
    const TopoDS_Shape line = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Edge();
    const TopoDS_Shape quarter = BRepBuilderAPI_MakeEdge(
        gp_Circ(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 5), 0, M_PI / 2).Edge();
    const TopoDS_Shape ellipse =
        BRepBuilderAPI_MakeEdge(gp_Elips(gp_Ax2(gp_Pnt(1, 2, 0), gp_Dir(0, 0, 1), gp_Dir(0, 1, 0)), 4, 2), 0, M_PI)
            .Edge();
    for (const TopoDS_Shape *s : {&spline, &line, &quarter, &ellipse}) ASSERT_EQ(SAL_AddShapeToActiveList(s), 1);
    const struct {
        const TopoDS_Shape *edge;
        int kind, degree, poles, rational, knots;
        // The meaning depends on the kind: the ellipse gives its minor radius, the circle the end
        // of its arc in degrees. The conversion divides by 0.01745329, slightly less than pi /
        // 180, so a quarter turn reads 90.000013, and the tolerance of 1e-6 would reject a plain
        // 90.
        double radius2;
    } cases[] = {{&spline, 1, 3, 7, 1, 5, 0}, {&line, 99, 1, 2, 0, 0, 0}, {&quarter, 4, 2, 0, 0, 0, 90.000013},
                 {&ellipse, 3, 2, 0, 0, 0, 2}};
    for (const auto &c : cases) {
        EdgeCurveData d;
        ASSERT_EQ(curve_data_in_degrees(shape_id_of(*c.edge), &d), 1);
        EXPECT_EQ(d.kind, c.kind);
        EXPECT_EQ(d.degree, c.degree) << c.kind;
        EXPECT_EQ(d.poles, c.poles) << c.kind;
        EXPECT_EQ(d.rational, c.rational) << c.kind;
        EXPECT_EQ(int(d.knots.size()), c.knots) << c.kind;
        EXPECT_NEAR(d.radius2, c.radius2, 1e-6) << c.kind;
    }
    EdgeCurveData d;
    ASSERT_EQ(curve_data_in_degrees(shape_id_of(spline), &d), 1);
    ASSERT_EQ(d.weights.size(), 7u);
    EXPECT_EQ(d.weights[3], 2.0);
    EXPECT_EQ(d.multiplicities.front(), 4);
    // The half ellipse's parameters as polar angles: 0 and 180 degrees.
    ASSERT_EQ(curve_data_in_degrees(shape_id_of(ellipse), &d), 1);
    // The same rounded divisor gives about 180.000026, so comparing with a plain 180 would fail at
    // this tolerance.
    EXPECT_NEAR(d.last, M_PI / 0.01745329, 1e-9);
    EXPECT_EQ(curve_data_in_degrees(std::numeric_limits<int>::max(), &d), 0);  // an id never handed out

    // The walk's points: mode 2 counts the poles and stays on the edge.
    std::vector<double> points(3 * 16);
    int count = 0;
    // Selecting the shape starts the walk over its edges; the edge_conic_points calls that follow
    // depend on it.
    ASSERT_EQ(SAL_SelectShape(shape_id_of(spline)), 1);
    ASSERT_EQ(edge_conic_points(2, &count, points.data()), 1);
    EXPECT_EQ(count, 7);
    // Mode 1 fills in the points and steps on to the next edge, so the same call made again below
    // finds none and returns 0.
    ASSERT_EQ(edge_conic_points(1, &count, points.data()), 1);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(points[3 * 6], 7.0);
    EXPECT_EQ(edge_conic_points(1, &count, points.data()), 0);  // walked past its only edge
    // An ellipse: centre, then unit vectors along the major and minor axes.
    ASSERT_EQ(SAL_SelectShape(shape_id_of(ellipse)), 1);
    ASSERT_EQ(edge_conic_points(1, &count, points.data()), 1);
    ASSERT_EQ(count, 5);
    const double want[9] = {1, 2, 0, 0, 1, 0, 1, 0, 0};
    // Compared without sign: the minor direction is the normal crossed with the major one, (0,0,1)
    // x (0,1,0) = (-1,0,0), and either sense names the same axis. Of the five points the first
    // three are checked.
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(std::fabs(points[k]), std::fabs(want[k]), 1e-9) << k;

    // The description a curve item's inquiry hands out.
    double values[14];
    ASSERT_EQ(curve_description_values(shape_id_of(quarter), 38, values, &count), 1);
    ASSERT_EQ(count, 7);
    EXPECT_EQ(values[2], 2);  // degree
    EXPECT_NEAR(values[3], 5, 1e-12);
    EXPECT_NEAR(values[4], 90.000013, 1e-6);
    ASSERT_EQ(curve_description_values(shape_id_of(spline), 39, values, &count), 1);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(values[4], 4.0);
    char text[1024];
    int length = 0;
    ASSERT_EQ(shape_description_text(shape_id_of(quarter), text, &length), 1);
    // The text is cut at the returned length, so the check does not rely on a terminating zero.
    EXPECT_EQ(std::string(text, size_t(length)), "Geom_Circle");
    std::vector<double> on;
    ASSERT_EQ(shape_curve_points(shape_id_of(spline), &on), 1);
    // Three coordinates for each of 7 points, as many as the spline has poles.
    EXPECT_EQ(on.size(), 21u);
    // The vector still holds the spline's 21 numbers; a size of 9 afterwards shows that the call
    // replaces the contents and does not append.
    ASSERT_EQ(shape_curve_points(shape_id_of(quarter), &on), 1);
    ASSERT_EQ(on.size(), 9u);
    EXPECT_NEAR(on[7], 5, 1e-9);  // ends at (0, 5, 0)
}

}  // namespace
