// The orientation test and the polygon integrals: the turning sense of a
// unit square either way round (a closing repeat of the first point
// changes nothing), a polygon with no usable vertex, and an extruded unit
// square whose thickness runs along its own normal (the volume comes out
// negative, as the divergence theorem says of an inside-out solid).
#include <gtest/gtest.h>

#include <vector>

#include "commands/solids/measure/mass_properties.h"

namespace {

const double kUp[3] = {0, 0, 1};

TEST(MassProperties, FaceOrienTellsTheTurningSense) {
    struct Case {
        const char *what;
        std::vector<double> points;
        int result, flag;
    } cases[] = {
        {"counter-clockwise", {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, 1, 0},
        {"clockwise", {0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0}, 1, 1},
        {"counter-clockwise, closed", {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0}, 1, 0},
        {"clockwise, closed", {0, 0, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0}, 1, 1},
        {"one point repeated", {2, 2, 0, 2, 2, 0, 2, 2, 0}, 0, -1},
    };
    for (const Case &c : cases) {
        int flag = -1;
        EXPECT_EQ(face_orien(c.points.data(), kUp, int(c.points.size() / 3), &flag), c.result) << c.what;
        EXPECT_EQ(flag, c.flag) << c.what;
    }
}

TEST(MassProperties, AnExtrusionAlongItsOwnNormalIsInsideOut) {
    const double square[12] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    const int markers[4] = {1, 1, 1, 1};
    const double down[3] = {0, 0, -1}, away[3] = {0, 0, 1};
    MeasureFlags flags;
    flags.area = flags.volume = 1;
    struct Case {
        const double *bottom, *top;
        double volume3;
    } cases[] = {{down, away, 3.0}, {kUp, down, -3.0}};
    for (const Case &c : cases) {
        MassSums sums;
        mass_solid(square, nullptr, c.bottom, c.top, away, markers, 4, true, flags, 1.0, &sums);
        EXPECT_NEAR(sums.volume3, c.volume3, 1e-12);
        EXPECT_NEAR(sums.area, 6.0, 1e-12);
    }
}

}  // namespace
