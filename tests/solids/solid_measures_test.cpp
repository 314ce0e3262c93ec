// What AREA, LENGTH, VOLUME and MASS print for items typed in the running
// program, against exact values: extruded solids of either winding,
// away from the origin, a surface with a punched hole, polygons of point
// variables with a missing point; a typed pick on a solid instance; a
// mesh file that ends early.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/solids/solid_program.h"

namespace {

class SolidMeasures : public SolidProgram {};

bool has(const std::string &printed, const std::string &line) {
    return printed.find(line + "\n") != std::string::npos;
}

TEST_F(SolidMeasures, ExtrudedSolidsHaveTheirExactMassProperties) {
    struct Case {
        const char *what, *outline;
        std::vector<std::string> lines;
        const char *unit = "";
    } cases[] = {
        // A unit cube at density 2: the moments about the axes through
        // the origin are 2 (1/3 + 1/3), the products -2/4.
        {"unit cube, counter-clockwise",
         "MOVE (0,0,0)\nSOLID;(1,0,0),(1,1,0),(0,1,0),(0,0,0);u1;\n",
         {"Volume: 1.0000 ", "Area: 6.0000 ", "Mass: 2.0000 ", "Centre of gravity: 0.5000  0.5000  0.5000 ",
          "Moments of inertia: 1.3333  1.3333  1.3333 ", "Products of inertia: -0.5000  -0.5000  -0.5000 "}},
        {"unit cube, clockwise",
         "MOVE (0,0,0)\nSOLID;(0,1,0),(1,1,0),(1,0,0),(0,0,0);u1;\n",
         {"Volume: 1.0000 ", "Area: 6.0000 ", "Mass: 2.0000 ", "Centre of gravity: 0.5000  0.5000  0.5000 "}},
        // A 2 x 3 x 4 box from (1,1,1): mass 48 at density 2.
        {"box away from the origin",
         "MOVE (1,1,1)\nSOLID;(3,1,1),(3,4,1),(1,4,1),(1,1,1);u4;\n",
         {"Volume: 24.0000 ", "Area: 52.0000 ", "Mass: 48.0000 ", "Centre of gravity: 2.0000  2.5000  3.0000 "}},
        // Measured in centimetres, a 10 mm cube holds 1 cm3; its centre
        // stays in model units.
        {"cube in another unit",
         "MOVE (0,0,0)\nSOLID;(10,0,0),(10,10,0),(0,10,0),(0,0,0);u10;\n",
         {"Volume: 1.0000 ", "Area: 6.0000 ", "Mass: 2.0000 ", "Centre of gravity: 5.0000  5.0000  5.0000 "},
         ", units=cm"},
    };
    for (const Case &c : cases) {
        const std::string u = c.unit, v = *c.unit ? c.unit + 2 : "";
        const std::string printed = run(std::string(c.outline) + "LAST 1\nVOLUME " + v + "\nAREA " + v +
                                        "\nMASS density=2" + u + "\n");
        for (const std::string &line : c.lines) EXPECT_TRUE(has(printed, line)) << c.what << ": " << line << "\n" << printed;
    }
}

TEST_F(SolidMeasures, AHoleIsTakenOffASurfaceWhicheverWayItRuns) {
    // PUNCH cuts the hole with the outline's own turning sense; the two
    // outlines run opposite ways. The length leaves out the bridges to the
    // hole and back.
    const char *outlines[] = {"FACES;(10,0,0),(10,10,0),(0,10,0),(0,0,0),no;\n",
                              "FACES;(0,10,0),(10,10,0),(10,0,0),(0,0,0),no;\n"};
    for (const char *outline : outlines) {
        const std::string printed =
            run(std::string("MOVE (0,0,0)\n") + outline + "PUNCH r=(4,4,0),(6,6,0)\nLAST 1\nAREA\nLENGTH\n");
        EXPECT_TRUE(has(printed, "Area: 96.0000 ")) << outline << printed;
        EXPECT_TRUE(has(printed, "Length: 48.0000 ")) << outline << printed;
    }
}

// A route of two legs of 1000 with a diameter of 100 and a bend radius
// of 150: two pipes of 850 and a quarter bend. Its centre line is
// 1700 + 75 pi long; the bend holds pi / 2 * 150 * 2500 pi.
TEST_F(SolidMeasures, PipesAndBendsOfARouteHaveTheirLengthsAndVolumes) {
    const std::string printed = run(
        "PIPES;A (0,0,0),(1000,0,0),(1000,1000,0);;\nLAST 3\nLENGTH\nVOLUME\n"
        "PARTITION off\nSELECT (900, 10, 0), p\nLENGTH\nVOLUME\n");
    char expected[160];
    std::snprintf(expected, sizeof expected, "Length: %.4f \nVolume: %.4f \nLength: %.4f \nVolume: %.4f \n",
                  1700 + 75 * M_PI, 2 * 850 * 2500 * M_PI + 75 * 2500 * M_PI * M_PI, 75 * M_PI,
                  75 * 2500 * M_PI * M_PI);
    EXPECT_NE(printed.find(expected), std::string::npos) << expected << printed;
}

TEST_F(SolidMeasures, PolygonsOfPointVariablesSkipMissingPoints) {
    // P3 is never given: the triangle P1 P2 P4, area 6, path 3 + 4.
    const std::string printed = run(
        "POINTS P1\\P4\nP1 = (0,0,0)\nP2 = (3,0,0)\nP4 = (3,4,0)\n"
        "AREA P1\\P4\nLENGTH P1\\P4\nP1 = (3,4,0)\nP4 = (0,0,0)\nAREA P1\\P4\n");
    EXPECT_NE(printed.find("Area: 6.0000 \nLength: 7.0000 \n"), std::string::npos) << printed;
    // Reversed, the area is still positive.
    EXPECT_NE(printed.rfind("Point is 0 0 0\nArea: 6.0000 \n"), std::string::npos) << printed;
}

// A typed point on a face of a large solid instance, far from the points
// that place it, selects it; a point beside it does not.
TEST_F(SolidMeasures, ATypedPointOnASolidInstanceSelectsIt) {
    const std::string printed = run(
        "POINTS P1\\P8\n"
        "P1 = (0,0,0)\nP2 = (100,0,0)\nP3 = (100,100,0)\nP4 = (0,100,0)\n"
        "P5 = (0,0,100)\nP6 = (100,0,100)\nP7 = (100,100,100)\nP8 = (0,100,100)\n"
        "EXTRUSION '1111', P1\\P4, P5\\P8, box\nMOVE (0,0,0)\nUFO box\nPARTITION off\n"
        "SELECT (130, 0, 50), u\nTELL 'beside'\nSELECT (100, 0, 5), u\nTELL 'on'\nWHAT\n");
    EXPECT_NE(printed.find("(W) no item found\nbeside\non\nFirst item of the partition: Solid instance 101"),
              std::string::npos)
        << printed;
}

TEST_F(SolidMeasures, AMeshFileThatEndsEarlyMakesNoSolid) {
    {
        std::ofstream f(path("tri.dat"));
        f << "1 0 0 0 1 0 0 0 1 0 1 2 3\n";
    }
    const std::string printed = run("MESH out=m1, fil=tri, num=2, z=-1\nIFERROR TELL 'failed'\n");
    EXPECT_TRUE(has(printed, "** TMESH> Data file syntax error for entry 2")) << printed;
    EXPECT_TRUE(has(printed, "failed")) << printed;
    EXPECT_FALSE(exists("m1.ufo"));
}

}  // namespace
