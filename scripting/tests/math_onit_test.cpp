// Math.onit called from Python over a table of points and lines, each
// answer set beside the test's own reckoning: a point lies on the line
// through a and b when it is one of them or when a-p and a-b are parallel
// (their cross product is 0; the table's points are whole numbers, so the
// product is exact).
#include <array>
#include <cstdio>
#include <string>

#include "scripting/tests/scripting_fixture.h"

namespace {

using P = std::array<long, 3>;

bool on_line(const P &p, const P &a, const P &b) {
    if (p == a || p == b) return true;
    if (a == b) return false;
    const P u = {p[0] - a[0], p[1] - a[1], p[2] - a[2]}, v = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    return u[1] * v[2] - u[2] * v[1] == 0 && u[2] * v[0] - u[0] * v[2] == 0 && u[0] * v[1] - u[1] * v[0] == 0;
}

std::string tuple(const P &p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%ld,%ld,%ld)", p[0], p[1], p[2]);
    return text;
}

TEST_F(Scripting, MathOnitAnswersWhetherThePointLiesOnTheLineThroughTwoPoints) {
    const struct {
        P p, a, b;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}},     // the start
        {{10, 0, 0}, {0, 0, 0}, {10, 0, 0}},    // the end
        {{4, 0, 0}, {0, 0, 0}, {10, 0, 0}},     // between
        {{25, 0, 0}, {0, 0, 0}, {10, 0, 0}},    // beyond the end
        {{-7, 0, 0}, {0, 0, 0}, {10, 0, 0}},    // behind the start
        {{5, 1, 0}, {0, 0, 0}, {10, 0, 0}},     // beside
        {{0, 0, 3}, {0, 0, 0}, {10, 0, 0}},     // square off the start
        {{3, 6, 9}, {1, 2, 3}, {2, 4, 6}},      // a slanting line in space
        {{3, 6, 10}, {1, 2, 3}, {2, 4, 6}},
        {{-1, -2, -3}, {1, 2, 3}, {2, 4, 6}},
        {{5, -3, 2}, {5, 7, 2}, {5, 1, 2}},     // along y, backwards
        {{6, -3, 2}, {5, 7, 2}, {5, 1, 2}},
        {{1, 1, 1}, {2, 2, 2}, {2, 2, 2}},      // no line: a and b coincide
    };
    ASSERT_TRUE(console({"import Math"}).empty());
    int on = 0, off = 0;
    for (const auto &c : cases) {
        const std::string call = "Math.onit(" + tuple(c.p) + ", " + tuple(c.a) + ", " + tuple(c.b) + ")";
        const bool expected = on_line(c.p, c.a, c.b);
        (expected ? on : off) += 1;
        EXPECT_EQ(value(call.c_str()), expected ? "1" : "0") << call;
    }
    // The table holds both answers, so an answer that never changes fails.
    EXPECT_GT(on, 2);
    EXPECT_GT(off, 2);
}

}  // namespace
