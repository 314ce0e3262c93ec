// The unit table, the kernel constants and the undefined-point marker,
// rounding, and the arc segment and pipe facet counts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "kernel/geometry/constants.h"
#include "kernel/state/current_attributes.h"
#include "kernel/geometry/rounding.h"
#include "kernel/geometry/units.h"

namespace {

// Checks the numeric base of the geometry code: unit ratios, kernel constants, rounding, and the
// step and facet counts for arcs and pipes. Most tests run a table of cases through one function,
// with the limits and odd inputs among the rows. The constants, the current approximation and the
// surface tolerance are global state, so a test sets them before its calls, and the facet test
// puts the tolerance and attributes back.
TEST(Units, RatiosFromTheUnitTable) {
    struct Case {
        const char *a, *b;
        double ratio;
    } cases[] = {
        {"KM", "M", 1000.0},   {"IN", "MM", 25.4},    {"MM", "IN", 1 / 25.4}, {"MI", "KM", 1.609344},
        {"FT", "IN", 12.0},    {"YD", "FT", 3.0},     {"DC", "M", 10.0},      {"HC", "CM", 10000.0},
        {"km", "m ", 1000.0},  {"PP", "MM", 1.0},     {"M", "M", 1.0},        {"XX", "MM", 1.0},
        {"MM", "", 1.0},       {"KMX", "M", 1.0},
    };
    // A ratio says how many of the second unit make one of the first, so KM over M is 1000. Case
    // and trailing blanks do not matter. An unknown or empty name gives 1, and "KMX" counts as
    // unknown although it begins with KM.
    for (const Case &c : cases) EXPECT_NEAR(ratio_of_units(c.a, c.b), c.ratio, 1e-12 * c.ratio) << c.a << "/" << c.b;
    EXPECT_EQ(unit_table()[8].factor, 25.4);
    // A table entry may be negative, while the ratios tested above all come out positive. Code
    // that reads the table directly must allow for the sign.
    EXPECT_EQ(unit_table()[11].factor, -1609.344);

    int km, m;
    // unit_factor takes each name as four characters packed into an int and padded with blanks.
    // Copying the bytes gives the same layout on any byte order.
    std::memcpy(&km, "KM  ", 4);
    std::memcpy(&m, "M   ", 4);
    EXPECT_EQ(unit_factor(&km, &m), 1000.0);
    EXPECT_EQ(unit_factor(&m, &m), 1.0);
}

TEST(KernelConstants, TableValuesThenFullPrecision) {
    // A fresh record holds the seven-digit values of the start-up tables.
    kernel_constants() = KernelConstants();
    EXPECT_EQ(kernel_constants().pi, 3.141593);
    EXPECT_EQ(kernel_constants().rad_per_degree, 0.01745329);
    // From here on the constants have full precision, and the checks compare exactly. Tests that
    // rely on exact angles must make this call first.
    kernel_constants_compute();
    EXPECT_EQ(kernel_constants().pi, std::acos(-1.0));
    EXPECT_EQ(kernel_constants().half_pi, std::acos(0.0));
    EXPECT_EQ(kernel_constants().rad_per_degree, std::acos(-1.0) / 180.0);
    EXPECT_EQ(angle_unit_factor(), kernel_constants().rad_per_degree);
    EXPECT_EQ(undefined_point_value(), 0.01745329);  // never recomputed
}

TEST(KernelConstants, UndefinedPointIsRecognisedByItsBits) {
    double p[3] = {undefined_point_value(), 0, 0};
    uint64_t bits;
    std::memcpy(&bits, &p[0], 8);
    // The marker is the seven-digit value, fixed to the bit. The next double above it and the
    // exact radians of one degree are both ordinary coordinates, so a comparison with a tolerance
    // would wrongly take them for undefined.
    EXPECT_EQ(bits, 0x3F91DF467707C94DULL);
    EXPECT_EQ(is_undefined_point(p), 1);
    p[1] = 99;  // only x counts
    EXPECT_EQ(is_undefined_point(p), 1);
    double near[3] = {std::nextafter(0.01745329, 1.0), 0, 0}, degree[3] = {std::acos(-1.0) / 180, 0, 0};
    EXPECT_EQ(is_undefined_point(near), 0);
    EXPECT_EQ(is_undefined_point(degree), 0);
}

TEST(Rounding, StepsAndWindowIntegers) {
    struct Step {
        double x, step, want;
    } steps[] = {{7.5, 5, 10}, {7.4, 5, 5}, {-7.5, 5, -10}, {3, 0, 3}, {7.5, -5, 10}, {-0.2, 0.5, -0.0}, {12, 4, 12}};
    // Halves go away from zero: 7.5 / 5 = 1.5 gives 2 steps, so 10, and -7.5 gives -10. A step of
    // 0 returns the value unchanged, and the sign of the step is ignored.
    for (const Step &s : steps) EXPECT_EQ(round_to_step(&s.x, &s.step), s.want) << s.x << " " << s.step;
    struct Whole {
        double x;
        int want;
    } wholes[] = {{2.5, 3},   {-2.5, -3}, {2.49, 2}, {-0.4, 0}, {1e20, 2147483647}, {-1e20, -2147483647},
                  {std::numeric_limits<double>::quiet_NaN(), 0}};
    // Values too large for an int are held at plus or minus 2147483647, and a value that is no
    // number gives 0.
    for (const Whole &w : wholes) EXPECT_EQ(round_to_window(&w.x), w.want) << w.x;
}

TEST(Rounding, ArcStepsFollowTheFullCircleCount) {
    const double pi = std::acos(-1.0);
    kernel_constants_compute();
    struct Case {
        double angle;
        int full, n;
    } cases[] = {{2 * pi, 16, 16}, {pi, 16, 8}, {-pi, 16, 8}, {pi / 2 + 0.01, 16, 5}, {0.1, 16, 1}, {0, 16, 1},
                 {2 * pi, 0, 1}};
    for (const Case &c : cases) {
        double cs = 0, sn = 0;
        int n = -1;
        // The count is the arc's share of the full circle, rounded up and at least 1. For pi / 2 +
        // 0.01 with 16 steps the share is about 4.03, so 5. The cosine and sine belong to one
        // signed step, so -pi turns by -pi / 8.
        arc_step_count(c.angle, c.full, &cs, &sn, &n);
        EXPECT_EQ(n, c.n) << c.angle << " " << c.full;
        EXPECT_NEAR(cs, std::cos(c.angle / c.n), 1e-15);
        EXPECT_NEAR(sn, std::sin(c.angle / c.n), 1e-15);
    }
    // Angles that are no number: one step that does not turn.
    for (double angle : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity()}) {
        double cs = 0, sn = 1;
        int n = -1, full = 16;
        arc_step_count(angle, full, &cs, &sn, &n);
        EXPECT_EQ(n, 1) << angle;
        EXPECT_EQ(cs, 1.0) << angle;
        EXPECT_EQ(sn, 0.0) << angle;
    }
}

