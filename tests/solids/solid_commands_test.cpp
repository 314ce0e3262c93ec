// The solids made by REVOLUTION, SWEEP, CHAMFER, CUT and OFFSET and the outlines
// SECTION writes, seen from outside the program: every solid passes the
// invariant checker; a revolved rectangle has the volume of its facets,
// within the facets' error of the theorem of Pappus; a square swept along
// an L has the volume of its centre line; a chamfer adds one face and
// takes off its prism; a section of a box writes its square; an offset
// grows a box, and the interference test tells a clash from none.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "tests/solids/solid_program.h"

namespace {

const char kBox[] =
    "POINTS P1\\P8\n"
    "P1 = (0,0,0)\nP2 = (10,0,0)\nP3 = (10,10,0)\nP4 = (0,10,0)\n"
    "P5 = (0,0,10)\nP6 = (10,0,10)\nP7 = (10,10,10)\nP8 = (0,10,10)\n"
    "EXTRUSION '1111', P1\\P4, P5\\P8, box\nFRAGMENT 1\nUFO box\n";

class SolidCommands : public SolidProgram {};

// A rectangle 1 x 1 whose inner side lies 2 from the axis (area 1, its
// centre 2.5 from the axis), turned in 40 steps.
TEST_F(SolidCommands, RevolvedRectanglesHaveTheVolumeOfTheirFacetsAndOfPappus) {
    struct Case {
        double degrees;
        int faces, genus;
    };
    const Case cases[] = {{90, 4 * 40 + 2, 0}, {360, 4 * 40, 1}};
    for (const Case &c : cases) {
        const std::string printed = run(
            "APPROXIMATION 40\nPOINTS P1\\P6\n"
            "P1 = (2,0,0)\nP2 = (3,0,0)\nP3 = (3,0,1)\nP4 = (2,0,1)\nP5 = (0,0,0)\nP6 = (0,0,1)\n"
            "REVOLUTION '1111', P1\\P4, P5, P6, " + std::to_string(c.degrees) + ", res=turned\n");
        ASSERT_NE(printed.find("Solid created: turned.ufo"), std::string::npos) << printed;
        const BrepCounts counts = counts_of("turned.ufo");
        EXPECT_EQ(counts.shells, 1) << c.degrees;
        EXPECT_EQ(counts.faces, c.faces) << c.degrees;
        EXPECT_EQ(counts.genus, c.genus) << c.degrees;
        EXPECT_EQ(faces_facing_in("turned.ufo"), 0) << c.degrees;
        const double angle = c.degrees * M_PI / 180.0, step = angle / 40;
        // Each step's wedge: the annulus sector's polygon times the height.
        const double facets = 40 * 0.5 * (9.0 - 4.0) * std::sin(step);
        const double pappus = 1.0 * 2.5 * angle;
        const double volume = volume_of("turned.ufo");
        EXPECT_NEAR(volume, facets, 1e-9 * facets) << c.degrees;
        EXPECT_NEAR(volume / pappus, 1.0, 5e-3) << c.degrees;
    }
}

// A unit square with one side on the axis: the two points on the axis
// make no edges, so each step adds two triangles and a quad; a quarter
// turn is capped, a full turn closes into a faceted cylinder without an
// edge on the axis. A triangle touching the axis at one corner turns into
// a cylinder less a cone, its two fans meeting at that corner; a profile
// touching the axis at two corners apart would close on itself and is
// refused.
TEST_F(SolidCommands, ARectangleOnTheAxisTurnsIntoACylinderOrASectorOfOne) {
    const std::string printed = run(
        "APPROXIMATION 16\nPOINTS P1\\P14\n"
        "P1 = (0,0,0)\nP2 = (1,0,0)\nP3 = (1,0,1)\nP4 = (0,0,1)\nP5 = (0,0,0)\nP6 = (0,0,1)\n"
        "P8 = (0,0,0)\nP9 = (1,0,0)\nP10 = (0,0,1)\n"
        "P11 = (0,0,0)\nP12 = (1,0,1)\nP13 = (0,0,2)\nP14 = (0.5,0,1)\n"
        "REVOLUTION '1111', P1\\P4, P5, P6, 90, res=wedge\n"
        "REVOLUTION '1111', P1\\P4, P5, P6, 360, res=whole\n"
        "REVOLUTION '111', P8\\P10, P5, P6, 360, res=cone\n"
        "REVOLUTION '111', P1\\P3, P5, P6, 360, res=touch\n"
        "REVOLUTION '1111', P11\\P14, P5, P6, 360, res=twice\nIFERROR TELL 'refused'\n");
    ASSERT_NE(printed.find("Solid created: wedge.ufo"), std::string::npos) << printed;
    ASSERT_NE(printed.find("Solid created: whole.ufo"), std::string::npos) << printed;
    ASSERT_NE(printed.find("Solid created: cone.ufo"), std::string::npos) << printed;
    const BrepCounts wedge = counts_of("wedge.ufo");
    EXPECT_EQ(wedge.faces, 3 * 16 + 2);
    EXPECT_EQ(wedge.vertices, 2 + 2 * 17);
    EXPECT_EQ(faces_facing_in("wedge.ufo"), 0);
    EXPECT_NEAR(volume_of("wedge.ufo"), 16 * 0.5 * std::sin(M_PI / 32), 1e-9);
    const BrepCounts whole = counts_of("whole.ufo");
    EXPECT_EQ(whole.faces, 3 * 16);
    EXPECT_EQ(whole.edges, 4 * 16 + 16 * 1 + 0);
    EXPECT_EQ(whole.genus, 0);
    EXPECT_EQ(faces_facing_in("whole.ufo"), 0);
    EXPECT_NEAR(volume_of("whole.ufo"), 0.5 * 16 * std::sin(2 * M_PI / 16), 1e-9);
    EXPECT_EQ(counts_of("cone.ufo").faces, 2 * 16);
    EXPECT_EQ(faces_facing_in("cone.ufo"), 0);
    EXPECT_NEAR(volume_of("cone.ufo"), 0.5 * 16 * std::sin(2 * M_PI / 16) / 3.0, 1e-9);
    const BrepCounts touch = counts_of("touch.ufo");
    EXPECT_EQ(touch.shells, 1);
    EXPECT_EQ(touch.faces, 3 * 16);
    EXPECT_EQ(touch.vertices, 2 * 16 + 2);
    EXPECT_EQ(touch.genus, 0);
    EXPECT_EQ(faces_facing_in("touch.ufo"), 0);
    EXPECT_NEAR(volume_of("touch.ufo"), 0.5 * 16 * std::sin(2 * M_PI / 16) * 2.0 / 3.0, 1e-9);
    EXPECT_NE(printed.find("refused"), std::string::npos) << printed;
    EXPECT_FALSE(exists("twice.ufo"));
}

// A unit square centred on the path, swept along (0,0,0) - (5,0,0) -
// (5,5,0): two legs mitred at the corner, one solid of volume 10.
TEST_F(SolidCommands, ASquareSweptAlongAnLIsOneValidSolid) {
    const std::string printed = run(
        "POINTS P1\\P10\n"
        "P1 = (0,0,0)\nP2 = (5,0,0)\nP3 = (5,5,0)\n"
        "P4 = (0,-0.5,-0.5)\nP5 = (0,0.5,-0.5)\nP6 = (0,0.5,0.5)\nP7 = (0,-0.5,0.5)\n"
        "P8 = (0,0,0)\nP9 = (1,0,0)\nP10 = (0,1,0)\n"
        "SWEEP '1111', '111', P1\\P3, P4\\P7, P8\\P10, ell\n");
    ASSERT_NE(printed.find("Solid created: ell.ufo"), std::string::npos) << printed;
    const BrepCounts counts = counts_of("ell.ufo");
    EXPECT_EQ(counts.shells, 1);
    EXPECT_EQ(counts.faces, 10);
    EXPECT_EQ(counts.genus, 0);
    EXPECT_EQ(faces_facing_in("ell.ufo"), 0);
    EXPECT_NEAR(volume_of("ell.ufo"), 10.0, 1e-9);
    EXPECT_TRUE(exists("ell.pfi"));
}

// Edge 1 of the box is one of its vertical edges, from vertex 1 (its
// corner at the origin) to vertex 2. A chamfer of 2 takes off a prism of
// 2 x 2 / 2 x 10 and turns an edge into a face; a cut of 3 takes off a
// corner of 3 x 3 x 3 / 6 and turns a vertex into a triangle, at either end
// of the edge named. The box placed away from the origin (fragment 2) is
// cut the same: the steps take the world's points.
TEST_F(SolidCommands, AChamferAddsOneFaceAndACutOneCorner) {
    struct Case {
        const char *fragment, *statement, *file;
        int faces, edges, vertices;
        double volume;
    };
    const Case cases[] = {
        {"1", "CHAMFER cham, 1, 2", "cham", 7, 15, 10, 1000.0 - 0.5 * 2 * 2 * 10},
        {"1", "CHAMFER cham3, 3, 2", "cham3", 7, 15, 10, 1000.0 - 0.5 * 2 * 2 * 10},
        {"1", "CUT corner, 1, 1, 3", "corner", 7, 15, 10, 1000.0 - 27.0 / 6.0},
        {"1", "CUT top, 1, 2, 3", "top", 7, 15, 10, 1000.0 - 27.0 / 6.0},
        {"2", "CHAMFER placed, 3, 2", "placed", 7, 15, 10, 1000.0 - 0.5 * 2 * 2 * 10},
        {"2", "CUT pcorner, 1, 2, 3", "pcorner", 7, 15, 10, 1000.0 - 27.0 / 6.0},
    };
    for (const Case &c : cases) {
        const std::string printed = run(std::string(kBox) + "FRAGMENT 2\nMOVE (5,5,5)\nUFO box\nPARTITION f=" +
                                        c.fragment + "\n" + c.statement + "\n");
        ASSERT_NE(printed.find(std::string("Solid created: ") + c.file + ".ufo"), std::string::npos)
            << c.statement << printed;
        EXPECT_EQ(printed.find("Error"), std::string::npos) << c.statement << printed;
        const std::string file = std::string(c.file) + ".ufo";
        const BrepCounts counts = counts_of(file);
        EXPECT_EQ(counts.faces, c.faces) << c.statement;
        EXPECT_EQ(counts.edges, c.edges) << c.statement;
        EXPECT_EQ(counts.vertices, c.vertices) << c.statement;
        EXPECT_EQ(faces_facing_in(file), 0) << c.statement;
        EXPECT_NEAR(volume_of(file), c.volume, 1e-9) << c.statement;
    }
}

// The box cut at half height by a surface of fragment 2: its square as a
// start record with the item's pen and four lines; a plane above it
// writes nothing.
TEST_F(SolidCommands, ASectionOfABoxWritesItsSquare) {
    const std::string printed = run(std::string(kBox) +
                                    "FRAGMENT 2\nMOVE (0,0,5)\nFACES;(10,0,5),(10,10,5),(0,10,5),(0,0,5),no;\n"
                                    "FRAGMENT 3\nMOVE (0,0,20)\nFACES;(10,0,20),(10,10,20),(0,10,20),(0,0,20),no;\n"
                                    "SECTION cut = 1, 2\nSECTION miss = 1, 3\nIFERROR TELL 'failed'\n");
    EXPECT_EQ(bytes("cut.pfi"),
              "S 10.0000 0.0000 5.0000 M 1\n"
              "L 0.0000 0.0000 5.0000\n"
              "L 0.0000 10.0000 5.0000\n"
              "L 10.0000 10.0000 5.0000\n"
              "L 10.0000 0.0000 5.0000\n");
    EXPECT_NE(printed.find("No cross-section found"), std::string::npos) << printed;
    EXPECT_FALSE(exists("miss.pfi"));
    EXPECT_EQ(printed.find("failed"), std::string::npos) << printed;
}

// The box grown by 1 on every side; a box overlapping it clashes, one
// apart does not, and the box alone is valid.
TEST_F(SolidCommands, AnOffsetGrowsTheBoxAndInterferenceTellsWhichBoxesClash) {
    const std::string printed = run(std::string(kBox) +
                                    "FRAGMENT 2\nMOVE (5,5,5)\nUFO box\nFRAGMENT 3\nMOVE (30,0,0)\nUFO box\n"
                                    "NUMERICS V1\\V3\nOFFSET grown = 1, 1\n"
                                    "INTERFERENCE 1, 2, i=V1\nINTERFERENCE 1, 3, i=V2\nINTERFERENCE 1, 1, i=V3\n"
                                    "TELL V1, V2, V3\n");
    ASSERT_NE(printed.find("Solid created: grown.ufo"), std::string::npos) << printed;
    EXPECT_NEAR(volume_of("grown.ufo"), 12.0 * 12.0 * 12.0, 1e-9);
    EXPECT_EQ(counts_of("grown.ufo").faces, 6);
    EXPECT_NE(printed.find("\n1 0 0\n"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Error"), std::string::npos) << printed;
}

// Three squares up the z axis, the middle one larger: skinned straight
// through them (two frustums of 2 x 2 and 4 x 4 squares, height 2 each),
// and with three interpolated profiles between each two.
TEST_F(SolidCommands, ASkinThroughThreeProfilesIsOneValidSolid) {
    {
        std::ofstream f(path("prof.dat"));
        f << "# three squares\n%\n1 0 0 0\n1 2 0 0\n1 2 2 0\n1 0 2 0\n"
             "%\n1 -1 -1 2\n1 3 -1 2\n1 3 3 2\n1 -1 3 2\n%\n1 0 0 4\n1 2 0 4\n1 2 2 4\n1 0 2 4\n&\n";
    }
    const std::string printed =
        run("BLEND straight, b, 0, 0, 4, 3, f=prof\nBLEND curved, c, 3, 0, 4, 3, f=prof\n"
            "BLEND short, c, 3, 0, 4, 4, f=prof\nIFERROR TELL 'too few profiles'\n");
    ASSERT_NE(printed.find("Solid created: straight.ufo"), std::string::npos) << printed;
    ASSERT_NE(printed.find("Solid created: curved.ufo"), std::string::npos) << printed;
    EXPECT_NE(printed.find("too few profiles"), std::string::npos) << printed;
    const BrepCounts straight = counts_of("straight.ufo");
    EXPECT_EQ(straight.faces, 2 * 4 * 2 + 2);
    EXPECT_EQ(faces_facing_in("straight.ufo"), 0);
    EXPECT_NEAR(volume_of("straight.ufo"), 2 * 2.0 / 3.0 * (4 + 16 + 8), 1e-9);
    const BrepCounts curved = counts_of("curved.ufo");
    EXPECT_EQ(curved.faces, 2 * 4 * 8 + 2);
    EXPECT_EQ(faces_facing_in("curved.ufo"), 0);
    // Nine outlines of five records each.
    const std::string outlines = bytes("curved.pfi");
    EXPECT_EQ(std::count(outlines.begin(), outlines.end(), '\n'), 45);
    EXPECT_EQ(std::count(outlines.begin(), outlines.end(), 'S'), 9);
}

}  // namespace
