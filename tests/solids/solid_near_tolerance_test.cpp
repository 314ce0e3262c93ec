// Booleans whose features lie within a few modeller tolerances of the
// part: a shallow pocket in a large box, a lid left thin over a pocket from
// below, boxes whose faces nearly touch, just apart or just overlapping.
// The modeller's tolerance for a part of 100 is about 1e-5; the features
// here are 100 tolerances deep, so a result that snaps them away, keeps
// the tool whole or joins two apart boxes shows in the volume and the
// area. Each result is measured twice: by VOLUME and AREA in the running
// program and by reading its solid file back through the modeller.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/solids/solid_program.h"

namespace {

class SolidNearTolerance : public SolidProgram {};

// The number after "Volume: " or "Area: " in the printed lines, or -1.
double printed_value(const std::string &printed, const std::string &label) {
    const size_t at = printed.find(label + ": ");
    if (at == std::string::npos) return -1.0;
    return std::strtod(printed.c_str() + at + label.size() + 2, nullptr);
}

// The solid item of a 100 cube at the origin.
const char kBox[] = "FRAGMENT 1\nMOVE (0,0,0)\nSOLID;(100,0,0),(100,100,0),(0,100,0),(0,0,0);u100;\n";

TEST_F(SolidNearTolerance, FeaturesAFewTolerancesDeepKeepTheirVolumeAndArea) {
    const double d = 0.001;  // the feature's size
    struct Case {
        const char *what, *tool, *expression;
        double volume, area;
        int shells;
    } cases[] = {
        // A 10 x 10 pocket d deep in the top: its walls add 40 d to the area.
        {"shallow pocket", "MOVE (45,45,99.999)\nSOLID;(55,45,99.999),(55,55,99.999),(45,55,99.999),(45,45,99.999);u10;\n",
         "1 - 2", 1e6 - 100 * d, 60000 + 40 * d, 1},
        // The same pocket cut from below, stopping d under the top.
        {"thin lid", "MOVE (45,45,-10)\nSOLID;(55,45,-10),(55,55,-10),(45,55,-10),(45,45,-10);u109.999;\n", "1 - 2",
         1e6 - 100 * (100 - d), 60000 + 40 * (100 - d), 1},
        // A second cube d beyond the first's face: two shells, nothing lost.
        {"faces just apart", "MOVE (100.001,0,0)\nSOLID;(200.001,0,0),(200.001,100,0),(100.001,100,0),(100.001,0,0);u100;\n",
         "1 | 2", 2e6, 120000, 2},
        // A second cube d into the first: one box 200 - d long.
        {"faces just overlapping", "MOVE (99.999,0,0)\nSOLID;(199.999,0,0),(199.999,100,0),(99.999,100,0),(99.999,0,0);u100;\n",
         "1 | 2", 2e6 - 1e4 * d, 20000 + 400 * (200 - d), 1},
        // Their common part: a slab d thick.
        {"overlap kept", "MOVE (99.999,0,0)\nSOLID;(199.999,0,0),(199.999,100,0),(99.999,100,0),(99.999,0,0);u100;\n",
         "1 & 2", 1e4 * d, 20000 + 400 * d, 1},
    };
    for (const Case &c : cases) {
        const std::string printed = run(std::string(kBox) + "FRAGMENT 2\n" + c.tool + "BOOLEAN result = " +
                                        c.expression + ", r\nIFERROR TELL 'failed'\nLAST 1\nVOLUME\nAREA\n");
        ASSERT_EQ(printed.find("failed"), std::string::npos) << c.what << "\n" << printed;
        // A tenth of the feature's own share: the feature must be there.
        const double slack = 0.1 * 100 * d;
        EXPECT_NEAR(printed_value(printed, "Volume"), c.volume, slack) << c.what << "\n" << printed;
        EXPECT_NEAR(printed_value(printed, "Area"), c.area, 0.1 * 40 * d) << c.what << "\n" << printed;
        EXPECT_NEAR(volume_of("result.ufo"), c.volume, slack) << c.what;
        EXPECT_EQ(shells_of("result.ufo"), c.shells) << c.what;
    }
}

}  // namespace