TEST(Rounding, PipeFacetsFromTheSurfaceTolerance) {
    kernel_constants_compute();
    int twenty = 20;
    set_current_approximation(&twenty);
    struct Case {
        double tol, r1, r2;
        int want;
    } cases[] = {
        {0.0, 10, 10, 20},         // no tolerance: the current approximation
        {0.5, 10, 0, 9},           // pi / acos(0.95) = 9.89
        {-0.5, 10, 0, 9},          // the tolerance counts without its sign
        {0.5, 1e-8, 10, 9},        // first radius too small: the second
        {5.0, 10, 0, 6},           // d = 3: at least 6
        {50.0, 10, 0, 6},          // beyond the radius
        {1e-9, 1000, 0, 256},      // very fine: at most 256
        {0.5, 0, 0, 6},            // no radius at all
    };
    for (const Case &c : cases) {
        set_surftol(&c.tol);
        // The count is pi / acos(1 - tol / r) with the fraction dropped, then held between 6 and
        // 256. For tolerance 5 and radius 10 that is pi / acos(0.5) = 3, raised to 6.
        EXPECT_EQ(pipe_facet_count(&c.r1, &c.r2), c.want) << c.tol << " " << c.r1;
    }
    double zero = 0;
    // Tolerance and attributes are global, so both are put back for the tests that follow.
    set_surftol(&zero);
    current_attributes() = CurrentAttributes();
}

}  // namespace
