// Booleans typed in the running program whose operands meet flush, face
// on face: a box standing against the wall of a notch an earlier
// difference left in a seven-sided prism, and a box united flush with
// three faces of an earlier union of three. Each result is measured by
// VOLUME and by reading its solid file back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/solids/solid_program.h"

namespace {

class SolidFlushBooleans : public SolidProgram {};

double printed_volume(const std::string &printed) {
    const size_t at = printed.find("Volume: ");
    return at == std::string::npos ? -1.0 : std::strtod(printed.c_str() + at + 8, nullptr);
}

// An extruded box from lo to hi in fragment f.
std::string box(int f, double x0, double y0, double z0, double x1, double y1, double z1) {
    char s[300];
    std::snprintf(s, sizeof s, "FRAGMENT %d\nMOVE (%g,%g,%g)\nSOLID;(%g,%g,%g),(%g,%g,%g),(%g,%g,%g),(%g,%g,%g);u%g;\n", f,
                  x0, y0, z0, x1, y0, z0, x1, y1, z0, x0, y1, z0, x0, y0, z0, z1 - z0);
    return s;
}

TEST_F(SolidFlushBooleans, FlushOperandsKeepEveryPart) {
    const std::string prism =
        "FRAGMENT 1\nPOINTS P1\\P7\nP1 = (0.6938,3.8005,0.5)\nP2 = (0.6539,2.2824,0.5)\nP3 = (1.8159,1.3047,0.5)\n"
        "P4 = (3.3048,1.6036,0.5)\nP5 = (3.9994,2.9540,0.5)\nP6 = (3.3767,4.3390,0.5)\nP7 = (1.9056,4.7158,0.5)\n"
        "MOVE P1\nSOLID;P2,P3,P4,P5,P6,P7,P1;u1.5;\n";
    const struct {
        const char *what;
        std::string items, expression;
        double volume;
    } cases[] = {
        // Open CASCADE's volume of the same facets (the differential
        // test's prism notch chain computes it): the notch, 0.125, is
        // not filled.
        {"prism less a box, with a box against the notch",
         prism + box(2, 1, 3, 0, 1.5, 3.5, 1) + box(3, 1.5, 3, 0, 2, 3.5, 3.5), "(1 - 2) | 3", 12.9454053},
        // 3.375 + 0.75 + 0.5 + 0.5, less the 0.25 the last box shares
        // with the second.
        {"box flush with three faces of a union",
         box(1, 1.5, 0.5, 1.5, 3, 2, 3) + box(2, 0.5, 2, 1.5, 2, 3, 2) + box(3, 2, 2, 1.5, 3, 2.5, 2.5) +
             box(4, 0.5, 2.5, 1, 1.5, 3, 2),
         "((1 | 2) | 3) | 4", 4.875},
    };
    for (const auto &c : cases) {
        const std::string printed =
            run(c.items + "BOOLEAN result = " + c.expression + ", r\nIFERROR TELL 'failed'\nLAST 1\nVOLUME\n");
        ASSERT_EQ(printed.find("failed"), std::string::npos) << c.what << "\n" << printed;
        EXPECT_NEAR(printed_volume(printed), c.volume, 1e-4) << c.what << "\n" << printed;
        EXPECT_NEAR(volume_of("result.ufo"), c.volume, 1e-7) << c.what;
        EXPECT_EQ(shells_of("result.ufo"), 1) << c.what;
    }
}

}  // namespace
