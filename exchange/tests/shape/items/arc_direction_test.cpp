// An arc turned into a shape curve (CONVERT) or into a profile (PROFILE)
// runs the way the arc runs: its start, its middle and its end lie where the
// arc's own are, for arcs of either turning sense, of more than a half turn
// and off the drawing plane, so a curve bending the other way cannot pass
// for the same length and radius.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <BRepAdaptor_CompCurve.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

#include "apps/velko-occ/tests/program_fixture.h"
#include "exchange/shape/items/item_convert.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"
#include "exchange/tests/shape/items/shape_program_fixture.h"
#include "exchange/tests/shape/shape_fixture.h"
#include "model/build/item_builders.h"
#include "model/index/partitions.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"

namespace {

class ArcDirection : public ShapeProgramTest {};

struct ArcCase {
    const char *what;
    double centre[3], start_dir[3], normal[3], radius, sweep;
};

// The arc's own point at the share t of its sweep.
gp_Pnt arc_point(const ArcCase &c, double t) {
    const double *u = c.start_dir, *n = c.normal;
    const double w[3] = {n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0]};
    const double a = t * c.sweep;
    double p[3];
    for (int i = 0; i < 3; ++i) p[i] = c.centre[i] + c.radius * (std::cos(a) * u[i] + std::sin(a) * w[i]);
    return gp_Pnt(p[0], p[1], p[2]);
}

const double kHalf = std::sqrt(0.5);
const ArcCase kArcs[] = {
    {"a quarter from (10,0) to (0,10)", {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 10, M_PI / 2},
    {"a quarter turning clockwise", {0, 0, 0}, {1, 0, 0}, {0, 0, -1}, 10, M_PI / 2},
    {"three quarters about (5,5,0)", {5, 5, 0}, {0, 1, 0}, {0, 0, 1}, 4, 1.5 * M_PI},
    {"a half turn standing in the XZ plane", {0, 0, 2}, {1, 0, 0}, {0, -1, 0}, 3, M_PI},
    {"a third on a slanted plane", {1, 2, 3}, {kHalf, kHalf, 0}, {-0.5, 0.5, kHalf}, 6, 2 * M_PI / 3},
};

int make_arc(const ArcCase &c) {
    int id = 0;
    EXPECT_EQ(build_arc_item(1, c.centre, c.start_dir, c.normal, c.radius, c.sweep, 0, &id), 1) << c.what;
    return id;
}

template <typename Curve>
void expect_runs_as_arc(const Curve &curve, const ArcCase &c) {
    const double first = curve.FirstParameter(), last = curve.LastParameter();
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        const gp_Pnt at = curve.Value(first + t * (last - first)), want = arc_point(c, t);
        EXPECT_LT(at.Distance(want), 1e-6) << c.what << " at " << t << ": (" << at.X() << ", " << at.Y() << ", "
                                           << at.Z() << ") for (" << want.X() << ", " << want.Y() << ", "
                                           << want.Z() << ")";
    }
}

TEST_F(ArcDirection, ConvertKeepsTheArcsStartMiddleAndEnd) {
    for (const ArcCase &c : kArcs) {
        MUSTK_resetStacks();
        const int arc = make_arc(c);
        ASSERT_EQ(convert_item_by_id(arc), 1) << c.what;
        ASSERT_EQ(items().size(), 1u) << c.what;
        ASSERT_EQ(items()[0]->type, kShapeCurve) << c.what;
        const TopoDS_Shape *edge = shape_registry_lookup(item_shape_id(items()[0]));
        ASSERT_NE(edge, nullptr) << c.what;
        expect_runs_as_arc(BRepAdaptor_Curve(TopoDS::Edge(*edge)), c);
    }
}

TEST_F(ArcDirection, AProfileOfOneArcRunsAsTheArc) {
    for (const ArcCase &c : kArcs) {
        MUSTK_resetStacks();
        ASSERT_EQ(partition_on(), 1);
        make_arc(c);
        profile_build(-1, 1);
        ASSERT_EQ(items().size(), 1u) << c.what;
        ASSERT_EQ(items()[0]->type, kProfile) << c.what;
        const TopoDS_Shape *wire = shape_registry_lookup(item_shape_id(items()[0]));
        ASSERT_NE(wire, nullptr) << c.what;
        ASSERT_EQ(wire->ShapeType(), TopAbs_WIRE) << c.what;
        expect_runs_as_arc(BRepAdaptor_CompCurve(TopoDS::Wire(*wire)), c);
    }
}

}  // namespace
