// The named-pattern generator: line positions over an outline with a hole,
// dashes and their phase, the shift of each line along the set, and the
// line sets that lay nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/styles/hatch_patterns.h"

namespace {

struct Stroke {
    double ax, ay, bx, by;
};

std::vector<Stroke> strokes(const std::vector<std::vector<double>> &rings, const NamedHatch &h,
                            const double reference[2] = nullptr) {
    const double zero[2] = {0, 0};
    std::vector<Stroke> out;
    hatch_pattern_segments(rings, h, reference ? reference : zero, 100000,
                           [&](const double a[2], const double b[2]) { out.push_back({a[0], a[1], b[0], b[1]}); });
    std::sort(out.begin(), out.end(), [](const Stroke &p, const Stroke &q) {
        return std::min(p.ay, p.by) != std::min(q.ay, q.by) ? std::min(p.ay, p.by) < std::min(q.ay, q.by)
                                                            : std::min(p.ax, p.bx) < std::min(q.ax, q.bx);
    });
    return out;
}

NamedHatch one_set(float angle, float dx, float dy, std::vector<float> dashes) {
    NamedHatch h;
    HatchPatternLine l;
    l.angle = angle;
    l.delta_x = dx;
    l.delta_y = dy;
    for (size_t k = 0; k < dashes.size(); ++k) l.dash[k] = dashes[k];
    h.lines.push_back(l);
    return h;
}

const std::vector<double> kSquare = {0, 0, 10, 0, 10, 10, 0, 10};

}  // namespace

TEST(HatchPatternLines, SolidLinesStepAcrossAndLeaveHolesEmpty) {
    const std::vector<Stroke> s = strokes({kSquare}, one_set(0, 0, 1, {}));
    ASSERT_EQ(s.size(), 9u);  // y = 1 .. 9: the edges at 0 and 10 lay none
    for (size_t k = 0; k < s.size(); ++k) {
        EXPECT_NEAR(s[k].ay, double(k + 1), 1e-9);
        EXPECT_NEAR(std::min(s[k].ax, s[k].bx), 0, 1e-9);
        EXPECT_NEAR(std::max(s[k].ax, s[k].bx), 10, 1e-9);
    }
    // A hole from 4.5 to 5.5 cuts the line at y = 5 in two.
    const std::vector<Stroke> holed = strokes({kSquare, {4.5, 4.5, 5.5, 4.5, 5.5, 5.5, 4.5, 5.5}}, one_set(0, 0, 1, {}));
    ASSERT_EQ(holed.size(), 10u);
    EXPECT_NEAR(holed[4].ay, 5, 1e-9);
    EXPECT_NEAR(std::max(holed[4].ax, holed[4].bx), 4.5, 1e-9);
    EXPECT_NEAR(std::min(holed[5].ax, holed[5].bx), 5.5, 1e-9);
    // Lines at 90 degrees run up the square.
    const std::vector<Stroke> up = strokes({kSquare}, one_set(90, 0, 2.5, {}));
    ASSERT_EQ(up.size(), 3u);
    for (const Stroke &k : up) EXPECT_NEAR(k.ax, k.bx, 1e-9);
}

TEST(HatchPatternLines, DashesKeepTheirPhaseAndShiftLineByLine) {
    using Spans = std::vector<std::pair<double, double>>;
    auto spans = [](const std::vector<Stroke> &s) {
        Spans got;
        for (const Stroke &k : s) got.push_back({std::min(k.ax, k.bx), std::max(k.ax, k.bx)});
        return got;
    };
    auto expect = [](const Spans &got, const Spans &want, const char *what) {
        ASSERT_EQ(got.size(), want.size()) << what;
        for (size_t k = 0; k < want.size(); ++k) {
            EXPECT_NEAR(got[k].first, want[k].first, 1e-6) << what << " " << k;
            EXPECT_NEAR(got[k].second, want[k].second, 1e-6) << what << " " << k;
        }
    };
    // Dash 2, gap 1 over the line y = 5 of the square: the dashes start at
    // multiples of 3 from the base point.
    NamedHatch h = one_set(0, 0, 5, {2, -1});
    expect(spans(strokes({kSquare}, h)), {{0, 2}, {3, 5}, {6, 8}, {9, 10}}, "from the origin");
    // A base point at x = 1 moves every dash by 1.
    const double reference[2] = {1, 0};
    expect(spans(strokes({kSquare}, h, reference)), {{1, 3}, {4, 6}, {7, 9}}, "from x = 1");
    // Delta-x 1 moves the dashes of line n by n (the line at y = 5 is line 1).
    h.lines[0].delta_x = 1;
    expect(spans(strokes({kSquare}, h)), {{1, 3}, {4, 6}, {7, 9}}, "shifted line");
    // The same by the pattern's origin, turned with the pattern: origin
    // (0, -1) turned by 90 degrees is x = 1.
    NamedHatch turned = one_set(0, 0, 5, {2, -1});
    turned.angle = 90;
    turned.origin[1] = -1;
    expect(spans(strokes({kSquare}, turned)), {{1, 3}, {4, 6}, {7, 9}}, "turned origin");
    // The dot of "2, -1, 0, -1" is laid too: dash, gap, dot, gap.
    expect(spans(strokes({kSquare}, one_set(0, 0, 5, {2, -1, 0, -1}))), {{0, 2}, {3, 3}, {4, 6}, {7, 7}, {8, 10}},
           "dots");
}

TEST(HatchPatternLines, SetsThatLayNothingOrAreSolid) {
    struct Case {
        std::vector<float> dashes;
        float dy;
        size_t strokes;
    };
    const Case cases[] = {
        {{}, 0, 0},        // no distance between lines
        {{2}, 5, 1},       // one dash alone: solid
        {{2, 0, 0, 0}, 5, 1},
        {{}, 20, 0},       // wider than the square: no line inside
        {{1, -1}, 5, 5},   // [0,1] [2,3] [4,5] [6,7] [8,9]
    };
    for (const Case &c : cases)
        EXPECT_EQ(strokes({kSquare}, one_set(0, 0, c.dy, c.dashes)).size(), c.strokes) << c.dy;
}
