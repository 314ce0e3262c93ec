// Rounds at the inside corner of an L-shaped block's top typed in the
// running program against Open CASCADE's fillets of the same block: the
// two top edges at the corner rounded one after the other (of the same
// or of different sizes), then the inside edge below them. The solid
// written must be one valid closed shell with every face turned out, and
// its volume must be Open CASCADE's within what the flat facets and the
// flat cap on the inside round account for.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "tests/solids/solid_program.h"

namespace {

class FilletReference : public SolidProgram {};

// The block's outline at z = 0; the top is at z = 30. The inside corner is
// (10,10).
const double kOutline[6][2] = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
const double kHeight = 30;

TopoDS_Shape occ_block() {
    BRepBuilderAPI_MakePolygon outline;
    for (const auto &p : kOutline) outline.Add(gp_Pnt(p[0], p[1], 0));
    outline.Close();
    return BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(outline.Wire()).Face(), gp_Vec(0, 0, kHeight)).Shape();
}

// The longest edge of shape whose both ends lie on the line through p
// along axis (0 x, 1 y, 2 z).
TopoDS_Edge occ_edge_on(const TopoDS_Shape &shape, const gp_Pnt &p, int axis) {
    TopoDS_Edge best;
    double longest = 0;
    for (TopExp_Explorer x(shape, TopAbs_EDGE); x.More(); x.Next()) {
        const TopoDS_Edge e = TopoDS::Edge(x.Current());
        TopoDS_Vertex a, b;
        TopExp::Vertices(e, a, b);
        if (a.IsNull() || b.IsNull()) continue;
        const gp_Pnt pa = BRep_Tool::Pnt(a), pb = BRep_Tool::Pnt(b);
        bool on = true;
        for (int i = 0; i < 3; ++i)
            if (i != axis && (std::fabs(pa.Coord(i + 1) - p.Coord(i + 1)) > 1e-7 ||
                              std::fabs(pb.Coord(i + 1) - p.Coord(i + 1)) > 1e-7))
                on = false;
        if (on && pa.Distance(pb) > longest) longest = pa.Distance(pb), best = e;
    }
    return best;
}

TopoDS_Shape occ_round(const TopoDS_Shape &shape, const TopoDS_Edge &e, double r) {
    if (e.IsNull()) return TopoDS_Shape();
    BRepFilletAPI_MakeFillet fillet(shape);
    fillet.Add(r, e);
    fillet.Build();
    return fillet.IsDone() ? fillet.Shape() : TopoDS_Shape();
}

double occ_volume(const TopoDS_Shape &shape) {
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props);
    return props.Mass();
}

std::string block_lines() {
    std::ostringstream s;
    s << "POINTS P1\\P12\n";
    for (int level = 0; level < 2; ++level)
        for (int k = 0; k < 6; ++k)
            s << "P" << 6 * level + k + 1 << " = (" << kOutline[k][0] << "," << kOutline[k][1] << ","
              << level * kHeight << ")\n";
    s << "EXTRUSION '111111', P1\\P6, P7\\P12, lblock\nFRAGMENT 1\nUFO lblock\n";
    return s.str();
}

// Between a quarter round of radius r and its n flat facets (chords of
// the arc), per unit of length.
double facet_gap(double r, int n) {
    const double t = M_PI / (2 * n);
    return n * r * r * (t - std::sin(t)) / 2;
}

TEST_F(FilletReference, InsideEdgeAfterTwoTopRoundsAtAnInsideCorner) {
    // First top edge (along y = 10, edge 8), second (along x = 10, edge
    // 11), the inside edge (edge 10); radii.
    const struct Case {
        double first, second, inside;
    } cases[] = {
        {4, 4, 2},  // the two top rounds meet in a mitre
        {4, 3, 2},  // the second shallower: a crease on the first's end
        {3, 4, 2},  // the second deeper: the crease runs down the first's wall
        {4, 3, 3},  // the inside round as deep as the shallower top round
        {4, 2.5, 1},
    };
    const int n = 32;
    for (const Case &c : cases) {
        const std::string what = "radii " + std::to_string(c.first) + ", " + std::to_string(c.second) + ", " +
                                 std::to_string(c.inside);
        std::ostringstream typed;
        typed << block_lines() << "FILLET first = 1, 1, 0, 8, " << c.first << ", " << n
              << "\nFRAGMENT 2\nUFO first\nFILLET second = 2, 1, 0, 11, " << c.second << ", " << n
              << "\nFRAGMENT 3\nUFO second\nFILLET inside = 3, 1, 0, 10, " << c.inside << ", " << n << "\n";
        const std::string printed = run(typed.str());
        ASSERT_TRUE(exists("inside.ufo")) << what << "\n" << printed;
        EXPECT_EQ(printed.find("Error"), std::string::npos) << what << "\n" << printed;
        EXPECT_EQ(shells_of("inside.ufo"), 1) << what;
        EXPECT_EQ(faces_facing_in("inside.ufo"), 0) << what;
        const BrepCounts counts = counts_of("inside.ufo");
        EXPECT_EQ(counts.genus, 0) << what;

        TopoDS_Shape occ = occ_block();
        occ = occ_round(occ, occ_edge_on(occ, gp_Pnt(0, 10, kHeight), 0), c.first);
        ASSERT_FALSE(occ.IsNull()) << what;
        const double occ_first = occ_volume(occ);
        occ = occ_round(occ, occ_edge_on(occ, gp_Pnt(10, 0, kHeight), 1), c.second);
        ASSERT_FALSE(occ.IsNull()) << what;
        const double occ_second = occ_volume(occ);
        occ = occ_round(occ, occ_edge_on(occ, gp_Pnt(10, 10, 0), 2), c.inside);
        ASSERT_FALSE(occ.IsNull()) << what;
        ASSERT_TRUE(BRepCheck_Analyzer(occ).IsValid()) << what;
        const double occ_inside = occ_volume(occ);
        const double ours_first = volume_of("first.ufo"), ours_second = volume_of("second.ufo"),
                     ours_inside = volume_of("inside.ufo");
        // The top rounds lose what their facets cut off the arcs along
        // edges at most 20 long and the parts carried past the corner.
        const double slack = (facet_gap(c.first, n) + facet_gap(c.second, n)) * 30;
        EXPECT_NEAR(ours_first, occ_first, slack) << what;
        EXPECT_NEAR(ours_second, occ_second, slack) << what;
        // The inside round fills the corner from the floor up to a flat cap
        // level with the deeper top round's tangent line; Open CASCADE's
        // runs on above that into the top rounds, at most to the top, so
        // ours adds less, by at most the fill's section over that height.
        const double section = c.inside * c.inside * (1 - M_PI / 4);
        const double added = ours_inside - ours_second, occ_added = occ_inside - occ_second;
        const double cap = kHeight - std::max(c.first, c.second);
        EXPECT_NEAR(added, (section + facet_gap(c.inside, n)) * cap, 1e-6 * added) << what;
        EXPECT_LE(added, occ_added + facet_gap(c.inside, n) * kHeight) << what;
        EXPECT_GE(added, occ_added - section * std::max(c.first, c.second)) << what;
    }
}

}  // namespace
