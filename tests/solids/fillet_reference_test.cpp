// Rounds at the inside corner of an L-shaped block's top typed in the
// running program against Open CASCADE's fillets of the same block: the
// two top edges at the corner rounded one after the other (of the same
// or of different sizes), then the inside edge below them. The solid
// written must be one valid closed shell with every face turned out, and
// its volume must be Open CASCADE's within what the flat facets and the
// flat cap on the inside round account for.
#include <gtest/gtest.h>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Curve.hxx>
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

// Adds to fillet a round of e whose radius runs from r_at_p at the end
// of e nearest p to r_other at its other end.
void occ_add_round(BRepFilletAPI_MakeFillet &fillet, const TopoDS_Edge &e, const gp_Pnt &p, double r_at_p,
                   double r_other) {
    double first = 0, last = 0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(e, first, last);
    if (curve.IsNull()) return;
    const bool at_first = curve->Value(first).Distance(p) < curve->Value(last).Distance(p);
    fillet.Add(at_first ? r_at_p : r_other, at_first ? r_other : r_at_p, e);
}

TopoDS_Shape occ_round(const TopoDS_Shape &shape, const TopoDS_Edge &e, const gp_Pnt &p, double r_at_p,
                       double r_other) {
    if (e.IsNull()) return TopoDS_Shape();
    BRepFilletAPI_MakeFillet fillet(shape);
    occ_add_round(fillet, e, p, r_at_p, r_other);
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

// The volume in the corner x 10 - size .. 10, y from .. 10, z 30 - size
// .. 30 that lies outside both the round along y = 10 (radius rx(x)) and
// the round along x = 10 (radius ry(y)), both square rounds of the top.
template <class Rx, class Ry>
double corner_outside_both(Rx rx, Ry ry, double size, double from) {
    const int cells = 160;
    const double dx = size / cells, dy = (10 - from) / cells;
    double volume = 0;
    for (int i = 0; i < cells; ++i) {
        const double x = 10 - size + (i + 0.5) * dx, a = rx(x);
        for (int j = 0; j < cells; ++j) {
            const double y = from + (j + 0.5) * dy, b = ry(y);
            for (int k = 0; k < cells; ++k) {
                const double z = 30 - size + (k + 0.5) * dx;
                const bool off_first = y > 10 - a && z > 30 - a &&
                                       std::hypot(y - 10 + a, z - 30 + a) > a;
                const bool off_second = x > 10 - b && z > 30 - b && std::hypot(x - 10 + b, z - 30 + b) > b;
                if (off_first && off_second) volume += dx * dy * dx;
            }
        }
    }
    return volume;
}

// Radii of the two top rounds at the inside corner: the first (edge 8,
// along x = 10) at its far end (10,20) and at the corner, the second
// (edge 11, along y = 10) at the corner and at its far end (20,10). The
// block is its own mirror image in the plane x = y, so Open CASCADE's
// rounds and the count below take the mirrored edges: the first along
// y = 10, the second along x = 10.
struct VaryingCorner {
    double first_far, first_corner, second_corner, second_far;
    std::string what() const {
        return "radii " + std::to_string(first_far) + "-" + std::to_string(first_corner) + ", " +
               std::to_string(second_corner) + "-" + std::to_string(second_far);
    }
};

class VaryingReference : public FilletReference {
protected:
    // The block with the first round typed, then `second` (lines that
    // write second.ufo from the solid on fragment 2).
    void check(const VaryingCorner &c, int n, const std::string &second) {
        const std::string what = c.what();
        // Vertex 5 is the block's top at (10,20).
        std::ostringstream typed;
        typed << block_lines() << "FILLET first = 1, 2, 0, 8, 5, " << c.first_far << ", " << c.first_corner << ", "
              << n << "\nFRAGMENT 2\nUFO first\n"
              << second;
        const std::string printed = run(typed.str());
        ASSERT_TRUE(exists("second.ufo")) << what << "\n" << printed;
        EXPECT_EQ(printed.find("Error"), std::string::npos) << what << "\n" << printed;
        EXPECT_EQ(shells_of("second.ufo"), 1) << what;
        EXPECT_EQ(faces_facing_in("second.ufo"), 0) << what;
        EXPECT_EQ(counts_of("second.ufo").genus, 0) << what;

        // Our second edge runs from the first round's tangent line at
        // y = 10 - first_corner, which the first round carried on to it;
        // Open CASCADE's stops at y = 10. Its radius there is ours at 10.
        const double y0 = 10 - c.first_corner;
        auto r_first = [&](double x) { return c.first_corner + (c.first_far - c.first_corner) * (x - 10) / 10; };
        auto r_second = [&](double y) { return c.second_corner + (c.second_far - c.second_corner) * (y - y0) / (20 - y0); };
        const gp_Pnt first_far(20, 10, kHeight), second_end(10, 20, kHeight);
        TopoDS_Shape occ = occ_block();
        occ = occ_round(occ, occ_edge_on(occ, gp_Pnt(0, 10, kHeight), 0), first_far, c.first_far, c.first_corner);
        ASSERT_FALSE(occ.IsNull()) << what;
        const double occ_first = occ_volume(occ);
        occ = occ_round(occ, occ_edge_on(occ, gp_Pnt(10, 0, kHeight), 1), second_end, c.second_far, r_second(10));
        if (occ.IsNull()) {
            // Where Open CASCADE cannot add the second round to the first,
            // both at once meet alike.
            const TopoDS_Shape block = occ_block();
            BRepFilletAPI_MakeFillet both(block);
            occ_add_round(both, occ_edge_on(block, gp_Pnt(0, 10, kHeight), 0), first_far, c.first_far,
                          c.first_corner);
            occ_add_round(both, occ_edge_on(block, gp_Pnt(10, 0, kHeight), 1), second_end, c.second_far,
                          r_second(10));
            both.Build();
            if (both.IsDone()) occ = both.Shape();
        }
        ASSERT_FALSE(occ.IsNull()) << what;
        ASSERT_TRUE(BRepCheck_Analyzer(occ).IsValid()) << what;
        const double occ_second = occ_volume(occ);
        // What the flat facets leave of the arcs along edges at most 20
        // long, at the larger radius of each round.
        const double big_first = std::max(c.first_far, c.first_corner),
                     big_second = std::max(c.second_far, c.second_corner);
        const double slack = (facet_gap(big_first, n) + facet_gap(big_second, n)) * 20;
        const double ours_first = volume_of("first.ufo"), ours_second = volume_of("second.ufo");
        // Open CASCADE's evolving rounds are fitted surfaces, and where the
        // second meets the first it extends its own: at the corner its
        // volume lies up to 0.7 from the exact one (the count below).
        EXPECT_NEAR(ours_first, occ_first, slack + 0.05) << what;
        EXPECT_NEAR(ours_second, occ_second, slack + 0.7) << what;
        // The exact solid: the block less the first round along its edge,
        // the second round along the part of its edge beyond y = 10, and
        // at the corner what lies outside both rounds carried on.
        const double section = 1 - M_PI / 4;
        double exact = 9000;
        const int steps = 2000;
        for (int i = 0; i < steps; ++i) {
            const double t = 10 + (i + 0.5) * 10.0 / steps;
            exact -= section * (r_first(t) * r_first(t) + r_second(t) * r_second(t)) * 10.0 / steps;
        }
        exact -= corner_outside_both(r_first, r_second, std::max(big_first, big_second) + 1, y0 - 2);
        EXPECT_NEAR(ours_second, exact, slack + 0.1) << what;
        EXPECT_LT(ours_second, ours_first) << what;
    }
};

// The two top rounds at the inside corner with radii that vary along
// their edges: each generator of either round slopes, and the crease
// where their facets cross runs from corner to corner of both rounds'
// generators, whichever end of the first the radius grows towards.
TEST_F(VaryingReference, VaryingTopRoundsMeetAtAnInsideCorner) {
    const VaryingCorner cases[] = {
        {4, 3, 3, 3},      // the first varies, the second meets it in a near mitre
        {3, 4, 3, 3},      // the first deeper at the corner: a crease on its end
        {4, 3, 4, 4},      // the second deeper: down the first's wall to the inside edge
        {4, 4, 3, 2},      // the second varies
        {4, 4, 2, 4},      // the second varies, shallower at the corner
        {2.5, 4, 3, 1.5},  // both vary
        {3, 2, 3, 4},      // both vary, the second deeper
    };
    const int n = 24;
    for (const VaryingCorner &c : cases) {
        // Vertex 9 is the block's top at (20,10).
        std::ostringstream second;
        second << "FILLET second = 2, 2, 0, 11, 9, " << c.second_far << ", " << c.second_corner << ", " << n << "\n";
        check(c, n, second.str());
    }
}

// An open chain of the second top edge alone, blended after a first
// round of varying radius: its end at the corner meets that round along
// the crease of their facets as the edge round does.
TEST_F(VaryingReference, AnOpenChainEndsAtAVaryingRoundAtAnInsideCorner) {
    const VaryingCorner cases[] = {
        {4, 3, 4, 4},  // deeper than the first at the corner
        {4, 3, 3, 3},
        {3, 4, 3, 3},
        {2, 4, 2.5, 2.5},
        {3, 2, 1.5, 1.5},
    };
    const int n = 16;
    for (const VaryingCorner &c : cases) {
        std::ostringstream second;
        second << "FILLET second = 2, 4, 1, 11\nFILLET second = 2, 3, 2, 0, " << c.second_corner << ", " << n << "\n";
        check(c, n, second.str());
    }
}

// A block 10 x 20 x 30 whose front face (y = 0) is split by the edge
// from (foot,0,0) to (top,0,30): the bottom front edge from the foot to
// x = 10 (edge 12) or the top one from the split's top on (edge 11)
// rounded alone stops square at the split. Where the split leans over
// the round, its tangent line on the front crosses the split and the
// corner of the front's other piece between them goes too. The solid is
// the block less the round along that piece of the edge whatever the
// split, so Open CASCADE's reference rounds the edge of the block's piece
// beyond the split (square ends there) and unites it with the rest.
TEST_F(FilletReference, ARoundStopsSquareAtASplitLeaningOverIt) {
    const struct Case {
        double foot, top;
        bool bottom;  // round the bottom edge, else the top one
        double r;
        int n;
    } cases[] = {
        {3, 5, true, 4, 8},      // leans over the bottom round
        {3, 4, true, 2, 6},
        {2, 8, true, 3, 12},     // leans far: the crossing low on the split
        {6, 3, false, 4, 8},     // leans over the top round
        {5, 4.5, false, 1.5, 5},
        {3, 3, true, 4, 8},      // square to the edge: the split's own vertex
    };
    for (const Case &c : cases) {
        const std::string what = "split " + std::to_string(c.foot) + " to " + std::to_string(c.top) + ", " +
                                 (c.bottom ? "bottom" : "top") + " radius " + std::to_string(c.r);
        std::ostringstream typed;
        typed << "POINTS P1\\P10\nP1 = (0,0,0)\nP2 = (" << c.foot << ",0,0)\nP3 = (10,0,0)\nP4 = (10,20,0)\n"
              << "P5 = (0,20,0)\nP6 = (0,0,30)\nP7 = (" << c.top << ",0,30)\nP8 = (10,0,30)\nP9 = (10,20,30)\n"
              << "P10 = (0,20,30)\nEXTRUSION '11111', P1\\P5, P6\\P10, block\nFRAGMENT 1\nUFO block\n"
              << "FILLET round = 1, 1, 1, " << (c.bottom ? 12 : 11) << ", " << c.r << ", " << c.n << "\n";
        const std::string printed = run(typed.str());
        ASSERT_TRUE(exists("round.ufo")) << what << "\n" << printed;
        EXPECT_EQ(printed.find("Error"), std::string::npos) << what << "\n" << printed;
        EXPECT_EQ(shells_of("round.ufo"), 1) << what;
        EXPECT_EQ(faces_facing_in("round.ufo"), 0) << what;
        EXPECT_EQ(counts_of("round.ufo").genus, 0) << what;

        const double from = c.bottom ? c.foot : c.top, z = c.bottom ? 0 : 30;
        const TopoDS_Shape piece = BRepPrimAPI_MakeBox(gp_Pnt(from, 0, 0), gp_Pnt(10, 20, 30)).Shape();
        const TopoDS_Shape rest = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(from, 20, 30)).Shape();
        const TopoDS_Shape rounded = occ_round(piece, occ_edge_on(piece, gp_Pnt(0, 0, z), 0), c.r);
        ASSERT_FALSE(rounded.IsNull()) << what;
        BRepAlgoAPI_Fuse fuse(rounded, rest);
        ASSERT_TRUE(fuse.IsDone()) << what;
        ASSERT_TRUE(BRepCheck_Analyzer(fuse.Shape()).IsValid()) << what;
        const double length = 10 - from;
        // Ours loses what its flat facets cut off the arc, no more.
        const double gap = facet_gap(c.r, c.n) * length;
        EXPECT_NEAR(volume_of("round.ufo") + gap, occ_volume(fuse.Shape()), 1e-6) << what;
        EXPECT_NEAR(volume_of("round.ufo"), 6000 - (c.r * c.r * (1 - M_PI / 4) + facet_gap(c.r, c.n)) * length, 1e-6)
            << what;
    }
}

}  // namespace
