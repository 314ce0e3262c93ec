// Generic dimensions: the reference checks with their error codes and
// messages, the evaluation of distance, angle, radius and projection, the
// fixed distance, the measured value, and the items the builder front
// makes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/generic_dimensions/gdims.h"
#include "kernel/containers/arrays.h"
#include "kernel/messages/output.h"
#include "model/store/item_access.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"

namespace {

// Builds small models, makes a g-dimension over them through the same checking entry the builder
// front uses, and compares the evaluated geometry with hand-worked coordinates. The usual path is
// point, line, series or circle for the references, then gdim for the new item, then evaluate for
// its geometry; some tests call the evaluators directly to set gaps and the fixed distance
// themselves. The item stacks, the fixed distance flag and the output sink are shared state
// outside the fixture, so they are reset around each test.
class Gdims : public ::testing::Test {
protected:
    void SetUp() override {
        MUSTK_resetStacks();
        gdim_set_fixed_distance_flag(0);
        lines.clear();
        // The sink holds this fixture's address, so TearDown has to remove it before the fixture
        // is destroyed; a later message would otherwise write into a dead vector.
        set_output_sink([this](const std::string &line) { lines.push_back(line); });
    }
    void TearDown() override {
        reset_output_sink();
        gdim_set_fixed_distance_flag(0);
        MUSTK_resetStacks();
        int all = -1;
        mafree(&all);
    }
    // Each line is closed with a bar, so an empty line stays visible: an empty line followed by
    // "x" reads "|x|".
    std::string output() const {
        std::string all;
        for (const std::string &l : lines) all += l + "|";
        return all;
    }
    // Static, like the other item helpers, because the captureless lambdas in the distance table
    // call it without a fixture object.
    static int point(double x, double y, double z = 0) {
        const double p[3] = {x, y, z};
        int id = 0;
        EXPECT_EQ(build_point_item(1, 1, 0, p, &id), 1);
        return id;
    }
    static int line(const std::vector<double> &p, const std::vector<double> &d) {
        int id = 0;
        EXPECT_EQ(build_line_item(1, 32769, 0, p.data(), d.data(), &id), 1);
        return id;
    }
    // Packs each point into a 28-byte row: three doubles (24 bytes) and a 4-byte word that is 0
    // for the first point and 32769 for the rest. Each inner vector must hold three numbers, since
    // 24 bytes are copied from it unchecked. Two points give the segment of the tests, three a
    // polyline.
    static int series(const std::vector<std::vector<double>> &points) {
        int size = 28, count = int(points.size()), handle = 0, status = 0;
        maallc(&size, &count, &handle, &status);
        std::vector<unsigned char> bytes(points.size() * 28, 0);
        for (size_t k = 0; k < points.size(); ++k) {
            std::memcpy(&bytes[28 * k], points[k].data(), 24);
            const int32_t word = k ? 32769 : 0;
            std::memcpy(&bytes[28 * k + 24], &word, 4);
        }
        int first = 1, id = 0;
        // The store position counts from 1, so first = 1 with the full count writes the whole
        // array in one call. The handle is freed only after the item has been built from it.
        mastor(&handle, &first, &count, bytes.data());
        EXPECT_EQ(build_vector_series_item(1, count, handle, 0, 0, nullptr, nullptr, &id), 1);
        mafree(&handle);
        return id;
    }
    // The circle is an arc that starts on the positive x side of its centre and sweeps 2 pi about
    // the z axis.
    static int circle(double x, double y, double radius) {
        const double c[3] = {x, y, 0}, s[3] = {1, 0, 0}, n[3] = {0, 0, 1};
        int id = 0;
        EXPECT_EQ(build_arc_item(1, c, s, n, radius, 2 * M_PI, 32769, &id), 1);
        return id;
    }
    // Builds a g-dimension of the kind over the references with the text at
    // t and gaps g; the new id, or 0 with *error.
    static int gdim(int kind, std::vector<int> refs, std::vector<double> t, int *error, double gap = 0,
                    double fixed = 0, const char *text = "#") {
        // The entry reads four references, so shorter lists are padded with 0. refs is a copy,
        // which leaves the caller's list as it was.
        refs.resize(4, 0);
        const int elements[4] = {0, 0, 0, 0}, modes[2] = {1, 1};
        // The fixed distance sits at index 4, that is 32 bytes into the stored values, which is
        // where the builder test reads it back. The single gap argument serves both extension
        // lines.
        const double values[7] = {2.5, 2.5, 1, 0, fixed, gap, gap};
        int id = 0;
        gdim_check_and_add(kind, refs.data(), elements, t.data(), values, 1, 1.0, 1, 1023, 32769, modes, 0,
                           int(std::strlen(text)), text, &id, error);
        return id;
    }
    // Uses EXPECT and not ASSERT because a fatal assertion returns without a value and cannot
    // stand in a function that returns the geometry. A failed evaluation therefore still hands
    // back the geometry, zeroed at the start.
    static GdimGeometry evaluate(int id) {
        GdimGeometry g{};
        double normal[3];
        int error = 0;
        EXPECT_EQ(gdim_evaluate_item(item_find_by_id(id), &g, normal, &error), 1);
        EXPECT_EQ(error, 0);
        return g;
    }
    std::vector<std::string> lines;
};

// want needs at least three numbers. Coordinates are compared one at a time, so a failure names
// the axis as well as the case.
void expect_point(const double got[3], std::vector<double> want, const std::string &what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[size_t(i)], 1e-9) << what << " coordinate " << i;
}

