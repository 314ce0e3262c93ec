// The point buffer's rules: thresholds, move records, the split and the
// commit of a line that fills the buffer.
#include "commands/creation/point_buffer.h"

#include "commands/creation/creation_params.h"
#include "creation_fixture.h"
#include "kernel/state/pen_word.h"

namespace {

struct Step {
    int pen;
    std::vector<double> from, to;
};

// The records 0..last as (edge pen word, point).
std::vector<std::pair<int, std::vector<double>>> records() {
    std::vector<std::pair<int, std::vector<double>>> out;
    const PointBuffer &b = point_buffer();
    for (int k = 0; k <= b.last; ++k) {
        const PointBufferRecord &r = b.records[size_t(k)];
        out.push_back({r.edge_pen, {r.point[0], r.point[1], r.point[2]}});
    }
    return out;
}

}  // namespace

TEST_F(CreationTest, PointRulesOfTheBuffer) {
    int one = 1, zero = 0, word = 0;
    forpen(&word, &one, &zero, &zero);
    using Records = std::vector<std::pair<int, std::vector<double>>>;
    struct Case {
        const char *what;
        int always_new;
        std::vector<Step> steps;
        Records expected;
    };
    const Case cases[] = {
        {"a segment below 0.0001 is ignored", 0, {{1, {0, 0, 0}, {0.00005, 0, 0}}}, {{0, {0, 0, 0}}}},
        {"a segment below 0.001 adds no record", 0, {{1, {0, 0, 0}, {0.0005, 0, 0}}}, {{0, {0, 0, 0}}}},
        {"a drawn segment", 0, {{1, {0, 0, 0}, {0.002, 0, 0}}}, {{0, {0, 0, 0}}, {word, {0.002, 0, 0}}}},
        {"a far previous point adds a move first", 0, {{1, {0, 0, 0}, {1, 0, 0}}, {1, {5, 0, 0}, {6, 0, 0}}},
         {{0, {0, 0, 0}}, {word, {1, 0, 0}}, {0, {5, 0, 0}}, {word, {6, 0, 0}}}},
        {"moves in a row share a record for lines", 0, {{0, {0, 0, 0}, {1, 0, 0}}, {0, {1, 0, 0}, {2, 0, 0}}},
         {{0, {2, 0, 0}}}},
        {"faces keep every move", 1, {{0, {0, 0, 0}, {1, 0, 0}}, {0, {1, 0, 0}, {2, 0, 0}}},
         {{0, {0, 0, 0}}, {0, {1, 0, 0}}, {0, {2, 0, 0}}}},
        {"a hidden edge", 0, {{-1, {0, 0, 0}, {1, 0, 0}}}, {{0, {0, 0, 0}}, {-1, {1, 0, 0}}}},
    };
    for (const Case &c : cases) {
        buffer_start(1);
        for (const Step &s : c.steps) buffer_add_point(s.pen, 0, 0, s.from.data(), s.to.data(), c.always_new);
        EXPECT_EQ(records(), c.expected) << c.what;
    }
    // While a split is pending short segments count: a closed outline may
    // return to a point.
    buffer_start(1);
    const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    buffer_add_point(1, 0, 0, a, b, 1);
    EXPECT_EQ(buffer_mark_split(), 1);
    buffer_add_point(1, 0, 0, b, b, 1);
    EXPECT_EQ(point_buffer().last, 2);
    buffer_release();
}

TEST_F(CreationTest, ALineFillingTheBufferIsCommittedInParts) {
    smt_ite_init(kKindLine);
    buffer_start(1);
    // 5000 drawn segments: the first part fills a series, the rest goes on
    // in a fresh buffer that starts with a move to where the line stands.
    for (int k = 0; k < 5000; ++k) {
        const double from[3] = {double(k), 0, 0}, to[3] = {double(k + 1), 0, 0};
        buffer_add_point(1, 0, 0, from, to, 0);
    }
    line_execute();
    const std::vector<BuiltItem> built = items();
    ASSERT_EQ(built.size(), 2u);
    const size_t first = built[0].points.size();
    EXPECT_LE(first, 4095u);
    EXPECT_EQ(first + built[1].points.size(), 5001u + 1u);
    EXPECT_EQ(built[1].points.front(), built[0].points.back());
    EXPECT_EQ(built[1].words.front(), 0);
    EXPECT_EQ(built[1].points.back(), (std::vector<double>{5000, 0, 0}));
}