TEST_F(Gdims, DistanceRunsThroughTheTextBetweenPointsSegmentsAndLines) {
    // The references are functions, not ids, so a case's items come into being only when the loop
    // reaches it.
    struct Case {
        const char *name;
        int (*first)();
        int (*second)();
        std::vector<double> t, d1, d2, p1, p2;
    };
    // With two segments at x = 0 (y 0 to 4) and x = 6 (y 1 to 8) and the text at y = 5, the feet
    // are (0,5) and (6,5). The extension lines start at the nearer ends: (0,4) is 1 away against
    // 5, and (6,8) is 3 away against 4. An unbounded line has no end to choose, so its p equals
    // its d.
    const Case cases[] = {
        {"two points, text above: a parallel line through the text", [] { return point(0, 0); },
         [] { return point(10, 0); }, {4, 3, 0}, {0, 3, 0}, {10, 3, 0}, {0, 0, 0}, {10, 0, 0}},
        {"two points, text behind the first: the points themselves", [] { return point(0, 0); },
         [] { return point(10, 0); }, {-4, 3, 0}, {0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {10, 0, 0}},
        {"point and segment: feet through the text", [] { return point(0, 2); },
         [] { return series({{5, -1, 0}, {5, 9, 0}}); }, {3, 6, 0}, {0, 6, 0}, {5, 6, 0}, {0, 2, 0}, {5, 9, 0}},
        {"segment and point: the mirror case", [] { return series({{5, -1, 0}, {5, 9, 0}}); },
         [] { return point(0, 2); }, {3, 6, 0}, {5, 6, 0}, {0, 6, 0}, {5, 9, 0}, {0, 2, 0}},
        {"two segments: the ends nearer the feet", [] { return series({{0, 0, 0}, {0, 4, 0}}); },
         [] { return series({{6, 1, 0}, {6, 8, 0}}); }, {3, 5, 0}, {0, 5, 0}, {6, 5, 0}, {0, 4, 0}, {6, 8, 0}},
        {"segment and line: a line's extension starts at its foot", [] { return series({{0, 0, 0}, {0, 4, 0}}); },
         [] { return line({6, 0, 0}, {0, 1, 0}); }, {3, 5, 0}, {0, 5, 0}, {6, 5, 0}, {0, 4, 0}, {6, 5, 0}},
    };
    for (const Case &c : cases) {
        int error = 0;
        const int id = gdim(kGdimDistance, {c.first(), c.second()}, c.t, &error);
        ASSERT_NE(id, 0) << c.name << " error " << error;
        const GdimGeometry g = evaluate(id);
        expect_point(g.d1, c.d1, std::string(c.name) + " d1");
        expect_point(g.d2, c.d2, std::string(c.name) + " d2");
        expect_point(g.p1, c.p1, std::string(c.name) + " p1");
        expect_point(g.p2, c.p2, std::string(c.name) + " p2");
        // gdim passes no gap here, so the extension length is the full way from p to d: 3 in the
        // first case, from (0,0) to (0,3).
        EXPECT_NEAR(g.l1, std::hypot(c.d1[0] - c.p1[0], c.d1[1] - c.p1[1]), 1e-9) << c.name;
        EXPECT_NEAR(gdim_measured_value(kGdimDistance, g.d1, g.d2, g.p1, g.p2),
                    std::hypot(c.d1[0] - c.d2[0], c.d1[1] - c.d2[1]), 1e-9)
            << c.name;
    }
}

TEST_F(Gdims, GapsShortenTheExtensionLinesAndTheFixedDistanceMovesTheLine) {
    const int a = point(0, 0), b = point(10, 0);
    // The order is text position, first gap, second gap, fixed distance flag, e. The input goes in
    // by address because e can be written back.
    GdimEvalInput in{{4, 3, 0}, 1, 5, 0, 0};
    GdimGeometry g;
    int error = 0;
    ASSERT_EQ(gdim_eval_distance(item_find_by_id(a), item_find_by_id(b), &in, &g, &error), 1);
    // Three units from each point to the line: a gap of 1 leaves 2, one of 5 nothing.
    EXPECT_NEAR(g.l1, 2, 1e-12);
    expect_point(g.p1, {0, 1, 0}, "p1 after its gap");
    // The second gap of 5 exceeds the 3 available, so the length stops at 0 instead of going
    // negative, and p2 falls on d2.
    EXPECT_EQ(g.l2, 0);
    expect_point(g.p2, {10, 3, 0}, "p2 swallowed by its gap");

    // Flag on, e 0: e is taken from the geometry; e 7: the line moves to 7.
    in = GdimEvalInput{{4, 3, 0}, 0, 0, 1, 0};
    ASSERT_EQ(gdim_eval_distance(item_find_by_id(a), item_find_by_id(b), &in, &g, &error), 1);
    // The text lies 3 above the points, so e comes back as 3. A given e wins over the text: with 7
    // the line runs at y = 7 although the text is still at y = 3.
    EXPECT_NEAR(in.e, 3, 1e-12);
    in = GdimEvalInput{{4, 3, 0}, 0, 0, 1, 7};
    ASSERT_EQ(gdim_eval_distance(item_find_by_id(a), item_find_by_id(b), &in, &g, &error), 1);
    expect_point(g.d1, {0, 7, 0}, "moved d1");
    expect_point(g.d2, {10, 7, 0}, "moved d2");
    EXPECT_NEAR(g.l2, 7, 1e-12);
}

// The factor from radians to degrees is slightly larger than 180 / pi, so a right angle measures
// about 90.000013. Putting the exact factor in its place would break these expectations.
TEST_F(Gdims, PerpendicularLinesMeasureTheOldDegreeFactorsNinety) {
    int error = 0;
    // The text (3,4) is 5 from the vertex, which makes the arc radius 5 and puts the arc ends at
    // (5,0) and (0,5).
    const int id = gdim(kGdimAngle, {series({{1, 0, 0}, {8, 0, 0}}), line({0, 1, 0}, {0, 1, 0})}, {3, 4, 0}, &error);
    ASSERT_NE(id, 0) << error;
    const GdimGeometry g = evaluate(id);
    expect_point(g.c, {0, 0, 0}, "vertex");
    expect_point(g.d1, {5, 0, 0}, "arc end on the segment");
    expect_point(g.d2, {0, 5, 0}, "arc end on the line");
    // Inside the segment: no extension, the start one unit towards the vertex.
    EXPECT_EQ(g.l1, 0);
    expect_point(g.p1, {4, 0, 0}, "p1");
    // For an angle the four points go in as two pairs, one per leg: d1 with p1, then d2 with p2.
    // The other kinds measured here take d1, d2, p1, p2, so the order must follow the kind.
    const double value = gdim_measured_value(kGdimAngle, g.d1, g.p1, g.d2, g.p2);
    EXPECT_NEAR(value, 90.000013, 1e-6);
    EXPECT_GT(value - 90, 1e-5);
    // Lines given from their intersection outwards measure the same.
    const double vertex[3] = {0, 0, 0}, on_x[3] = {3, 0, 0}, on_y[3] = {0, 2, 0};
    // The legs are 3 and 2 long and give the same value, so only their directions count.
    EXPECT_NEAR(gdim_measured_value(kGdimAngle, vertex, on_x, vertex, on_y), 90.000013, 1e-6);

    // The text beyond the segment's far end: the extension reaches back to it.
    GdimEvalInput in{{9, 12, 0}, 0.5, 0, 0, 0};
    GdimGeometry far;
    ASSERT_EQ(gdim_eval_angle(item_find_by_id(series({{1, 0, 0}, {8, 0, 0}})), item_find_by_id(line({0, 1, 0}, {0, 1, 0})),
                              &in, &far, &error),
              1);
    expect_point(far.d1, {15, 0, 0}, "far d1");
    EXPECT_NEAR(far.l1, 6.5, 1e-12);
    expect_point(far.p1, {8.5, 0, 0}, "far p1");
}

// The text's direction from the centre picks the point on the circle, and its distance picks the
// side. For radius 2, a text at distance 1 gives a line from 0 to 2, one at distance 5 a line from
// 2 to 4. Both are one radius long, so the measured value is 2 either way.
TEST_F(Gdims, RadiusRunsFromTheCentreOrFromTheCircleOutwards) {
    const int arc = circle(0, 0, 2);
    int error = 0;
    GdimGeometry g = evaluate(gdim(kGdimRadius, {arc}, {1, 0, 0}, &error));
    expect_point(g.d1, {0, 0, 0}, "text inside: from the centre");
    expect_point(g.d2, {2, 0, 0}, "to the circle");
    g = evaluate(gdim(kGdimRadius, {arc}, {0, 5, 0}, &error));
    expect_point(g.d2, {0, 2, 0}, "text outside: from the circle");
    expect_point(g.d1, {0, 4, 0}, "to twice the radius");
    EXPECT_NEAR(gdim_measured_value(kGdimRadius, g.d1, g.d2, g.p1, g.p2), 2, 1e-12);
}

// The points span y from 0 to 6. A text at y = 9 is outside that span and gives the horizontal
// line at y = 9; one at y = 3 is inside and gives the vertical line at x = 12, which measures 6.
// The text has z = 0 but the results have z = 1, the height of the points.
TEST_F(Gdims, ProjectionIsHorizontalOutsideThePointsAndVerticalBetweenThem) {
    const int a = point(0, 0, 1), b = point(10, 6, 1);
    int error = 0;
    GdimGeometry g = evaluate(gdim(kGdimProjection, {a, b}, {4, 9, 0}, &error));
    expect_point(g.d1, {0, 9, 1}, "above both: horizontal");
    expect_point(g.d2, {10, 9, 1}, "horizontal");
    g = evaluate(gdim(kGdimProjection, {a, b}, {12, 3, 0}, &error));
    expect_point(g.d1, {12, 0, 1}, "between: vertical");
    expect_point(g.d2, {12, 6, 1}, "vertical");
    EXPECT_NEAR(gdim_measured_value(kGdimProjection, g.d1, g.d2, g.p1, g.p2), 6, 1e-12);

    // A point and a line: not supported, said once, no item and no code.
    lines.clear();
    // This refusal leaves error at 0, so a caller has to look at the id to learn that nothing was
    // made.
    EXPECT_EQ(gdim(kGdimProjection, {a, line({0, 0, 0}, {1, 0, 0})}, {1, 1, 0}, &error), 0);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(output(), "(E) GDIMENSION not supported.|");
}

TEST_F(Gdims, RefusedReferencesGiveTheirCodesAndMessages) {
    // The references are built once and shared by the refused and the accepted cases; s has two
    // points and counts as a segment, poly and poly2 have three.
    const int p = point(0, 0), q = point(3, 3), l = line({0, 0, 0}, {1, 0, 0});
    const int s = series({{0, 0, 0}, {1, 0, 0}}), poly = series({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    const int poly2 = series({{5, 0, 0}, {6, 0, 0}, {6, 1, 0}}), arc = circle(0, 0, 1), arc2 = circle(0, 0, 3);
    struct Case {
        int kind;
        std::vector<int> refs;
        int error;
        const char *message;
    };
    // The order of references matters: symmetric refuses {p, arc, q} yet accepts {p, q, arc}
    // further down. Equal distance with three references gives -1 and not -13, because the padded
    // fourth id 0 is looked up and no item is found.
    const Case cases[] = {
        {0, {p, q}, -11, "\n G-Dimension type not existent"},
        {-3, {p, q}, -11, "\n G-Dimension type not existent"},
        {kGdimParallel, {p, l}, -6, "\n G-Dimension constraint parallel not applicable"},
        {kGdimDistance, {poly, poly2}, -3, "\n G-Dimension between polylines is not supported"},
        {kGdimDistance, {p, 999}, -1, "\n G-Dimension refers to an unreacheble item"},
        {kGdimRadius, {l}, -4, "\n G-Dimension radius not applicable"},
        {kGdimAngle, {p, l}, -10, "\n G-Dimension angular not applicable"},
        {kGdimPerpendicular, {s, arc}, -7, "\n G-Dimension constraint perpendicular not applicable"},
        {kGdimConcentric, {l, arc}, -8, "\n G-Dimension constraint concentric not applicable"},
        {kGdimTangent, {p, arc}, -9, "\n G-Dimension constraint tangent not applicable"},
        {kGdimEqualRadius, {arc, l}, -12, "\n G-Dimension constraint equal radius not applicable"},
        {kGdimEqualDistance, {s, p, l, arc}, -13, "\n G-Dimension constraint equal distance not applicable"},
        {kGdimEqualDistance, {s, p, l}, -1, "\n G-Dimension refers to an unreacheble item"},
        {kGdimSymmetric, {p, arc, q}, -14, "\n G-Dimension constraint symmetric not applicable"},
    };
    for (const Case &c : cases) {
        int error = 0;
        EXPECT_EQ(gdim(c.kind, c.refs, {1, 1, 0}, &error), 0) << c.message;
        EXPECT_EQ(error, c.error) << c.message;
        // Drops whatever the attempt itself printed, so the comparison sees the error message
        // alone.
        lines.clear();
        gdim_error_message(error);
        // The message has no newline at its end, so the flush is what delivers its last line to
        // the sink.
        message_flush();
        // The leading newline ends the line before the message.
        EXPECT_EQ(output(), "|" + std::string(c.message + 1) + "|") << c.message;
    }
    // What each constraint accepts.
    const std::vector<std::pair<int, std::vector<int>>> accepted = {
        {kGdimParallel, {s, l}},       {kGdimConcentric, {p, arc}}, {kGdimConcentric, {arc, arc2}},
        {kGdimTangent, {l, arc}},      {kGdimCoincident, {p, arc}}, {kGdimFix, {arc}},
        {kGdimEqualRadius, {arc, arc2}}, {kGdimEqualDistance, {s, p, l, q}}, {kGdimSymmetric, {p, q, arc}},
        {kGdimSymmetric, {arc, p, l}}, {kGdimUnnamed, {p, l}},     {17, {p, q}},
    };
    for (const auto &a : accepted) {
        int error = 0;
        EXPECT_NE(gdim(a.first, a.second, {1, 1, 0}, &error), 0) << "kind " << a.first;
        EXPECT_EQ(error, 0) << "kind " << a.first;
    }
}

TEST_F(Gdims, TheBuilderStoresTheEvaluatedTextPositionAndFixedDistance) {
    // The flag is global and stays on for both dimensions below, until TearDown clears it.
    gdim_set_fixed_distance_flag(1);
    int error = 0;
    // The angle's text on the second line moves onto the arc's middle.
    const int id = gdim(kGdimAngle, {series({{1, 0, 0}, {8, 0, 0}}), line({0, 1, 0}, {0, 1, 0})}, {0, 4, 0}, &error);
    ASSERT_NE(id, 0) << error;
    const ItemRecord *item = item_find_by_id(id);
    double t[3];
    item_point(item, gdim_layout::text_pos, t);
    expect_point(t, {4 / std::sqrt(2.0), 4 / std::sqrt(2.0), 0}, "text on the bisector");
    EXPECT_NEAR(item_real(item, gdim_layout::values + 32), 4, 1e-12);
    EXPECT_EQ(item_int(item, gdim_layout::kind), kGdimAngle);

    // The inquiry's evaluator gives the dimension line's ends.
    const int distance = gdim(kGdimDistance, {point(0, 0), point(10, 0)}, {4, 3, 0}, &error);
    double ends[6];
    // Fills six doubles, d1 first and d2 from index 3.
    ASSERT_EQ(gdim_evaluate_points(item_find_by_id(distance), kGdimDistance, ends), 1);
    expect_point(ends, {0, 3, 0}, "d1");
    expect_point(ends + 3, {10, 3, 0}, "d2");
    // The kind asked for must match the stored one; a mismatch returns 0.
    EXPECT_EQ(gdim_evaluate_points(item_find_by_id(distance), kGdimAngle, ends), 0);
}

// Digits beyond the wanted count are dropped: 12.3456 with 2 decimals shows 12.34, where rounding
// would give 12.35. With 0 decimals the point goes too.
TEST(GdimText, NumberSignsShowTheValueCutNeverRounded) {
    struct Case {
        const char *text;
        double value;
        int decimals;
        const char *shown;
    };
    // The cut also reaches text around the sign. A typed 10.12345 is shortened to 10.12 and loses
    // the space after it, " mm" after the number disappears, and so does the B between two signs.
    const Case cases[] = {
        {"D=#", 12.3456, 2, "D=12.34"},
        {"D=#", 12.3456, 0, "D=12"},
        {"R=10.12345 #", 12.3456, 2, "R=10.1212.34"},
        {"#", 2.999999, 6, "2.999999"},
        {"# mm", 5, 2, "5.00"},
        {"A#B#", 1.5, 1, "A1.51.5"},
        {"no value", 3, 2, "no value"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(gdim_expand_text(c.text, int(std::strlen(c.text)), c.value, c.decimals), c.shown) << c.text;
    const std::string many(300, '#');
    // Each sign becomes "1", which would make 300 characters; the result stops at 255.
    EXPECT_EQ(gdim_expand_text(many.c_str(), 300, 1, 0).size(), 255u);
}

TEST_F(Gdims, KindNames) {
    char name[32] = "unchanged";
    int length = -1;
    // Kind 13 has no name here, and the call leaves length as it was, so the preset -1 shows that
    // nothing was written.
    gdim_kind_name(13, name, &length);
    EXPECT_EQ(length, -1);
    for (const auto &k : std::vector<std::pair<int, std::string>>{
             {1, "Distance"}, {2, "Angular"}, {11, "Equal distance"}, {14, "Projection"}}) {
        gdim_kind_name(k.first, name, &length);
        // The string is taken by length because the buffer is reused: "Projection" (10) follows
        // the longer "Equal distance" (14), whose tail may still be there.
        EXPECT_EQ(std::string(name, size_t(length)), k.second);
    }
}

}  // namespace
